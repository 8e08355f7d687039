#pragma once

#include "printing/printinfo.h"
#include "printing/surface.h"

class Zeichenkontext;
struct Druckparameter;
struct Turnier;

// Results group by group: each group's band with its name, its games and,
// for small groups, a small standings table below them. The games' rows
// are click targets on screen.

void druck_gruppenergebnisse(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste& liste,
                             const Druckparameter& dp, const Rect& rect);
// The same for the screen's results view and the results list.
void draw_gruppenergebnisse_bereich(Zeichenkontext& k, const Turnier& t, const Rect& rect, const Druckparameter& dp,
                                    const printinfo& item);
void draw_gruppenergebnisse(Zeichenkontext& k, const Turnier& t, Rect rect, const Druckparameter& dp,
                            const printinfo& item);

// The group's games erstes .. letztes (counted from 0 in grid order) as
// equal rows in the box, in the font the caller selected.
void draw_gruppenspiele(Zeichenkontext& k, const Turnier& t, int runde, int gruppe, int erstes, int letztes, int x0,
                        int y0, int x1, int y1);

// One game as a line: team A, a dash, team B and the result, in the font
// the caller selected; einzel widens the result for a group's only game.
void draw_spielergebnis(Zeichenkontext& k, const Turnier& t, int runde, int termin, int feld, int x0, int y0, int x1,
                        int y1, bool einzel);

Rect rect_setzen(Rect& r, int l, int t, int rechts, int b);
