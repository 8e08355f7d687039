/*
 * Tests how a pair tournament (MODUS_KOTB) turns one round cell of persons into the two sides of
 * each set, joins team names, formats set scores and fills random scores. The fixture builds a
 * Turnier with six named teams. personen writes indices into a RuEint's RTI, and seiten reads the
 * arrays of get_kotb_satz_seiten back as vectors so whole sides compare at once. zufall_saeen
 * seeds the random source before each random check, so the results repeat.
 */
#include "model/turnier.h"
#include "model/zufall.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Fills RTI from the front; entries past the given list keep what a fresh RuEint holds.
RuEint personen(std::vector<int> p)
{
    RuEint c;
    for (std::size_t i = 0; i < p.size(); ++i) c.RTI[i] = p[i];
    return c;
}

struct Seiten {
    std::vector<int> a, b;
    bool operator==(const Seiten&) const = default;
};

// Lets googletest print both sides when a comparison fails.
void PrintTo(const Seiten& s, std::ostream* os)
{
    *os << "A{";
    for (int p : s.a) *os << p << " ";
    *os << "} B{";
    for (int p : s.b) *os << p << " ";
    *os << "}";
}

// Keeps the first na and nb entries of each side, so a set without sides compares as two empty
// vectors.
Seiten seiten(const Turnier& t, const RuEint& c, int satz)
{
    std::array<int, 3> a{}, b{};
    int na = -1, nb = -1;
    t.get_kotb_satz_seiten(c, satz, a, na, b, nb);
    return {std::vector<int>(a.begin(), a.begin() + na), std::vector<int>(b.begin(), b.begin() + nb)};
}

class PaarSaetze : public ::testing::Test {
protected:
    void SetUp() override
    {
        t = std::make_unique<Turnier>();
        t->turniersystem.Modus = MODUS_KOTB;
        t->AnzTeams = 6;
        const char* namen[] = {"Anna", "Ben", "Cem", "Dora", "Eli", "Fee"};
        // The six named teams make persons 0 to 5 valid for the name tests; other indices are left
        // out of names.
        for (int i = 0; i < 6; ++i) t->teams[i].set_name(namen[i]);
    }
    std::unique_ptr<Turnier> t;
    std::string a, b, erg;
};

} // namespace

TEST_F(PaarSaetze, SeitenJeSatz)
{
    t->AnzSaeKOTB = 5;
    // Distinct values show which entry went to which side.
    const RuEint zwei = personen({10, 11});
    const RuEint vier = personen({10, 11, 12, 13});
    const RuEint sechs = personen({10, 11, 12, 13, 14, 15});
    const RuEint drei = personen({10, 11, 12});
    const RuEint fuenf = personen({10, 11, 12, 13, 14});
    const RuEint luecke = personen({10, 11, -1, 13});
    struct Fall {
        const RuEint* zelle;
        int satz;
        Seiten erwartet;
    };
    // Two persons swap sides on odd sets. Four persons have three pairings and no fourth set. Six
    // persons have three splits of three and nothing at set 4. Three or five persons, or a set
    // outside 0 to AnzSaeKOTB - 1, give no sides.
    const Fall faelle[] = {
        {&zwei, 0, {{10}, {11}}},
        {&zwei, 1, {{11}, {10}}},
        {&zwei, 2, {{10}, {11}}},
        {&zwei, 4, {{10}, {11}}},
        {&vier, 0, {{10, 11}, {12, 13}}},
        {&vier, 1, {{10, 12}, {11, 13}}},
        {&vier, 2, {{11, 12}, {10, 13}}},
        {&vier, 3, {{}, {}}},
        {&sechs, 0, {{10, 12, 15}, {11, 13, 14}}},
        {&sechs, 1, {{11, 12, 14}, {10, 13, 15}}},
        {&sechs, 2, {{10, 13, 14}, {11, 12, 15}}},
        {&sechs, 4, {{}, {}}},
        {&drei, 0, {{}, {}}},
        {&fuenf, 0, {{}, {}}},
        {&luecke, 1, {{11}, {10}}},  // two leading persons
        {&zwei, 5, {{}, {}}},        // not below AnzSaeKOTB
        {&zwei, -1, {{}, {}}},
        {&vier, -2, {{}, {}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.zelle->anz_teams() << " Personen, Satz " << f.satz);
        EXPECT_EQ(seiten(*t, *f.zelle, f.satz), f.erwartet);
    }
    // Lowering AnzSaeKOTB to 1 removes set 1, even for two persons.
    t->AnzSaeKOTB = 1;
    EXPECT_EQ(seiten(*t, zwei, 1), (Seiten{{}, {}}));
}

TEST_F(PaarSaetze, PartnerWechselnVonSatzZuSatz)
{
    // Person 0 plays with 1, then with 2, then on side B with 3.
    const RuEint c = personen({0, 1, 2, 3});
    EXPECT_EQ(seiten(*t, c, 0), (Seiten{{0, 1}, {2, 3}}));
    EXPECT_EQ(seiten(*t, c, 1), (Seiten{{0, 2}, {1, 3}}));
    EXPECT_EQ(seiten(*t, c, 2), (Seiten{{1, 2}, {0, 3}}));
}

TEST_F(PaarSaetze, NamenVerbinden)
{
    const int paar[] = {0, 1};
    // Names are joined with a plus, or with CR LF for two lines; a -1 slot in the middle is
    // skipped, but a trailing -1 or a foreign index leaves the plus in place.
    EXPECT_EQ(t->teamnamen_verbinden(paar, 2, false), "Anna+Ben");
    EXPECT_EQ(t->teamnamen_verbinden(paar, 2, true), "Anna\r\nBen");
    const int mit_luecke[] = {0, -1, 2};
    EXPECT_EQ(t->teamnamen_verbinden(mit_luecke, 3, false), "Anna+Cem");
    const int leer_am_ende[] = {3, -1};
    EXPECT_EQ(t->teamnamen_verbinden(leer_am_ende, 2, false), "Dora+");
    // Persons from a file outside the teams are left out.
    const int fremde[] = {176, 4, 100000};
    EXPECT_EQ(t->teamnamen_verbinden(fremde, 3, false), "Eli+");
    // A count of zero or a null array gives an empty string.
    EXPECT_EQ(t->teamnamen_verbinden(paar, 0, false), "");
    EXPECT_EQ(t->teamnamen_verbinden(nullptr, 2, false), "");
}

TEST_F(PaarSaetze, SatzTexte)
{
    RuEint c = personen({0, 1, 2, 3});
    // A score of -1 marks a set without that side's points.
    c.SatzH = {21, 18, 21, -1, -1};
    c.SatzV = {15, 21, -1, -1, -1};
    t->get_kotb_satz_texte(c, false, 0, a, b, erg);
    EXPECT_EQ(a, "Anna+Ben");
    EXPECT_EQ(b, "Cem+Dora");
    // Each score is right-aligned to three places around the colon.
    EXPECT_EQ(erg, " 21 :  15");
    t->get_kotb_satz_texte(c, true, 1, a, b, erg);
    EXPECT_EQ(a, "Anna\r\nCem");
    EXPECT_EQ(b, "Ben\r\nDora");
    EXPECT_EQ(erg, " 18 :  21");
    // A set without both scores has names but no score.
    get_kotb_satz_texte_einzeilig(*t, c, 2, a, b, erg);
    EXPECT_EQ(a, "Ben+Cem");
    EXPECT_EQ(b, "Anna+Dora");
    EXPECT_EQ(erg, "");
    // Set 4 of three: everything empty.
    a = b = erg = "alt";
    t->get_kotb_satz_texte(c, false, 4, a, b, erg);
    EXPECT_EQ(a + b + erg, "");
    // Three persons have no sides, so their sets name nobody.
    c = personen({0, 1, 2});
    c.SatzH[0] = 21;
    c.SatzV[0] = 10;
    t->get_kotb_satz_texte(c, false, 0, a, b, erg);
    EXPECT_EQ(a + b, "");
    EXPECT_EQ(erg, " 21 :  10");
}

TEST_F(PaarSaetze, MehrSaetzeAusDerDateiAlsDieZelleHaelt)
{
    // A file may ask for nine sets; a cell holds five.
    t->AnzSaeKOTB = 9;
    RuEint c = personen({0, 1});
    c.SatzH = {21, 21, 21, 21, 21};
    c.SatzV = {1, 2, 3, 4, 5};
    // Set 4 is the last one the cell holds; set 8 still names both sides but has no score.
    t->get_kotb_satz_texte(c, false, 4, a, b, erg);
    EXPECT_EQ(erg, " 21 :   5");
    t->get_kotb_satz_texte(c, false, 8, a, b, erg);
    EXPECT_EQ(a, "Anna");
    EXPECT_EQ(b, "Ben");
    EXPECT_EQ(erg, "");

    RuEint proben;
    zufall_saeen(42);
    // Each of the five sets gets random points from 11 to 30 on both sides.
    t->zufallssaetze_setzen(0, proben);
    for (int s = 0; s < 5; ++s) {
        EXPECT_GE(proben.SatzH[s], 11);
        EXPECT_LE(proben.SatzH[s], 30);
        EXPECT_GE(proben.SatzV[s], 11);
        EXPECT_LE(proben.SatzV[s], 30);
    }
}

TEST(Zufallssaetze, JederSatzBisZumMaximumDerRunde)
{
    auto t = std::make_unique<Turnier>();
    t->spielparameter[3].SPP_PARAM = 4;  // two winning sets: at most three
    zufall_saeen(7);
    std::vector<int> gesehen(31, 0);
    for (int n = 0; n < 200; ++n) {
        RuEint c;
        t->zufallssaetze_setzen(3, c);
        // Only the three sets allowed by the round are filled; the rest stay at -1.
        EXPECT_EQ(c.anz_saetze(), 3);
        for (int s = 0; s < 3; ++s) {
            ASSERT_GE(c.SatzH[s], 11);
            ASSERT_LE(c.SatzH[s], 30);
            ASSERT_GE(c.SatzV[s], 11);
            ASSERT_LE(c.SatzV[s], 30);
            ++gesehen[c.SatzH[s]];
        }
        EXPECT_EQ(c.SatzH[3], -1);
        EXPECT_EQ(c.SatzV[4], -1);
    }
    // Both ends of the range occur.
    EXPECT_GT(gesehen[11], 0);
    EXPECT_GT(gesehen[30], 0);

    // The same seed gives the same scores.
    RuEint x, y;
    zufall_saeen(99);
    t->zufallssaetze_setzen(3, x);
    zufall_saeen(99);
    t->zufallssaetze_setzen(3, y);
    EXPECT_EQ(x, y);

    // A round outside the tournament has no sets.
    RuEint z;
    // Round 12 is outside the tournament, so the cell stays equal to a fresh RuEint.
    t->zufallssaetze_setzen(12, z);
    EXPECT_EQ(z, RuEint{});
}
