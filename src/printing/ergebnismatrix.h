#pragma once

#include "printing/printinfo.h"
#include "printing/surface.h"

class Zeichenkontext;
struct Druckparameter;
struct Turnier;

// Cross tables of the standard kind: per group its teams as rows and as
// columns, each finished game's set scores in the cell of its two teams,
// the group's name on the diagonal.

void druck_ergebnismatrix(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste& liste,
                          const Druckparameter& dp, const Rect& rect);
// One group's matrix; nothing for another kind or a negative group.
void draw_ergebnismatrix(Zeichenkontext& k, const Rect& rect, const Turnier& t, const Druckparameter& dp,
                         const printinfo& item, int gruppe);
// The scores of anz sets in one cell: set s in the sub-box (spalte[s],
// zeile[s]) of a grid of spalten x zeilen; a set with a negative score is
// not drawn.
void draw_matrixsaetze(Zeichenkontext& k, int x0, int y0, int x1, int y1, const int* heim, const int* gast, int anz,
                       const int* spalte, const int* zeile, int spalten, int zeilen);
