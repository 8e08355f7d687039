// Seeding of the first round and the links that say, for every place of a
// later round, which running position of the round before moves there.
#include "model/fehler.h"
#include "model/positionen.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr int MAX_SETZDURCHLAEUFE = 200;

// Snake order over all groups of round 0, whatever their levels: place 0
// from the first group to the last, place 1 back, and so on.
int runde0_setzen(Runde& r, int anz_teams)
{
    const int anz_gruppen = r.anz_gruppen();
    int team = 0;
    for (int durchlauf = 1;; ++durchlauf) {
        if (durchlauf > MAX_SETZDURCHLAEUFE) return txt::KQF_INKONSISTENZ_TEAMANZAHL;
        const int platz = durchlauf - 1;
        const bool vorwaerts = platz % 2 == 0;
        for (int k = 0; k < anz_gruppen; ++k) {
            Gruppe& g = r.Gruppen[vorwaerts ? k : anz_gruppen - 1 - k];
            if (platz < g.groesse()) g.Teamindex[platz] = team++;
        }
        if (team >= anz_teams) return KEIN_FEHLER;
    }
}

// Every place takes the position of the round before with its own running
// index: the best places of one round feed the best places of the next.
int erste_verknuepfung(Runde& r, const Positionstabelle& positionen, int anz_teams)
{
    if (positionen.anzahl() != anz_teams) return txt::KQF_INKONSISTENZ_TEAMANZAHL_2;
    for (int j = 0; j < r.anz_gruppen(); ++j) {
        Gruppe& g = r.Gruppen[j];
        for (int k = 0; k < g.groesse(); ++k) g.R_Index_letzte_Runde[k] = positionen.position_von(j, k);
    }
    return KEIN_FEHLER;
}

// Rotates the places of one level so that a group meets as few teams of one
// group of the round before as the sizes allow; only the level's first group
// is examined, the others follow by rotating whole places.
int level_drehen(Runde& r, const int* gruppen, int anz, const Positionstabelle& vorher,
                 int anz_teams)
{
    int groesste = 0;
    int kleinste = MAX_GRUPPENGROESSE;
    for (int i = 0; i < anz; ++i) {
        groesste = std::max(groesste, r.Gruppen[gruppen[i]].groesse());
        kleinste = std::min(kleinste, r.Gruppen[gruppen[i]].groesse());
    }
    if (groesste <= 1) return KEIN_FEHLER;

    Gruppe& erste = r.Gruppen[gruppen[0]];
    std::array<int, MAX_GRUPPENGROESSE> benutzt{};
    benutzt[0] = vorher.gruppe_von(erste.R_Index_letzte_Runde[0]);

    std::array<int, MAX_GRUPPEN> o{};
    for (int c = 1; c < groesste; ++c) {
        int n = 0;
        for (int i = 0; i < anz; ++i)
            if (c < r.Gruppen[gruppen[i]].groesse()) ++n;
        // The groups with this place must be the first n of the level.
        for (int i = 0; i < n; ++i) {
            const Gruppe& g = r.Gruppen[gruppen[i]];
            if (c >= g.groesse()) return txt::KQF_INKONSISTENZ_3;
            o[i] = g.R_Index_letzte_Runde[c];
        }
        if (n == 0) return txt::KQF_INKONSISTENZ_4;

        // The smallest shift that brings a group not yet met into the first
        // group; shifts repeat after n, so trying more changes nothing.
        int verschiebung = -1;
        for (int s = 0; s < std::min(anz_teams, n) && verschiebung < 0; ++s) {
            const int herkunft = vorher.gruppe_von(o[s]);
            if (std::find(benutzt.begin(), benutzt.begin() + c, herkunft) == benutzt.begin() + c) {
                verschiebung = s;
                benutzt[c] = herkunft;
            }
        }
        if (verschiebung < 0) {
            verschiebung = 0;
            benutzt[c] = benutzt[0];
        }
        for (int i = 0; i < n; ++i) r.Gruppen[gruppen[i]].R_Index_letzte_Runde[c] = o[(verschiebung + i) % n];
    }

    // Two neighbouring places of the first group from one group of the round
    // before: the later place moves on by one group.
    if (anz > 1 && kleinste > 2) {
        for (int c = 1; c + 1 < kleinste; ++c) {
            if (vorher.gruppe_von(erste.R_Index_letzte_Runde[c]) != vorher.gruppe_von(erste.R_Index_letzte_Runde[c + 1]))
                continue;
            const int erster_link = erste.R_Index_letzte_Runde[c + 1];
            for (int i = 0; i + 1 < anz; ++i)
                r.Gruppen[gruppen[i]].R_Index_letzte_Runde[c + 1] = r.Gruppen[gruppen[i + 1]].R_Index_letzte_Runde[c + 1];
            r.Gruppen[gruppen[anz - 1]].R_Index_letzte_Runde[c + 1] = erster_link;
        }
    }
    return KEIN_FEHLER;
}

} // namespace

int Turnier::runden_verknuepfen()
{
    if (!is_standardturnier()) return KEIN_FEHLER;

    if (const int fehler = runde0_setzen(runden[0], AnzTeams); fehler != KEIN_FEHLER) return fehler;

    const int anz_r = anz_runden();
    // One position table per round in use, built once (about 74 KB each: on
    // the heap). A table answers only from the entries it built, so its
    // storage needs no clearing first.
    auto tabellen = std::make_unique_for_overwrite<Positionstabelle[]>(static_cast<std::size_t>(anz_r));
    for (int r = 0; r < anz_r; ++r) tabellen[r].aufbauen(&runden[r]);

    for (int r = 1; r < anz_r; ++r)
        if (const int fehler = erste_verknuepfung(runden[r], tabellen[r], AnzTeams); fehler != KEIN_FEHLER)
            return fehler;

    // The groups of each level in ascending order, levels ascending: one
    // counting sort per round instead of a scan of all groups per level.
    std::array<int, MAX_GRUPPEN> gruppen{};
    std::array<int, MAX_LEVEL + 1> start{};
    for (int r = 1; r < anz_r; ++r) {
        const Runde& runde = runden[r];
        const int anz_gruppen = runde.anz_gruppen();
        start.fill(0);
        for (int g = 0; g < anz_gruppen; ++g) {
            const int level = runde.Gruppen[g].Level;
            if (level >= 0 && level < MAX_LEVEL) ++start[level + 1];
        }
        for (int level = 0; level < MAX_LEVEL; ++level) start[level + 1] += start[level];
        std::array<int, MAX_LEVEL> belegt{};
        for (int g = 0; g < anz_gruppen; ++g) {
            const int level = runde.Gruppen[g].Level;
            if (level >= 0 && level < MAX_LEVEL) gruppen[start[level] + belegt[level]++] = g;
        }
        for (int level = 0; level < MAX_LEVEL; ++level) {
            const int anz = start[level + 1] - start[level];
            if (anz == 0) continue;
            const int fehler = level_drehen(runden[r], gruppen.data() + start[level], anz, tabellen[r - 1], AnzTeams);
            if (fehler != KEIN_FEHLER) return fehler;
        }
    }
    return KEIN_FEHLER;
}
