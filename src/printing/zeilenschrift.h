#pragma once

#include "printing/surface.h"

#include <string_view>

class Zeichenkontext;

// The font a text of a row is drawn in where rows are lower than the text's
// line, as in a plan of many rows on little paper: the font given where the
// row holds the text's ink, else the first of the two small print sizes
// whose ink the row holds, else the smallest of them. A line higher than
// its row whose ink the row holds, such as a name without descenders, keeps
// the font given. The ink may reach past the row by up to spielraum units,
// as a text may be that much too wide for its box.
const Font* zeilenschrift(Zeichenkontext& k, const Font* font, const Rect& zeile, std::string_view text, Align align,
                          int spielraum = 0);
