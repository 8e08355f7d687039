// Shortenings that tell a name from the others of its row: which names a
// shortened head can stand for, and which shortening a head takes.
#include "printing/kurzformen.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The name without its byte i.
std::string ohne(const std::string& name, std::size_t i) { return name.substr(0, i) + name.substr(i + 1); }

// The search ends after its budget, shared by the boxes tried for one name,
// however many candidates fail, and then finds nothing, so that the name is
// left to the text rule; a name it can tell apart is found within it. Here
// each other name lacks one byte of the name, each another, so that a
// shortening must keep most of the name, which none of the boxes holds.
TEST(Kurzformen, SucheEndetNachIhremBudget)
{
    const std::string lang = silben("Ba", 40);
    std::vector<std::string> andere;
    for (std::size_t i = 2; i < lang.size(); i += 6) andere.push_back(ohne(lang, i));
    Suchbudget budget;
    int gemessen = 0;
    const auto zaehlend = [&](std::string_view s) {
        ++gemessen;
        return zehn_je_zeichen(s);
    };
    for (const int zeichen : {20, 28, 32})
        EXPECT_EQ(unterscheidende_kurzform(lang, andere, 10 * zeichen, zaehlend, budget).text, "");
    EXPECT_TRUE(budget.erschoepft());
    // Spent, it measures nothing more.
    const int vorher = gemessen;
    EXPECT_EQ(unterscheidende_kurzform(lang, andere, 400, zaehlend, budget).text, "");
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
        if (!frei) {
            EXPECT_EQ(u.text, "") << name;
        }
    }

    Suchbudget neu;
    EXPECT_EQ(unterscheidende_kurzform("Beachclub Sonnenschein Nord", {"Beachclub Sommerschein Nord"}, 120,
                                       zehn_je_zeichen, neu)
                  .text,
              "...Sonnen...");
    EXPECT_FALSE(neu.erschoepft());
}

namespace {

// Every text that keeps parts of the name in their order with one "..." or
// two where bytes are left out, in at most zeichen bytes, that tells the name
// from each of andere: built by brute force, for names without digits,
// blanks or marks, where every such text is a shortening the search may take.
std::vector<std::string> alle_unterscheidenden(const std::string& name, const std::vector<std::string>& andere,
                                               std::size_t zeichen)
{
    std::vector<std::string> gefunden;
    const std::size_t n = name.size();
    const auto pruefen = [&](const std::string& text) {
        if (text.size() > zeichen || !steht_fuer(text, name)) return;
        for (const std::string& a : andere)
            if (steht_fuer(text, a)) return;
        gefunden.push_back(text);
    };
    // The bytes left out: [g1, e1) and, where g2 < n, [g2, e2), apart.
    for (std::size_t g1 = 0; g1 < n; ++g1)
        for (std::size_t e1 = g1 + 1; e1 <= n; ++e1) {
            if (g1 == 0 && e1 == n) continue;
            const std::string eins = name.substr(0, g1) + "..." + name.substr(e1);
            pruefen(eins);
            for (std::size_t g2 = e1 + 1; g2 < n; ++g2)
                for (std::size_t e2 = g2 + 1; e2 <= n; ++e2)
                    pruefen(name.substr(0, g1) + "..." + name.substr(e1, g2 - e1) + "..." + name.substr(e2));
        }
    return gefunden;
}

} // namespace

// Where another name is the name with bytes left out of one place, or put
// into one, a shortening that leaves those out with others stands for both,
// so one that tells them apart must keep most of the name: where no box
// does, the search knows it at once and spends nothing, and where one might,
// it searches as ever. Names of one syllable that differ only in their
// length, and short names of few letters tried against every shortening
// there is.
TEST(Kurzformen, NurUmEinStueckVerschiedenKeinSucheOhneAussicht)
{
    for (const auto& [name, andere, zeichen] : std::vector<std::tuple<std::string, std::vector<std::string>, int>>{
             {silben("Ba", 40), {silben("Ba", 38)}, 32},
             {silben("Ba", 39), {silben("Ba", 37), silben("Ca", 39)}, 32},
             {silben("Ba", 40), {silben("Ba", 36)}, 24}}) {
        Suchbudget budget;
        EXPECT_EQ(unterscheidende_kurzform(name, andere, 10 * zeichen, zehn_je_zeichen, budget).text, "") << name;
        EXPECT_FALSE(budget.erschoepft()) << name;
    }

    // Small names of a repeated piece with a few letters changed, each
    // against names made from it by leaving out or putting in one piece,
    // often of its own, and against one of its own, in boxes around what
    // the search may hold: it finds a shortening wherever there is one,
    // within its budget.
    const char buchstaben[] = {'a', 'b', 'H'};
    unsigned zufall = 12345;
    const auto naechste = [&](unsigned bis) {
        zufall = zufall * 1103515245u + 12345u;
        return (zufall >> 16) % bis;
    };
    const auto wort = [&](std::size_t laenge) {
        std::string w;
        for (std::size_t i = 0; i < laenge; ++i) w += buchstaben[naechste(3)];
        return w;
    };
    const auto name_aus_stueck = [&](std::size_t laenge) {
        const std::string stueck = wort(1 + naechste(3));
        std::string w;
        while (w.size() < laenge) w += stueck;
        w.resize(laenge);
        for (unsigned k = naechste(3); k > 0; --k) w[naechste(static_cast<unsigned>(laenge))] = buchstaben[naechste(3)];
        return w;
    };
    int gefunden = 0;
    for (int fall = 0; fall < 600; ++fall) {
        const std::string name = name_aus_stueck(4 + naechste(8));
        std::vector<std::string> andere;
        for (int k = 0; k < 2; ++k) {
            const std::size_t p = naechste(static_cast<unsigned>(name.size()) + 1);
            const std::size_t l = 1 + naechste(3);
            andere.push_back(naechste(2) ? name.substr(0, p) + name.substr(naechste(2) ? 0 : p, l) + name.substr(p)
                                         : name.substr(0, p) + name.substr(std::min(name.size(), p + l)));
        }
        if (naechste(2)) andere.push_back(wort(4 + naechste(6)));
        std::erase(andere, name);
        if (andere.empty()) continue;
        const std::size_t zeichen = 3 + naechste(static_cast<unsigned>(name.size()) + 2);
        Suchbudget budget;
        const Unterscheidung u =
            unterscheidende_kurzform(name, andere, 10 * static_cast<int>(zeichen), zehn_je_zeichen, budget);
        ASSERT_FALSE(budget.erschoepft());
        const std::vector<std::string> alle = alle_unterscheidenden(name, andere, zeichen);
        SCOPED_TRACE(name + " in " + std::to_string(zeichen) + " bytes against " + andere.front());
        if (u.text.empty()) {
            EXPECT_TRUE(alle.empty()) << alle.front();
        } else {
            ++gefunden;
            EXPECT_NE(std::find(alle.begin(), alle.end(), u.text), alle.end()) << u.text;
        }
    }
    // The cases reach both outcomes.
    EXPECT_GT(gefunden, 50);
}
