/*
 * Checks game cells (RuEint): their states, set counts and winners, participants, the
 * manual-referee flag and the score text. It also covers the reset steps of a round, the order of
 * two cells in one slot, and the texts of a game on hand-built tournaments.
 */
#include "model/positionen.h"
#include "model/runde.h"
#include "model/turnier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A cell with entries a and b in RTI[0] and RTI[1] and referee sr; the rest keeps its defaults.
RuEint spiel(int a, int b, int sr = -1)
{
    RuEint c;
    c.RTI[0] = a;
    c.RTI[1] = b;
    c.R_I_SR = sr;
    return c;
}

// Home and away scores per set; -1 marks a missing score.
void saetze(RuEint& c, std::array<int, 5> h, std::array<int, 5> v)
{
    c.SatzH = h;
    c.SatzV = v;
}

} // namespace

// Worked cases: 25:20, 23:25, 15:13 is three sets, two for side 0 and one for side 1. 0:0 counts
// as a set no one won. With set 2 missing only one set is counted, though side 0 still won two. A
// set with only the home score is no result, and a side index outside 0 and 1 won nothing.
TEST(RuEint, ZustaendeUndSaetze)
{
    struct Fall {
        const char* name;
        RuEint zelle;
        bool spiel, frei, belegt, ergebnis;
        int saetze, gewonnen0, gewonnen1, teams;
    };
    RuEint frisch;
    RuEint leer;
    leer.RTI = {3, 7, -1, -1, -1, -1};
    leer.set_leer();
    RuEint platzhalter;
    platzhalter.RTI = {3, 7, -1, -1, -1, -1};
    platzhalter.Leer = 1;
    platzhalter.set_platzhalter();
    RuEint drei_saetze = spiel(3, 7);
    saetze(drei_saetze, {25, 23, 15, -1, -1}, {20, 25, 13, -1, -1});
    RuEint null_null = spiel(3, 7);
    saetze(null_null, {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1});
    RuEint luecke = spiel(3, 7);
    saetze(luecke, {25, -1, 25, -1, -1}, {20, -1, 10, -1, -1});
    RuEint halber_satz = spiel(3, 7);
    saetze(halber_satz, {25, -1, -1, -1, -1}, {-1, -1, -1, -1, -1});
    RuEint vier_personen;
    vier_personen.RTI = {0, 1, 2, 3, -1, 5};

    const Fall faelle[] = {
        {"frisch", frisch, false, true, false, false, 0, 0, 0, 0},
        {"leer gesetzt", leer, false, false, true, false, 0, 0, 0, 0},
        {"platzhalter", platzhalter, false, true, false, false, 0, 0, 0, 0},
        {"drei Saetze", drei_saetze, true, false, true, true, 3, 2, 1, 2},
        {"0:0 ist eingetragen, aber von keinem gewonnen", null_null, true, false, true, true, 1, 0, 0, 2},
        {"Satz 2 fehlt", luecke, true, false, true, true, 1, 2, 0, 2},
        {"halber Satz", halber_satz, true, false, true, false, 0, 0, 0, 2},
        {"vier Personen", vier_personen, true, false, true, false, 0, 0, 0, 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.zelle.is_spiel(), f.spiel);
        EXPECT_EQ(f.zelle.is_frei(), f.frei);
        EXPECT_EQ(f.zelle.is_belegt(), f.belegt);
        EXPECT_EQ(f.zelle.has_ergebnis(), f.ergebnis);
        EXPECT_EQ(f.zelle.anz_saetze(), f.saetze);
        EXPECT_EQ(f.zelle.gewonnene_saetze(0), f.gewonnen0);
        EXPECT_EQ(f.zelle.gewonnene_saetze(1), f.gewonnen1);
        EXPECT_EQ(f.zelle.gewonnene_saetze(2), 0);
        EXPECT_EQ(f.zelle.gewonnene_saetze(-1), 0);
        EXPECT_EQ(f.zelle.anz_teams(), f.teams);
    }
    EXPECT_TRUE(platzhalter.is_platzhalter());
    EXPECT_FALSE(platzhalter.is_leer());
    platzhalter.clear_platzhalter();
    EXPECT_FALSE(platzhalter.is_platzhalter());
    EXPECT_EQ(platzhalter.Param, 0);
}

// Entries of RTI, including RTI[5], and the referee count as taking part. The manual-referee flag
// is the bit of value 1 in Param2: 6 becomes 7 and goes back to 6, so the other bits stay.
TEST(RuEint, BeteiligtUndSchiedsrichterVonHand)
{
    RuEint c = spiel(3, 7, 9);
    c.RTI[5] = 11;
    EXPECT_TRUE(c.is_beteiligt(3));
    EXPECT_TRUE(c.is_beteiligt(9));
    EXPECT_TRUE(c.is_beteiligt(11));
    EXPECT_FALSE(c.is_beteiligt(4));
    EXPECT_FALSE(c.is_beteiligt(-1));  // although the empty entries hold -1

    c.Param2 = 6;
    c.set_sr_manuell(1);
    EXPECT_TRUE(c.is_sr_manuell());
    EXPECT_EQ(c.Param2, 7u);
    c.set_sr_manuell(0);
    EXPECT_FALSE(c.is_sr_manuell());
    EXPECT_EQ(c.Param2, 6u);

    c.init();
    EXPECT_EQ(c, RuEint{});
}

// Each score is two characters wide and right-aligned; -1 on either side blanks both, and 125
// simply takes more room.
TEST(RuEint, SatzText)
{
    EXPECT_EQ(satz_text(9, 25), " 9:25");
    EXPECT_EQ(satz_text(25, 9), "25: 9");
    EXPECT_EQ(satz_text(0, 0), " 0: 0");
    EXPECT_EQ(satz_text(-1, 25), "  :  ");
    EXPECT_EQ(satz_text(25, -1), "  :  ");
    EXPECT_EQ(satz_text(125, 10), "125:10");
}

// exit zeroes the counts but leaves group data. spiele_loeschen also clears the cells but keeps
// start times. init brings back a fresh round, with start times of -1 and is_kotb_hauptrunde true
// again.
TEST(Runde, InitUndLoeschen)
{
    auto r = std::make_unique<Runde>();
    r->Anzahl_Gruppen = 4;
    r->Gruppen[3].Level = 2;
    r->Zeitlich_unterschiedliche_Spiele_pro_Runde = 12;
    r->Spiele[199][49].set_leer();
    r->Spielbeginn[5] = 600;
    r->TagSpielbeginn = 1;
    r->Fertig_ausgewertet = 1;
    r->KOTB_Vorrunde = 1;
    r->AnzTeamsHalle1 = 5;
    EXPECT_FALSE(r->is_kotb_hauptrunde());

    r->exit();
    EXPECT_EQ(r->Anzahl_Gruppen, 0);
    EXPECT_EQ(r->Zeitlich_unterschiedliche_Spiele_pro_Runde, 0);
    EXPECT_EQ(r->Gruppen[3].Level, 2);  // what lies beyond the counts stays

    r->Zeitlich_unterschiedliche_Spiele_pro_Runde = 12;
    r->spiele_loeschen();
    EXPECT_EQ(r->Zeitlich_unterschiedliche_Spiele_pro_Runde, 0);
    EXPECT_EQ(r->Spiele[199][49], RuEint{});
    EXPECT_EQ(r->Spielbeginn[5], 600);

    r->init();
    auto frisch = std::make_unique<Runde>();
    EXPECT_TRUE(*r == *frisch);
    EXPECT_TRUE(r->is_kotb_hauptrunde());
    EXPECT_EQ(r->Gruppen[3], Gruppe{});
    EXPECT_EQ(r->Spielbeginn[199], -1);
}

// The in-slot order on a round of three groups of four on one level.
class ReihenfolgeImTermin : public ::testing::Test {
protected:
    // Three groups of four on level 0, so a position's group is its value modulo 3.
    void SetUp() override
    {
        t = std::make_unique<Turnier>();
        t->AnzRunden = 2;
        Runde& r = t->runden[0];
        r.Anzahl_Gruppen = 3;
        for (int g = 0; g < 3; ++g) {
            r.Gruppen[g].Anzahl_Teams_in_Gruppe = 4;
            r.Gruppen[g].Level = 0;
        }
        // Positions 0, 3, 6, 9 are group 0; 1, 4, 7, 10 group 1; 2, 5, 8, 11 group 2.
    }
    std::unique_ptr<Turnier> t;
};

// The rules apply in order: a game goes before an empty cell; then the lower group of the
// positions; then the smaller sum of the two entries; then the smaller of the two entries, which
// is 0 for both (0, 9) and (9, 0); then the smaller referee. Both overloads, one looking up
// positions through the tournament and one through a prebuilt table, must agree.
TEST_F(ReihenfolgeImTermin, DieFuenfRegeln)
{
    struct Fall {
        const char* name;
        RuEint dieser, anderer;
        int erwartet;
    };
    const Fall faelle[] = {
        {"Spiel vor leerer Zelle", spiel(0, 3), RuEint{}, 1},
        {"leere Zelle nach Spiel", RuEint{}, spiel(0, 3), 0},
        {"zwei leere Zellen", RuEint{}, RuEint{}, 0},
        {"Gruppe 0 vor Gruppe 2", spiel(0, 3), spiel(2, 5), 1},
        {"Gruppe 2 nach Gruppe 0", spiel(2, 5), spiel(0, 3), 0},
        {"gleiche Gruppe, kleinere Summe zuerst", spiel(0, 3), spiel(6, 9), 1},
        {"gleiche Gruppe, groessere Summe danach", spiel(6, 9), spiel(0, 3), 0},
        {"gleiche Summe, kleinerer Eintrag zuerst", spiel(0, 9), spiel(3, 6), 1},
        {"gleiche Summe, groesserer Eintrag danach", spiel(3, 6), spiel(0, 9), 0},
        {"gleich, kleinerer Schiedsrichter zuerst", spiel(0, 9, 1), spiel(9, 0, 4), 1},
        {"gleich, groesserer Schiedsrichter danach", spiel(0, 9, 4), spiel(9, 0, 1), 0},
        {"ganz gleich", spiel(0, 9, 4), spiel(0, 9, 4), 0},
    };
    const Positionstabelle positionen(&t->runden[0]);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.dieser.sortiert_vor(*t, 0, f.anderer), f.erwartet);
        EXPECT_EQ(f.dieser.sortiert_vor(positionen, f.anderer), f.erwartet);
    }
}

// The sums 2 × 2147483647 and 2147483647 + 2147483646 do not fit in int, yet b, one smaller, still
// comes first.
TEST_F(ReihenfolgeImTermin, RiesigeWerteAusDateiLaufenNichtUeber)
{
    const RuEint a = spiel(2147483647, 2147483647);
    const RuEint b = spiel(2147483647, 2147483646);
    EXPECT_EQ(a.sortiert_vor(*t, 0, b), 0);
    EXPECT_EQ(b.sortiert_vor(*t, 0, a), 1);
}

// Texts of a game on a hand-built tournament: round 0 with two groups of
// three known teams, round 1 with a group of two fed from round 0.
class Spieltexte : public ::testing::Test {
protected:
    // Round 0's group g place p holds team g * 3 + p, so group 0 is Adler, Bären, Cobras.
    void SetUp() override
    {
        t = std::make_unique<Turnier>();
        t->AnzTeams = 6;
        t->AnzRunden = 3;
        const char* namen[] = {"Adler", "Bären", "Cobras", "Delfine", "Eulen", "Füchse"};
        for (int i = 0; i < 6; ++i) t->teams[i].set_name(namen[i]);
        Runde& r0 = t->runden[0];
        r0.Anzahl_Gruppen = 2;
        for (int g = 0; g < 2; ++g) {
            r0.Gruppen[g].Anzahl_Teams_in_Gruppe = 3;
            r0.Gruppen[g].Level = 0;
            for (int p = 0; p < 3; ++p) r0.Gruppen[g].Teamindex[p] = g * 3 + p;
        }
        // Positions of round 0: 0 = 0.0, 1 = 1.0, 2 = 0.1, 3 = 1.1, 4 = 0.2, 5 = 1.2.
        Runde& r1 = t->runden[1];
        r1.Anzahl_Gruppen = 2;
        r1.Gruppen[0].Anzahl_Teams_in_Gruppe = 2;
        r1.Gruppen[0].Level = 0;
        r1.Gruppen[0].R_Index_letzte_Runde[0] = 0;  // first of group 1.1
        r1.Gruppen[0].R_Index_letzte_Runde[1] = 3;  // second of group 1.2
        r1.Gruppen[1].Anzahl_Teams_in_Gruppe = 2;
        r1.Gruppen[1].Level = 1;
        r1.Gruppen[1].Teamindex[0] = 4;
        r1.Gruppen[1].R_Index_letzte_Runde[1] = 5;
    }
    std::unique_ptr<Turnier> t;
    std::string a, b, erg;
};

// Positions 0 and 2 are group 0 places 0 and 1, Adler and Bären. A last argument of 1 puts two
// blanks between sets; -4 and the ohne_abstand call put one.
TEST_F(Spieltexte, BekannteTeamsUndErgebnis)
{
    RuEint c = spiel(0, 2);
    saetze(c, {25, 23, 15, -1, -1}, {20, 25, 13, -1, -1});
    c.get_spieltexte(*t, 0, a, b, erg, 1);
    EXPECT_EQ(a, "Adler");
    EXPECT_EQ(b, "Bären");
    EXPECT_EQ(erg, "25:20  23:25  15:13");
    c.get_spieltexte_ohne_abstand(*t, 0, a, b, erg);
    EXPECT_EQ(erg, "25:20 23:25 15:13");
    c.get_spieltexte(*t, 0, a, b, erg, -4);
    EXPECT_EQ(erg, "25:20 23:25 15:13");
}

// Round 1's positions 0 and 1 are group 0 places 0 and 1, which have no team, so their origins are
// shown; with no scores the result is empty. Positions 2 and 3 are group 1, on level 1.
TEST_F(Spieltexte, UnbekannteTeamsGebenIhreHerkunft)
{
    RuEint c = spiel(0, 1);
    c.get_spieltexte(*t, 1, a, b, erg, 0);
    EXPECT_EQ(a, "Erster 1.1");
    EXPECT_EQ(b, "Zweiter 1.2");
    EXPECT_EQ(erg, "");
    // Second level: a known team and an origin.
    c = spiel(2, 3);
    c.get_spieltexte(*t, 1, a, b, erg, 0);
    EXPECT_EQ(a, "Eulen");
    EXPECT_EQ(b, "Dritter 1.2");
}

// In double-out the entries are team indices: 5 is Füchse and 1 is Bären.
TEST_F(Spieltexte, DoubleOutNenntDieTeamsDirekt)
{
    t->turniersystem.Modus = MODUS_DOUBLE_OUT;
    RuEint c = spiel(5, 1);
    saetze(c, {21, -1, -1, -1, -1}, {9, -1, -1, -1, -1});
    c.get_spieltexte(*t, 0, a, b, erg, 0);
    EXPECT_EQ(a, "Füchse");
    EXPECT_EQ(b, "Bären");
    EXPECT_EQ(erg, "21: 9");
    // A team index from a file outside the teams names nobody.
    c = spiel(176, 4000);
    c.get_spieltexte(*t, 0, a, b, erg, 0);
    EXPECT_EQ(a, "");
    EXPECT_EQ(b, "");
}

// An empty cell, and a game under MODUS_KOTB, overwrite all three texts with empty ones.
TEST_F(Spieltexte, PaarturnierUndLeereZelleGebenNichts)
{
    RuEint c = spiel(0, 2);
    saetze(c, {21, -1, -1, -1, -1}, {9, -1, -1, -1, -1});
    a = b = erg = "alt";
    RuEint{}.get_spieltexte(*t, 0, a, b, erg, 0);
    EXPECT_EQ(a + b + erg, "");
    t->turniersystem.Modus = MODUS_KOTB;
    a = b = erg = "alt";
    c.get_spieltexte(*t, 0, a, b, erg, 0);
    EXPECT_EQ(a + b + erg, "");
}
