/*
 * Checks the tournament-system catalogue and its node table against reference tables in the test
 * data and against their own rules. The reference tables are read as tab-separated rows. Each team
 * count's catalogue sequence is compared by length, run-length kind order and item content, with
 * codes expanded through ts_code_expandieren. The node table is checked for its given rows, group
 * sizes, child coverage, depth and the numbering of large codes. Parameterised tests over 3 to 108
 * teams parse every item and let the automatic choice pick a system and build a schedule.
 */
#include "model/fehler.h"
#include "model/turnier.h"
#include "model/turniersystem.h"
#include "systems/ts_katalog_daten.h"
#include "systems/modus_parser.h"
#include "systems/ts_knoten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Ends in a slash, so table names are appended directly.
const std::string DATEN = std::string(QUARNEL_TESTDATEN) + "/katalog/";

// Tab-separated fields of every line that is not a comment.
std::vector<std::vector<std::string>> tabelle_lesen(const std::string& name)
{
    std::ifstream ein(DATEN + name);
    // An EXPECT, since the function returns a value; a missing file yields an empty table, which
    // the callers' row-count ASSERT then catches.
    EXPECT_TRUE(ein.good()) << name;
    std::vector<std::vector<std::string>> zeilen;
    std::string zeile;
    while (std::getline(ein, zeile)) {
        // Fields are split only at tabs; std::getline drops a trailing empty field, so "a\t" gives
        // one field.
        if (zeile.empty() || zeile[0] == '#') continue;
        std::vector<std::string> felder;
        std::stringstream s(zeile);
        std::string feld;
        while (std::getline(s, feld, '\t')) felder.push_back(feld);
        zeilen.push_back(felder);
    }
    return zeilen;
}

// "C11 L C2 L R" for the sequence's kinds.
std::string reihenfolge(std::span<const TsKatalogPosten> folge)
{
    std::string text;
    // Run-length encoding of the kinds: a run of one kind is written as its letter, followed by
    // the run length when the run is longer than one. For example, eleven C items followed by one
    // L give "C11 L". The kind is cast to char, so each enumerator's value is its letter.
    for (std::size_t i = 0; i < folge.size();) {
        std::size_t j = i;
        while (j < folge.size() && folge[j].art == folge[i].art) ++j;
        if (!text.empty()) text += ' ';
        text += static_cast<char>(folge[i].art);
        if (j - i > 1) text += std::to_string(j - i);
        i = j;
    }
    return text;
}

// Team count a node code must belong to, or -1. Small codes are looked up in the range table.
// Codes 1700-4251 whose last two digits are at most 51 map to code/100, so 3204 gives 32 and 1752
// gives -1. Codes 43000-108305 whose last three digits are at most 305 map to code/1000, so 64004
// gives 64. Codes 26 to 29 fall into a gap and give -1.
int erwartete_teams(int code)
{
    struct Bereich {
        int von, bis, teams;
    };
    static const Bereich klein[] = {
        {0, 0, 1},     {1, 1, 2},     {2, 2, 3},     {3, 4, 4},     {5, 6, 5},    {7, 9, 6},
        {10, 13, 7},   {14, 17, 8},   {18, 20, 9},   {21, 25, 10},  {30, 38, 11}, {50, 63, 12},
        {70, 83, 13},  {90, 101, 14}, {113, 114, 14}, {120, 132, 15}, {150, 165, 16},
    };
    for (const Bereich& b : klein)
        if (code >= b.von && code <= b.bis) return b.teams;
    if (code >= 1700 && code <= 4251 && code % 100 <= 51) return code / 100;
    if (code >= 43000 && code <= 108305 && code % 1000 <= 305) return code / 1000;
    return -1;
}

// Builds the rounds of the notation for n teams.
int parsen(const std::string& formal, int n)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = n;
    t->turniersystem.set_formal(formal);
    // Returns the error id of runden_aus_modus_erzeugen; KEIN_FEHLER means the notation built
    // rounds for n teams.
    return t->runden_aus_modus_erzeugen();
}

TEST(TsKatalogDaten, CountAndKindOrderOfEveryTeamCount)
{
    const auto zeilen = tabelle_lesen("reihenfolge.txt");
    // One row for each team count from 3 to 108.
    ASSERT_EQ(zeilen.size(), 106u);
    std::size_t gesamt = 0;
    for (const auto& z : zeilen) {
        const int n = std::stoi(z[0]);
        const auto folge = ts_katalog_folge(n);
        EXPECT_EQ(folge.size(), std::stoul(z[1])) << n;
        EXPECT_EQ(reihenfolge(folge), z[2]) << n;
        for (const TsKatalogPosten& p : folge) EXPECT_EQ(p.anz_teams, n);
        gesamt += folge.size();
    }
    // The per-count sequences add up to the whole catalogue, so it holds no item outside 3 to 108
    // teams.
    EXPECT_EQ(gesamt, ts_katalog().size());
    EXPECT_EQ(gesamt, 1759u);
    EXPECT_TRUE(ts_katalog_folge(2).empty());
    EXPECT_TRUE(ts_katalog_folge(109).empty());
    EXPECT_TRUE(ts_katalog_folge(-5).empty());
}

// Every item for 3 to 16 teams, node codes with the notation they expand to.
TEST(TsKatalogDaten, ItemsForThreeToSixteenTeams)
{
    const auto zeilen = tabelle_lesen("folgen_3_16.txt");
    ASSERT_EQ(zeilen.size(), 134u);
    int codes = 0;
    for (const auto& z : zeilen) {
        const int n = std::stoi(z[0]);
        // Item positions in the table are 1-based; the bound check below keeps folge[pos - 1]
        // inside the sequence.
        const std::size_t pos = std::stoul(z[1]);
        const auto folge = ts_katalog_folge(n);
        ASSERT_LE(pos, folge.size()) << n;
        const TsKatalogPosten& p = folge[pos - 1];
        const std::string ort = std::to_string(n) + " teams, item " + z[1];
        // Column 3 holds the kind letter, column 4 the code and column 5 the expected notation.
        ASSERT_EQ(static_cast<char>(p.art), z[2][0]) << ort;
        switch (p.art) {
        case TsArt::FORMAL: EXPECT_EQ(p.formal, z[4]) << ort; break;
        // This kind stores no notation; it stands for one round with all n teams in a single
        // group.
        case TsArt::JEDER_GEGEN_JEDEN: EXPECT_EQ("[(" + std::to_string(n) + ")]", z[4]) << ort; break;
        case TsArt::CODE: {
            ++codes;
            EXPECT_EQ(p.code, std::stoi(z[3])) << ort;
            auto t = std::make_unique<Turnier>();
            ASSERT_EQ(ts_code_expandieren(*t, p.code), KEIN_FEHLER) << ort;
            EXPECT_EQ(t->turniersystem.get_formal(), z[4]) << ort;
            EXPECT_EQ(t->AnzTeams, n) << ort;
            break;
        }
        }
    }
    // 80 of the 134 rows are codes.
    EXPECT_EQ(codes, 80);
}

// One expected node row: code, team count, first-level notation and child codes in place order.
struct Zeile {
    int code, teams;
    const char* cs1;
    std::vector<int> kinder;
};

TEST(TsKnotenDaten, HoldsTheGivenRows)
{
    const std::vector<Zeile> gegeben = {
        {0, 1, "(1)", {}},
        {1, 2, "(2)", {}},
        {2, 3, "(3)", {}},
        {3, 4, "(4)", {}},
        {4, 4, "(2,2)", {1, 1}},
        {5, 5, "(5)", {}},
        {6, 5, "(3,2)", {1, 1, 0}},
        {7, 6, "(6)", {}},
        {8, 6, "(3,3)", {1, 1, 1}},
        {9, 6, "(3,3)", {4, 1}},
        {10, 7, "(7)", {}},
        {11, 7, "(4,3)", {1, 1, 2}},
        {12, 7, "(4,3)", {4, 2}},
        {13, 7, "(4,3)", {1, 1, 1, 0}},
        {14, 8, "(8)", {}},
        {15, 8, "(2,2,2,2)", {4, 4}},
        {16, 8, "(4,4)", {1, 1, 1, 1}},
        {17, 8, "(4,4)", {4, 4}},
        {18, 9, "(3,3,3)", {2, 2, 2}},
        {19, 9, "(5,4)", {1, 1, 1, 2}},
        {20, 9, "(5,4)", {1, 1, 1, 1, 0}},
        {21, 10, "(5,5)", {1, 1, 1, 1, 1}},
        {22, 10, "(5,5)", {4, 1, 1, 1}},
        {23, 10, "(5,5)", {4, 4, 1}},
        {24, 10, "(4,3,3)", {2, 2, 2, 0}},
        {25, 10, "(3,3,2,2)", {4, 4, 1}},
        {38, 11, "(6,5)", {1, 1, 1, 1, 1}},
        {150, 16, "(2,2,2,2,2,2,2,2)", {15, 15}},
        {1700, 17, "(9,8)", {4, 4, 4, 6}},
        {3204, 32, "(4,4,4,4,4,4,4,4)", {150, 150}},
        {64004, 64, "(4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4)", {3204, 3204}},
    };
    for (const Zeile& z : gegeben) {
        const TsKnoten* k = ts_knoten_suchen(z.code);
        ASSERT_NE(k, nullptr) << z.code;
        EXPECT_EQ(k->anz_teams, z.teams) << z.code;
        EXPECT_EQ(k->cs1, z.cs1) << z.code;
        EXPECT_EQ(std::vector<int>(k->subtur.begin(), k->subtur.end()), z.kinder) << z.code;
    }
    // Every node of 1 to 10 teams is given.
    for (const TsKnoten& k : ts_standard_knotentabelle()) {
        if (k.anz_teams <= 10) {
            EXPECT_LE(k.code, 25) << k.code;
        }
    }
}

// Group sizes inside "(a,b,...)": digits accumulate, and each ',' or ')' closes a number. For
// example, "(4,3)" gives {4,3}. Any other character, as in "(PLAZ)", or missing outer parentheses
// give an empty vector.
std::vector<int> groessen(std::string_view cs1)
{
    std::vector<int> g;
    if (cs1.size() < 3 || cs1.front() != '(' || cs1.back() != ')') return g;
    int wert = 0;
    for (std::size_t i = 1; i < cs1.size(); ++i) {
        const char c = cs1[i];
        if (c >= '0' && c <= '9') {
            wert = wert * 10 + (c - '0');
        } else if (c == ',' || c == ')') {
            g.push_back(wert);
            wert = 0;
        } else {
            return {};
        }
    }
    return g;
}

// Levels from the node down to its deepest leaf; 0 when the walk meets a cycle.
int tiefe(const TsKnoten& k, std::map<int, int>& bekannt, std::set<int>& auf_dem_weg)
{
    if (auto it = bekannt.find(k.code); it != bekannt.end()) return it->second;
    if (!auf_dem_weg.insert(k.code).second) return 0;
    int t = 1;
    for (const int c : k.subtur) {
        const TsKnoten* kind = ts_knoten_suchen(c);
        if (kind == nullptr) return 0;
        const int u = tiefe(*kind, bekannt, auf_dem_weg);
        if (u == 0) return 0;
        t = std::max(t, u + 1);
    }
    auf_dem_weg.erase(k.code);
    bekannt[k.code] = t;
    return t;
}

TEST(TsKnotenDaten, EveryNodeKeepsTheRules)
{
    // The only codes allowed to have no children: the single-group nodes of 1 to 8 teams.
    const std::set<int> blaetter = {0, 1, 2, 3, 5, 7, 10, 14};
    std::map<int, int> bekannt;
    for (const TsKnoten& k : ts_standard_knotentabelle()) {
        const std::string ort = "node " + std::to_string(k.code);
        EXPECT_EQ(erwartete_teams(k.code), k.anz_teams) << ort;
        const std::vector<int> g = groessen(k.cs1);
        ASSERT_FALSE(g.empty()) << ort;
        EXPECT_LE(k.cs1.size(), 55u) << ort;
        EXPECT_LE(g.size(), 27u) << ort;
        int summe = 0;
        for (std::size_t i = 0; i < g.size(); ++i) {
            summe += g[i];
            // Node 0, "(1)", is the only one allowed a group of one.
            if (k.code != 0) {
                EXPECT_GE(g[i], 2) << ort;
            }
            EXPECT_LE(g[i], 14) << ort;
            if (i > 0) {
                // Sizes never increase, and the first is larger than any other by at most one:
                // (4,3,3) passes, (5,3) fails.
                EXPECT_TRUE(g[i] <= g[i - 1] && g[0] - g[i] <= 1) << ort;
            }
        }
        EXPECT_EQ(summe, k.anz_teams) << ort;
        EXPECT_LE(k.anz_sub(), 13) << ort;
        EXPECT_EQ(k.anz_sub() == 0, blaetter.count(k.code) == 1) << ort;
        if (k.anz_sub() == 0) {
            EXPECT_EQ(g.size(), 1u) << ort;
        }
        int plaetze = 0;
        for (const int c : k.subtur) {
            const TsKnoten* kind = ts_knoten_suchen(c);
            ASSERT_NE(kind, nullptr) << ort << ", child " << c;
            plaetze += kind->anz_teams;
        }
        // Children may leave places uncovered, but may not cover more places than the node has.
        EXPECT_LE(plaetze, k.anz_teams) << ort;
        std::set<int> weg;
        const int t = tiefe(k, bekannt, weg);
        EXPECT_GE(t, 1) << ort << ": cycle";
        // The depth is the number of rounds a code expands to, at most six.
        EXPECT_LE(t, 6) << ort;
    }
}

// The notation with "(AxB)" written out and "(X)" as the single places it
// stands for: two items of one system compare equal.
std::string vergleichsform(const std::string& formal, int n)
{
    std::string aus;
    std::size_t i = 0;
    while ((i = formal.find('[', i)) != std::string::npos) {
        const std::size_t zu = formal.find(']', i);
        // The round's text between '[' and the next ']'.
        std::string runde = formal.substr(i + 1, zu - i - 1);
        EXPECT_EQ(kurzform_expandieren(runde), KEIN_FEHLER) << formal;
        if (const std::size_t x = runde.find("(X)"); x != std::string::npos) {
            int belegt = 0;
            int wert = 0;
            for (const char c : runde.substr(0, x)) {
                if (c >= '0' && c <= '9') {
                    wert = wert * 10 + (c - '0');
                } else {
                    belegt += wert;
                    wert = 0;
                }
            }
            std::string einzeln;
            for (int k = belegt; k < n; ++k) einzeln += "(1)";
            runde.replace(x, 3, einzeln);
        }
        aus += "[" + runde + "]";
        i = zu + 1;
    }
    return aus;
}

// The group sizes of the first round.
std::vector<int> erste_runde(const std::string& formal)
{
    // The sizes inside the first parentheses: in "[(9,8)][..." the ')' is at index 5, so substr(1,
    // 5) is "(9,8)", giving {9,8}.
    const std::size_t zu = formal.find(')');
    return groessen(formal.substr(1, zu));
}

// Every item of the team count builds: codes expand within 1008 characters
// to their own team count, and every notation parses and links. A code of
// 17 teams or more repeats no other item of its team count, a first item
// among them is a plain system, and no 19-team code opens with five groups.
class TsKatalogFolge : public ::testing::TestWithParam<int> {};

TEST_P(TsKatalogFolge, ItemsParseForTheirTeamCount)
{
    const int n = GetParam();
    int pos = 0;
    // Items whose notation starts with "2x" are left out of the comparison.
    std::map<std::string, int> form;  // comparison form -> items
    std::vector<std::pair<int, std::string>> codes;
    for (const TsKatalogPosten& p : ts_katalog_folge(n)) {
        ++pos;
        const std::string ort = std::to_string(n) + " teams, item " + std::to_string(pos);
        std::string formal;
        switch (p.art) {
        case TsArt::JEDER_GEGEN_JEDEN: formal = "[(" + std::to_string(n) + ")]"; break;
        case TsArt::FORMAL: formal = p.formal; break;
        case TsArt::CODE: {
            EXPECT_EQ(erwartete_teams(p.code), n) << ort;
            auto t = std::make_unique<Turnier>();
            ASSERT_EQ(ts_code_expandieren(*t, p.code), KEIN_FEHLER) << ort;
            EXPECT_EQ(t->AnzTeams, n) << ort;
            formal = std::string(t->turniersystem.get_formal());
            EXPECT_LE(formal.size(), 1008u) << ort;
            // Large-team codes are checked only after the loop, once every item's comparison form
            // has been counted.
            if (n >= 17) codes.emplace_back(pos, formal);
            break;
        }
        }
        EXPECT_EQ(parsen(formal, n), KEIN_FEHLER) << ort << ": " << formal;
        if (formal.rfind("2x", 0) != 0) ++form[vergleichsform(formal, n)];
    }
    for (const auto& [p, formal] : codes) {
        const std::string ort = std::to_string(n) + " teams, item " + std::to_string(p) + ": " + formal;
        // A count of 1 means no other counted item of this team count has the same comparison
        // form.
        EXPECT_EQ(form.at(vergleichsform(formal, n)), 1) << ort << " repeats another item";
        const std::vector<int> g = erste_runde(formal);
        if (n == 19) {
            EXPECT_NE(g.size(), 5u) << ort;
        }
        // A code as the first item: the smallest first-round group has at least 4 teams, the
        // largest at most 6, and there are no more than four rounds.
        if (p == 1) {
            EXPECT_GE(g.back(), 4) << ort;
            EXPECT_LE(g.front(), 6) << ort;
            EXPECT_LE(std::count(formal.begin(), formal.end(), '['), 4) << ort;
        }
    }
}

// The range's end is exclusive: 3 to 108 teams.
INSTANTIATE_TEST_SUITE_P(AlleTeamzahlen, TsKatalogFolge, ::testing::Range(3, 109));

// From 43 teams on a code is n*1000 + 10*d + w below n*1000 + 100, and every
// code of one n and d opens with the same level.
TEST(TsKnotenDaten, LargeCodesNumberTheirFirstLevel)
{
    std::map<int, std::string> erste_ebene;  // n*100 + d -> cs1
    for (const TsKnoten& k : ts_standard_knotentabelle()) {
        if (k.anz_teams < 43) continue;
        const int v = k.code % 1000;
        EXPECT_LT(v, 100) << k.code;
        // The key is n*100 plus the tens digit of code % 1000; 64004 gives 6400. emplace keeps the
        // first cs1, and every later node with the same key must match it.
        const auto [it, neu] = erste_ebene.emplace(k.anz_teams * 100 + v / 10, std::string(k.cs1));
        EXPECT_EQ(it->second, k.cs1) << k.code;
    }
    // Division 0 of 64 teams is sixteen groups of four.
    EXPECT_EQ(erste_ebene.at(6400), "(4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4)");
}

// The automatic choice finds a system for every team count on about a fifth
// as many courts as teams.
class TsKatalogAuswahl : public ::testing::TestWithParam<int> {};

TEST_P(TsKatalogAuswahl, FindsASystemOnAFifthAsManyCourts)
{
    const int n = GetParam();
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_STANDARD;
    t->AnzTeams = n;
    // (n + 2) / 5 courts, never fewer than one: 3 teams get 1, 10 get 2, 108 get 22.
    t->AnzFelder = std::max(1, (n + 2) / 5);
    ASSERT_EQ(t->turniersystem_automatisch_waehlen(), KEIN_FEHLER) << n;
    EXPECT_GT(t->turniersystem.AnzSpieleBerechnet, 0) << n;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER) << n << ": " << t->turniersystem.get_formal();
}

INSTANTIATE_TEST_SUITE_P(AlleTeamzahlen, TsKatalogAuswahl, ::testing::Range(3, 109));

} // namespace
