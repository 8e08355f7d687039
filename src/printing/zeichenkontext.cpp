#include "printing/zeichenkontext.h"

#include "model/turnier.h"

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <cstring>

Zeichenkontext::Zeichenkontext(Surface& dc, Fonttabelle& fonts, const Turnier* turnier, Trefferzellen* treffer,
                               Rueckfragen& meldungen)
    : dc_(dc), fonts_(fonts), turnier_(turnier), treffer_(dc.printing() ? nullptr : treffer), meldungen_(meldungen)
{
}

void Zeichenkontext::trefferzelle_eintragen(const spielrect& zelle) const
{
    if (!treffer_) return;
    if (zelle.ko_spiel >= 0)
        treffer_->ko_spielzelle(zelle);
    else
        treffer_->spielzelle(zelle);
}

// ---------------------------------------------------------------- font table

bool Zeichenkontext::small_font() const { return turnier_ && turnier_->druckparameter.DP_Small_Font != 0; }

int Zeichenkontext::eintrag(int size, int face, int style) const
{
    return fontinfo_index(size, face, style, printing());
}

void Zeichenkontext::fontinfos_ausmessen()
{
    const int erster = printing() ? FONTINFO_DRUCKER : 0;
    const int ueb = printing() ? FONTINFO_UEBERSCHRIFT_DRUCKER : FONTINFO_UEBERSCHRIFT_BILDSCHIRM;
    for (std::size_t j = 0; j < messungen_.size(); ++j) {
        fontinfo& fi = fonts_.fi(j < 18 ? erster + static_cast<int>(j) : ueb);
        std::optional<Messung>& m = messungen_[j];
        if (fi.font && m && m->font == *fi.font) {
            fi.cx = m->cx;
            fi.cy = m->cy;
            continue;
        }
        fi.ausmessen(&dc_, FONT_MESSTEXT);
        if (fi.font)
            m = Messung{*fi.font, fi.cx, fi.cy};
        else
            m.reset();
    }

    if (printing()) {
        fonts_.fontklasse_kopf = 2;
        fonts_.fontklasse_text = 1;
        fonts_.fontklasse_zelle = 1;
    } else {
        fonts_.fontklasse_kopf = 1;
        fonts_.fontklasse_text = 0;
        fonts_.fontklasse_zelle = 0;
    }
    const fontinfo& basis = fonts_.fi(eintrag(0, 1, 0));
    fonts_.einheit_x = static_cast<int>(basis.cx * 0.325);
    fonts_.einheit_y = static_cast<int>(basis.cy * 1.25);
}

const Font* Zeichenkontext::get_font(int size, int face, int style) const
{
    if (size < 0 || size > 2 || small_font()) size = 0;
    if (face < 0 || face > 1) face = 0;
    if (style < 0 || style > 2) style = 0;
    const fontinfo& fi = fonts_.fi(eintrag(size, face, style));
    return fi.font ? &*fi.font : nullptr;
}

const Font* Zeichenkontext::get_passenden_font(int size, int face, int style, const Rect* box, const char* text,
                                               int* gewaehlt) const
{
    begrenzen(size, 0, 2);
    begrenzen(face, 0, 1);
    begrenzen(style, 0, 2);
    int wahl = size;
    if (box && text) {
        const float n = static_cast<float>(std::strlen(text));
        const int breite = box->r - box->l;
        const int hoehe = std::abs(box->b - box->t);
        wahl = 0;
        for (int s = size; s >= 0; --s) {
            const fontinfo& fi = fonts_.fi(eintrag(s, face, style));
            const double schaetzung = static_cast<double>(n) * 0.1 * static_cast<double>(static_cast<float>(fi.cx));
            if (static_cast<int>(schaetzung) < breite && fi.cy < hoehe) {
                wahl = s;
                break;
            }
        }
    }
    if (gewaehlt) *gewaehlt = wahl;
    return get_font(wahl, face, style);
}

Zeichenkontext::Spaltenmass Zeichenkontext::spaltenmass(int size, int face, int style, int breite,
                                                     const std::vector<std::string>& texte)
{
    begrenzen(size, 0, 2);
    Spaltenmass m;
    for (int s = size; s >= 0; --s) {
        FontWahl wahl(dc_, get_font(s, face, style));
        int breiteste = 0;
        for (const std::string& text : texte) breiteste = std::max(breiteste, dc_.textExtent(text).cx);
        m = {s, breiteste, breiteste <= breite};
        if (m.passt) break;
    }
    return m;
}

std::vector<const Font*> Zeichenkontext::stufen(std::initializer_list<const Font*> fonts)
{
    std::vector<const Font*> liste;
    const Font* vorher = nullptr;
    for (const Font* f : fonts) {
        if (!f) continue;
        if (vorher) {
            for (int tenths = (vorher->spec.tenths - 1) / 10 * 10; tenths > f->spec.tenths; tenths -= 10) {
                FontSpec spec = vorher->spec;
                spec.tenths = tenths;
                const auto gleich = [&](const Font& z) { return z.spec == spec; };
                auto it = std::find_if(zwischengroessen_.begin(), zwischengroessen_.end(), gleich);
                if (it == zwischengroessen_.end()) {
                    const std::optional<Font> neu = dc_.createFont(spec);
                    if (!neu) continue;
                    zwischengroessen_.push_back(*neu);
                    it = zwischengroessen_.end() - 1;
                }
                liste.push_back(&*it);
            }
        }
        if (liste.empty() || !(*liste.back() == *f)) liste.push_back(f);
        vorher = f;
    }
    return liste;
}

const Font* Zeichenkontext::erste_passende(std::initializer_list<const Font*> fonts,
                                           const std::function<bool()>& passt_hier, bool nur_gegebene)
{
    // Most texts fit the first size: the sizes below it are made only where
    // one does not.
    const auto erste = std::find_if(fonts.begin(), fonts.end(), [](const Font* f) { return f != nullptr; });
    if (erste != fonts.end()) {
        FontWahl wahl(dc_, *erste);
        if (passt_hier()) return *erste;
    }
    const Font* gewaehlt = nullptr;
    std::vector<const Font*> liste;
    if (nur_gegebene)
        std::copy_if(fonts.begin(), fonts.end(), std::back_inserter(liste), [](const Font* f) { return f != nullptr; });
    else
        liste = stufen(fonts);
    for (const Font* f : liste) {
        gewaehlt = f;
        if (erste != fonts.end() && f == *erste) continue;
        FontWahl wahl(dc_, f);
        if (passt_hier()) break;
    }
    return gewaehlt;
}

const Font* Zeichenkontext::erste_passende(std::initializer_list<const Font*> fonts, const std::vector<TextInBox>& texte,
                                           Align align)
{
    return erste_passende(fonts, [&] {
        return std::all_of(texte.begin(), texte.end(),
                           [&](const TextInBox& t) { return passt(t.box, t.text, align, t.linien); });
    });
}

const Font* Zeichenkontext::ganz_passende(std::initializer_list<const Font*> fonts, const Rect& box,
                                          std::string_view text, Align align, const Linien& linien)
{
    const auto ganz = [&] { return bleibt_ganz(text, box.breite(), align) && passt(box, text, align, linien); };
    // The last size is taken where none holds it: asked once more there.
    const Font* f = erste_passende(fonts, ganz);
    if (!f) return nullptr;
    FontWahl wahl(dc_, f);
    return ganz() ? f : nullptr;
}

const Font* Zeichenkontext::get_ueberschrift_font() const
{
    const int ueb = printing() ? FONTINFO_UEBERSCHRIFT_DRUCKER : FONTINFO_UEBERSCHRIFT_BILDSCHIRM;
    const fontinfo& fi = fonts_.fi(ueb);
    if (fi.font) return &*fi.font;
    return get_font(2, 1, 2);
}

const Font* Zeichenkontext::get_font_kopf(const Rect* box, const char* text) const
{
    return get_passenden_font(fonts_.fontklasse_kopf, 1, 1, box, text, nullptr);
}

const Font* Zeichenkontext::get_font_text(const Rect* box, const char* text) const
{
    return get_passenden_font(fonts_.fontklasse_text, 1, 0, box, text, nullptr);
}

const Font* Zeichenkontext::get_font_zelle(const Rect* box, const char* text) const
{
    return get_passenden_font(fonts_.fontklasse_zelle, 1, 0, box, text, nullptr);
}

const Font* Zeichenkontext::get_font_klein() const { return get_font(0, 1, 0); }
const Font* Zeichenkontext::get_font_ko_titel() const { return get_font(fonts_.fontklasse_ko_titel, 1, 1); }
const Font* Zeichenkontext::get_font_ko_runde() const { return get_font(fonts_.fontklasse_ko_runde, 1, 0); }
const Font* Zeichenkontext::get_font_ko_fett() const { return get_font(fonts_.fontklasse_ko_text, 1, 1); }
const Font* Zeichenkontext::get_font_ko_text() const { return get_font(fonts_.fontklasse_ko_text, 1, 0); }

const Font* Zeichenkontext::get_font_sizesmall() const
{
    return fonts_.font_sizesmall ? &*fonts_.font_sizesmall : get_font_klein();
}

const Font* Zeichenkontext::get_font_sizemini() const
{
    return fonts_.font_sizemini ? &*fonts_.font_sizemini : get_font_klein();
}

int Zeichenkontext::get_fonthoehe() const
{
    const int erster = printing() ? FONTINFO_DRUCKER : 0;
    for (int i = erster; i < erster + 18; ++i)
        if (fonts_.fi(i).cy > 0) return fonts_.fi(i).cy;
    const int ueb = printing() ? FONTINFO_UEBERSCHRIFT_DRUCKER : FONTINFO_UEBERSCHRIFT_BILDSCHIRM;
    if (fonts_.fi(ueb).cy > 0) return fonts_.fi(ueb).cy;
    return 8;
}

int Zeichenkontext::get_rand() const { return printing() ? get_fonthoehe() / 2 : 6; }
