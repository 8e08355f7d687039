#pragma once

#include "printing/printinfo.h"
#include "printing/surface.h"

#include <memory>

class Tabellen;
class Zeichenkontext;
struct Druckparameter;
struct Runde;
struct Turnier;

// The standings page and the grid of tables that the screen and the
// results by group draw too. Standings are computed for every paint, never
// kept.

void druck_tabellen(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste& liste,
                    const Druckparameter& dp, const Rect& rect);

// The tables of the item's groups (one table of all teams in the kinds that
// rank everybody together) in the rectangle; the set holds the round's
// computed standings. Leaves the column widths and the size class of the
// tables in the painting context.
void draw_tabellen(Zeichenkontext& k, const Rect& rect, const Turnier& t, const Druckparameter& dp,
                   const printinfo& item, Tabellen& tabellen);

// One table of the group, rows von .. bis (both -1: all of them), in the
// box; item names a small table inside a results page, nullptr none.
void draw_tabelle(Zeichenkontext& k, const Druckparameter& dp, int x0, int y0, int x1, int y1, const Turnier& t,
                  int runde, const Runde& rd, int gruppe, Tabellen& tabellen, int von, int bis,
                  const printinfo* item);
void draw_tabelle_einzeln(Zeichenkontext& k, const Druckparameter& dp, int x0, int y0, int x1, int y1,
                          const Turnier& t, int runde, const Runde& rd, int gruppe, Tabellen& tabellen, int von,
                          int bis);

// The round's standings for a page; none when memory is short, which the
// message sink is told.
std::unique_ptr<Tabellen> seitentabellen(Zeichenkontext& k, const Turnier& t, int runde);

// Where seitentabellen gets its empty set; tests put one in its place that
// fails as short memory does. Returns the one before.
using Tabellenquelle = std::unique_ptr<Tabellen> (*)(int& fehler);
Tabellenquelle tabellenquelle_setzen(Tabellenquelle quelle);
