#pragma once

#include "printing/printinfo.h"
#include "printing/surface.h"

#include <memory>

class Tabellen;
class Zeichenkontext;
struct Druckparameter;
struct Turnier;

// The tournament-mode chart: how a standard tournament runs, one column per
// round with its groups as boxes, a last column with the final places and
// arrows from every place to the group it feeds next. A double-out shows its
// bracket instead; the Swiss system and the pair tournament show nothing.

// The page painter of the chart: the page title unless the page is one tile
// of a chart printed over several pages, then the chart.
void druck_turniermodus(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste& liste,
                        const Druckparameter& dp, const Rect& rect);

// The chart in the rectangle; also the screen's view of the tournament mode.
void draw_turniermodus(Zeichenkontext& k, const Rect& rect, const Turnier& t, const Druckparameter& dp,
                       const printinfo& item);

// The height of the chart's highest column of a standard tournament, in
// rows of a team: a round's places, the headers of its groups, the gaps
// after them and the rows of its one-team groups, or the final places.
double turniermodus_zeilen(const Turnier& t);

// The Swiss system and the pair tournament have no chart.
void draw_turniermodus_schweizer(Zeichenkontext& k, const Rect& rect, const Turnier& t);
void draw_turniermodus_paar(Zeichenkontext& k, const Rect& rect, const Turnier& t);

// Where the chart takes its standings sets from: tabellen_neu, unless a test
// installs a maker that fails. Returns the maker installed before.
using Tabellenquelle = std::unique_ptr<Tabellen> (*)(int& fehler);
Tabellenquelle set_tabellenquelle(Tabellenquelle quelle);
