// Pair tournament: filling a round from the standings. The rounds planned in
// advance are filled when the schedule is built (in a deterministic draw
// order, placed by the search that keeps persons who have met apart); the
// other rounds at the round end. Two options refine the ranking: re-seeding,
// and good and bad courts with the preliminary groups mixed by D'Hondt.
#include "kotb/kotb_besetzen.h"
#include "kotb/kotb_paarungstabelle.h"
#include "model/fehler.h"
#include "model/speicher.h"
#include "model/tab_sort_params.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "results/tabellen.h"
#include "schedule/feldinfos.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Calls f(cell) for every cell of the round's used slots on the
// tournament's courts, slot by slot, court by court. Courts beyond AnzFelder
// can be neither seen nor entered: no fill writes there.
template <class F>
void zellen_der_runde(const Turnier& t, Runde& runde, F&& f)
{
    const int felder = t.anz_felder();
    for (int termin = 0; termin < runde.anz_termine(); ++termin)
        for (int feld = 0; feld < felder; ++feld)
            f(runde.zelle_an(termin, feld));
}

// A cell marked empty holds nobody: a person left over from an earlier fill
// of the round would count as playing twice.
void leer_machen(RuEint& zelle)
{
    zelle.RTI.fill(-1);
    zelle.set_leer();
}

void runde_leeren(const Turnier& t, Runde& runde)
{
    zellen_der_runde(t, runde, [](RuEint& zelle) { leer_machen(zelle); });
}

// The games of a round and how they split over the good and the bad courts.
struct Spielaufteilung {
    KotbFeldgroessen groessen{};
    int spiele = 0;
    std::unique_ptr<feldinfos> zellen = std::make_unique<feldinfos>();
    int gute_spiele = 0;
    int schlechte_spiele = 0;
    int schlechte_personen = 0;
    int gute_personen = 0;

    explicit Spielaufteilung(const Turnier& t)
    {
        const int n = t.anz_teams();
        Turniersystem::kotb_felder_verteilen(t, groessen, n, spiele);
        t.felder_klassifizieren(*zellen);
        gute_spiele = std::min(zellen->count_gut(), spiele);
        schlechte_spiele = spiele - gute_spiele;
        // The bad courts take the last games.
        for (int j = gute_spiele; j < spiele; ++j) schlechte_personen += groesse(j);
        gute_personen = n - schlechte_personen;
    }
    int groesse(int spiel) const
    {
        if (spiel < 0 || spiel >= static_cast<int>(groessen.size())) return 0;
        return std::clamp(groessen[static_cast<std::size_t>(spiel)], 0, ANZ_RTI);
    }
};

// The standings the round r is filled from, in a new table set: those of
// the round before (of round 0 for round 0), ranked by the draw key of round
// r when minimising; with schl_zuerst, persons with more games on bad courts
// rank first. Null with the message id in fehler when they cannot be had.
std::unique_ptr<Tabellen> rangfolge_berechnen(const Turnier& t, int r, int minimieren, int schl_zuerst, int& fehler)
{
    std::unique_ptr<Tabellen> tabellen = tabellen_neu(fehler);
    if (!tabellen) return nullptr;
    tab_sort_params p;
    p.init();
    p.Runde = r;
    p.schl_zuerst = schl_zuerst;
    const int quelle = std::max(r - 1, 0);
    fehler = minimieren != 0 ? t.tabellen_berechnen_mit_los(quelle, tabellen.get(), &p)
                             : t.tabellen_berechnen_mit(quelle, tabellen.get(), &p);
    if (fehler != KEIN_FEHLER) return nullptr;
    return tabellen;
}

// Next persons of the table into the cell, which becomes an ordinary game.
void spiel_aus_tabelle(RuEint& zelle, const Tabelle& tab, int& zeile, int anzahl)
{
    zelle.RTI.fill(-1);
    for (int pos = 0; pos < anzahl; ++pos) {
        const tab_team* z = tab.zeile(zeile);
        if (!z) break;
        zelle.RTI[static_cast<std::size_t>(pos)] = z->RI;
        ++zeile;
    }
    zelle.clear_platzhalter();
}

// The table's rows as they stand now.
std::vector<tab_team> zeilen_von(const Tabelle& tab)
{
    std::vector<tab_team> zeilen;
    zeilen.reserve(static_cast<std::size_t>(tab.anz_teams()));
    for (int z = 0; z < tab.anz_teams(); ++z) zeilen.push_back(*tab.zeile(z));
    return zeilen;
}

// Re-sort of a table whose rows were moved: the tournament's criteria (a
// fresh record has none and would rank by person index alone), the draw
// key in front when minimising.
void neu_sortieren(const Turnier& t, Tabelle& tab, int r, int minimieren)
{
    tab.sortierparameter.init();
    tab.sortierparameter.Runde = r;
    tab.sortierparameter.prioritaeten_uebernehmen(&t);
    tab.sortierparameter.dopp_und_los = minimieren != 0 ? 1 : 0;
    tab.sortieren();
}

// The groups of the preliminary rounds, or one group of all persons.
struct Gruppen {
    int anzahl = 0;
    KotbGruppengroessen groessen{};

    explicit Gruppen(const Turnier& t)
    {
        const int n = t.anz_teams();
        const int a = t.Teams_pro_Team;
        const int p = t.get_kotb_vorrunden();
        anzahl = kotb_gruppengroessen(n, a, p, kotb_anzahl_gruppen(n, a, p), groessen);
        if (anzahl <= 0) {
            anzahl = 1;
            groessen.fill(0);
            groessen[0] = n;
        }
    }
};

// D'Hondt over the groups' tables of one court class: the group with rows
// left and the largest rows / (taken + 1) gives its next row; ties go to
// the lower group. -1 when no group has rows left.
int dhondt_gruppe(const std::vector<int>& zeilen, const std::vector<int>& genommen)
{
    int beste = -1;
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (genommen[u] >= zeilen[u]) continue;
        if (beste < 0) {
            beste = i;
            continue;
        }
        const auto b = static_cast<std::size_t>(beste);
        // zeilen[i] / (genommen[i] + 1) > zeilen[b] / (genommen[b] + 1), exactly.
        if (static_cast<long long>(zeilen[u]) * (genommen[b] + 1) >
            static_cast<long long>(zeilen[b]) * (genommen[u] + 1))
            beste = i;
    }
    return beste;
}

} // namespace

// ------------------------------------------------------------------ plain fill

void Turnier::kotb_runde_einfach_besetzen(int r, const Tabellen& tabellen)
{
    if (r < 0 || r >= MAX_RUNDEN) return;
    const Tabelle* tab = tabellen.get_tabelle(0);
    KotbFeldgroessen groessen{};
    int spiele = 0;
    Turniersystem::kotb_felder_verteilen(*this, groessen, anz_teams(), spiele);
    int spiel = 0;
    int zeile = 0;
    zellen_der_runde(*this, runden[static_cast<std::size_t>(r)], [&](RuEint& zelle) {
        if (spiel >= spiele || !tab) {
            leer_machen(zelle);
            return;
        }
        spiel_aus_tabelle(zelle, *tab, zeile, std::clamp(groessen[static_cast<std::size_t>(spiel)], 0, ANZ_RTI));
        ++spiel;
    });
}

// ------------------------------------------------------------------ one round, every planned round

int Turnier::kotb_runde_besetzen(int r, int minimieren)
{
    if (is_schlechtes_feld_aktiv()) return kotb_runde_besetzen_felder(r, minimieren);
    if (!runde_gueltig(r)) return KEIN_FEHLER;
    return mit_speicherpruefung([&]() -> int {
        int fehler = KEIN_FEHLER;
        const std::unique_ptr<Tabellen> tabellen = rangfolge_berechnen(*this, r, minimieren, 0, fehler);
        if (!tabellen) return fehler;

        if (is_kotb_neu_setzen()) {
            if (minimieren != 0)
                kotb_neu_setzen_bloecke(r, *tabellen);
            else
                kotb_neu_setzen(r, *tabellen);
        }

        if (minimieren != 0) {
            KotbFeldgroessen groessen{};
            int spiele = 0;
            Turniersystem::kotb_felder_verteilen(*this, groessen, anz_teams(), spiele);
            const Tabelle* tab = tabellen->get_tabelle(0);
            fehler = kotb_spieler_verteilen(r, runden[static_cast<std::size_t>(r)], nullptr, groessen, *tabellen,
                                            tab ? tab->anz_teams() : 0, spiele, 0);
        } else {
            kotb_runde_einfach_besetzen(r, *tabellen);
        }
        if (fehler != KEIN_FEHLER) return fehler;
        return kotb_runde_pruefen(r);
    });
}

int Turnier::kotb_runden_besetzen()
{
    // Exactly the rounds that count as planned in advance: those before the
    // Swiss start, and not the last one when it goes by the ranking.
    const int anz_r = anz_runden();
    for (int i = 0; i < anz_r && is_kotb_runde_vorab_geplant(i); ++i) {
        int fehler = kotb_runde_besetzen(i, 1);
        if (fehler == KEIN_FEHLER) fehler = runden[static_cast<std::size_t>(i)].schiedsgericht_einteilen(*this, i);
        if (fehler != KEIN_FEHLER) return fehler;
    }
    return KEIN_FEHLER;
}

// ------------------------------------------------------------------ good and bad courts

int Turnier::kotb_runde_besetzen_felder(int r, int minimieren)
{
    if (is_kotb_neu_setzen()) return kotb_runde_neu_setzen_felder(r, minimieren);
    if (!runde_gueltig(r)) return KEIN_FEHLER;
    return mit_speicherpruefung([&]() -> int {
        const Spielaufteilung a(*this);
        int fehler = KEIN_FEHLER;
        const std::unique_ptr<Tabellen> tabellen = rangfolge_berechnen(*this, r, minimieren, 1, fehler);
        if (!tabellen) return fehler;

        // Group i ranks its persons for the good courts in table 2i + 1 and
        // for the bad courts in table 2i + 2.
        const Gruppen gruppen(*this);
        const Tabelle& rangfolge = *tabellen->get_tabelle(0);
        for (int z = 0; z < rangfolge.anz_teams(); ++z) {
            const tab_team& zeile = *rangfolge.zeile(z);
            const int g = kotb_gruppe_von_spieler(zeile.RI, gruppen.anzahl, gruppen.groessen);
            if (g < 0) continue;
            const int ziel = z < a.gute_personen ? 2 * g + 1 : 2 * g + 2;
            if (Tabelle* tab = tabellen->get_tabelle(ziel)) kotb_zeile_anhaengen(*tab, zeile);
        }
        for (int g = 0; g < gruppen.anzahl; ++g)
            for (const int ziel : {2 * g + 1, 2 * g + 2})
                if (Tabelle* tab = tabellen->get_tabelle(ziel)) neu_sortieren(*this, *tab, r, minimieren);

        Runde& runde = runden[static_cast<std::size_t>(r)];
        runde_leeren(*this, runde);
        int spiel = 0;
        for (const bool gut : {true, false}) {
            std::vector<int> zeilen(static_cast<std::size_t>(gruppen.anzahl), 0);
            std::vector<int> genommen(static_cast<std::size_t>(gruppen.anzahl), 0);
            for (int g = 0; g < gruppen.anzahl; ++g) {
                const Tabelle* tab = tabellen->get_tabelle(gut ? 2 * g + 1 : 2 * g + 2);
                zeilen[static_cast<std::size_t>(g)] = tab ? tab->anz_teams() : 0;
            }
            const int anzahl = gut ? a.gute_spiele : a.schlechte_spiele;
            for (int j = 0; j < anzahl; ++j, ++spiel) {
                RuEint* zelle = kotb_klassenzelle(*this, runde, *a.zellen, gut, j);
                if (!zelle) return gut ? txt::KOTB_FEHLER_GUTES_FELD : txt::KOTB_FEHLER_SCHLECHTES_FELD;
                zelle->RTI.fill(-1);
                for (int pos = 0; pos < a.groesse(spiel); ++pos) {
                    const int g = dhondt_gruppe(zeilen, genommen);
                    if (g < 0) return txt::KOTB_FEHLER_DHONDT;
                    const Tabelle& tab = *tabellen->get_tabelle(gut ? 2 * g + 1 : 2 * g + 2);
                    zelle->RTI[static_cast<std::size_t>(pos)] =
                        tab.zeile(genommen[static_cast<std::size_t>(g)]++)->RI;
                }
                zelle->clear_platzhalter();
            }
        }
        return kotb_runde_pruefen(r);
    });
}

int Turnier::kotb_runde_neu_setzen_felder(int r, int minimieren)
{
    if (!runde_gueltig(r)) return KEIN_FEHLER;
    Runde& runde = runden[static_cast<std::size_t>(r)];
    runde_leeren(*this, runde);
    return mit_speicherpruefung([&]() -> int {
        const Spielaufteilung a(*this);
        int fehler = KEIN_FEHLER;
        const std::unique_ptr<Tabellen> tabellen = rangfolge_berechnen(*this, r, minimieren, 1, fehler);
        if (!tabellen) return fehler;

        // The persons bound for the bad courts are re-seeded among themselves.
        Tabelle& gute = *tabellen->get_tabelle(0);
        Tabelle& schlechte = *tabellen->get_tabelle(1);
        const tab_sort_params einstellungen = gute.sortierparameter;
        const std::vector<tab_team> alle = zeilen_von(gute);
        gute.reset();
        schlechte.reset();
        for (int z = 0; z < static_cast<int>(alle.size()); ++z)
            kotb_zeile_anhaengen(z < a.gute_personen ? gute : schlechte, alle[static_cast<std::size_t>(z)]);
        for (Tabelle* tab : {&gute, &schlechte}) {
            tab->sortierparameter = einstellungen;
            tab->sortierparameter.schl_zuerst = 0;
            tab->sortierparameter.dopp_und_los = minimieren != 0 ? 1 : 0;
            tab->sortieren();
        }

        if (minimieren != 0)
            kotb_neu_setzen_bloecke(r, *tabellen);
        else
            kotb_neu_setzen(r, *tabellen);

        for (const tab_team& zeile : zeilen_von(schlechte)) kotb_zeile_anhaengen(gute, zeile);
        schlechte.reset();

        if (minimieren != 0) {
            fehler = kotb_spieler_verteilen(r, runde, a.zellen.get(), a.groessen, *tabellen, a.gute_personen,
                                            a.gute_spiele, a.schlechte_spiele);
            if (fehler != KEIN_FEHLER) return fehler;
        } else {
            int spiel = 0;
            int zeile = 0;
            for (const bool gut : {true, false}) {
                const int anzahl = gut ? a.zellen->count_gut() : a.zellen->count_schlecht();
                for (int j = 0; j < anzahl && spiel < a.spiele; ++j) {
                    RuEint* zelle = kotb_klassenzelle(*this, runde, *a.zellen, gut, j);
                    if (!zelle) continue;
                    spiel_aus_tabelle(*zelle, gute, zeile, a.groesse(spiel));
                    ++spiel;
                }
            }
        }
        return kotb_runde_pruefen(r);
    });
}

RuEint* kotb_klassenzelle(const Turnier& t, Runde& runde, const feldinfos& zellen, bool gut, int j)
{
    int termin = -1;
    int feld = -1;
    if (gut)
        zellen.get_gut(j, &termin, &feld);
    else
        zellen.get_schlecht(j, &termin, &feld);
    if (termin < 0 || termin >= runde.anz_termine() || feld < 0 || feld >= t.anz_felder()) return nullptr;
    return runde.get_rueint(termin, feld);
}
