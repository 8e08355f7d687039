#pragma once

// Node codes: an int that names one level of groups for a team count and
// everything that follows it, round by round, until every branch ends. The
// node table holds them; ts_code_expandieren turns a code into a complete
// mode notation, e.g. code 9 into "[(3,3)][(2,2)(2)][(2)(2)(1)(1)]".

#include <array>
#include <span>
#include <string>
#include <string_view>

struct Turnier;

// One row of the node table. Child i covers the block of places that follows
// the blocks of children 0..i-1, starting at the node's best place; each block
// is as large as that child's anz_teams. Places no child covers are final.
struct TsKnoten {
    int code;
    int anz_teams;
    std::string_view cs1;         // the level as written in a notation, "(4,3,3)"
    std::span<const int> subtur;  // the children's codes, best places first

    int anz_sub() const { return static_cast<int>(subtur.size()); }
};

// The node table in use: the program's own, or a test's while a
// TsKnotentabelleErsetzen lives.
std::span<const TsKnoten> ts_knotentabelle();
// The program's own node table, whatever a test has put in its place.
std::span<const TsKnoten> ts_standard_knotentabelle();

// Puts another node table in place of the program's own for its lifetime
// (tests: unknown descendants, very wide or very deep tables). Not nestable.
class TsKnotentabelleErsetzen {
public:
    explicit TsKnotentabelleErsetzen(std::span<const TsKnoten> tabelle);
    ~TsKnotentabelleErsetzen();
    TsKnotentabelleErsetzen(const TsKnotentabelleErsetzen&) = delete;
    TsKnotentabelleErsetzen& operator=(const TsKnotentabelleErsetzen&) = delete;
};

// The node with the code; nullptr when the table has none.
const TsKnoten* ts_knoten_suchen(int code);

// One stored level of an expansion. The text is the node's cs1 and lives in
// the node table, which outlasts every expansion.
struct TsEbene {
    std::string_view text;
    int von;  // first place the level covers, from 0
    int bis;  // last place, inclusive

    void init()
    {
        text = {};
        von = -1;
        bis = -1;
    }
};

// The work table of one expansion: per depth (depth d is round d + 1) the
// levels stored there, in the order of their places.
struct TsEbenenTabelle {
    static constexpr int MAX_TIEFE = 30;
    static constexpr int MAX_EBENEN = 181;  // per depth

    std::array<int, MAX_TIEFE> anzahl;  // filled slots of each row
    std::array<std::array<TsEbene, MAX_EBENEN>, MAX_TIEFE> ebene;
    int fehler;  // KEIN_FEHLER or the first failure while storing or composing

    void init();
    void freigeben() { anzahl.fill(0); }
};

// Walks the code at depth from place erster_platz, storing every level it
// reaches. KEIN_FEHLER or txt::TURNIERCODE_UNZULAESSIG (unknown code, or a
// node of more than 180 children); anz_teams gets the node's team count, 0
// when no node has the code.
[[nodiscard]] int ts_baum_durchlaufen(TsEbenenTabelle& tab, int code, int tiefe, int erster_platz, int& anz_teams);

// Stores a level at depth; a depth outside 0..29 or a full row sets fehler
// to txt::KEIN_SPEICHER. Nothing is stored once fehler is set.
void ts_ebene_merken(TsEbenenTabelle& tab, int tiefe, std::string_view text, int von, int bis);

// The notation of the stored levels, every later round filled with "(1)" for
// the places it does not cover. A notation beyond the composing limits sets
// fehler to txt::TS_STRING_ZU_LANG; nothing is composed once fehler is set.
std::string ts_formal_zusammensetzen(TsEbenenTabelle& tab);

// Expands the code: sets the tournament system's notation and AnzTeams to the
// code's and returns KEIN_FEHLER, or returns txt::TURNIERCODE_UNZULAESSIG,
// txt::KEIN_SPEICHER or txt::TS_STRING_ZU_LANG with the tournament unchanged.
[[nodiscard]] int ts_code_expandieren(Turnier& t, int code);
