// Shortenings that tell a name from the others of its row: which names a
// shortened head can stand for, and which shortening a head takes.
#include "printing/kurzformen.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

TEST(Kurzformen, StehtFuer)
{
    struct Fall {
        const char* kurz;
        const char* name;
        bool ja;
    };
    const Fall faelle[] = {
        {"TSV N...", "TSV Neustadt", true},
        {"TSV N...", "TSV Neuburg", true},
        {"...stadt", "TSV Neustadt", true},
        {"...stadt", "Neustadt S\xFC" "d", false},  // the end stays the end
        {"TSV...stadt", "TSV Neustadt", true},
        {"TSV...stadt", "SV Neustadt", false},  // the start stays the start
        {"Sand", "Sand", true},
        {"Sand", "Sandhausen", false},  // without "..." only itself
        {"...Sand", "1. FC Sandhausen", false},
        // A number is kept whole or left out whole.
        {"Team 1...", "Team 1 Nord", true},
        {"Team 1...", "Team 10 Nord", false},
        {"...1...", "Team 10 Nord", false},
        {"...0...", "Team 10 Nord", false},
        {"...10...", "Team 10 Nord", true},
        {"...1 N...", "Team 1 Nord", true},
        // Dots of the name beside a "...".
        {"1....en", "1. FC Sandhausen", true},
        // A "..." leaves out one character or more.
        {"VC...Bonn", "VC Olympia Bonn", true},
        {"VC...Bonn", "VCBonn", false},
        {"", "", true},
        {"", "Sand", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(steht_fuer(f.kurz, f.name), f.ja) << f.kurz << " for " << f.name;
}

// Ten units a byte, as a fixed-pitch font measures.
int zehn_je_zeichen(std::string_view s) { return 10 * static_cast<int>(s.size()); }

Unterscheidung unterscheidung(const std::string& name, const std::vector<std::string>& andere, int zeichen)
{
    return unterscheidende_kurzform(name, andere, 10 * zeichen, zehn_je_zeichen);
}

// The shortening without a stub; empty where only one with a stub fits.
std::string kurzform(const std::string& name, const std::vector<std::string>& andere, int zeichen)
{
    const Unterscheidung u = unterscheidung(name, andere, zeichen);
    return u.stummel ? std::string() : u.text;
}

TEST(Kurzformen, WasEinenNamenVonDenAnderenUnterscheidet)
{
    struct Fall {
        std::string name;
        std::vector<std::string> andere;
        int zeichen;  // the room, in bytes
        std::string kurz;
    };
    const std::string neuburg = "TSV Neuburg";
    const Fall faelle[] = {
        // Whole words before parts of them, one "..." before two.
        {"TSV Neustadt", {neuburg}, 11, "...Neustadt"},
        {"TSV Neustadt", {neuburg}, 10, "TSV...tadt"},
        {"TSV Neustadt", {neuburg}, 8, "...stadt"},
        {"1. FC Sand", {"1. FC Sandhausen"}, 8, "...Sand"},
        {"1. FC Sandhausen", {"1. FC Sand"}, 11, "1. FC...sen"},
        {"VC Olympia Berlin", {"VC Olympia Bonn"}, 11, "VC...Berlin"},
        {"SV Blau-Wei\xDF West", {"SV Blau-Wei\xDF Nord", "SV Blau-Wei\xDF Ost"}, 9, "SV...West"},
        // The end is no help where the names share it: a part of the middle.
        {"Beachclub Sonnenschein Nord", {"Beachclub Sommerwind Nord"}, 12, "...hein Nord"},
        {"Beachclub Sonnenschein Nord", {"Beachclub Sommerschein Nord"}, 12, "...Sonnen..."},
        // The number that tells the names apart stays, whole.
        {"Team 1 Nord", {"Team 10 Nord"}, 9, "Team 1..."},
        {"Team 10 Nord", {"Team 1 Nord", "Team 11 Nord"}, 8, "...10..."},
        {"Team 1 Nord", {"Team 10 Nord", "VfB 1 S\xFC" "d"}, 9, "Team 1..."},
        {"Team 1 Nord", {"Team 10 Nord", "Team 1 S\xFC" "d"}, 9, "...1 Nord"},
        // No room for what tells them apart.
        {"SG 2000 Mitte", {"SG 2010 Mitte"}, 9, ""},
        {"TSV Neustadt", {neuburg}, 0, ""},
        {"", {neuburg}, 20, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name + " in " + std::to_string(f.zeichen));
        const std::string kurz = kurzform(f.name, f.andere, f.zeichen);
        EXPECT_EQ(kurz, f.kurz);
        if (kurz.empty()) continue;
        EXPECT_LE(static_cast<int>(kurz.size()), f.zeichen);
        EXPECT_TRUE(steht_fuer(kurz, f.name));
        for (const std::string& a : f.andere) EXPECT_FALSE(steht_fuer(kurz, a)) << a;
    }
}

// A stub, a few characters cut from a word ("...t Nord"), reads as nothing:
// a shortening with one is taken only where nothing else tells the names
// apart, and says so.
TEST(Kurzformen, StummelNurWennNichtsAnderesPasst)
{
    const std::vector<std::string> andere = {"Team 10 Nord", "VfB 1 S\xFC" "d"};
    EXPECT_EQ(kurzform("Team 1 Nord", andere, 8), "");
    const Unterscheidung u = unterscheidung("Team 1 Nord", andere, 8);
    EXPECT_TRUE(u.stummel);
    EXPECT_EQ(u.text, "T...1...");
}

} // namespace
namespace {

// Names of one repeated syllable that differ only in their length: no
// shortening tells them apart, and each one built is a candidate that fails.
std::string silben(const char* anfang, std::size_t laenge)
{
    std::string s = anfang;
    while (s.size() < laenge) s += s.size() % 2 ? "a" : "H";
    return s;
}

} // namespace

// The search ends after its budget, shared by the boxes tried for one name,
// however many candidates fail, and then finds nothing, so that the name is
// left to the text rule; a name it can tell apart is found within it.
TEST(Kurzformen, SucheEndetNachIhremBudget)
{
    const std::vector<std::string> andere = {silben("Ba", 37), silben("Ba", 38), silben("Ba", 39)};
    Suchbudget budget;
    int gemessen = 0;
    const auto zaehlend = [&](std::string_view s) {
        ++gemessen;
        return zehn_je_zeichen(s);
    };
    for (const int zeichen : {20, 28, 32})
        EXPECT_EQ(unterscheidende_kurzform(silben("Ba", 40), andere, 10 * zeichen, zaehlend, budget).text, "");
    EXPECT_TRUE(budget.erschoepft());
    // Spent, it measures nothing more.
    const int vorher = gemessen;
    EXPECT_EQ(unterscheidende_kurzform(silben("Ba", 40), andere, 400, zaehlend, budget).text, "");
    EXPECT_EQ(gemessen, vorher);

    // A longer name that begins with the name and ends with all of it but
    // its first character stands for each of its shortenings: the search
    // knows at once that none tells them apart, builds and measures nothing.
    for (const auto& [name, andere_namen, frei] :
         std::vector<std::tuple<std::string, std::vector<std::string>, bool>>{
             {silben("Ba", 37), {silben("Ba", 39)}, false},
             {silben("Ba", 38), {silben("Ba", 40), silben("Ca", 38)}, false},
             // The other's end part beside a digit where the name has none:
             // a search it is.
             {"2aaaa", {"2aaaaa"}, true},
             {"TSV Jahn", {"TSV Jahn Nord"}, true}}) {
        Suchbudget eigenes;
        int mal = 0;
        const auto messend = [&](std::string_view s) {
            ++mal;
            return zehn_je_zeichen(s);
        };
        const Unterscheidung u = unterscheidende_kurzform(name, andere_namen, 60, messend, eigenes);
        EXPECT_EQ(mal > 0, frei) << name;
        if (!frei) EXPECT_EQ(u.text, "") << name;
    }

    Suchbudget neu;
    EXPECT_EQ(unterscheidende_kurzform("Beachclub Sonnenschein Nord", {"Beachclub Sommerschein Nord"}, 120,
                                       zehn_je_zeichen, neu)
                  .text,
              "...Sonnen...");
    EXPECT_FALSE(neu.erschoepft());
}
