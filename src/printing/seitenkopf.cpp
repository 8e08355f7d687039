// The title box most pages draw at the top of their area.
#include "printing/zeichenkontext.h"

namespace {
constexpr int KOPF_RAND = 4;
constexpr int KOPF_UNTERKANTE = 3;  // below the title's line height
constexpr int KOPF_ABSTAND = 4;     // between the title box and the body
} // namespace

void Zeichenkontext::seitenkopf_layout(const Rect& bereich, Rect& titel, Rect& inhalt) const
{
    const Rect innen{bereich.l + KOPF_RAND, bereich.t + KOPF_RAND, bereich.r - KOPF_RAND, bereich.b - KOPF_RAND};
    const int ueb = printing() ? FONTINFO_UEBERSCHRIFT_DRUCKER : FONTINFO_UEBERSCHRIFT_BILDSCHIRM;
    const int h = static_cast<int>(1.3 * fonts_.fi(ueb).cy);
    titel = innen;
    titel.b = innen.t + h + KOPF_UNTERKANTE;
    inhalt = innen;
    inhalt.t = titel.b + KOPF_ABSTAND;
}

void Zeichenkontext::draw_seitenkopf(const Rect& titel, const char* text) { draw_ueberschrift(titel, text, 1); }

void Zeichenkontext::draw_ueberschrift(const Rect& r, const char* text, int align)
{
    FontWahl wahl(dc_, get_ueberschrift_font());
    draw_text_rect(r, text, align);
}
