#pragma once

#include "printing/printinfo.h"
#include "printing/surface.h"

class Zeichenkontext;
struct Druckparameter;
struct KoLayout;
struct KoSlot;
struct Spielinfo;
struct Turnier;

// The double-out bracket chart: the winner bracket on the left, the loser
// bracket on the right, semi-finals, final and third place in the wide
// middle column, a legend and the places the loser bracket plays for; on
// screen the six zoom buttons in the top left corner.

// The whole chart into the rectangle. Printed over several pages, each page
// shows its tile of one chart. Only a screen paint lays out into the view's
// layout (Zeichenkontext::get_ko_layout); a print lays out into its own.
void draw_doppel_ko(Zeichenkontext& k, const Rect& rect, const Turnier& t, const Druckparameter& dp,
                    const printinfo& item);

// The result, the referee or the start time of one game in the box x0..x1,
// y_a..y_b; a start time takes the part left of x_trenn.
void draw_ko_spielinfo(Zeichenkontext& k, const Turnier& t, const Druckparameter& dp, const KoLayout& layout,
                       const KoSlot& slot, const Spielinfo& si, int x0, int x_trenn, int y_a, int x1, int y_b,
                       bool entschieden, const Font* font);

// The pictogram of zoom button art 0..5: narrower, lower, smaller, wider,
// taller, larger.
void draw_ko_pfeile(Zeichenkontext& k, int art, const Rect& r);

// An arrow that reaches its end point.
void draw_pfeil_ganz(Zeichenkontext& k, int x0, int y0, int x1, int y1);

// The screen extent of the bracket: the area given, widened and lengthened
// by the tournament's zoom. The zoom is clamped on a copy, the record is
// left as it is.
void ko_ausdehnung_turnierplan(const Zeichenkontext& k, const Turnier& t, Rect& rect);
