#pragma once

#include "model/grenzen.h"

#include <array>

// Which cells of a round's grid are to stay empty when the round has more
// cells than games: one flag per court and time slot, indexed [court][slot]
// (the grid itself is [slot][court]).
using Leerfeldmaske = std::array<std::array<unsigned char, MAX_TERMINE>, MAX_FELDER>;

// Clears the whole mask, then spreads the a x b - g surplus cells of a grid
// of a courts and b slots evenly over the slots: the i-th of E empty cells
// goes into the slot holding cell number i x cells / (E + 1), on the highest
// court of that slot not yet marked. Nothing is marked when g fills the grid.
void leerfelder_verteilen(int felder, int termine, int spiele, Leerfeldmaske& maske);
