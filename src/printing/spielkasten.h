#pragma once

#include "printing/surface.h"

class Zeichenkontext;
struct Turnier;

// The box of one knock-out game, the picture of such a game everywhere but
// in the bracket chart: its number in the top left corner, the two sides
// one above the other with the winner underlined, the referee in a strip at
// the bottom and a fixed start time above that strip. On screen a game with
// a result is shown inverted; paper never is.
void draw_spielkasten(Zeichenkontext& k, const Turnier& t, const Rect& r, int spiel);
