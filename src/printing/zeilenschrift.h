#pragma once

#include "printing/surface.h"

#include <string_view>

class Zeichenkontext;

// The font a text of a row is drawn in where rows are lower than the text's
// line, as in a plan of many rows on little paper: the font given where the
// text fits the row (Zeichenkontext::passt), else the largest size below it
// in which it does, down to the two small print sizes; the smallest where
// none does.
const Font* zeilenschrift(Zeichenkontext& k, const Font* font, const Rect& zeile, std::string_view text, Align align);
