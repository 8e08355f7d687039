// Shortenings that tell a name from the others of its row: which names a
// shortened head can stand for, and which shortening a head takes.
#include "printing/kurzformen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

// Which names a reader takes a shortening for, and whether it is the name
// as a shortening leaves it, each number whole or left out whole.
TEST(Kurzformen, StehtFuer)
{
    struct Fall {
        const char* kurz;
        const char* name;
        bool steht;
        bool kurzform;
    };
    const Fall faelle[] = {
        {"TSV N...", "TSV Neustadt", true, true},
        {"TSV N...", "TSV Neuburg", true, true},
        {"...stadt", "TSV Neustadt", true, true},
        {"...stadt", "Neustadt S\xFC" "d", false, false},  // the end stays the end
        {"TSV...stadt", "TSV Neustadt", true, true},
        {"TSV...stadt", "SV Neustadt", false, false},  // the start stays the start
        {"Sand", "Sand", true, true},
        {"Sand", "Sandhausen", false, false},  // without "..." only itself
        {"...Sand", "1. FC Sandhausen", false, false},
        // A number that touches a "..." may go on under it for a reader,
        // though a shortening never cuts one.
        {"Team 1...", "Team 1 Nord", true, true},
        {"Team 1...", "Team 10 Nord", true, false},
        {"Team 1 ...", "Team 10 Nord", false, false},
        {"Voll...1 Herren", "Volleyballclub Oberkirchberg 11 Herren", true, false},
        {"Voll... 1 Herren", "Volleyballclub Oberkirchberg 11 Herren", false, false},
        {"Voll... 1 Herren", "Volleyballclub Oberkirchberg 1 Herren", true, true},
        {"...1...", "Team 10 Nord", true, false},
        {"...0...", "Team 10 Nord", true, false},
        {"...10...", "Team 10 Nord", true, true},
        {"...1 N...", "Team 1 Nord", true, true},
        {"...1 N...", "Team 11 Nord", true, false},
        // Dots of the name beside a "...".
        {"1....en", "1. FC Sandhausen", true, true},
        // A "..." leaves out one character or more.
        {"VC...Bonn", "VC Olympia Bonn", true, true},
        {"VC...Bonn", "VCBonn", false, false},
        {"", "", true, true},
        {"", "Sand", false, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(steht_fuer(f.kurz, f.name), f.steht) << f.kurz << " for " << f.name;
        EXPECT_EQ(kurzform_von(f.kurz, f.name), f.kurzform) << f.kurz << " of " << f.name;
    }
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
        // The number that tells the names apart stays, whole, with the
        // blank between it and a "..." where there is room for it, which
        // says where it ends: "Team 1..." reads as "Team 10 ..." too.
        {"Team 1 Nord", {"Team 10 Nord"}, 10, "Team 1 ..."},
        {"Team 1 Nord", {"Team 10 Nord"}, 9, "...1 Nord"},
        {"Team 10 Nord", {"Team 1 Nord", "Team 11 Nord"}, 11, "Team 10 ..."},
        {"Team 10 Nord", {"Team 1 Nord", "Team 11 Nord"}, 8, "...10..."},
        {"Team 1 Nord", {"Team 10 Nord", "VfB 1 S\xFC" "d"}, 10, "Team 1 ..."},
        {"Team 1 Nord", {"Team 10 Nord", "Team 1 S\xFC" "d"}, 10, "... 1 Nord"},
        {"Team 1 Nord", {"Team 10 Nord", "Team 1 S\xFC" "d"}, 9, "...1 Nord"},
        {"Team 1 Nord", {"Team 10 Nord", "Team 11 Nord"}, 9, "... 1 ..."},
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
        EXPECT_TRUE(kurzform_von(kurz, f.name));
        for (const std::string& a : f.andere) EXPECT_FALSE(steht_fuer(kurz, a)) << a;
    }
}

// A stub, a few characters cut from a word ("...t Nord"), reads as nothing:
// a shortening with one is taken only where nothing else tells the names
// apart, and says so.
TEST(Kurzformen, StummelNurWennNichtsAnderesPasst)
{
    const std::vector<std::string> andere = {"Team 10 Nord", "VfB 1 S\xFC" "d", "Team 1 S\xFC" "d", "VfB 1 Nord"};
    EXPECT_EQ(kurzform("Team 1 Nord", andere, 11), "");
    const Unterscheidung u = unterscheidung("Team 1 Nord", andere, 11);
    EXPECT_TRUE(u.stummel);
    EXPECT_EQ(u.text, "Team 1 N...");
    EXPECT_EQ(kurzform("Team 1 Nord", andere, 12), "Tea...1 Nord");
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

// The search for a name in a box zeichen bytes wide, with a budget the
// boxes tried for the name share.
Unterscheidung suchen(const std::string& name, const std::vector<std::string>& andere, int zeichen, Suchbudget& budget,
                      const std::function<int(std::string_view)>& breite_von = zehn_je_zeichen)
{
    return unterscheidende_kurzform(
        name, andere, 10 * zeichen, breite_von, [&](std::string_view t) { return breite_von(t) <= 10 * zeichen; },
        budget);
}

// The pattern "WMWM..." of laenge - 1 bytes with a "1" put in at byte p:
// names that differ only in where the digit stands, which nothing short
// tells apart where the digits stand two or more bytes apart.
std::string ziffer_im_muster(std::size_t p, std::size_t laenge = 40)
{
    std::string s;
    while (s.size() + 1 < laenge) s += s.size() % 2 ? 'M' : 'W';
    return s.insert(p, 1, '1');
}

// The numbers a text holds whole.
std::set<int> zahlen(const std::string& text)
{
    std::set<int> z;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t a = text.find_first_of("0123456789", i);
        if (a == std::string::npos) break;
        const std::size_t e = std::min(text.find_first_not_of("0123456789", a), text.size());
        z.insert(std::stoi(text.substr(a, e - a)));
        i = e;
    }
    return z;
}

} // namespace

// The search of a team name is complete, in every box tried: 40 bytes
// against the 34 others of the largest group, in each box from 4 bytes to
// the whole name with one budget, never spend it, even where nothing tells
// the names apart and every part of the name is compared with every other
// name. Only a text longer than any team name spends it; that search then
// ends, finds nothing, and measures nothing more. A longer name that begins
// with the name and ends with all of it but its first character stands for
// each of its shortenings: the search knows at once that none tells them
// apart, builds and measures nothing; so too where what it learns of the
// name shows that no shortening, however wide, tells it apart.
TEST(Kurzformen, SucheEinesTeamnamensEndetNieVorIhrerZeit)
{
    const std::vector<std::vector<std::string>> gruppen = [] {
        std::vector<std::string> ziffern;
        std::vector<std::string> lauter_a;
        for (std::size_t i = 0; i < 35; ++i) {
            ziffern.push_back(ziffer_im_muster(3 + i));
            std::string a(40, 'a');
            a[i + 2] = 'b';
            lauter_a.push_back(a);
        }
        return std::vector<std::vector<std::string>>{ziffern, lauter_a};
    }();
    for (const std::vector<std::string>& namen : gruppen)
        for (const std::size_t i : {std::size_t{0}, std::size_t{17}, std::size_t{34}}) {
            std::vector<std::string> andere = namen;
            andere.erase(andere.begin() + static_cast<long>(i));
            Suchbudget budget;
            for (int zeichen = 4; zeichen < 40; ++zeichen) suchen(namen[i], andere, zeichen, budget);
            EXPECT_FALSE(budget.erschoepft()) << namen[i];
        }

    // 201 bytes, its digit in the middle against others with theirs two or
    // more bytes before or after it, in boxes too narrow for either half.
    const std::string lang = ziffer_im_muster(100, 201);
    std::vector<std::string> andere;
    for (std::size_t p = 60; p < 142; p += 2)
        if (p != 100) andere.push_back(ziffer_im_muster(p, 201));
    Suchbudget budget;
    int gemessen = 0;
    const auto zaehlend = [&](std::string_view s) {
        ++gemessen;
        return zehn_je_zeichen(s);
    };
    EXPECT_EQ(suchen(lang, andere, 90, budget, zaehlend).text, "");
    EXPECT_TRUE(budget.erschoepft());
    const int vorher = gemessen;
    EXPECT_EQ(suchen(lang, andere, 95, budget, zaehlend).text, "");
    EXPECT_EQ(gemessen, vorher);

    for (const auto& [name, andere_namen, frei] :
         std::vector<std::tuple<std::string, std::vector<std::string>, bool>>{
             {silben("Ba", 37), {silben("Ba", 39)}, false},
             {silben("Ba", 38), {silben("Ba", 40), silben("Ca", 38)}, false},
             // A digit of the other beside the end kept goes on under the
             // "..." for a reader ("...1x1" stands for "A1x11x1" too).
             {"A1x1", {"A1x11x1"}, false},
             // Nothing tells these apart, though the other is no such
             // longer name: what is learnt of the name says so, before any
             // box is measured.
             {"2aaaa", {"2aaaaa"}, false},
             {"TSV Jahn", {"TSV Jahn Nord"}, true}}) {
        Suchbudget eigenes;
        int mal = 0;
        const auto messend = [&](std::string_view s) {
            ++mal;
            return zehn_je_zeichen(s);
        };
        const Unterscheidung u = suchen(name, andere_namen, 6, eigenes, messend);
        EXPECT_EQ(mal > 0, frei) << name;
        if (!frei) {
            EXPECT_EQ(u.text, "") << name;
        }
    }

    Suchbudget neu;
    EXPECT_EQ(suchen("Beachclub Sonnenschein Nord", {"Beachclub Sommerschein Nord"}, 12, neu).text, "...Sonnen...");
    EXPECT_FALSE(neu.erschoepft());
}

// A shortening that tells a name apart in a box tells it apart in any wider
// box too: a wider box never finds nothing where a narrower one finds a
// form, whichever boxes were tried before with the same budget, and each
// form keeps the number that tells the team from the club's others. Long
// names of a club's numbered teams, the number inside, in every box from
// the narrowest that holds a form to the whole name.
TEST(Kurzformen, WeitererKastenFindetWasEinEngererFindet)
{
    struct Fall {
        const char* vorn;
        const char* hinten;
        int nummer;
    };
    for (const Fall& f : {Fall{"Volleyballabteilung ", " TSV Oberkirchberg", 1},
                          Fall{"Volleyballabteilung ", " TSV Oberkirchberg", 12},
                          Fall{"Beachvolleyballclub ", " Sonnenstrand Nord", 7},
                          Fall{"Beachvolleyballclub ", " Sonnenstrand Nord", 10},
                          Fall{"TSV Jahn ", " Gie\xDF" "en", 11}}) {
        std::vector<std::string> namen;
        for (int i = 1; i <= 12; ++i) namen.push_back(f.vorn + std::to_string(i) + f.hinten);
        const std::string name = namen[static_cast<std::size_t>(f.nummer - 1)];
        std::vector<std::string> andere = namen;
        std::erase(andere, name);
        Suchbudget budget;
        std::optional<int> erster;
        for (int zeichen = 4; zeichen < static_cast<int>(name.size()); ++zeichen) {
            SCOPED_TRACE(name + " in " + std::to_string(zeichen));
            const Unterscheidung u = suchen(name, andere, zeichen, budget);
            if (u.text.empty()) {
                EXPECT_FALSE(erster) << "found in " << *erster;
                continue;
            }
            if (!erster) erster = zeichen;
            EXPECT_LE(static_cast<int>(u.text.size()), zeichen);
            EXPECT_TRUE(kurzform_von(u.text, name));
            for (const std::string& a : andere) EXPECT_FALSE(steht_fuer(u.text, a)) << a;
            EXPECT_TRUE(zahlen(u.text).contains(f.nummer)) << u.text;
        }
        ASSERT_TRUE(erster) << name;
        EXPECT_LE(*erster, 12) << name;
        EXPECT_FALSE(budget.erschoepft());
    }
}

namespace {

// Every text that keeps parts of the name in their order with one "..." or
// two where bytes are left out, in at most zeichen bytes, that tells the name
// from each of andere as a reader takes it: built by brute force, each kept
// part whole where bytes are left out beside it: not beginning or ending
// inside a number, beside a mark, or beside a blank but for one between a
// number and the "...", which it may keep; and each "..." leaving out more
// than blanks.
std::vector<std::string> alle_unterscheidenden(const std::string& name, const std::vector<std::string>& andere,
                                               std::size_t zeichen)
{
    std::vector<std::string> gefunden;
    const std::size_t n = name.size();
    const auto ziffer = [&](std::size_t p) { return p < n && name[p] >= '0' && name[p] <= '9'; };
    const auto mark = [&](std::size_t p) { return std::string_view(".-/,").find(name[p]) != std::string_view::npos; };
    // Bytes [von, bis) kept, with bytes left out before or after.
    const auto ganz = [&](std::size_t von, std::size_t bis) {
        if (von > 0) {
            if ((ziffer(von - 1) && ziffer(von)) || mark(von)) return false;
            if (name[von] == ' ' && (von + 1 >= bis || !ziffer(von + 1))) return false;
        }
        if (bis == n) return true;
        if ((ziffer(bis - 1) && ziffer(bis)) || mark(bis - 1)) return false;
        return name[bis - 1] != ' ' || (bis >= von + 2 && ziffer(bis - 2));
    };
    const auto nicht_leer = [&](std::size_t von, std::size_t bis) {
        return name.find_first_not_of(' ', von) < bis;
    };
    const auto pruefen = [&](const std::string& text) {
        if (text.size() > zeichen || !kurzform_von(text, name)) return;
        for (const std::string& a : andere)
            if (steht_fuer(text, a)) return;
        gefunden.push_back(text);
    };
    // The bytes left out: [g1, e1) and, where g2 < n, [g2, e2), apart.
    for (std::size_t g1 = 0; g1 < n; ++g1)
        for (std::size_t e1 = g1 + 1; e1 <= n; ++e1) {
            if ((g1 == 0 && e1 == n) || !nicht_leer(g1, e1) || (g1 > 0 && !ganz(0, g1))) continue;
            if (e1 == n || ganz(e1, n)) pruefen(name.substr(0, g1) + "..." + name.substr(e1));
            for (std::size_t g2 = e1 + 1; g2 < n; ++g2)
                for (std::size_t e2 = g2 + 1; e2 <= n; ++e2)
                    if (ganz(e1, g2) && nicht_leer(g2, e2) && (e2 == n || ganz(e2, n)))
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
        EXPECT_EQ(suchen(name, andere, zeichen, budget).text, "") << name;
        EXPECT_FALSE(budget.erschoepft()) << name;
    }

    // Small names of a repeated piece with a few letters changed, each
    // against names made from it by leaving out or putting in one piece,
    // often of its own, and against one of its own, in boxes around what
    // the search may hold: it finds a shortening wherever there is one.
    // Names of letters, and names with digits, blanks and marks, where a
    // number is kept whole and a part does not begin or end beside a blank
    // or a mark.
    for (const std::string_view buchstaben : {std::string_view("abH"), std::string_view("a1 2-")}) {
        SCOPED_TRACE(buchstaben);
        unsigned zufall = 12345;
        const auto naechste = [&](unsigned bis) {
            zufall = zufall * 1103515245u + 12345u;
            return (zufall >> 16) % bis;
        };
        const auto wort = [&](std::size_t laenge) {
            std::string w;
            for (std::size_t i = 0; i < laenge; ++i) w += buchstaben[naechste(static_cast<unsigned>(buchstaben.size()))];
            return w;
        };
        const auto name_aus_stueck = [&](std::size_t laenge) {
            const std::string stueck = wort(1 + naechste(3));
            std::string w;
            while (w.size() < laenge) w += stueck;
            w.resize(laenge);
            for (unsigned k = naechste(3); k > 0; --k)
                w[naechste(static_cast<unsigned>(laenge))] = buchstaben[naechste(static_cast<unsigned>(buchstaben.size()))];
            return w;
        };
        int gefunden = 0;
        int keine = 0;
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
            const Unterscheidung u = suchen(name, andere, static_cast<int>(zeichen), budget);
            ASSERT_FALSE(budget.erschoepft());
            const std::vector<std::string> alle = alle_unterscheidenden(name, andere, zeichen);
            SCOPED_TRACE("\"" + name + "\" in " + std::to_string(zeichen) + " bytes against \"" + andere.front() + "\"");
            if (u.text.empty()) {
                ++keine;
                EXPECT_TRUE(alle.empty()) << alle.front();
            } else {
                ++gefunden;
                EXPECT_NE(std::find(alle.begin(), alle.end(), u.text), alle.end()) << u.text;
            }
        }
        // The cases reach both outcomes.
        EXPECT_GT(gefunden, 50);
        EXPECT_GT(keine, 50);
    }
}
