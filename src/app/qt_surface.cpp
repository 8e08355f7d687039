#include "app/qt_surface.h"

#include "qtbasis/qt_text.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMargins>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPolygon>
#include <QWidget>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

QRect qrect(const Rect& r) { return QRect(r.l, r.t, r.r - r.l, r.b - r.t); }

// The faces the settings name by default, and their companions, are drawn
// in the metric-compatible Liberation fonts, so a layout measured for them
// holds; fontconfig's own aliases differ between systems.
void faces_zuordnen()
{
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    });
}

int dpi_aus_bild(int punkte_pro_meter)
{
    const int dpi = qRound(punkte_pro_meter * 0.0254);
    return dpi > 0 ? dpi : 96;
}

} // namespace

QtSurface::QtSurface(QWidget* widget) : art_(Art::Bildschirm), font_(geraetefont())
{
    faces_zuordnen();
    if (!widget || !painter_.begin(widget)) return;
    bereich_ = {0, 0, widget->width(), widget->height()};
    werkzeuge_setzen();
}

QtSurface::QtSurface(QImage& bild, Art art) : art_(art), font_(geraetefont())
{
    faces_zuordnen();
    if (!painter_.begin(&bild)) return;
    if (art == Art::Papier) {
        papier_einrichten(dpi_aus_bild(bild.dotsPerMeterX()), dpi_aus_bild(bild.dotsPerMeterY()), bild.width(),
                          bild.height());
        // Nothing beyond the image shows.
        blatt_ = bereich_;
    } else {
        bereich_ = {0, 0, bild.width(), bild.height()};
    }
    werkzeuge_setzen();
}

QtSurface::QtSurface(QPagedPaintDevice& geraet) : seiten_(&geraet), art_(Art::Papier), font_(geraetefont())
{
    faces_zuordnen();
    if (!painter_.begin(&geraet)) return;
    // A printer measures its printable area (the origin of the painter) in
    // device pixels of its resolution.
    papier_einrichten(geraet.logicalDpiX(), geraet.logicalDpiY(), geraet.width(), geraet.height());
    const int dpi_x = geraet.logicalDpiX() > 0 ? geraet.logicalDpiX() : 600;
    const int dpi_y = geraet.logicalDpiY() > 0 ? geraet.logicalDpiY() : 600;
    // The sheet reaches the margins of both sides beyond the area on each
    // side, wherever the device puts the origin, and a quarter inch more: a
    // printer's unprintable border need not be the layout's margins.
    const QMargins rand = geraet.pageLayout().marginsPixels(dpi_x);
    constexpr long long ZUGABE = 150;
    const long long quer = (static_cast<long long>(rand.left()) + rand.right()) * 600 / dpi_x + ZUGABE;
    const long long hoch = (static_cast<long long>(rand.top()) + rand.bottom()) * 600 / dpi_y + ZUGABE;
    const auto kappen = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, -(1LL << 30), 1LL << 30));
    };
    blatt_ = Rect{kappen(-quer), kappen(-hoch), kappen(bereich_.r + quer), kappen(bereich_.b + hoch)};
    werkzeuge_setzen();
}

QtSurface::~QtSurface()
{
    if (painter_.isActive()) painter_.end();
}

bool QtSurface::beenden() { return painter_.isActive() && painter_.end(); }

bool QtSurface::neue_seite()
{
    if (!aktiv() || !seiten_ || !seiten_->newPage()) return false;
    zustand_erneuern();
    return true;
}

void QtSurface::zustand_erneuern()
{
    // The print preview keeps each page as a picture of its own and does not
    // carry the painter's state over into it whole: played back, the first
    // drawing of every later page met an empty clip and vanished, while the
    // printer drew it. So each page gets every part of the state set anew.
    // Pen and brush are changed and changed back, since setting an equal
    // one counts as no change.
    painter_.setWorldTransform(painter_.worldTransform());
    setClip(clip_);
    painter_.setFont(qfont_);
    painter_.setPen(Qt::NoPen);
    painter_.setPen(qpen(pen_));
    painter_.setBrush(Qt::NoBrush);
    painter_.setBrush(brush_ == Brush::Black ? Qt::black : Qt::white);
}

void QtSurface::papier_einrichten(int dpi_x, int dpi_y, int breite_px, int hoehe_px)
{
    if (dpi_x <= 0) dpi_x = 600;
    if (dpi_y <= 0) dpi_y = 600;
    painter_.scale(dpi_x / 600.0, dpi_y / 600.0);
    geraetepixel_ = std::min(dpi_x, dpi_y) / 600.0;
    bereich_ = {0, 0, static_cast<int>(static_cast<long long>(breite_px) * 600 / dpi_x),
                static_cast<int>(static_cast<long long>(hoehe_px) * 600 / dpi_y)};
    painter_.setClipRect(qrect(bereich_));
}

void QtSurface::werkzeuge_setzen()
{
    qfont_ = qfont(font_);
    painter_.setFont(qfont_);
    painter_.setPen(qpen(pen_));
    painter_.setBrush(Qt::white);
}

QFont QtSurface::qfont(const Font& font) const
{
    const FontSpec& s = font.spec;
    QFont f(aus_cp1252(s.face_name()));
    f.setPixelSize(std::max(1, font_em(s.tenths, logicalDpi())));
    f.setWeight(s.weight > 0 ? static_cast<QFont::Weight>(std::clamp(s.weight, 1, 1000)) : QFont::Normal);
    f.setItalic(false);
    f.setUnderline(s.underline);
    if (s.fixedPitch) {
        f.setFixedPitch(true);
        f.setStyleHint(QFont::TypeWriter);
    }
    // Hinting would fit the glyphs to each device's pixels: printer, PDF and
    // preview would measure the same text differently.
    if (printing()) f.setHintingPreference(QFont::PreferNoHinting);
    // The character set of the settings changes nothing: the texts are
    // converted to Unicode before they are drawn.
    return f;
}

QPen QtSurface::qpen(Pen pen) const
{
    QPen p = stift(pen);
    // A line never gets thinner than one pixel of the device, as a printer
    // draws it: on a device coarser than 600 per inch a fraction of a pixel
    // would come out grey, or not at all.
    if (p.widthF() * geraetepixel_ < 1.0) {
        p.setCosmetic(true);
        p.setWidthF(1.0);
    }
    return p;
}

QPen QtSurface::stift(Pen pen) const
{
    switch (pen) {
    case Pen::Thin:
        return QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    case Pen::Frame:
    case Pen::PrintFrame:
        // A frame is four separate lines: round ends close its corners.
        return QPen(Qt::black, pen == Pen::Frame ? 3 : 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    case Pen::Dotted:
        if (printing()) {
            // Dots of 1/600 inch vanish on paper: dashes of one pen width and
            // gaps of two, three units wide, with flat ends so the gaps stay open.
            QPen p(Qt::black, 3, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
            p.setDashPattern({1.0, 2.0});
            return p;
        }
        return QPen(Qt::black, 1, Qt::DotLine, Qt::FlatCap, Qt::MiterJoin);
    }
    return QPen(Qt::black);
}

std::optional<Font> QtSurface::createFont(const FontSpec& spec)
{
    if (font_em(spec.tenths, logicalDpi()) < 1) return std::nullopt;
    return Font{spec, false};
}

Font QtSurface::selectFont(const Font& font)
{
    const Font vorher = font_;
    if (!(font == font_)) {
        font_ = font;
        qfont_ = qfont(font_);
        if (aktiv()) painter_.setFont(qfont_);
    }
    return vorher;
}

Pen QtSurface::selectPen(Pen pen)
{
    const Pen vorher = pen_;
    pen_ = pen;
    if (aktiv()) painter_.setPen(qpen(pen_));
    return vorher;
}

Brush QtSurface::selectBrush(Brush brush)
{
    const Brush vorher = brush_;
    brush_ = brush;
    if (aktiv()) painter_.setBrush(brush_ == Brush::Black ? Qt::black : Qt::white);
    return vorher;
}

Extent QtSurface::textExtent(std::string_view text)
{
    if (printing()) return papiermass(text);
    QPaintDevice* geraet = aktiv() ? painter_.device() : nullptr;
    std::string schluessel;
    if (textmasse_ && geraet) {
        // The font as it is made (face, size, weight, underline, pitch) and
        // the device's resolution name the measure together with the text.
        const FontSpec& f = font_.spec;
        schluessel.reserve(f.face_name().size() + text.size() + 40);
        schluessel.append(f.face_name());
        for (const int zahl : {f.tenths, f.weight, f.underline ? 1 : 0, f.fixedPitch ? 1 : 0, geraet->logicalDpiX(),
                               geraet->logicalDpiY()}) {
            schluessel.push_back('\0');
            schluessel.append(std::to_string(zahl));
        }
        schluessel.push_back('\0');
        schluessel.append(text);
        if (const auto it = textmasse_->masse_.find(schluessel); it != textmasse_->masse_.end()) return it->second;
    }
    const QFontMetricsF fm(qfont_, geraet);
    const Extent mass{qRound(fm.horizontalAdvance(aus_cp1252(text))), qRound(fm.height())};
    if (!schluessel.empty()) {
        if (textmasse_->masse_.size() >= Textmasse::HOECHSTZAHL) textmasse_->leeren();
        textmasse_->masse_.emplace(std::move(schluessel), mass);
    }
    return mass;
}

Extent QtSurface::papiermass(std::string_view text)
{
    if (!aktiv()) return messen(text);
    // The device stays the same for the surface's life: the font as it is
    // made (face, size, weight, underline, pitch) and the text name a measure.
    const FontSpec& f = font_.spec;
    std::string schluessel;
    schluessel.reserve(f.face_name().size() + text.size() + 24);
    schluessel.append(f.face_name());
    for (const int zahl : {f.tenths, f.weight, f.underline ? 1 : 0, f.fixedPitch ? 1 : 0}) {
        schluessel.push_back('\0');
        schluessel.append(std::to_string(zahl));
    }
    schluessel.push_back('\0');
    schluessel.append(text);
    if (const auto it = papiermasse_.find(schluessel); it != papiermasse_.end()) return it->second;
    const Extent mass = messen(text);
    if (papiermasse_.size() >= PAPIERMASSE_HOECHSTZAHL) papiermasse_.clear();
    papiermasse_.emplace(std::move(schluessel), mass);
    return mass;
}

Extent QtSurface::messen(std::string_view text) const
{
    const QFontMetricsF fm(qfont_, aktiv() ? painter_.device() : nullptr);
    return {qRound(fm.horizontalAdvance(aus_cp1252(text))), qRound(fm.height())};
}

void QtSurface::line(Point a, Point b)
{
    if (aktiv()) painter_.drawLine(QPoint(a.x, a.y), QPoint(b.x, b.y));
}

void QtSurface::ellipse(const Rect& box)
{
    if (aktiv()) painter_.drawEllipse(qrect(box));
}

void QtSurface::polygon(const Point* punkte, int anzahl)
{
    if (!aktiv() || !punkte || anzahl <= 0) return;
    QPolygon p;
    p.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i) p << QPoint(punkte[i].x, punkte[i].y);
    painter_.drawPolygon(p);
}

void QtSurface::fillRect(const Rect& box, Brush brush)
{
    if (!aktiv() || box.breite() <= 0 || box.hoehe() <= 0) return;
    painter_.fillRect(qrect(box), brush == Brush::Black ? Qt::black : Qt::white);
}

void QtSurface::fillRectRgb(const Rect& box, int r, int g, int b)
{
    if (!aktiv() || box.breite() <= 0 || box.hoehe() <= 0) return;
    painter_.fillRect(qrect(box), QColor(r, g, b));
}

void QtSurface::invertRect(const Rect& box)
{
    // Only pixels can be inverted; on paper the mark is left out.
    if (!aktiv() || printing() || !painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) return;
    painter_.save();
    painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter_.fillRect(qrect(box), Qt::black);
    painter_.restore();
}

void QtSurface::textInBox(const Rect& box, std::string_view text, Align align)
{
    if (!aktiv() || box.breite() <= 0 || box.hoehe() <= 0) return;
    if (printing()) {
        text_auf_papier(box, text, align);
        return;
    }
    int flags = Qt::TextSingleLine | Qt::AlignVCenter;
    flags |= align == Align::Left ? Qt::AlignLeft : align == Align::Right ? Qt::AlignRight : Qt::AlignHCenter;
    painter_.save();
    // Within whatever clip is set; a text never leaves its box.
    painter_.setClipRect(qrect(box), Qt::IntersectClip);
    painter_.setPen(Qt::black);
    painter_.drawText(qrect(box), flags, aus_cp1252(text));
    painter_.restore();
}

// On a PDF every change of the clip rewrites the whole graphics state into
// the page, and a printout draws thousands of texts. The toolkit clips a text
// to its box itself when its line is wider or higher than the box (no
// Qt::TextDontClip), having laid it out once for its alignment anyway: a
// text that fits is drawn whole without a clip of its own (a glyph's
// overhang, such as the tail of a leading "j", may then show a few
// 1/600 inch past the box, as it would on screen). The pens are all
// black, the colour a text is drawn in, so the pen stays as it is.
void QtSurface::text_auf_papier(const Rect& box, std::string_view text, Align align)
{
    int flags = Qt::TextSingleLine | Qt::AlignVCenter;
    flags |= align == Align::Left ? Qt::AlignLeft : align == Align::Right ? Qt::AlignRight : Qt::AlignHCenter;
    painter_.drawText(qrect(box), flags, aus_cp1252(text));
}

bool QtSurface::erreichbar(const Rect& box) const
{
    if (!blatt_) return true;
    const Rect& b = *blatt_;
    return box.r >= b.l && box.l <= b.r && box.b >= b.t && box.t <= b.b;
}

std::optional<Rect> QtSurface::setClip(const std::optional<Rect>& box)
{
    const std::optional<Rect> vorher = clip_;
    clip_ = box;
    if (!aktiv()) return vorher;
    if (box) {
        QRect r = qrect(*box);
        if (printing()) r = r.intersected(qrect(bereich_));
        painter_.setClipRect(r);
    } else if (printing()) {
        painter_.setClipRect(qrect(bereich_));
    } else {
        painter_.setClipping(false);
    }
    return vorher;
}
