// The standings of a round, computed afresh from the entered results: the
// rows of every group (or of all teams in the Swiss system and the pair
// tournament), the games, the Buchholz scores and the sort.
#include "model/fehler.h"
#include "model/positionen.h"
#include "model/speicher.h"
#include "model/tab_sort_params.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "results/tabellen.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <vector>

namespace {

// Team or person indexes that can be rows of a table.
bool ist_team(int t) { return t >= 0 && t < MAX_TEAMS; }

// Every cell of round k with a result, in grid order.
template <class F>
void fuer_ergebnisse(const Turnier& t, int k, F&& f)
{
    const Runde& runde = t.runden[static_cast<std::size_t>(k)];
    const int felder = t.anz_felder();
    for (int termin = 0; termin < runde.anz_termine(); ++termin)
        for (int feld = 0; feld < felder; ++feld) {
            const RuEint& zelle = runde.zelle_an(termin, feld);
            if (zelle.has_ergebnis()) f(zelle);
        }
}

// #Dopp and the data of each person's games in the earlier rounds (g > 0).
void begegnungsdaten_eintragen(const Turnier& t, int g, int n, Tabelle& tab)
{
    auto begegnungen = std::make_unique<Begegnungsmatrix>();
    t.begegnungen_zaehlen(*begegnungen, g - 1);
    // Every person's cell in each earlier round, one pass per round instead
    // of a search through the round for each person; rounds beyond the last
    // hold nobody.
    const int runden = std::clamp(g, 0, MAX_RUNDEN);
    std::vector<std::array<Turnier::Fundort, MAX_TEAMS>> orte(static_cast<std::size_t>(runden));
    for (int j = 0; j < runden; ++j) t.teams_in_runde_finden(j, orte[static_cast<std::size_t>(j)]);
    static const Turnier::Fundort niemand{};
    const auto ort = [&](int runde, int team) -> const Turnier::Fundort& {
        if (runde < 0 || runde >= runden) return niemand;
        return orte[static_cast<std::size_t>(runde)][static_cast<std::size_t>(team)];
    };

    for (int r = 0; r < tab.anz_teams(); ++r) {
        tab_team& zeile = *tab.zeile(r);
        const int team = zeile.RI;
        if (!ist_team(team)) continue;

        int dopp = 0;
        for (int u = 0; u < n; ++u) {
            if (u == team) continue;
            const int treffen = (*begegnungen)[static_cast<std::size_t>(team)][static_cast<std::size_t>(u)];
            if (treffen > 1) dopp += 10 * treffen;
        }
        zeile.Dopp = dopp;

        const Turnier::Fundort& zuletzt = ort(g - 1, team);
        zeile.FeldLR = zuletzt.feld;
        zeile.SpTgLR = zuletzt.termin;
        zeile.IndInSpLR = zuletzt.eintrag;
        int zeitsumme = zeile.SpTgLR;
        for (int j = 0; j <= g - 2; ++j) zeitsumme += ort(j, team).termin;
        zeile.Zeitsumme = zeitsumme;
        if (zeile.SpTgLR == 0) zeile.SpTgLR = g + 999;
    }
}

void tabellen_fuellen(const Runde& runde, const Turnier& t, int g, Tabellen& tabellen, tab_sort_params& p)
{
    t.sortierparameter_fuer_runde(g, &p);

    std::array<int, MAX_TEAMS> schlecht{};
    if (p.schl_zuerst != 0) t.count_kotb_schlechte_felder(0, g, schlecht);

    const bool alle_teams = t.is_schweizer_system() || t.is_kotb();
    const int n = t.anz_teams();

    // A table the set could not allocate would leave its group without rows,
    // and a round end would move nobody out of it: a shortage, not standings.
    const int benoetigt = alle_teams ? 1 : runde.anz_gruppen();
    for (int i = 0; i < benoetigt; ++i)
        if (!tabellen.get_tabelle(i)) throw std::bad_alloc();

    if (alle_teams) {
        if (Tabelle* tab = tabellen.get_tabelle(0)) {
            tab->reservieren(n);
            for (int i = 0; i < n; ++i) tab->add_team(i);
        }
    } else {
        for (int gruppe = 0; gruppe < runde.anz_gruppen(); ++gruppe)
            if (Tabelle* tab = tabellen.get_tabelle(gruppe)) tab->reservieren(runde.Gruppen[gruppe].groesse());
        const auto positionen = std::make_unique<Positionstabelle>(&runde);
        for (int i = 0; i < n; ++i)
            if (Tabelle* tab = tabellen.get_tabelle(positionen->gruppe_von(i))) tab->add_team(i);
    }

    if (alle_teams) {
        if (Tabelle* tab = tabellen.get_tabelle(0)) {
            if (p.schl_zuerst != 0)
                for (int r = 0; r < tab->anz_teams(); ++r) {
                    tab_team& zeile = *tab->zeile(r);
                    if (ist_team(zeile.RI)) zeile.Schl = schlecht[static_cast<std::size_t>(zeile.RI)];
                }
            if (p.dopp_und_los != 0 && g > 0) begegnungsdaten_eintragen(t, g, n, *tab);
        }
    }

    // The Swiss system and the pair tournament rank over all rounds so far,
    // the groups of a standard round over their own games.
    const int erste = alle_teams ? 0 : g;
    for (int k = erste; k <= g; ++k)
        fuer_ergebnisse(t, k, [&](const RuEint& zelle) { tabellen.spiel_eintragen(k, &zelle, &t); });
    // Buchholz reads the final points of the opponents: a second pass.
    if (!t.is_standardturnier())
        for (int k = erste; k <= g; ++k)
            fuer_ergebnisse(t, k, [&](const RuEint& zelle) { tabellen.buchholz_eintragen(k, &zelle, &t); });

    for (int i = 0; i < Tabellen::ANZ_TABELLEN; ++i)
        if (Tabelle* tab = tabellen.get_tabelle(i)) tab->sortierparameter = p;
    tabellen.sortieren();
}

} // namespace

// ------------------------------------------------------------------ the round

int Runde::tabellen_berechnen(const Turnier* t, Tabellen* tabellen, tab_sort_params* p) const
{
    if (!t || !tabellen || !p) return KEIN_FEHLER;
    const int g = t->get_rundenindex(this);
    if (g < 0) return KEIN_FEHLER;
    const int ergebnis = ohne_speicherfehler([&] { tabellen_fuellen(*this, *t, g, *tabellen, *p); });
    // Half-filled tables would rank wrongly: none at all.
    if (ergebnis != KEIN_FEHLER) tabellen->reset();
    return ergebnis;
}

int Runde::standardtabellen_berechnen(const Turnier* t, Tabellen* tabellen) const
{
    if (!t) return KEIN_FEHLER;
    tab_sort_params p;
    p.init();
    p.Runde = t->get_rundenindex(this);
    return tabellen_berechnen(t, tabellen, &p);
}

// ------------------------------------------------------------------ the tournament

void Turnier::sortierparameter_fuer_runde(int runde, tab_sort_params* p) const
{
    if (!p || runde < 0) return;
    p->prioritaeten_uebernehmen(this);
    if (is_standardturnier() && is_plan_19_teams_6_felder()) p->plan_19_6 = 1;
}

int Turnier::tabellen_berechnen_mit(int runde, Tabellen* tabellen, tab_sort_params* p) const
{
    if (!tabellen || !p) return KEIN_FEHLER;
    tabellen->reset();
    if (runde < 0 || runde >= anz_runden()) return KEIN_FEHLER;
    return runden[static_cast<std::size_t>(runde)].tabellen_berechnen(this, tabellen, p);
}

int Turnier::tabellen_berechnen(int runde, Tabellen* tabellen) const
{
    tab_sort_params p;
    p.init();
    p.Runde = runde;
    sortierparameter_fuer_runde(runde, &p);
    return tabellen_berechnen_mit(runde, tabellen, &p);
}

int Turnier::tabellen_berechnen_mit_los(int runde, Tabellen* tabellen, tab_sort_params* p) const
{
    if (!tabellen) return KEIN_FEHLER;
    tabellen->reset();
    if (!p || runde < 0 || runde >= anz_runden()) return KEIN_FEHLER;
    const int vorher = p->dopp_und_los;
    p->dopp_und_los = 1;
    const int fehler = runden[static_cast<std::size_t>(runde)].tabellen_berechnen(this, tabellen, p);
    p->dopp_und_los = vorher;
    return fehler;
}
