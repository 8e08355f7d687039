#include "printing/zeilenschrift.h"

#include "printing/zeichenkontext.h"

const Font* zeilenschrift(Zeichenkontext& k, const Font* font, const Rect& zeile, std::string_view text, Align align)
{
    return k.erste_passende({font, k.get_font_sizesmall(), k.get_font_sizemini()},
                            [&] { return k.passt(zeile, text, align); });
}
