// The table set of a round: which table takes a game, rows by place, and
// the digits of the points and balls columns.
#include "model/fehler.h"
#include "model/turnier.h"
#include "results/tabellen.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two sets, both 25:20 to the home team.
RuEint spiel(int heim, int gast)
{
    RuEint c;
    c.RTI[0] = heim;
    c.RTI[1] = gast;
    c.SatzH[0] = 25;
    c.SatzV[0] = 20;
    c.SatzH[1] = 25;
    c.SatzV[1] = 20;
    return c;
}

// Tables 0, 1 and 20 each hold three rows: RIs 0–2, 3–5 and 6–8. AnzTeams of 9 limits which tables
// a game can reach.
class TabellenSatz : public ::testing::Test {
protected:
    void SetUp() override
    {
        int fehler = 0;
        satz = tabellen_neu(fehler);
        ASSERT_EQ(fehler, KEIN_FEHLER);
        ASSERT_NE(satz, nullptr);
        t->AnzTeams = 9;
        for (int i = 0; i < 3; ++i) satz->get_tabelle(0)->add_team(i);
        for (int i = 3; i < 6; ++i) satz->get_tabelle(1)->add_team(i);
        for (int i = 6; i < 9; ++i) satz->get_tabelle(20)->add_team(i);
    }
    std::unique_ptr<Turnier> t = std::make_unique<Turnier>();
    std::unique_ptr<Tabellen> satz;
};

TEST_F(TabellenSatz, AlleTabellenExistierenUndSindLeer)
{
    auto neu = std::make_unique<Tabellen>();
    for (int i = 0; i < Tabellen::ANZ_TABELLEN; ++i) {
        ASSERT_NE(neu->get_tabelle(i), nullptr) << i;
        EXPECT_EQ(neu->get_tabelle(i)->anz_teams(), 0);
    }
    // Indexes outside 0..ANZ_TABELLEN-1 give nullptr. A new set starts with one digit for both
    // points and balls.
    EXPECT_EQ(neu->get_tabelle(-1), nullptr);
    EXPECT_EQ(neu->get_tabelle(Tabellen::ANZ_TABELLEN), nullptr);
    EXPECT_EQ(neu->get_stellen_punkte(), 1);
    EXPECT_EQ(neu->get_stellen_baelle(), 1);
}

TEST_F(TabellenSatz, GetTeamNachPlatz)
{
    EXPECT_EQ(satz->get_team(0, 0), 0);
    EXPECT_EQ(satz->get_team(0, 2), 2);
    // Place 3 is past table 0's last row, so the result is -1.
    EXPECT_EQ(satz->get_team(0, 3), -1);
    EXPECT_EQ(satz->get_team(1, 1), 4);
    EXPECT_EQ(satz->get_team(2, 0), -1);  // exists, but has no rows
    EXPECT_EQ(satz->get_team(-1, 0), -1);
    EXPECT_EQ(satz->get_team(0, -1), -1);
    EXPECT_EQ(satz->get_team(Tabellen::ANZ_TABELLEN, 0), -1);

    // After freigeben the tables are gone and every lookup gives -1. reset recreates them empty.
    satz->freigeben();
    EXPECT_EQ(satz->get_tabelle(0), nullptr);
    EXPECT_EQ(satz->get_team(0, 0), -1);
    satz->sortieren();  // nothing to sort, nothing to crash
    satz->reset();
    ASSERT_NE(satz->get_tabelle(0), nullptr);
    EXPECT_EQ(satz->get_tabelle(0)->anz_teams(), 0);
}

TEST_F(TabellenSatz, SpielGehtAnDieErsteTabelleMitBeidenTeams)
{
    const RuEint innen = spiel(4, 5);
    // RI 4 and RI 5 are both in table 1, so the game is entered there.
    EXPECT_EQ(satz->spiel_eintragen(0, &innen, t.get()), 1);
    EXPECT_EQ(satz->get_tabelle(1)->zeile(1)->Punkte_plus, 4);  // two sets won at 2 points

    // Teams of two tables: entered nowhere.
    const RuEint quer = spiel(2, 3);
    EXPECT_EQ(satz->spiel_eintragen(0, &quer, t.get()), 0);
    // Only table 1's rows RI 4 and RI 5 got balls: 50 and 40 from the game above. The cross-table
    // game added nothing.
    const int tore[2][3] = {{0, 0, 0}, {0, 50, 40}};
    for (int tab : {0, 1})
        for (int i = 0; i < 3; ++i) EXPECT_EQ(satz->get_tabelle(tab)->zeile(i)->Tore_plus, tore[tab][i]) << tab << i;

    // Only as many tables as the tournament has teams are asked.
    const RuEint weit = spiel(6, 7);
    // Table 20 is not asked while AnzTeams is 9. With 21 it is, and the game is entered.
    EXPECT_EQ(satz->spiel_eintragen(0, &weit, t.get()), 0);
    t->AnzTeams = 21;
    EXPECT_EQ(satz->spiel_eintragen(0, &weit, t.get()), 1);

    RuEint kein_spiel = spiel(4, -1);
    EXPECT_EQ(satz->spiel_eintragen(0, &kein_spiel, t.get()), 0);
    EXPECT_EQ(satz->spiel_eintragen(0, nullptr, t.get()), 0);
    EXPECT_EQ(satz->spiel_eintragen(0, &innen, nullptr), 0);
    EXPECT_EQ(satz->buchholz_eintragen(0, &kein_spiel, t.get()), 0);
}

TEST_F(TabellenSatz, SortiertJedeTabelle)
{
    // RI 2 and RI 4 get the points in their tables. Table 20 stays tied and falls back to the
    // smallest RI, 6.
    satz->get_tabelle(0)->zeile(2)->Punkte_plus = 3;
    satz->get_tabelle(1)->zeile(1)->Punkte_plus = 3;
    for (int i = 0; i < Tabellen::ANZ_TABELLEN; ++i) satz->get_tabelle(i)->sortierparameter.set_vorgabe(42000);
    satz->sortieren();
    EXPECT_EQ(satz->get_team(0, 0), 2);
    EXPECT_EQ(satz->get_team(1, 0), 4);
    EXPECT_EQ(satz->get_team(20, 0), 6);
}

TEST_F(TabellenSatz, StellenUndBreitenmuster)
{
    struct Fall {
        int punkte, baelle, stellen_punkte, stellen_baelle;
    };
    for (const Fall f : {Fall{0, 0, 1, 1}, Fall{9, 9, 1, 1}, Fall{10, 10, 2, 2}, Fall{99, 99, 2, 2},
                         Fall{100, 999, 3, 3}, Fall{250, 1000, 3, 4}}) {
        // The largest value may be won or conceded, in any table.
        satz->get_tabelle(20)->zeile(1)->Punkte_minus = f.punkte;
        satz->get_tabelle(1)->zeile(2)->Tore_minus = f.baelle;
        int p = -1;
        int b = -1;
        satz->get_maxwerte(p, b);
        EXPECT_EQ(p, f.punkte);
        EXPECT_EQ(b, f.baelle);
        satz->stellen_berechnen();
        EXPECT_EQ(satz->get_stellen_punkte(), f.stellen_punkte) << f.punkte;
        EXPECT_EQ(satz->get_stellen_baelle(), f.stellen_baelle) << f.baelle;
    }
    satz->reset_stellen();
    EXPECT_EQ(satz->get_stellen_punkte(), 1);
    EXPECT_EQ(satz->get_stellen_baelle(), 1);

    std::string punkte, baelle;
    satz->get_breitenmuster(1, punkte, baelle);
    // After reset_stellen, the patterns still show the largest stored values, 250 and 1000.
    EXPECT_EQ(punkte, " 250- 250");
    EXPECT_EQ(baelle, " 1000- 1000");

    satz->reset();
    satz->get_breitenmuster(1, punkte, baelle);
    // After reset the rows are gone, and the first argument alone chooses between the two pattern
    // layouts.
    EXPECT_EQ(punkte, "   123: 456  ");
    EXPECT_EQ(baelle, "   123: 456  ");
    satz->get_breitenmuster(0, punkte, baelle);
    EXPECT_EQ(punkte, "  123:456  ");
    EXPECT_EQ(baelle, "  123:456  ");
}

} // namespace
