#pragma once

#include "printing/printinfo.h"
#include "printing/surface.h"

class Zeichenkontext;
struct Druckparameter;
struct Turnier;

// Cross tables of the standard kind: per group its teams as rows and as
// columns, each finished game's set scores in the cell of its two teams,
// the group's name on the diagonal.

// The rows and columns of a group's matrix that one item draws, as places
// of the group, both ends included: every place, or, for an item that holds
// one share of a matrix spread over pages (pages down and across, and this
// page's row and column among them), that share.
struct Matrixausschnitt {
    int zeile_von = 0;
    int zeile_bis = -1;
    int spalte_von = 0;
    int spalte_bis = -1;
};
Matrixausschnitt matrixausschnitt(const printinfo& item, int n);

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
