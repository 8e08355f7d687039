#include "printing/fonttabelle.h"

#include "model/ascii.h"
#include "model/fixtext.h"
#include "model/rueckfragen.h"
#include "model/texte.h"

#include <string>

void fontinfo::init()
{
    font.reset();
    cy = 0;
    cx = 0;
}

void fontinfo::loeschen() { font.reset(); }

void fontinfo::ausmessen(Surface* dc, const char* text)
{
    if (!dc || !font || !text) return;
    const Font vorher = dc->selectFont(*font);
    const Extent e = dc->textExtent(text);
    cx = e.cx;
    cy = e.cy;
    dc->selectFont(vorher);
}

const FontParameter& Fonttabelle::get_fontparameter() const
{
    return fontparameter_ ? *fontparameter_ : globale_fontparameter();
}

FontSpec fontspec_punkte(std::string_view face, int punkte, int weight, bool underline, bool fixed_pitch,
                         std::uint32_t charset)
{
    FontSpec s;
    s.set_face(face);
    s.tenths = punkte * 10;
    s.weight = weight;
    s.underline = underline;
    s.fixedPitch = fixed_pitch;
    s.charset = charset;
    return s;
}

namespace {

// The text of the table with "%s" and "%d" filled in order. The table's text
// is data, so it never becomes a printf format.
std::string fehlertext(std::string_view vorlage, std::string_view name, std::initializer_list<int> zahlen)
{
    std::string text;
    auto zahl = zahlen.begin();
    bool name_frei = true;
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        if (vorlage[i] == '%' && i + 1 < vorlage.size()) {
            if (vorlage[i + 1] == 's' && name_frei) {
                text += name;
                name_frei = false;
                ++i;
                continue;
            }
            if (vorlage[i + 1] == 'd' && zahl != zahlen.end()) {
                text += ascii::zahl_text(*zahl++);
                ++i;
                continue;
            }
        }
        text += vorlage[i];
    }
    return text;
}

} // namespace

void fontinfo_erzeugen(Fonttabelle& v, int size, int face, int style, int entry, Surface& dc,
                       Rueckfragen& meldungen)
{
    if (entry < 0 || entry >= FONTINFO_ANZ) return;
    fontinfo& fi = v.fi(entry);
    const FontParameter& fp = v.get_fontparameter();

    int punkte = fp.Size2;
    bool headline = false;
    if (size == 0)
        punkte = fp.Size0;
    else if (size == 1)
        punkte = fp.Size1;
    else if (size >= 3) {
        punkte = size;
        headline = size >= fp.SizeUeb;
    }

    std::string_view name = text_von(fp.FontStandard);
    if (face == 0)
        name = text_von(fp.FontMonospace);
    else if (headline && face == 1)
        name = text_von(fp.FontHeadline);

    const FontSpec spec =
        fontspec_punkte(name, punkte, style == 1 || style == 2 ? 700 : 0, style == 2, face == 0, fp.CharSet);
    fi.font = dc.createFont(spec);
    if (fi.font) return;

    if (v.font_fehler_gemeldet == 0) {
        Nachricht n;
        n.id = txt::FONT_NICHT_ERZEUGT;
        n.text = fehlertext(text_roh(n.id), name, {size, face, style});
        meldungen.meldung(n);
    }
    v.font_fehler_gemeldet = 1;
}

void fontinfos_erzeugen(Fonttabelle& v, Surface& dc, Rueckfragen& meldungen)
{
    for (int s = 0; s < 3; ++s)
        for (int f = 0; f < 2; ++f)
            for (int t = 0; t < 3; ++t)
                fontinfo_erzeugen(v, s, f, t, fontinfo_index(s, f, t, dc.printing()), dc, meldungen);
}

void fontinfo_ueberschrift_erzeugen(Fonttabelle& v, Surface& dc, Rueckfragen& meldungen)
{
    const int size = v.get_fontparameter().SizeUeb;
    if (dc.printing())
        fontinfo_erzeugen(v, size, 1, 2, FONTINFO_UEBERSCHRIFT_DRUCKER, dc, meldungen);
    else
        fontinfo_erzeugen(v, size, 1, 1, FONTINFO_UEBERSCHRIFT_BILDSCHIRM, dc, meldungen);
}

void begrenzen(int& wert, int min, int max)
{
    if (min > max) return;
    if (wert < min) wert = min;
    if (wert > max) wert = max;
}
