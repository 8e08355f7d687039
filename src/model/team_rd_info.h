#pragma once

#include "model/grenzen.h"

#include <array>
#include <iosfwd>
#include <string>
#include <type_traits>
#include <vector>

struct Turnier;

// What one team (a person in the pair tournament) does in one time slot of a
// round: nothing, referee, or play on a court with or against others.
struct team_rd_sptg_info {
    int leer = 1;       // 1: no duty in this slot
    int ref = 0;        // 1: the team referees in this slot
    int unbenutzt = 0;  // no meaning; kept so the record keeps its shape
    int feld = -1;      // court of the game or of the refereeing, 0-based
    int anz_gegner = 0; // valid entries of gegner
    // The other participants of the game (partners and opponents alike), in
    // the order of the game's team entries; -1 from anz_gegner on.
    std::array<int, ANZ_RTI> gegner{-1, -1, -1, -1, -1, -1};

    void init();

    // The names of the others joined by ", ", each cut to 250 / n - 4 bytes
    // (lang != 0) or 24 / n bytes (short form, two columns), n = anz_gegner;
    // empty when there are none. A value that names no team of the
    // tournament gives an empty name.
    std::string get_gegner_liste(const Turnier& t, int lang) const;
    // The same names one by one.
    std::vector<std::string> get_gegner_namen(const Turnier& t, int lang) const;

    bool operator==(const team_rd_sptg_info&) const = default;
};

// One team's duties in every time slot of one round (index = slot).
struct team_rd_info {
    std::array<team_rd_sptg_info, MAX_TERMINE> info;

    void init();

    // Developer dump; only the heading line for a negative nummer.
    void ausgeben(std::ostream& os, int nummer) const;

    bool operator==(const team_rd_info&) const = default;
};

static_assert(std::is_trivially_copyable_v<team_rd_sptg_info>);
static_assert(sizeof(team_rd_sptg_info) == 11 * 4);
static_assert(std::is_trivially_copyable_v<team_rd_info>);
