/*
 * Tests how teams are split across courts: felder_aufteilen solves a·x + b·y = c for non-negative
 * x and y, taking the largest x; kotb_felder_verteilen and kotb_anz_felder size the courts of a
 * pair tournament from a Turnier's settings; schweizer_spiele_pro_runde counts games per round.
 * Each case builds a fresh Turnier on the heap and compares the results with fixed tables.
 */
#include "model/turnier.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Returns only the first anzahl court sizes that kotb_felder_verteilen writes, so an empty vector
// means it reported no courts.
std::vector<int> felder(const Turnier& t, int anz_teams)
{
    KotbFeldgroessen groessen{};
    int anzahl = -1;
    Turniersystem::kotb_felder_verteilen(t, groessen, anz_teams, anzahl);
    return {groessen.begin(), groessen.begin() + anzahl};
}

} // namespace

TEST(FelderAufteilen, GroesstesXZuerst)
{
    // When several pairs fit, the one with the largest x wins: 4x + 6y = 12 allows (3, 0) and (0,
    // 2), and the table expects (3, 0). With no solution, a coefficient of zero or below, or c of
    // zero or below, the expected result is 0 and 0, as for 2x + 4y = 7.
    struct Fall {
        int a, b, c, x, y;
    } faelle[] = {
        {4, 6, 14, 2, 1}, {4, 6, 12, 3, 0}, {4, 6, 10, 1, 1}, {4, 6, 2, 0, 0},  {6, 4, 14, 1, 2},
        {6, 4, 18, 3, 0}, {4, 6, 0, 0, 0},  {4, 6, -4, 0, 0}, {0, 6, 12, 0, 0}, {4, -6, 12, 0, 0},
        {2, 4, 7, 0, 0},  {3, 5, 1, 0, 0},  {7, 3, 23, 2, 3}, {1, 2, 1000000000, 1000000000, 0},
        // No solution for a huge odd c: found out without walking every x.
        {2, 4, 2147483647, 0, 0},
    };
    for (const Fall& f : faelle) {
        // Both start at -1, so a call that leaves them untouched fails every row.
        int x = -1, y = -1;
        felder_aufteilen(f.a, f.b, f.c, x, y);
        EXPECT_EQ(x, f.x) << f.a << "x + " << f.b << "y = " << f.c;
        EXPECT_EQ(y, f.y) << f.a << "x + " << f.b << "y = " << f.c;
    }
}

TEST(FelderAufteilen, PaarturnierFelder)
{
    // pro_seite goes to Teams_pro_Team, exakt to set_mannschaftsgroessen_exakt, felder to
    // AnzFelder and max_pause to MaxPauKOTB; groessen lists the expected court sizes in order,
    // e.g. 14 teams as 4 + 4 + 6.
    struct Fall {
        const char* name;
        int pro_seite, teams, exakt, felder, max_pause;
        std::vector<int> groessen;
    } faelle[] = {
        {"2er, 14 Teams", 2, 14, 1, 3, 2, {4, 4, 6}},
        {"2er, 12 Teams", 2, 12, 1, 3, 2, {4, 4, 4}},
        {"2er, 10 Teams", 2, 10, 1, 3, 2, {4, 6}},
        {"2er, 2 Teams", 2, 2, 1, 3, 2, {}},
        {"3er, 14 Teams", 3, 14, 1, 3, 2, {4, 4, 6}},
        {"3er, 18 Teams", 3, 18, 1, 3, 2, {6, 6, 6}},
        // Four merges allowed, but after two fewer than three courts of 4 are left.
        {"2er, 24 Teams, 2 Felder, keine Pause", 2, 24, 0, 2, 0, {6, 6, 6, 6}},
        {"2er, 24 Teams, 5 Felder, keine Pause", 2, 24, 0, 5, 0, {4, 4, 4, 6, 6}},
        {"2er, 24 Teams, genug Felder", 2, 24, 0, 2, 2, {4, 4, 4, 4, 4, 4}},
        {"2er, 24 Teams, ohne Felder", 2, 24, 0, 0, 2, {4, 4, 4, 4, 4, 4}},
        {"1er, 9 Teams", 1, 9, 1, 3, 2, {}},
        {"1er, 10 Teams", 1, 10, 1, 3, 2, {2, 2, 2, 2, 2}},
        {"4er", 4, 16, 1, 3, 2, {}},
        {"0er", 0, 16, 1, 3, 2, {}},
        {"mehr Teams als ein Turnier hat", 1, 178, 1, 3, 2, {}},
    };
    for (const Fall& f : faelle) {
        auto t = std::make_unique<Turnier>();
        t->turniersystem.Modus = MODUS_KOTB;
        t->Teams_pro_Team = f.pro_seite;
        t->set_mannschaftsgroessen_exakt(f.exakt);
        t->AnzFelder = f.felder;
        t->MaxPauKOTB = f.max_pause;
        EXPECT_EQ(felder(*t, f.teams), f.groessen) << f.name;
        // The count from kotb_anz_felder must equal the length of the split, including zero where
        // there is no split.
        EXPECT_EQ(Turniersystem::kotb_anz_felder(*t, f.teams), static_cast<int>(f.groessen.size())) << f.name;
    }
}

TEST(FelderAufteilen, SchweizerSpieleProRunde)
{
    auto t = std::make_unique<Turnier>();
    // Nine teams give four games, so one team sits out; zero and negative counts give none.
    EXPECT_EQ(Turniersystem::schweizer_spiele_pro_runde(*t, 9), 4);
    EXPECT_EQ(Turniersystem::schweizer_spiele_pro_runde(*t, 10), 5);
    EXPECT_EQ(Turniersystem::schweizer_spiele_pro_runde(*t, 0), 0);
    EXPECT_EQ(Turniersystem::schweizer_spiele_pro_runde(*t, -3), 0);
}
