#pragma once

// Pair tournament: the pieces shared by the fills from the standings, the
// re-seeding and the placement search.

#include "model/grenzen.h"
#include "model/turnier.h"
#include "results/tabelle.h"

#include <array>

// Penalty of a candidate that may not take the position.
inline constexpr int KOTB_KEIN_KANDIDAT = -1;
// A candidate's penalty at or above this never takes a position.
inline constexpr int KOTB_STRAFE_GRENZE = 99999;

// Per person: still to be placed by the re-seeding.
using KotbFreie = std::array<bool, MAX_TEAMS>;
// Per row of the candidate table: its penalty for the next position.
using KotbStrafen = std::array<int, MAX_TABELLENZEILEN>;

// The penalty of every row of kandidaten for the position after `letzte` of
// ziel, whose block began at `blockanfang`: -1 for a row whose person is no
// longer free, otherwise 200 plus, for every person already placed in the
// block, a charge that grows steeply with how often the two have met.
void kotb_kandidaten_bewerten(const Begegnungsmatrix& begegnungen, const KotbFreie& frei,
                              const Tabelle& kandidaten, const Tabelle& ziel, int blockanfang, int letzte,
                              KotbStrafen& strafen);

struct feldinfos;

// Cell j of the good (gut) or the bad court class in the round; nullptr when
// the class has no such cell or it lies outside the round's used slots or
// the tournament's courts, where nobody could see it or enter its result.
RuEint* kotb_klassenzelle(const Turnier& t, Runde& runde, const feldinfos& zellen, bool gut, int j);

// Appends a copy of the row to the table; its start index becomes its add order.
void kotb_zeile_anhaengen(Tabelle& tabelle, const tab_team& zeile);
