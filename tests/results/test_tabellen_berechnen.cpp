// The standings of a round from its results: standard groups, the Swiss
// system and the pair tournament, repeated encounters and bad courts.
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "results/tabellen.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

void setze(Turnier& t, int runde, int termin, int feld, std::initializer_list<int> teams,
           std::initializer_list<std::pair<int, int>> saetze)
{
    RuEint& c = t.runden[static_cast<std::size_t>(runde)].Spiele[static_cast<std::size_t>(termin)]
                        [static_cast<std::size_t>(feld)];
    c.init();
    int i = 0;
    for (int team : teams) c.RTI[static_cast<std::size_t>(i++)] = team;
    i = 0;
    for (const auto& s : saetze) {
        c.SatzH[static_cast<std::size_t>(i)] = s.first;
        c.SatzV[static_cast<std::size_t>(i++)] = s.second;
    }
}

std::vector<int> reihenfolge(const Tabellen& satz, int tabelle)
{
    std::vector<int> ri;
    for (int platz = 0; satz.get_team(tabelle, platz) >= 0; ++platz) ri.push_back(satz.get_team(tabelle, platz));
    return ri;
}

const tab_team& zeile_von(const Tabellen& satz, int tabelle, int ri)
{
    const Tabelle& tab = *satz.get_tabelle(tabelle);
    const int i = tab.find_team(ri);
    EXPECT_GE(i, 0) << ri;
    return *tab.zeile(i);
}

std::unique_ptr<Tabellen> neuer_satz()
{
    int fehler = 0;
    auto satz = tabellen_neu(fehler);
    EXPECT_EQ(fehler, KEIN_FEHLER);
    return satz;
}

// ------------------------------------------------------------------ standard kind

// Two groups of round 0 (sizes 4 and 3, one level): group 0 holds the
// positions 0, 2, 4, 6 and group 1 the positions 1, 3, 5.
class Standardrunde : public ::testing::Test {
protected:
    void SetUp() override
    {
        t->AnzTeams = 8;  // one more than the round has places
        t->AnzRunden = 2;
        t->AnzFelder = 3;
        Runde& r = t->runden[0];
        r.Anzahl_Gruppen = 2;
        r.Gruppen[0].Anzahl_Teams_in_Gruppe = 4;
        r.Gruppen[0].Level = 0;
        r.Gruppen[1].Anzahl_Teams_in_Gruppe = 3;
        r.Gruppen[1].Level = 0;
        r.Zeitlich_unterschiedliche_Spiele_pro_Runde = 3;
        t->runden[1].Zeitlich_unterschiedliche_Spiele_pro_Runde = 1;
        t->spielparameter[0] = {4, 2, 1, 0};
        t->spielparameter[1] = {4, 2, 1, 0};

        setze(*t, 0, 0, 0, {0, 2}, {{25, 20}, {25, 20}});
        setze(*t, 0, 0, 1, {4, 6}, {{20, 25}, {20, 25}});
        setze(*t, 0, 0, 2, {1, 3}, {{25, 10}, {25, 10}});
        setze(*t, 0, 1, 0, {0, 6}, {{25, 20}, {20, 25}, {25, 20}});
        setze(*t, 0, 2, 0, {2, 4}, {{25, 23}, {25, 23}});
        // None of these counts: no result, a court beyond the tournament's,
        // a slot beyond those in use, another round.
        setze(*t, 0, 1, 1, {5, 3}, {{-1, 25}});
        setze(*t, 0, 0, 3, {3, 5}, {{25, 0}, {25, 0}});
        setze(*t, 0, 3, 0, {2, 6}, {{0, 25}, {0, 25}});
        setze(*t, 1, 0, 0, {4, 0}, {{25, 0}, {25, 0}});
    }
    std::unique_ptr<Turnier> t = std::make_unique<Turnier>();
    std::unique_ptr<Tabellen> satz = neuer_satz();
};

TEST_F(Standardrunde, JedeGruppeZaehltNurIhreSpieleDieserRunde)
{
    ASSERT_EQ(t->tabellen_berechnen(0, satz.get()), KEIN_FEHLER);

    EXPECT_EQ(reihenfolge(*satz, 0), (std::vector<int>{0, 6, 2, 4}));
    EXPECT_EQ(reihenfolge(*satz, 1), (std::vector<int>{1, 5, 3}));
    for (int g = 2; g < Tabellen::ANZ_TABELLEN; ++g) ASSERT_EQ(satz->get_tabelle(g)->anz_teams(), 0) << g;

    const tab_team& p0 = zeile_von(*satz, 0, 0);
    EXPECT_EQ(p0.Punkte_plus, 4);
    EXPECT_EQ(p0.Saetze_plus, 4);
    EXPECT_EQ(p0.Saetze_minus, 1);
    EXPECT_EQ(zeile_von(*satz, 0, 6).Punkte_plus, 2);
    EXPECT_EQ(zeile_von(*satz, 1, 3).Tore_plus, 20);
    EXPECT_EQ(zeile_von(*satz, 1, 5).Tore_plus, 0);
    // Buchholz belongs to the other kinds.
    for (int ri : {0, 2, 4, 6}) EXPECT_EQ(zeile_von(*satz, 0, ri).Buchholz, 0);
    EXPECT_EQ(satz->get_tabelle(0)->zufall, 0);

    // Every table got the tournament's priorities and the round.
    tab_sort_params erwartet;
    erwartet.prioritaeten_uebernehmen(t.get());
    erwartet.Runde = 0;
    EXPECT_EQ(satz->get_tabelle(0)->sortierparameter, erwartet);
    EXPECT_EQ(satz->get_tabelle(100)->sortierparameter, erwartet);
}

TEST_F(Standardrunde, EinstiegspunkteSetzenDenSatzZurueck)
{
    satz->get_tabelle(5)->add_team(99);

    // Without settings the set stays as it is; with a round out of range it is only reset.
    EXPECT_EQ(t->tabellen_berechnen_mit(0, satz.get(), nullptr), KEIN_FEHLER);
    EXPECT_EQ(satz->get_team(5, 0), 99);
    tab_sort_params p;
    for (int runde : {-1, 2, MAX_RUNDEN}) {
        satz->get_tabelle(5)->add_team(99);
        EXPECT_EQ(t->tabellen_berechnen_mit(runde, satz.get(), &p), KEIN_FEHLER);
        EXPECT_EQ(satz->get_team(5, 0), -1) << runde;
        EXPECT_EQ(satz->get_team(0, 0), -1) << runde;
    }
    satz->get_tabelle(5)->add_team(99);
    EXPECT_EQ(t->tabellen_berechnen_mit_los(0, satz.get(), nullptr), KEIN_FEHLER);
    EXPECT_EQ(satz->get_team(5, 0), -1);
    EXPECT_EQ(t->tabellen_berechnen(0, nullptr), KEIN_FEHLER);
    EXPECT_EQ(t->runden[0].tabellen_berechnen(nullptr, satz.get(), &p), KEIN_FEHLER);

    // A round record that is none of the tournament's rounds counts nothing.
    auto fremd = std::make_unique<Turnier>(*t);
    EXPECT_EQ(fremd->runden[0].tabellen_berechnen(t.get(), satz.get(), &p), KEIN_FEHLER);
    EXPECT_EQ(satz->get_team(0, 0), -1);

    // The plain standings of the round, as the HTML export computes them.
    satz->reset();
    ASSERT_EQ(t->runden[0].standardtabellen_berechnen(t.get(), satz.get()), KEIN_FEHLER);
    EXPECT_EQ(reihenfolge(*satz, 0), (std::vector<int>{0, 6, 2, 4}));
    EXPECT_EQ(satz->get_tabelle(0)->sortierparameter.Runde, 0);
}

TEST_F(Standardrunde, SortierparameterAusDemTurnier)
{
    // Repeats stay as stored.
    for (int i = 0; i < 20; ++i) t->set_sortierprioritaet(i, -1);
    t->set_sortierprioritaet(0, 2);
    t->set_sortierprioritaet(1, 2);
    t->set_sortierprioritaet(2, 1);
    tab_sort_params p;
    p.dopp_und_los = 1;
    p.Runde = 7;
    t->sortierparameter_fuer_runde(0, &p);
    EXPECT_EQ(p.m_sort_prioritaet[1], 2);
    EXPECT_EQ(p.m_sort_prioritaet[2], 1);
    EXPECT_EQ(p.m_sort_prioritaet[3], -1);
    EXPECT_EQ(p.dopp_und_los, 1);
    EXPECT_EQ(p.Runde, 7);
    EXPECT_EQ(p.plan_19_6, 0);

    tab_sort_params unveraendert;
    t->sortierparameter_fuer_runde(-1, &unveraendert);
    EXPECT_EQ(unveraendert, tab_sort_params{});
    t->sortierparameter_fuer_runde(0, nullptr);

    // The by-lot entry point forces the #Dopp/draw switch only while it computes.
    tab_sort_params los;
    los.Runde = 0;
    ASSERT_EQ(t->tabellen_berechnen_mit_los(0, satz.get(), &los), KEIN_FEHLER);
    EXPECT_EQ(los.dopp_und_los, 0);
    EXPECT_EQ(satz->get_tabelle(0)->sortierparameter.dopp_und_los, 1);
}

TEST_F(Standardrunde, FehlendeTabelleMeldetSpeichermangelStattLeererTabellen)
{
    // A table that could not be allocated is missing from the set: its group
    // would have no rows, and a round end would move nobody out of it.
    tab_sort_params p;
    satz->freigeben();
    EXPECT_EQ(t->runden[0].tabellen_berechnen(t.get(), satz.get(), &p), txt::KEIN_SPEICHER);
    EXPECT_EQ(satz->get_team(0, 0), -1);

    auto schweizer = std::make_unique<Turnier>(*t);
    schweizer->turniersystem.Modus = MODUS_SCHWEIZER_SYSTEM;
    satz->freigeben();
    EXPECT_EQ(schweizer->runden[0].tabellen_berechnen(schweizer.get(), satz.get(), &p), txt::KEIN_SPEICHER);
}

// ------------------------------------------------------------------ Swiss system

class Schweizer : public ::testing::Test {
protected:
    void SetUp() override
    {
        t->turniersystem.Modus = 2;
        t->AnzTeams = 4;
        t->AnzRunden = 2;
        t->AnzFelder = 2;
        t->AnzSaeKOTB = 3;
        for (int r = 0; r < 2; ++r) {
            t->spielparameter[static_cast<std::size_t>(r)] = {4, 2, 1, 0};
            t->runden[static_cast<std::size_t>(r)].Zeitlich_unterschiedliche_Spiele_pro_Runde = 1;
        }
        // Cells hold team indexes.
        setze(*t, 0, 0, 0, {0, 1}, {{25, 20}, {25, 20}});
        setze(*t, 1, 0, 0, {2, 3}, {{25, 20}, {20, 25}, {25, 20}});
    }
    std::unique_ptr<Turnier> t = std::make_unique<Turnier>();
    std::unique_ptr<Tabellen> satz = neuer_satz();
};

TEST_F(Schweizer, EineTabelleUeberAlleRundenMitBuchholz)
{
    ASSERT_EQ(t->tabellen_berechnen(1, satz.get()), KEIN_FEHLER);
    const int punkte[] = {2, 0, 2, 0};
    const int buchholz[] = {0, 4, 0, 6};
    for (int team = 0; team < 4; ++team) {
        EXPECT_EQ(zeile_von(*satz, 0, team).Punkte_plus, punkte[team]) << team;
        EXPECT_EQ(zeile_von(*satz, 0, team).Buchholz, buchholz[team]) << team;
    }
    EXPECT_EQ(reihenfolge(*satz, 0), (std::vector<int>{0, 2, 3, 1}));
    EXPECT_EQ(satz->get_tabelle(0)->zufall, 0);
    EXPECT_EQ(satz->get_tabelle(1)->anz_teams(), 0);

    // Round 0 alone: teams 2 and 3 have not played and are drawn.
    ASSERT_EQ(t->tabellen_berechnen(0, satz.get()), KEIN_FEHLER);
    EXPECT_EQ(reihenfolge(*satz, 0), (std::vector<int>{0, 2, 3, 1}));
    EXPECT_EQ(zeile_von(*satz, 0, 1).Buchholz, 4);
    EXPECT_EQ(zeile_von(*satz, 0, 3).Buchholz, 0);
    EXPECT_EQ(satz->get_tabelle(0)->zufall, 1);
}

TEST_F(Schweizer, BuchholzIgnorierenLaesstDasLosEntscheiden)
{
    // Points, then Buchholz: team 3 (Buchholz 6) before team 1 (4).
    for (int i = 0; i < 20; ++i) t->set_sortierprioritaet(i, -1);
    t->set_sortierprioritaet(0, 1);
    t->set_sortierprioritaet(1, 0);
    ASSERT_EQ(t->tabellen_berechnen(1, satz.get()), KEIN_FEHLER);
    EXPECT_EQ(reihenfolge(*satz, 0), (std::vector<int>{0, 2, 3, 1}));

    tab_sort_params p;
    p.Buchholz_ignorieren = 1;
    p.Runde = 1;
    ASSERT_EQ(t->tabellen_berechnen_mit(1, satz.get(), &p), KEIN_FEHLER);
    EXPECT_EQ(reihenfolge(*satz, 0), (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(satz->get_tabelle(0)->zufall, 1);
}

// ------------------------------------------------------------------ repeated encounters

// A Swiss tournament of 6 teams in four rounds: 0 and 1 meet in rounds 0, 1
// and 2, 2 and 3 in rounds 0 and 1, 4 and 5 in round 2 only.
class Wiederholungen : public ::testing::Test {
protected:
    void SetUp() override
    {
        t->turniersystem.Modus = 2;
        t->AnzTeams = 6;
        t->AnzRunden = 4;
        t->AnzFelder = 3;
        t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde = 1;
        t->runden[1].Zeitlich_unterschiedliche_Spiele_pro_Runde = 2;
        t->runden[2].Zeitlich_unterschiedliche_Spiele_pro_Runde = 2;
        t->runden[3].Zeitlich_unterschiedliche_Spiele_pro_Runde = 1;
        setze(*t, 0, 0, 0, {0, 1}, {{25, 20}});
        setze(*t, 0, 0, 1, {2, 3}, {{25, 20}});
        setze(*t, 1, 0, 0, {0, 1}, {});
        setze(*t, 1, 1, 0, {2, 3}, {});
        setze(*t, 2, 0, 0, {4, 5}, {});
        setze(*t, 2, 1, 2, {1, 0}, {});
        setze(*t, 3, 0, 0, {0, 2}, {});
    }
    std::unique_ptr<Turnier> t = std::make_unique<Turnier>();
    std::unique_ptr<Tabellen> satz = neuer_satz();
};

TEST_F(Wiederholungen, DoppUndDieSpieleDerVorrunden)
{
    tab_sort_params p;
    p.Runde = 5;
    ASSERT_EQ(t->tabellen_berechnen_mit_los(3, satz.get(), &p), KEIN_FEHLER);
    EXPECT_EQ(p.dopp_und_los, 0);

    struct Erwartet {
        int dopp, sptg, feld, ind, zeitsumme;
    };
    const Erwartet erwartet[] = {
        {30, 1, 2, 1, 1 + 0 + 0},
        {30, 1, 2, 0, 1 + 0 + 0},
        {20, -1, -1, -1, -1 + 0 + 1},     // no game in the previous round
        {20, -1, -1, -1, -1 + 0 + 1},
        {0, 3 + 999, 0, 0, 0 - 1 - 1},    // slot 0 becomes round + 999 after the sum
        {0, 3 + 999, 0, 1, 0 - 1 - 1},
    };
    for (int team = 0; team < 6; ++team) {
        SCOPED_TRACE(team);
        const tab_team& z = zeile_von(*satz, 0, team);
        EXPECT_EQ(z.Dopp, erwartet[team].dopp);
        EXPECT_EQ(z.SpTgLR, erwartet[team].sptg);
        EXPECT_EQ(z.FeldLR, erwartet[team].feld);
        EXPECT_EQ(z.IndInSpLR, erwartet[team].ind);
        EXPECT_EQ(z.Zeitsumme, erwartet[team].zeitsumme);
    }
    // More repeated encounters first, then the draw key of variant 5 (lower first).
    EXPECT_EQ(reihenfolge(*satz, 0), (std::vector<int>{1, 0, 3, 2, 5, 4}));
}

TEST_F(Wiederholungen, OhneSchalterOderInRundeNullBleibenDieFelderUnberuehrt)
{
    auto unberuehrt = [&] {
        for (int team = 0; team < 6; ++team) {
            const tab_team& z = zeile_von(*satz, 0, team);
            EXPECT_EQ(z.Dopp, -1);
            EXPECT_EQ(z.SpTgLR, -1);
            EXPECT_EQ(z.FeldLR, -1);
            EXPECT_EQ(z.IndInSpLR, -1);
            EXPECT_EQ(z.Zeitsumme, -1);
        }
    };
    ASSERT_EQ(t->tabellen_berechnen(3, satz.get()), KEIN_FEHLER);
    unberuehrt();
    tab_sort_params p;
    ASSERT_EQ(t->tabellen_berechnen_mit_los(0, satz.get(), &p), KEIN_FEHLER);
    unberuehrt();
}

// ------------------------------------------------------------------ pair tournament, bad courts

// Eight persons in games of four on two courts; court 1 is the bad one.
// Round 0 is planned in advance, round 1 is filled from the standings.
class SchlechteFelder : public ::testing::Test {
protected:
    void SetUp() override
    {
        t->turniersystem.Modus = 3;
        t->AnzTeams = 8;
        t->AnzRunden = 3;
        t->AnzFelder = 2;
        t->AnzSaeKOTB = 3;
        t->set_schlechtes_feld_aktiv(1);
        t->set_erstes_schlechtes_feld(1);
        t->set_schweizer_ab_runde_aktiv(1);
        t->set_schweizer_ab_runde(1);
        for (int r = 0; r < 3; ++r) t->runden[static_cast<std::size_t>(r)].Zeitlich_unterschiedliche_Spiele_pro_Runde = 2;
        setze(*t, 0, 0, 0, {0, 1, 2, 3}, {{21, 10}});
        setze(*t, 0, 0, 1, {4, 5, 6, 7}, {});                // planned in advance: counts without a result
        setze(*t, 1, 0, 1, {0, 1, 4, 5}, {{21, 10}, {21, 10}});
        setze(*t, 1, 1, 1, {2, 3, 6, 7}, {});                // not yet played: does not count
        setze(*t, 1, 1, 2, {2, 3, 6, 7}, {{21, 10}});        // beyond the courts
        setze(*t, 2, 0, 1, {0, 1, 2, 3}, {{21, 10}});        // after the rounds asked for
    }
    std::array<int, MAX_TEAMS> zaehlen(int von, int bis) const
    {
        std::array<int, MAX_TEAMS> anzahl;
        anzahl.fill(77);
        t->count_kotb_schlechte_felder(von, bis, anzahl);
        return anzahl;
    }
    std::unique_ptr<Turnier> t = std::make_unique<Turnier>();
};

TEST_F(SchlechteFelder, ZaehltJedePersonDerGezaehltenSpiele)
{
    const std::array<int, MAX_TEAMS> a = zaehlen(0, 1);
    const int erwartet[] = {1, 1, 0, 0, 2, 2, 1, 1};
    for (int p = 0; p < 8; ++p) EXPECT_EQ(a[static_cast<std::size_t>(p)], erwartet[p]) << p;
    EXPECT_EQ(a[8], 0);

    EXPECT_EQ(zaehlen(1, 1)[4], 1);
    EXPECT_EQ(zaehlen(1, 1)[6], 0);
    EXPECT_EQ(zaehlen(0, 11)[0], 2);  // rounds beyond the tournament's are not read
    for (int v : zaehlen(1, 0)) ASSERT_EQ(v, 0);

    t->set_erstes_schlechtes_feld(2);  // no bad court among the two
    for (int v : zaehlen(0, 1)) ASSERT_EQ(v, 0);
    t->set_erstes_schlechtes_feld(1);
    t->set_schlechtes_feld_aktiv(0);
    for (int v : zaehlen(0, 1)) ASSERT_EQ(v, 0);
}

TEST_F(SchlechteFelder, MehrSpieleAufSchlechtenFeldernZuerst)
{
    auto satz = neuer_satz();
    tab_sort_params p;
    p.schl_zuerst = 1;
    p.Runde = 1;
    ASSERT_EQ(t->tabellen_berechnen_mit(1, satz.get(), &p), KEIN_FEHLER);
    EXPECT_EQ(satz->get_tabelle(0)->anz_teams(), 8);
    EXPECT_EQ(zeile_von(*satz, 0, 4).Schl, 2);
    EXPECT_EQ(zeile_von(*satz, 0, 7).Schl, 1);
    EXPECT_EQ(zeile_von(*satz, 0, 2).Schl, 0);
    const std::vector<int> r = reihenfolge(*satz, 0);
    EXPECT_EQ(std::vector<int>(r.begin(), r.begin() + 2), (std::vector<int>{4, 5}));

    // Without the switch nobody's bad courts are counted.
    ASSERT_EQ(t->tabellen_berechnen(1, satz.get()), KEIN_FEHLER);
    EXPECT_EQ(zeile_von(*satz, 0, 4).Schl, 0);
    // Pair-tournament games count set by set over rounds 0 .. 1, with Buchholz.
    EXPECT_EQ(zeile_von(*satz, 0, 0).Punkte_plus, 2 + 2 + 2);
    EXPECT_NE(zeile_von(*satz, 0, 0).Buchholz, 0);
}

} // namespace
