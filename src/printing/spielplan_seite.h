#pragma once

#include "printing/printinfo.h"
#include "printing/surface.h"

class Positionstabelle;
class Zeichenkontext;
struct Druckparameter;
struct Turnier;

// The printed schedule of one round: courts as columns, time slots as rows,
// under the page title; a round split over several pages names its part in
// a band at the right of the title box.
void druck_spielplan(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste& liste,
                     const Druckparameter& dp, const Rect& rect);

// One cell of the printed schedule, for court feld and time slot termin
// (in a double-out the row of the distinct knock-out times). nebeneinander
// lays both sides out on one line. The round's positions, when the caller
// has them resolved already.
void draw_planzelle(Zeichenkontext& k, const Turnier& t, int runde, int feld, int termin, const Druckparameter& dp,
                    bool nebeneinander, const printinfo& item, int x0, int y0, int x1, int y1,
                    const Positionstabelle* positionen = nullptr);

// A cell of a pair tournament: its persons one below the other.
void draw_planzelle_paar(Zeichenkontext& k, const Turnier& t, int runde, int feld, int termin,
                         const Druckparameter& dp, bool nebeneinander, const printinfo& item, int x0, int y0, int x1,
                         int y1);
