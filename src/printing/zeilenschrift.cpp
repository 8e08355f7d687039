#include "printing/zeilenschrift.h"

#include "printing/zeichenkontext.h"

namespace {

bool tinte_in_zeile(Surface& dc, const Rect& zeile, std::string_view text, Align align, int spielraum)
{
    if (dc.textExtent(text).cy <= zeile.hoehe()) return true;
    const Rect tinte = dc.textInk(zeile, text, align);
    return tinte.b <= tinte.t || (tinte.t >= zeile.t - spielraum && tinte.b <= zeile.b + spielraum);
}

} // namespace

const Font* zeilenschrift(Zeichenkontext& k, const Font* font, const Rect& zeile, std::string_view text, Align align,
                          int spielraum)
{
    Surface& dc = k.dc();
    const Font* kleinste = k.get_font_sizemini();
    for (const Font* f : {font, k.get_font_sizesmall(), kleinste}) {
        if (!f) continue;
        FontWahl wahl(dc, f);
        if (tinte_in_zeile(dc, zeile, text, align, spielraum)) return f;
    }
    return kleinste ? kleinste : font;
}
