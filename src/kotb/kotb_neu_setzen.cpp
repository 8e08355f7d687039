// Pair tournament: re-seeding the ranking so that the persons of a game have
// met as rarely as possible, in blocks of one game's sides, optionally after
// a points adjustment for persons who keep meeting the same people.
#include "kotb/kotb_besetzen.h"
#include "model/tab_sort_params.h"
#include "model/turnier.h"
#include "results/tabellen.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

bool ist_person(int p) { return p >= 0 && p < MAX_TEAMS; }

// The charge for a person already in the block who has met the candidate m times.
int begegnungsstrafe(int m)
{
    // A table, not branches: the counts of a search follow no pattern.
    static constexpr std::array<int, 5> STRAFEN = {0, 100, 500, 1800, 6000};
    return STRAFEN[static_cast<std::size_t>(std::clamp(m, 0, 4))];
}

// The rounds a tournament has lasted make repeated meetings more forgivable
// in a young tournament than in an old one.
int rundenzuschlag(int r)
{
    if (r <= 1) return 0;
    if (r <= 3) return 1;
    if (r <= 5) return 2;
    return 3;
}

// The penalties of an empty block: 200 for each of the candidates' persons
// (n of them) still free, none for the others.
void strafen_anfangen(const KotbFreie& frei, const std::array<int, MAX_TABELLENZEILEN>& person, int n,
                      KotbStrafen& strafen)
{
    strafen.fill(KOTB_KEIN_KANDIDAT);
    for (int k = 0; k < n; ++k) {
        const int q = person[static_cast<std::size_t>(k)];
        const bool offen = ist_person(q) && frei[static_cast<std::size_t>(ist_person(q) ? q : 0)];
        strafen[static_cast<std::size_t>(k)] = offen ? 200 : KOTB_KEIN_KANDIDAT;
    }
}

// Charges each candidate still in the running for having met person x, who
// now sits in the block.
void strafen_anrechnen(const Begegnungsmatrix& begegnungen, const std::array<int, MAX_TABELLENZEILEN>& person,
                       int n, int x, KotbStrafen& strafen)
{
    const auto& getroffen = begegnungen[static_cast<std::size_t>(x)];
    for (int k = 0; k < n; ++k) {
        int& strafe = strafen[static_cast<std::size_t>(k)];
        const int q = person[static_cast<std::size_t>(k)];
        const bool zaehlt = strafe >= 0 && q != x && ist_person(q);
        const int m = getroffen[static_cast<std::size_t>(ist_person(q) ? q : 0)];
        strafe += zaehlt ? begegnungsstrafe(m) : 0;
    }
}

// kotb_kandidaten_bewerten with the candidates' persons (n of them) taken
// from their table once.
void kandidaten_bewerten(const Begegnungsmatrix& begegnungen, const KotbFreie& frei,
                         const std::array<int, MAX_TABELLENZEILEN>& person, int n, const Tabelle& ziel,
                         int blockanfang, int letzte, KotbStrafen& strafen)
{
    strafen_anfangen(frei, person, n, strafen);
    for (int x = std::max(blockanfang, 0); x <= letzte; ++x) {
        const tab_team* platziert = ziel.zeile(x);
        if (platziert && ist_person(platziert->RI)) strafen_anrechnen(begegnungen, person, n, platziert->RI, strafen);
    }
}

int bloeckgroesse(const Turnier& t) { return t.Teams_pro_Team > 0 ? 2 * t.Teams_pro_Team : 4; }

// Every table of the set with rows is rewritten position by position from
// a copy of its ranking: each position takes the candidate with the lowest
// penalty against the persons already in its block. The penalties are those
// of kandidaten_bewerten, kept up to date as the block fills instead of
// summed anew for every position: a person leaves the candidates once
// placed, and the row now at a position charges the candidates of the
// block's later positions.
void bloecke_setzen(const Turnier& t, Tabellen& tabellen, const Begegnungsmatrix& begegnungen)
{
    KotbFreie frei;
    frei.fill(true);
    const int b = bloeckgroesse(t);
    auto strafen = std::make_unique<KotbStrafen>();
    for (int i = 0; i < Tabellen::ANZ_TABELLEN; ++i) {
        Tabelle* tab = tabellen.get_tabelle(i);
        if (!tab || tab->anz_teams() == 0) continue;
        // The ranking as it was: its rows, and their persons for the penalties.
        const std::vector<tab_team> kopie(tab->zeile(0), tab->zeile(0) + tab->anz_teams());
        const int anzahl = std::min(tab->anz_teams(), MAX_TABELLENZEILEN);
        std::array<int, MAX_TABELLENZEILEN> personen{};
        for (int k = 0; k < anzahl; ++k) personen[static_cast<std::size_t>(k)] = kopie[static_cast<std::size_t>(k)].RI;
        for (int n = 0; n < tab->anz_teams(); ++n) {
            if (n % b == 0) strafen_anfangen(frei, personen, anzahl, *strafen);  // a new block
            int beste = -1;
            for (int k = 0; k < static_cast<int>(kopie.size()); ++k) {
                const int s = (*strafen)[static_cast<std::size_t>(k)];
                if (s < 0 || s >= KOTB_STRAFE_GRENZE) continue;
                if (beste < 0 || s < (*strafen)[static_cast<std::size_t>(beste)]) beste = k;
            }
            if (beste >= 0) {
                const tab_team& zeile = kopie[static_cast<std::size_t>(beste)];
                *tab->zeile(n) = zeile;
                if (ist_person(zeile.RI)) {
                    frei[static_cast<std::size_t>(zeile.RI)] = false;
                    for (int k = 0; k < anzahl; ++k)
                        if (personen[static_cast<std::size_t>(k)] == zeile.RI)
                            (*strafen)[static_cast<std::size_t>(k)] = KOTB_KEIN_KANDIDAT;
                }
            }
            // The row at n, placed here or left from the ranking, charges
            // the rest of its block.
            if ((n + 1) % b == 0) continue;
            const tab_team* platziert = tab->zeile(n);
            if (platziert && ist_person(platziert->RI))
                strafen_anrechnen(begegnungen, personen, anzahl, platziert->RI, *strafen);
        }
    }
}

// The bonus of one person for meeting the same people again: the first
// repeated meeting weighs by its count and the age of the tournament, every
// further one adds 1, and many of them 1 more. 0 without a repeated meeting.
int wiederholungsbonus(const Turnier& t, const Begegnungsmatrix& begegnungen, int x, int r)
{
    const int n = t.anz_teams();
    int wiederholt = 0;
    int bonus = 0;
    for (int q = 0; q < n; ++q) {
        if (q == x) continue;
        const int m = begegnungen[static_cast<std::size_t>(x)][static_cast<std::size_t>(q)];
        if (m <= 1) continue;
        if (++wiederholt == 1)
            bonus += (m == 2 ? 2 : m == 3 ? 4 : 6) + rundenzuschlag(r);
        else
            bonus += 1;
    }
    if (wiederholt > 2) bonus += 1;
    return wiederholt > 0 ? bonus : 0;
}

} // namespace

void kotb_zeile_anhaengen(Tabelle& tabelle, const tab_team& zeile)
{
    const int n = tabelle.anz_teams();
    tabelle.add_team(zeile.RI);
    if (tab_team* neu = tabelle.zeile(n)) {
        *neu = zeile;
        neu->Startindex = n;
    }
}

void kotb_kandidaten_bewerten(const Begegnungsmatrix& begegnungen, const KotbFreie& frei,
                              const Tabelle& kandidaten, const Tabelle& ziel, int blockanfang, int letzte,
                              KotbStrafen& strafen)
{
    const int n = std::min(kandidaten.anz_teams(), MAX_TABELLENZEILEN);
    std::array<int, MAX_TABELLENZEILEN> personen{};
    for (int k = 0; k < n; ++k) personen[static_cast<std::size_t>(k)] = kandidaten.zeile(k)->RI;
    kandidaten_bewerten(begegnungen, frei, personen, n, ziel, blockanfang, letzte, strafen);
}

void Turnier::kotb_neu_setzen_bloecke(int r, Tabellen& tabellen) const
{
    if (r <= 0) return;
    auto begegnungen = std::make_unique<Begegnungsmatrix>();
    begegnungen_zaehlen(*begegnungen, r - 1);
    bloecke_setzen(*this, tabellen, *begegnungen);
}

void Turnier::kotb_neu_setzen(int r, Tabellen& tabellen) const
{
    if (r <= 0) return;
    auto begegnungen = std::make_unique<Begegnungsmatrix>();
    begegnungen_zaehlen_fertig(*begegnungen);

    for (int i = 0; i < Tabellen::ANZ_TABELLEN; ++i) {
        Tabelle* tab = tabellen.get_tabelle(i);
        if (!tab || tab->anz_teams() == 0) continue;
        // Fresh settings would rank by person index alone: the tournament's
        // criteria keep the standings and the adjustment below deciding.
        tab->sortierparameter.init();
        tab->sortierparameter.Runde = r;
        tab->sortierparameter.prioritaeten_uebernehmen(this);

        const int fuehrender = tab->zeile(0)->Punkte_plus;
        for (int z = 0; z < tab->anz_teams(); ++z) {
            tab_team& zeile = *tab->zeile(z);
            if (!ist_person(zeile.RI)) continue;
            int bonus = wiederholungsbonus(*this, *begegnungen, zeile.RI, r);
            if (bonus <= 0) continue;
            // At most four tenths of a clear lead, and never past the leader.
            if (fuehrender > 10 && 5LL * bonus > 2LL * fuehrender) bonus = static_cast<int>(2LL * fuehrender / 5);
            bonus = std::max(bonus, 1);
            zeile.Punkte_plus += bonus;
            if (zeile.Punkte_plus >= fuehrender) zeile.Punkte_plus = fuehrender - 1;
        }
        // Once, after every row is adjusted: sorting inside the walk would
        // move rows under it.
        tab->sortieren();
    }
    bloecke_setzen(*this, tabellen, *begegnungen);
}
