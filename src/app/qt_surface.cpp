#include "app/qt_surface.h"

#include "qtbasis/qt_text.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QMargins>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygon>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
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

// A text laid out once in a font of the screen, with what drawText measures
// of it to place it in a box.
struct Textbild {
    QTextLayout layout;
    qreal breite = 0;    // the width of the glyphs, trailing spaces included
    qreal vorschub = 0;  // where a following text would start
    qreal hoehe = 0;
    // The ink of the glyphs and the line's own rectangle together, from the
    // layout's origin: drawn within a box that holds it, a text needs no clip.
    QRectF ausdehnung;
};

Textmasse::Textmasse() = default;
Textmasse::~Textmasse() = default;

void Textmasse::leeren()
{
    masse_.clear();
    tinten_.clear();
    bilder_.clear();
}

QtSurface::QtSurface(QWidget* widget) : art_(Art::Bildschirm), font_(geraetefont())
{
    faces_zuordnen();
    if (!widget || !painter_.begin(widget)) return;
    bereich_ = {0, 0, widget->width(), widget->height()};
    geraeteflaeche_ = QRect(0, 0, widget->width(), widget->height());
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
        geraeteflaeche_ = QRect(0, 0, bild.width(), bild.height());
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

int QtSurface::penWidth(Pen pen) const
{
    return std::max(static_cast<int>(std::lround(stift(pen).widthF())), 1);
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
        // A painter that tries sizes, or draws a row's texts in two fonts,
        // goes back and forth between a few fonts: each is made once.
        auto it = std::find_if(gemachte_fonts_.begin(), gemachte_fonts_.end(),
                               [&](const GemachterFont& g) { return g.font == font; });
        font_ = font;
        if (it == gemachte_fonts_.end()) {
            qfont_ = qfont(font_);
            schluessel_anfang_.clear();
            if (gemachte_fonts_.size() >= GEMACHTE_FONTS) gemachte_fonts_.erase(gemachte_fonts_.begin());
            gemachte_fonts_.push_back({font_, qfont_, schluessel_anfang()});
        } else {
            qfont_ = it->qfont;
            schluessel_anfang_ = it->schluessel_anfang;
        }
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

const std::string& QtSurface::schluessel_anfang()
{
    if (!schluessel_anfang_.empty()) return schluessel_anfang_;
    // The font as it is made (face, size, weight, underline, pitch) and the
    // device's resolution name a text's measure and layout with the text.
    const QPaintDevice* geraet = aktiv() ? painter_.device() : nullptr;
    const FontSpec& f = font_.spec;
    std::string& s = schluessel_anfang_;
    s.append(f.face_name());
    for (const int zahl : {f.tenths, f.weight, f.underline ? 1 : 0, f.fixedPitch ? 1 : 0,
                           geraet ? geraet->logicalDpiX() : 0, geraet ? geraet->logicalDpiY() : 0}) {
        s.push_back('\0');
        s.append(std::to_string(zahl));
    }
    s.push_back('\0');
    return s;
}

Extent QtSurface::textExtent(std::string_view text)
{
    if (!aktiv()) return messen(text);
    // Paper keeps what it measured for the whole job: a printout measures the
    // same names and labels on page after page. The screen keeps its
    // measures in the view's store, where there is one.
    if (printing()) return gemerktes_mass(papiermasse_, PAPIERMASSE_HOECHSTZAHL, text);
    if (textmasse_) return gemerktes_mass(textmasse_->masse_, Textmasse::HOECHSTZAHL, text);
    return messen(text);
}

std::vector<int> QtSurface::anfangsbreiten(std::string_view text)
{
    if (!aktiv() || text.empty()) return Surface::anfangsbreiten(text);
    // One layout of the line gives where each of its characters begins.
    QTextLayout layout(aus_cp1252(text), qfont_, painter_.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine zeile = layout.createLine();
    layout.endLayout();
    std::vector<int> b(text.size() + 1, 0);
    if (!zeile.isValid()) return Surface::anfangsbreiten(text);
    for (std::size_t k = 1; k <= text.size(); ++k) b[k] = qRound(zeile.cursorToX(static_cast<int>(k)));
    return b;
}

Extent QtSurface::gemerktes_mass(std::unordered_map<std::string, Extent>& masse, std::size_t hoechstzahl,
                                 std::string_view text)
{
    std::string schluessel;
    schluessel.reserve(schluessel_anfang().size() + text.size());
    schluessel.append(schluessel_anfang());
    schluessel.append(text);
    if (const auto it = masse.find(schluessel); it != masse.end()) return it->second;
    const Extent mass = messen(text);
    // Past the cap the store starts anew.
    if (masse.size() >= hoechstzahl) masse.clear();
    masse.emplace(std::move(schluessel), mass);
    return mass;
}

Extent QtSurface::messen(std::string_view text) const
{
    const QFontMetricsF fm(qfont_, aktiv() ? painter_.device() : nullptr);
    return {qRound(fm.horizontalAdvance(aus_cp1252(text))), qRound(fm.height())};
}

Tintenmass QtSurface::tinte_messen(std::string_view text) const
{
    const QFontMetricsF fm(qfont_, aktiv() ? painter_.device() : nullptr);
    const QString s = aus_cp1252(text);
    Tintenmass m;
    // The ink is the glyphs' outlines as the line lays them out, the shapes
    // a PDF holds and a printer fills at its own resolution. The toolkit's
    // tight box would round each glyph's box out to whole pixels of the
    // font's size, here whole units, a second time before the rounding
    // below: a descender that ends a fraction of a unit inside a strip
    // would count as outside it.
    // An underline is left out: it runs the line's whole advance, and a
    // box that trims a unit or two of its ends cuts nothing of the text.
    QFont ohne_strich = qfont_;
    ohne_strich.setUnderline(false);
    QPainterPath umriss;
    umriss.addText(0, 0, ohne_strich, s);
    m.leer = umriss.isEmpty();
    if (!m.leer) m.tinte = umriss.boundingRect();
    m.vorschub = fm.horizontalAdvance(s);
    m.hoehe = fm.height();
    m.oberlaenge = fm.ascent();
    return m;
}

const Tintenmass& QtSurface::gemerkte_tinte(std::string_view text)
{
    // Outlining a line's glyphs costs many times its measure, and a view or
    // a print job asks after the same texts again and again.
    std::unordered_map<std::string, Tintenmass>& tinten =
        printing() ? papiertinten_ : textmasse_ ? textmasse_->tinten_ : eigene_tinten_;
    const std::size_t hoechstzahl = printing() ? PAPIERMASSE_HOECHSTZAHL : Textmasse::HOECHSTZAHL;
    std::string schluessel;
    schluessel.reserve(schluessel_anfang().size() + text.size());
    schluessel.append(schluessel_anfang());
    schluessel.append(text);
    if (const auto it = tinten.find(schluessel); it != tinten.end()) return it->second;
    Tintenmass m = tinte_messen(text);
    // Past the cap the store starts anew.
    if (tinten.size() >= hoechstzahl) tinten.clear();
    return tinten.emplace(std::move(schluessel), m).first->second;
}

Rect QtSurface::textInk(const Rect& box, std::string_view text, Align align)
{
    const Tintenmass& m = gemerkte_tinte(text);
    if (m.leer) return {};
    // Placed as drawText places a single line: centred down by the line's
    // height, across by its advance.
    double x = box.l;
    if (align == Align::Right)
        x = box.r - m.vorschub;
    else if (align == Align::Center)
        x = box.l + (box.breite() - m.vorschub) / 2;
    const double grundlinie = box.t + (box.hoehe() - m.hoehe) / 2 + m.oberlaenge;
    // The smallest rectangle of whole units that holds the ink: its edges
    // lie past a box's exactly where the ink itself does.
    return {static_cast<int>(std::floor(x + m.tinte.left())), static_cast<int>(std::floor(grundlinie + m.tinte.top())),
            static_cast<int>(std::ceil(x + m.tinte.right())), static_cast<int>(std::ceil(grundlinie + m.tinte.bottom()))};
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

bool QtSurface::ganzzahlig_verschoben(QPoint& versatz) const
{
    if (geraeteflaeche_.isEmpty()) return false;
    const QTransform& welt = painter_.worldTransform();
    constexpr double GRENZE = 1 << 30;
    if (welt.type() > QTransform::TxTranslate || welt.dx() != std::floor(welt.dx()) ||
        welt.dy() != std::floor(welt.dy()) || std::abs(welt.dx()) > GRENZE || std::abs(welt.dy()) > GRENZE)
        return false;
    versatz = QPoint(static_cast<int>(welt.dx()), static_cast<int>(welt.dy()));
    return true;
}

void QtSurface::invertRect(const Rect& box)
{
    // Only pixels can be inverted; on paper the mark is left out.
    if (!aktiv() || printing() || !painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) return;
    // A box given right to left or bottom to top inverts as Qt's own
    // rectangle would, turned the right way round.
    long long l = std::min(box.l, box.r), r = std::max(box.l, box.r);
    long long t = std::min(box.t, box.b), b = std::max(box.t, box.b);
    // Only what the device shows can change: the rest is not gone through.
    if (QPoint versatz; ganzzahlig_verschoben(versatz)) {
        const long long dx = versatz.x();
        const long long dy = versatz.y();
        l = std::max(l, geraeteflaeche_.left() - dx);
        r = std::min(r, geraeteflaeche_.right() + 1 - dx);
        t = std::max(t, geraeteflaeche_.top() - dy);
        b = std::min(b, geraeteflaeche_.bottom() + 1 - dy);
    } else {
        constexpr long long GRENZE = 1LL << 29;
        l = std::clamp(l, -GRENZE, GRENZE);
        r = std::clamp(r, -GRENZE, GRENZE);
        t = std::clamp(t, -GRENZE, GRENZE);
        b = std::clamp(b, -GRENZE, GRENZE);
    }
    if (l >= r || t >= b) return;
    const QPainter::CompositionMode vorher = painter_.compositionMode();
    painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
    // In bands of few rows: Qt hands a taller raster operation to threads,
    // and waking them costs more than the inverting of a game's cell.
    constexpr long long BAND = 64;
    for (long long y = t; y < b; y += BAND)
        painter_.fillRect(QRect(static_cast<int>(l), static_cast<int>(y), static_cast<int>(r - l),
                                static_cast<int>(std::min(BAND, b - y))),
                          Qt::black);
    painter_.setCompositionMode(vorher);
}

void QtSurface::textInBox(const Rect& box, std::string_view text, Align align)
{
    if (printing())
        text_auf_papier(box, text, align);
    else
        text_auf_schirm(box, text, align);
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
    if (!aktiv() || box.breite() <= 0 || box.hoehe() <= 0) return;
    int flags = Qt::TextSingleLine | Qt::AlignVCenter;
    flags |= align == Align::Left ? Qt::AlignLeft : align == Align::Right ? Qt::AlignRight : Qt::AlignHCenter;
    painter_.drawText(qrect(box), flags, aus_cp1252(text));
}

std::unique_ptr<Textbild> QtSurface::textbild_machen(std::string_view text) const
{
    // What drawText does to a single line before laying it out.
    QString zeile = aus_cp1252(text);
    for (QChar& c : zeile) {
        if (c == u'\r' || c == u'\n' || c == u'\t') c = u' ';
        // A text of several length variants is chosen among as it is drawn.
        if (c == QChar(0x9c)) return nullptr;
    }
    auto b = std::make_unique<Textbild>();
    QTextOption option;
    option.setTextDirection(painter_.layoutDirection());
    option.setAlignment(Qt::AlignLeft);
    b->layout.setText(zeile);
    b->layout.setFont(painter_.font());
    b->layout.setTextOption(option);
    b->layout.setCacheEnabled(true);
    b->layout.beginLayout();
    QTextLine l = b->layout.createLine();
    if (l.isValid()) {
        l.setLineWidth(0x01000000);
        l.setPosition(QPointF(0, 0));
        b->hoehe = l.ascent() + l.descent();
        b->breite = l.naturalTextWidth();
        b->vorschub = l.horizontalAdvance();
    }
    const bool eine_zeile = !b->layout.createLine().isValid();
    b->layout.endLayout();
    if (!l.isValid() || !eine_zeile) return nullptr;
    QRectF flaeche(0, 0, std::max(b->breite, b->vorschub), b->hoehe);
    for (const QGlyphRun& lauf : b->layout.glyphRuns()) flaeche = flaeche.united(lauf.boundingRect());
    b->ausdehnung = flaeche;
    return b;
}

void QtSurface::text_auf_schirm(const Rect& box, std::string_view text, Align align)
{
    if (!aktiv() || box.breite() <= 0 || box.hoehe() <= 0 || text.empty()) return;
    const QRect r = qrect(box);
    // A text wholly beyond what the device shows cannot show: it is clipped
    // to its box.
    if (QPoint versatz; ganzzahlig_verschoben(versatz) && !r.translated(versatz).intersects(geraeteflaeche_)) return;

    Textbild* bild = nullptr;
    std::unique_ptr<Textbild> einmalig;
    std::string schluessel;
    if (textmasse_) {
        schluessel.reserve(schluessel_anfang().size() + text.size());
        schluessel.append(schluessel_anfang());
        schluessel.append(text);
        if (const auto it = textmasse_->bilder_.find(schluessel); it != textmasse_->bilder_.end())
            bild = it->second.get();
    }
    if (!bild) {
        einmalig = textbild_machen(text);
        if (!einmalig) {
            // What the layout here does not cover: Qt's own, laid out anew.
            int flags = Qt::TextSingleLine | Qt::AlignVCenter;
            flags |= align == Align::Left ? Qt::AlignLeft : align == Align::Right ? Qt::AlignRight : Qt::AlignHCenter;
            painter_.save();
            painter_.setClipRect(r, Qt::IntersectClip);
            painter_.setPen(Qt::black);
            painter_.drawText(r, flags, aus_cp1252(text));
            painter_.restore();
            return;
        }
        bild = einmalig.get();
        if (textmasse_) {
            if (textmasse_->bilder_.size() >= Textmasse::HOECHSTZAHL_BILDER) textmasse_->bilder_.clear();
            textmasse_->bilder_.emplace(std::move(schluessel), std::move(einmalig));
            ++textmasse_->auslegungen_;
        }
    }

    // Placed as drawText places a single line: centred vertically by its
    // height, horizontally by its advance.
    const QRectF rf(r);
    const qreal yoff = (rf.height() - bild->hoehe) / 2;
    qreal xoff = 0;
    if (align == Align::Right)
        xoff = rf.width() - bild->vorschub;
    else if (align == Align::Center)
        xoff = (rf.width() - bild->vorschub) / 2;
    const QPointF ort(rf.x() + xoff, rf.y() + yoff);
    // Two pixels more on every side for the smoothing of the glyphs' edges.
    // Every pen is black: the text is drawn in whichever is selected.
    const QRectF tinte = bild->ausdehnung.translated(ort).adjusted(-2, -2, 2, 2);
    const bool klippen = !rf.contains(tinte);
    if (klippen) {
        painter_.save();
        painter_.setClipRect(r, Qt::IntersectClip);
    }
    bild->layout.draw(&painter_, ort);
    if (klippen) painter_.restore();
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
