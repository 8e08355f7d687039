#include "printing/recording_surface.h"

namespace {

// Half up in integers, so that 1.15 * 10 is 12 and not what the nearest
// double of 1.15 makes of it.
int halb_auf(int zaehler, int nenner) { return zaehler >= 0 ? (2 * zaehler + nenner) / (2 * nenner) : 0; }

} // namespace

RecordingSurface::RecordingSurface(bool printing, Rect bereich)
    : printing_(printing), bereich_(bereich), font_(geraetefont())
{
    if (bereich_ == Rect{}) bereich_ = printing ? PAPIER_BEREICH : BILDSCHIRM_BEREICH;
}

RecordingSurface::Aufruf& RecordingSurface::aufnehmen(Art art)
{
    Aufruf& a = aufrufe_.emplace_back();
    a.art = art;
    a.pen = pen_;
    a.brush = brush_;
    a.font = font_.spec;
    return a;
}

std::optional<Font> RecordingSurface::createFont(const FontSpec& spec)
{
    aufnehmen(Art::FontErzeugt).font = spec;
    if (fonts_scheitern_ || font_em(spec.tenths, logicalDpi()) < 1) return std::nullopt;
    return Font{spec, false};
}

Font RecordingSurface::selectFont(const Font& font)
{
    Font vorher = font_;
    font_ = font;
    aufnehmen(Art::Font);
    return vorher;
}

Pen RecordingSurface::selectPen(Pen pen)
{
    const Pen vorher = pen_;
    pen_ = pen;
    aufnehmen(Art::Stift);
    return vorher;
}

Brush RecordingSurface::selectBrush(Brush brush)
{
    const Brush vorher = brush_;
    brush_ = brush;
    aufnehmen(Art::Pinsel);
    return vorher;
}

void RecordingSurface::metrik_setzen(const FontSpec& spec, int vorschub, int hoehe)
{
    for (Metrik& m : metriken_)
        if (m.spec == spec) {
            m.vorschub = vorschub;
            m.hoehe = hoehe;
            return;
        }
    metriken_.push_back({spec, vorschub, hoehe});
}

Extent RecordingSurface::zeichenmass(const FontSpec& spec) const
{
    const int em = font_em(spec.tenths, logicalDpi());
    return {halb_auf(6 * em, 10), halb_auf(115 * em, 100)};
}

Extent RecordingSurface::textExtent(std::string_view text)
{
    Extent m = zeichenmass(font_.spec);
    for (const Metrik& o : metriken_)
        if (o.spec == font_.spec) m = {o.vorschub, o.hoehe};
    return {static_cast<int>(text.size()) * m.cx, m.cy};
}

void RecordingSurface::line(Point a, Point b) { aufnehmen(Art::Linie).punkte = {a, b}; }

void RecordingSurface::ellipse(const Rect& box) { aufnehmen(Art::Ellipse).box = box; }

void RecordingSurface::polygon(const Point* punkte, int anzahl)
{
    Aufruf& a = aufnehmen(Art::Polygon);
    if (punkte && anzahl > 0) a.punkte.assign(punkte, punkte + anzahl);
}

void RecordingSurface::fillRect(const Rect& box, Brush brush)
{
    Aufruf& a = aufnehmen(Art::Flaeche);
    a.box = box;
    a.brush = brush;
}

void RecordingSurface::fillRectRgb(const Rect& box, int r, int g, int b)
{
    Aufruf& a = aufnehmen(Art::Flaeche);
    a.box = box;
    a.farbe = (r & 0xff) << 16 | (g & 0xff) << 8 | (b & 0xff);
}

void RecordingSurface::invertRect(const Rect& box) { aufnehmen(Art::Invertieren).box = box; }

void RecordingSurface::textInBox(const Rect& box, std::string_view text, Align align)
{
    Aufruf& a = aufnehmen(Art::Text);
    a.box = box;
    a.text = std::string(text);
    a.align = align;
}

std::optional<Rect> RecordingSurface::setClip(const std::optional<Rect>& box)
{
    const std::optional<Rect> vorher = clip_;
    clip_ = box;
    Aufruf& a = aufnehmen(Art::Clip);
    if (box) a.box = *box;
    a.clip_aufgehoben = !box;
    return vorher;
}

bool RecordingSurface::erreichbar(const Rect& box) const
{
    if (!blatt_) return true;
    return box.r >= blatt_->l && box.l <= blatt_->r && box.b >= blatt_->t && box.t <= blatt_->b;
}

std::vector<RecordingSurface::Aufruf> RecordingSurface::aufrufe(Art art) const
{
    std::vector<Aufruf> l;
    for (const Aufruf& a : aufrufe_)
        if (a.art == art) l.push_back(a);
    return l;
}

std::vector<std::string> RecordingSurface::texte() const
{
    std::vector<std::string> l;
    for (const Aufruf& a : aufrufe_)
        if (a.art == Art::Text) l.push_back(a.text);
    return l;
}

std::optional<Rect> RecordingSurface::text_box(std::string_view text) const
{
    for (const Aufruf& a : aufrufe_)
        if (a.art == Art::Text && a.text == text) return a.box;
    return std::nullopt;
}

std::vector<RecordingSurface::Linie> RecordingSurface::linien(Pen pen) const
{
    std::vector<Linie> l;
    for (const Aufruf& a : aufrufe_)
        if (a.art == Art::Linie && a.pen == pen) l.push_back({a.punkte[0], a.punkte[1]});
    return l;
}

std::vector<RecordingSurface::Linie> RecordingSurface::linien() const
{
    std::vector<Linie> l;
    for (const Aufruf& a : aufrufe_)
        if (a.art == Art::Linie) l.push_back({a.punkte[0], a.punkte[1]});
    return l;
}
