/*
 * Tests how ts_code_expandieren turns a node code into a notation, one round per level of the node
 * tree, and how it refuses bad input. Most tests swap in their own node rows through a
 * TsKnotentabelleErsetzen scope. A failing expansion must leave the tournament byte-for-byte
 * unchanged. The limits covered are 180 children, 30 levels, the length of the composed text and
 * cycles. The work table TsEbenenTabelle is also tested directly: ts_ebene_merken stores a level's
 * text over an inclusive place range, and ts_formal_zusammensetzen fills uncovered places with
 * "(1)".
 */
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "systems/ts_knoten.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// n copies of s; empty for n <= 0.
std::string wiederholt(const std::string& s, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

struct Erwartet {
    int code;
    int teams;
    std::string formal;
};

// Set to 5 teams and "[(5)]", so any change by a failing expansion shows in the byte comparison.
std::unique_ptr<Turnier> vorbelegt()
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = 5;
    t->turniersystem.set_formal("[(5)]");
    return t;
}

// The code fails with the id and leaves every byte of the tournament as it was.
void scheitert_ohne_spur(int code, int id)
{
    auto t = vorbelegt();
    auto vorher = std::make_unique<Turnier>(*t);
    EXPECT_EQ(ts_code_expandieren(*t, code), id) << "code " << code;
    // Compares the tournament's raw bytes with the copy made before the call.
    EXPECT_EQ(std::memcmp(t.get(), vorher.get(), sizeof(Turnier)), 0) << "code " << code;
}

TEST(TsKnoten, ExpandsCodesOfTheTable)
{
    const std::string r4 = "[" + wiederholt("(4,4,4,4,4,4,4,4)", 2) + "]";
    // Six rounds: 16 groups of four, then two levels of 8 fours, 4 of 8 twos, 8 of 4 twos, 16 of 2
    // twos, and 32 games of two.
    const std::string r64004 = "[(" + std::string("4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4") + ")]" + r4 +
                               "[" + wiederholt("(2,2,2,2,2,2,2,2)", 4) + "]" + "[" +
                               wiederholt("(2,2,2,2)", 8) + "]" + "[" + wiederholt("(2,2)", 16) + "]" +
                               "[" + wiederholt("(2)", 32) + "]";
    const std::vector<Erwartet> faelle = {
        {0, 1, "[(1)]"},  // a node without children is one round
        {14, 8, "[(8)]"},
        {4, 4, "[(2,2)][(2)(2)]"},
        {6, 5, "[(3,2)][(2)(2)(1)]"},  // the (1) is node 0 itself
        {9, 6, "[(3,3)][(2,2)(2)][(2)(2)(1)(1)]"},
        {38, 11, "[(6,5)][(2)(2)(2)(2)(2)(1)]"},  // the place no child covers
        {1700, 17, "[(9,8)][(2,2)(2,2)(2,2)(3,2)][(2)(2)(2)(2)(2)(2)(2)(2)(1)]"},
        {64004, 64, r64004},  // six rounds, as deep as the table goes
    };
    for (const Erwartet& f : faelle) {
        auto t = vorbelegt();
        ASSERT_EQ(ts_code_expandieren(*t, f.code), KEIN_FEHLER) << f.code;
        EXPECT_EQ(t->turniersystem.get_formal(), f.formal) << f.code;
        EXPECT_EQ(t->AnzTeams, f.teams) << f.code;
    }
}

TEST(TsKnoten, UnknownCodeOrDescendantLeavesTheTournamentAlone)
{
    // 26 lies in the gap between codes 25 and 30.
    scheitert_ohne_spur(26, txt::TURNIERCODE_UNZULAESSIG);
    scheitert_ohne_spur(-1, txt::TURNIERCODE_UNZULAESSIG);

    static const int kinder_a[] = {1, 26, 1};
    static const TsKnoten tabelle[] = {
        {1, 2, "(2)", {}},
        {500, 6, "(3,3)", kinder_a},
    };
    TsKnotentabelleErsetzen ersatz(tabelle);
    // Node 500 exists, but its child 26 does not, so the whole expansion fails.
    scheitert_ohne_spur(500, txt::TURNIERCODE_UNZULAESSIG);
}

TEST(TsKnoten, FillsPlacesNoLevelOfARoundCovers)
{
    // Code 100's children 4, 0, 0 and 4 cover places 0-3, 4, 5 and 6-9. Code 101's children are
    // the leaf 2 over places 0-2 and node 6 over places 3-7.
    static const int kinder_zehn[] = {4, 0, 0, 4};
    static const int kinder_acht[] = {2, 6};
    static const int eins_eins[] = {1, 1};
    static const int eins_eins_null[] = {1, 1, 0};
    static const TsKnoten tabelle[] = {
        {0, 1, "(1)", {}},
        {1, 2, "(2)", {}},
        {2, 3, "(3)", {}},
        {4, 4, "(2,2)", eins_eins},
        {6, 5, "(3,2)", eins_eins_null},
        {100, 10, "(5,5)", kinder_zehn},
        {101, 8, "(4,4)", kinder_acht},
    };
    TsKnotentabelleErsetzen ersatz(tabelle);
    auto t = std::make_unique<Turnier>();
    // Levels covering places 0-3 and 6-9 of ten, with two places between.
    ASSERT_EQ(ts_code_expandieren(*t, 100), KEIN_FEHLER);
    EXPECT_EQ(t->turniersystem.get_formal(), "[(5,5)][(2,2)(1)(1)(2,2)][(2)(2)(1)(1)(2)(2)]");
    // The branch of the best three places ended a round earlier.
    ASSERT_EQ(ts_code_expandieren(*t, 101), KEIN_FEHLER);
    EXPECT_EQ(t->turniersystem.get_formal(), "[(4,4)][(3)(3,2)][(1)(1)(1)(2)(2)(1)]");
    EXPECT_EQ(t->AnzTeams, 8);
}

TEST(TsKnoten, RefusesWideNodesAndFullRounds)
{
    // Node 180 has 180 children of node 0. Node 181 has one child too many. Node 182 has two
    // children of 91, so its third round would hold 182 levels.
    static const std::vector<int> einzeln_180(180, 0);
    static const std::vector<int> einzeln_181(181, 0);
    static const std::vector<int> einzeln_91(91, 0);
    static const int zwei_haelften[] = {91, 91};
    static const TsKnoten tabelle[] = {
        {0, 1, "(1)", {}},
        {180, 180, "(PLAZ)", einzeln_180},
        {181, 181, "(PLAZ)", einzeln_181},
        {91, 91, "(PLAZ)", einzeln_91},
        {182, 182, "(PLAZ)", zwei_haelften},
    };
    TsKnotentabelleErsetzen ersatz(tabelle);
    auto t = std::make_unique<Turnier>();
    ASSERT_EQ(ts_code_expandieren(*t, 180), KEIN_FEHLER);
    // cs1 is copied as it stands; the expansion does not parse "(PLAZ)".
    EXPECT_EQ(t->turniersystem.get_formal(), "[(PLAZ)][" + wiederholt("(1)", 180) + "]");
    scheitert_ohne_spur(181, txt::TURNIERCODE_UNZULAESSIG);  // more than 180 children
    scheitert_ohne_spur(182, txt::KEIN_SPEICHER);            // 182 levels in one round
}

TEST(TsKnoten, RefusesNotationsBeyondTheComposingLimits)
{
    // "[(PLAZ)][" and then levels of 33 characters: the 31st would end at 1032.
    static const std::string breit_text = "(" + wiederholt("2,", 15) + "2)";  // 33 characters, 32 teams
    static const std::vector<int> kinder_31(31, 32);
    static const std::vector<int> kinder_30(30, 32);
    static const TsKnoten tabelle[] = {
        {32, 32, breit_text, {}},
        {310, 992, "(PLAZ)", kinder_31},
        {300, 960, "(PLAZ)", kinder_30},
    };
    TsKnotentabelleErsetzen ersatz(tabelle);
    scheitert_ohne_spur(310, txt::TS_STRING_ZU_LANG);
    auto t = std::make_unique<Turnier>();
    ASSERT_EQ(ts_code_expandieren(*t, 300), KEIN_FEHLER);
    // "[(PLAZ)]" is 8 characters, then '[' and ']' around 30 levels of 33: 8 + 2 + 990 = 1000.
    EXPECT_EQ(t->turniersystem.get_formal().size(), 8u + 2u + 30u * 33u);
}

TEST(TsKnoten, ComposingLimitsAtTheirEdges)
{
    // Round 1 is one level of `laenge` characters over `plaetze` places;
    // round 2, if any, a game for places 0-1 and "(1)" for each further place.
    struct Fall {
        int laenge, plaetze;
        bool zweite_runde;
        int fehler;
        std::size_t groesse;
    };
    // The sizes follow from the brackets. One level of 1018 gives 1 + 1018 + 1 = 1020. A level of
    // 1013 plus a second round "[(2)(1)]" gives 1015 + 1 + 3 + 3 + 1 = 1023.
    const Fall faelle[] = {
        {1018, 2, false, KEIN_FEHLER, 1020u},            // the text ends at 1019
        {1019, 2, false, txt::TS_STRING_ZU_LANG, 0u},   // it would end at 1020
        {1014, 3, true, txt::TS_STRING_ZU_LANG, 0u},    // "(2)" would end at 1020
        {1013, 3, true, KEIN_FEHLER, 1023u},             // a "(1)" may start at 1019
        {1011, 4, true, txt::TS_STRING_ZU_LANG, 0u},    // but not at 1020
    };
    for (const Fall& f : faelle) {
        const std::string text(static_cast<std::size_t>(f.laenge), 'x');
        auto tab = std::make_unique<TsEbenenTabelle>();
        tab->init();
        // The place range is inclusive, from the first place to the last.
        ts_ebene_merken(*tab, 0, text, 0, f.plaetze - 1);
        if (f.zweite_runde) ts_ebene_merken(*tab, 1, "(2)", 0, 1);
        const std::string formal = ts_formal_zusammensetzen(*tab);
        EXPECT_EQ(tab->fehler, f.fehler) << f.laenge << "/" << f.plaetze;
        if (f.fehler == KEIN_FEHLER) {
            EXPECT_EQ(formal.size(), f.groesse) << f.laenge << "/" << f.plaetze;
        }
    }
}

TEST(TsKnoten, ChainDeeperThanThirtyLevelsRunsOutOfRows)
{
    static const int selbst[] = {7};
    static std::vector<int> kette_kinder;
    static std::vector<TsKnoten> kette;
    kette_kinder.clear();
    kette.clear();
    // The children are all pushed before any span takes an address, so no reallocation can move
    // them. Node i's only child is i + 1, and node 31 ends the chain.
    for (int i = 0; i < 31; ++i) kette_kinder.push_back(i + 1);
    for (int i = 0; i < 31; ++i) kette.push_back({i, 2, "(2)", std::span<const int>(&kette_kinder[i], 1)});
    kette.push_back({31, 2, "(2)", {}});
    {
        TsKnotentabelleErsetzen ersatz(kette);
        scheitert_ohne_spur(0, txt::KEIN_SPEICHER);  // 32 levels
        auto t = std::make_unique<Turnier>();
        EXPECT_EQ(ts_code_expandieren(*t, 2), KEIN_FEHLER);  // exactly 30 levels
    }
    // A table that points back at itself ends as well.
    static const TsKnoten kreis[] = {{7, 2, "(2)", selbst}};
    TsKnotentabelleErsetzen ersatz(kreis);
    // A self-referencing node never reaches a leaf, so the expansion fails on the level limit, not
    // by endless recursion.
    scheitert_ohne_spur(7, txt::KEIN_SPEICHER);
}

TEST(TsKnoten, WorkTableStoresInPlaceOrderAndStopsAtTheFirstFailure)
{
    auto tab = std::make_unique<TsEbenenTabelle>();
    tab->init();
    ts_ebene_merken(*tab, 0, "(3,3)", 0, 5);
    ts_ebene_merken(*tab, 1, "(2)", 2, 3);
    EXPECT_EQ(ts_formal_zusammensetzen(*tab), "[(3,3)][(1)(1)(2)(1)(1)]");
    // Round index 30 is past the table and sets KEIN_SPEICHER.
    ts_ebene_merken(*tab, 30, "(2)", 0, 1);
    EXPECT_EQ(tab->fehler, txt::KEIN_SPEICHER);
    // Once fehler is set, later levels are not stored and composing yields an empty string.
    ts_ebene_merken(*tab, 2, "(2)", 0, 1);
    EXPECT_EQ(tab->anzahl[2], 0);
    EXPECT_EQ(ts_formal_zusammensetzen(*tab), "");
}

} // namespace
