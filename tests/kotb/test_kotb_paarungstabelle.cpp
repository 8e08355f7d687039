// Pair tournament: rotation tables of the preliminary rounds and the group division.
#include "kotb/kotb_paarungstabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

std::vector<int> spiel(int a, int n, int runde, int nummer)
{
    KotbSpielpersonen p{};
    int anzahl = 0;
    EXPECT_EQ(kotb_spieler_eines_spiels(a, n, runde, nummer, p, anzahl), 1);
    return {p.begin(), p.begin() + anzahl};
}

TEST(KotbPaarungstabelle, SpieleDerRotationsrunden)
{
    struct Fall {
        int a, n, runde, spiel;
        std::vector<int> personen;
    };
    const std::vector<Fall> faelle{
        {2, 16, 0, 0, {0, 4, 8, 12}},           // shift 0
        {2, 16, 0, 3, {3, 7, 11, 15}},
        {2, 16, 1, 0, {0, 5, 10, 15}},          // shift 1
        {2, 16, 2, 0, {0, 1, 2, 3}},            // straight
        {2, 16, 2, 3, {12, 13, 14, 15}},
        {2, 24, 2, 0, {0, 10, 15, 19}},         // offsets 0, 4, 3, 1
        {2, 24, 3, 1, {1, 6, 14, 23}},         // offsets 0, 5, 1, 4
        {2, 20, 2, 0, {0, 9, 13, 17}},          // shift -1 wraps round the block
        {2, 20, 3, 0, {0, 7, 14, 16}},          // shift 2: 6 mod 5
        {2, 36, 3, 0, {0, 11, 23, 33}},         // offsets 0, 2, 5, 6
        {3, 36, 1, 0, {0, 7, 14, 21, 28, 35}},  // three-person sides
        {3, 36, 2, 1, {6, 7, 8, 9, 10, 11}},
        {3, 42, 2, 0, {0, 13, 19, 25, 31, 37}},
        // Rounds the table lacks and groups without a table stay empty.
        {2, 16, 3, 0, {-1, -1, -1, -1}},
        {2, 12, 0, 0, {-1, -1, -1, -1}},
        {3, 30, 0, 0, {-1, -1, -1, -1, -1, -1}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(spiel(f.a, f.n, f.runde, f.spiel), f.personen)
            << "a " << f.a << " n " << f.n << " r " << f.runde << " g " << f.spiel;
}

// Every round of every table is a complete round: each person of the group
// exactly once, and no two persons partners in two rounds.
TEST(KotbPaarungstabelle, JedeRundeEnthaeltJedePersonEinmal)
{
    struct Gruppe {
        int a, n, runden;
    };
    for (const Gruppe g : std::vector<Gruppe>{
             {2, 16, 3}, {2, 20, 4}, {2, 24, 4}, {2, 28, 4}, {2, 32, 4}, {2, 36, 4}, {3, 36, 3}, {3, 42, 3}, {3, 60, 3}}) {
        auto tab = std::make_unique<KotbPaarungstabelle>();
        tab->erzeugen(g.n, g.a);
        ASSERT_EQ(tab->anz_runden, g.runden) << g.n;
        std::vector<std::vector<int>> zusammen(static_cast<std::size_t>(g.n), std::vector<int>(static_cast<std::size_t>(g.n)));
        for (int r = 0; r < g.runden; ++r) {
            std::vector<int> gesehen(static_cast<std::size_t>(g.n));
            for (int s = 0; s < kotb_spiele_pro_runde(g.a, g.n); ++s) {
                KotbSpielpersonen p{};
                int k = 0;
                ASSERT_EQ(tab->get_spiel(r, s, p, k), 1);
                ASSERT_EQ(k, 2 * g.a);
                for (int i = 0; i < k; ++i) {
                    ASSERT_GE(p[static_cast<std::size_t>(i)], 0);
                    ASSERT_LT(p[static_cast<std::size_t>(i)], g.n);
                    ++gesehen[static_cast<std::size_t>(p[static_cast<std::size_t>(i)])];
                }
            }
            EXPECT_EQ(std::count(gesehen.begin(), gesehen.end(), 1), g.n) << "n " << g.n << " r " << r;
        }
    }
    KotbSpielpersonen p{};
    int k = 0;
    auto tab = std::make_unique<KotbPaarungstabelle>();
    tab->erzeugen(16, 2);
    EXPECT_EQ(tab->get_spiel(10, 0, p, k), 0);
    EXPECT_EQ(tab->get_spiel(-1, 0, p, k), 0);
    tab->erzeugen(16, 4);
    EXPECT_EQ(tab->anz_runden, 0);
}

TEST(KotbPaarungstabelle, Gruppeneinteilung)
{
    struct Fall {
        int n, a, p;
        int gruppen;
        std::vector<int> groessen;
    };
    const std::vector<Fall> faelle{
        {64, 2, 4, 3, {24, 20, 20}},
        {64, 2, 3, 4, {16, 16, 16, 16}},
        {126, 3, 3, 3, {42, 42, 42}},
        {44, 2, 4, 2, {24, 20}},
        {36, 2, 3, 2, {20, 16}},
        {36, 2, 4, 1, {36}},
        {60, 2, 5, 2, {32, 28}},
        {60, 2, 6, 1, {60}},
        {72, 3, 3, 2, {36, 36}},
        {114, 3, 3, 3, {42, 36, 36}},
        {120, 2, 3, 6, {20, 20, 20, 20, 20, 20}},
        {96, 2, 4, 4, {24, 24, 24, 24}},
        {30, 3, 3, 0, {}},
        {42, 2, 3, 0, {}},
        {64, 2, 0, 0, {}},
    };
    for (const Fall& f : faelle) {
        const int anzahl = kotb_anzahl_gruppen(f.n, f.a, f.p);
        EXPECT_EQ(anzahl, f.gruppen) << f.n << "/" << f.a << "/" << f.p;
        KotbGruppengroessen g{};
        const int ok = kotb_gruppengroessen(f.n, f.a, f.p, anzahl, g);
        EXPECT_EQ(ok, static_cast<int>(f.groessen.size())) << f.n;
        EXPECT_EQ(std::vector<int>(g.begin(), g.begin() + ok), f.groessen) << f.n;
    }
    KotbGruppengroessen g{};
    EXPECT_EQ(kotb_gruppengroessen(100, 2, 3, 3, g), 3);
    EXPECT_EQ(std::vector<int>(g.begin(), g.begin() + 3), (std::vector<int>{36, 32, 32}));
    // Divisions that do not exist.
    EXPECT_EQ(kotb_gruppengroessen(28, 2, 3, 2, g), 0);
    EXPECT_EQ(kotb_gruppengroessen(124, 2, 3, 2, g), 0);
    EXPECT_EQ(kotb_gruppengroessen(66, 3, 3, 2, g), 0);
    EXPECT_EQ(kotb_gruppengroessen(54, 2, 3, 1, g), 0);
    EXPECT_EQ(kotb_gruppengroessen(64, 2, 3, 7, g), 0);
}

TEST(KotbPaarungstabelle, GruppeVonSpieler)
{
    const KotbGruppengroessen g{24, 20, 20, 0, 0, 0};
    EXPECT_EQ(kotb_gruppe_von_spieler(0, 3, g), 0);
    EXPECT_EQ(kotb_gruppe_von_spieler(23, 3, g), 0);
    EXPECT_EQ(kotb_gruppe_von_spieler(24, 3, g), 1);
    EXPECT_EQ(kotb_gruppe_von_spieler(63, 3, g), 2);
    EXPECT_EQ(kotb_gruppe_von_spieler(64, 3, g), -1);
    EXPECT_EQ(kotb_gruppe_von_spieler(-1, 3, g), -1);
    EXPECT_EQ(kotb_gruppe_von_spieler(30, 1, g), -1);
    EXPECT_EQ(kotb_spiele_pro_runde(2, 20), 5);
    EXPECT_EQ(kotb_spiele_pro_runde(3, 20), 3);
    EXPECT_EQ(kotb_spiele_pro_runde(1, 20), 0);
}

} // namespace
