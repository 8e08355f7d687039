#pragma once

// The items of the catalogue of tournament systems: for every team count from
// 3 to 108 an ordered sequence of the round robin, notations and node codes.
// The order counts beyond display: the automatic choice takes the first item
// that can be scheduled, a change of the team count the first item outright.

#include <span>

enum class TsArt : char {
    JEDER_GEGEN_JEDEN = 'R',  // the single round robin of all teams
    FORMAL = 'L',             // a mode notation
    CODE = 'C',               // a node code (systems/ts_knoten.h) of the same team count
};

// A code no node has: an item that carries it cannot be built.
inline constexpr int TS_CODE_OFFEN = -1;

inline constexpr int TS_KATALOG_MIN_TEAMS = 3;
inline constexpr int TS_KATALOG_MAX_TEAMS = 108;

struct TsKatalogPosten {
    int anz_teams;
    TsArt art;
    int code;            // CODE items only
    const char* formal;  // FORMAL items only; "" otherwise
};

// Every item of the catalogue in use, ascending by team count, each team
// count's items in catalogue order.
std::span<const TsKatalogPosten> ts_katalog();
// The sequence for a team count; empty outside 3..108.
std::span<const TsKatalogPosten> ts_katalog_folge(int anz_teams);

// Puts other items in place of the catalogue for its lifetime (tests:
// sequences that cannot be built). Same order rules. Not nestable.
class TsKatalogErsetzen {
public:
    explicit TsKatalogErsetzen(std::span<const TsKatalogPosten> posten);
    ~TsKatalogErsetzen();
    TsKatalogErsetzen(const TsKatalogErsetzen&) = delete;
    TsKatalogErsetzen& operator=(const TsKatalogErsetzen&) = delete;
};
