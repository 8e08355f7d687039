#include "app/qt_surface.h"
#include "printing/fonttabelle.h"
#include "support/temp_verzeichnis.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// A white image of that many pixels at that resolution.
QImage papier(int breite, int hoehe, int dpi)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.setDotsPerMeterX(qRound(dpi / 0.0254));
    bild.setDotsPerMeterY(qRound(dpi / 0.0254));
    bild.fill(Qt::white);
    return bild;
}

bool dunkel(const QImage& bild, int x, int y) { return qGray(bild.pixel(x, y)) < 128; }

// The runs of dark and light pixels along a row, from its first dark pixel
// to its last.
std::vector<std::pair<bool, int>> laeufe(const QImage& bild, int y)
{
    std::vector<std::pair<bool, int>> l;
    int erster = -1, letzter = -1;
    for (int x = 0; x < bild.width(); ++x)
        if (dunkel(bild, x, y)) {
            if (erster < 0) erster = x;
            letzter = x;
        }
    for (int x = erster; x >= 0 && x <= letzter; ++x) {
        const bool d = dunkel(bild, x, y);
        if (l.empty() || l.back().first != d)
            l.push_back({d, 1});
        else
            ++l.back().second;
    }
    return l;
}

Font font_aus(QtSurface& dc, const char* face, int punkte, bool fest = false)
{
    const std::optional<Font> f = dc.createFont(fontspec_punkte(face, punkte, 0, false, fest, 1));
    EXPECT_TRUE(f);
    return f ? *f : geraetefont();
}

} // namespace

TEST(QtSurface, PapierRahmenstiftIstSechzehnEinheitenBreit)
{
    // 16 units of 1/600 inch are 8 pixels at 300 dpi.
    QImage bild = papier(600, 400, 300);
    {
        QtSurface dc(bild, QtSurface::Art::Papier);
        ASSERT_TRUE(dc.aktiv());
        EXPECT_TRUE(dc.printing());
        EXPECT_EQ(dc.logicalDpi(), 600);
        EXPECT_EQ(dc.area(), (Rect{0, 0, 1200, 800}));
        dc.selectPen(Pen::PrintFrame);
        dc.line({100, 400}, {1000, 400});
    }
    int dicke = 0;
    for (int y = 0; y < bild.height(); ++y) dicke += dunkel(bild, 300, y) ? 1 : 0;
    EXPECT_EQ(dicke, 8);
    EXPECT_TRUE(dunkel(bild, 300, 199));
    EXPECT_TRUE(dunkel(bild, 300, 200));
}

TEST(QtSurface, DuenneLinieAufPapierMindestensEinVollesPixel)
{
    // One unit is 1/600 inch: two pixels at 1200 dpi, one at 600, and no
    // less than one full pixel on a coarser device, where a fraction of a
    // pixel would come out grey or not at all.
    struct Fall {
        int dpi, pixel;
    };
    for (const Fall& f : {Fall{1200, 2}, Fall{600, 1}, Fall{300, 1}, Fall{150, 1}}) {
        QImage bild = papier(200, 200, f.dpi);
        {
            QtSurface dc(bild, QtSurface::Art::Papier);
            dc.line({0, 200 * 600 / f.dpi / 2}, {200 * 600 / f.dpi, 200 * 600 / f.dpi / 2});
        }
        int schwarz = 0, grau = 0;
        for (int y = 0; y < 200; ++y) {
            const int g = qGray(bild.pixel(100, y));
            schwarz += g < 64 ? 1 : 0;
            grau += g >= 64 && g < 250 ? 1 : 0;
        }
        EXPECT_EQ(schwarz, f.pixel) << f.dpi << " dpi";
        EXPECT_EQ(grau, 0) << f.dpi << " dpi";
    }
}

TEST(QtSurface, SchriftgroessenInEinheitenDesGeraets)
{
    struct Fall {
        bool papier;
        int punkte, pixel;
    };
    const Fall faelle[] = {{true, 8, 67},  {true, 10, 83},  {true, 12, 100}, {true, 16, 133}, {true, 6, 50},
                           {true, 5, 42},  {false, 8, 11},  {false, 10, 13}, {false, 12, 16}, {false, 16, 21}};
    for (const Fall& f : faelle) {
        QImage bild = papier(100, 100, f.papier ? 300 : 96);
        QtSurface dc(bild, f.papier ? QtSurface::Art::Papier : QtSurface::Art::Bildschirm);
        dc.selectFont(font_aus(dc, "Arial", f.punkte));
        EXPECT_EQ(dc.painter().font().pixelSize(), f.pixel) << f.punkte << " pt, papier " << f.papier;
        EXPECT_EQ(dc.painter().font().hintingPreference(),
                  f.papier ? QFont::PreferNoHinting : QFont::PreferDefaultHinting);
    }
    QImage bild = papier(100, 100, 96);
    QtSurface dc(bild, QtSurface::Art::Bildschirm);
    EXPECT_FALSE(dc.createFont(fontspec_punkte("Arial", 0, 0, false, false, 1)));
    EXPECT_FALSE(dc.createFont(fontspec_punkte("Arial", -3, 0, false, false, 1)));
    // A face the system lacks is replaced, and is no failure.
    EXPECT_TRUE(dc.createFont(fontspec_punkte("Gibt es nicht", 10, 0, false, false, 1)));
}

TEST(QtSurface, ArialUndCourierAlsLiberationSchriften)
{
    QImage bild = papier(100, 100, 300);
    QtSurface dc(bild, QtSurface::Art::Papier);
    dc.selectFont(font_aus(dc, "Arial", 10));
    EXPECT_EQ(QFontInfo(dc.painter().font()).family(), QStringLiteral("Liberation Sans"));
    dc.selectFont(font_aus(dc, "Courier", 10, true));
    const QFontInfo mono(dc.painter().font());
    EXPECT_EQ(mono.family(), QStringLiteral("Liberation Mono"));
    EXPECT_TRUE(mono.fixedPitch());
    FontSpec fett = fontspec_punkte("Arial", 10, 700, true, false, 1);
    dc.selectFont(*dc.createFont(fett));
    EXPECT_TRUE(dc.painter().font().bold());
    EXPECT_TRUE(dc.painter().font().underline());
    EXPECT_FALSE(dc.painter().font().italic());
}

TEST(QtSurface, GleicheTextbreiteImPdfUndAufPapierbild)
{
    TempVerzeichnis dir;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString((dir.pfad() / "mass.pdf").string()));
    QImage bild = papier(400, 400, 300);
    const char* texte[] = {"012345q789", "Gr\xFC\xDF" "e an alle Teams & Schiedsrichter", "WWWWiiii"};
    for (const char* face : {"Arial", "Courier"}) {
        QtSurface pdf(drucker);
        QtSurface bildflaeche(bild, QtSurface::Art::Papier);
        ASSERT_TRUE(pdf.aktiv());
        EXPECT_TRUE(pdf.printing());
        EXPECT_GT(pdf.area().r, 4000);  // an A4 page less its margins, in 1/600 inch
        pdf.selectFont(font_aus(pdf, face, 10));
        bildflaeche.selectFont(font_aus(bildflaeche, face, 10));
        for (const char* t : texte) {
            const Extent a = pdf.textExtent(t);
            const Extent b = bildflaeche.textExtent(t);
            EXPECT_NEAR(a.cx, b.cx, 1) << face << ": " << t;
            EXPECT_NEAR(a.cy, b.cy, 1) << face << ": " << t;
            EXPECT_GT(a.cx, 0);
        }
    }
}

TEST(QtSurface, TexthoeheIstDieZellhoehe)
{
    QImage bild = papier(100, 100, 300);
    QtSurface dc(bild, QtSurface::Art::Papier);
    dc.selectFont(font_aus(dc, "Arial", 10));
    const QFontMetricsF fm(dc.painter().font(), &bild);
    EXPECT_EQ(dc.textExtent("012345q789").cy, qRound(fm.height()));
    EXPECT_GT(dc.textExtent("012345q789").cy, 83);  // more than the em of 83 units
}

TEST(QtSurface, UmwandlungDerTexteAnDerGrenze)
{
    // 0xFC is "ü" and 0x80 is "€" in Windows-1252 (and a control character in Latin-1).
    QImage bild = papier(100, 100, 96);
    QtSurface dc(bild, QtSurface::Art::Bildschirm);
    dc.selectFont(font_aus(dc, "Arial", 48));
    const QFontMetricsF fm(dc.painter().font(), &bild);
    EXPECT_EQ(dc.textExtent("\xFC\x80").cx, qRound(fm.horizontalAdvance(QString::fromUtf8("ü€"))));
    EXPECT_NE(dc.textExtent("\x80").cx, qRound(fm.horizontalAdvance(QString(QChar(0x80)))));
}

TEST(QtSurface, TextBleibtInSeinerBox)
{
    for (Align align : {Align::Left, Align::Center, Align::Right}) {
        QImage bild = papier(200, 100, 96);
        {
            QtSurface dc(bild, QtSurface::Art::Bildschirm);
            dc.selectFont(font_aus(dc, "Arial", 14));
            dc.textInBox({50, 20, 100, 60}, "WWWWWWWWWWWWWWWWWWWW", align);
        }
        int innen = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                const bool in_box = x >= 50 && x < 100 && y >= 20 && y < 60;
                if (!in_box) {
                    ASSERT_FALSE(dunkel(bild, x, y)) << x << "," << y;
                }
                innen += in_box && dunkel(bild, x, y);
            }
        EXPECT_GT(innen, 50);
    }
}

TEST(QtSurface, KastenclipSchneidetDenGesetztenClip)
{
    QImage bild = papier(200, 100, 96);
    {
        QtSurface dc(bild, QtSurface::Art::Bildschirm);
        EXPECT_EQ(dc.setClip(Rect{0, 0, 70, 100}), std::nullopt);
        dc.textInBox({50, 20, 150, 60}, "WWWWWWWWWWWWWWWWWWWW", Align::Left);
        dc.line({0, 80}, {199, 80});
        EXPECT_EQ(dc.setClip(std::nullopt), (Rect{0, 0, 70, 100}));
        dc.line({0, 90}, {199, 90});
    }
    for (int y = 0; y < 100; ++y)
        for (int x = 70; x < 200; ++x)
            if (y != 90) {
                ASSERT_FALSE(dunkel(bild, x, y)) << x << "," << y;
            }
    EXPECT_TRUE(dunkel(bild, 60, 40));
    EXPECT_TRUE(dunkel(bild, 60, 80));
    EXPECT_TRUE(dunkel(bild, 150, 90));  // the clip is lifted
}

TEST(QtSurface, PunktierteLinieAufPapierHatStricheUndLuecken)
{
    QImage bild = papier(800, 100, 600);
    {
        QtSurface dc(bild, QtSurface::Art::Papier);
        dc.selectPen(Pen::Dotted);
        dc.line({10, 50}, {700, 50});
    }
    const auto l = laeufe(bild, 50);
    ASSERT_GT(l.size(), 20u);
    int striche = 0, luecken = 0;
    for (const auto& [d, n] : l) {
        (d ? striche : luecken) += 1;
        EXPECT_GE(n, 2) << (d ? "ink" : "gap");
    }
    EXPECT_GT(striche, 10);
    EXPECT_GT(luecken, 10);
    // The dots are three units wide.
    int dicke = 0;
    for (int y = 0; y < 100; ++y) dicke += dunkel(bild, 10, y) ? 1 : 0;
    EXPECT_EQ(dicke, 3);
}

TEST(QtSurface, PunktierteLinieAmBildschirmEinPixelBreit)
{
    QImage bild = papier(200, 20, 96);
    {
        QtSurface dc(bild, QtSurface::Art::Bildschirm);
        dc.selectPen(Pen::Dotted);
        dc.line({10, 10}, {190, 10});
    }
    const auto l = laeufe(bild, 10);
    EXPECT_GT(l.size(), 20u);
    EXPECT_FALSE(dunkel(bild, 50, 9));
    EXPECT_FALSE(dunkel(bild, 50, 11));
}

TEST(QtSurface, InvertierenNurAmBildschirm)
{
    for (auto art : {QtSurface::Art::Papier, QtSurface::Art::Bildschirm}) {
        QImage bild = papier(100, 100, 600);
        {
            QtSurface dc(bild, art);
            dc.fillRect({0, 0, 10, 100}, Brush::Black);
            dc.invertRect({0, 0, 50, 50});
        }
        const bool bildschirm = art == QtSurface::Art::Bildschirm;
        EXPECT_EQ(dunkel(bild, 30, 30), bildschirm);
        // A black part turns white, and is opaque like the rest.
        if (bildschirm) {
            EXPECT_FALSE(dunkel(bild, 0, 10));
            EXPECT_EQ(qAlpha(bild.pixel(30, 30)), 255);
        }
        EXPECT_FALSE(dunkel(bild, 30, 70));
    }
}

TEST(QtSurface, FlaechenEllipsenUndPolygoneMitDemPinsel)
{
    QImage bild = papier(100, 100, 96);
    {
        QtSurface dc(bild, QtSurface::Art::Bildschirm);
        dc.fillRect({0, 0, 100, 100}, Brush::Black);
        // The default brush fills white inside the outline.
        dc.ellipse({10, 10, 50, 50});
        const Brush vorher = dc.selectBrush(Brush::Black);
        EXPECT_EQ(vorher, Brush::Default);
        dc.fillRect({60, 0, 100, 40}, Brush::Default);
        const Point dreieck[3] = {{60, 60}, {95, 60}, {60, 95}};
        dc.polygon(dreieck, 3);
    }
    EXPECT_FALSE(dunkel(bild, 30, 30));
    EXPECT_TRUE(dunkel(bild, 30, 10));  // the outline
    EXPECT_FALSE(dunkel(bild, 80, 20));
    EXPECT_TRUE(dunkel(bild, 65, 65));
    EXPECT_TRUE(dunkel(bild, 5, 80));
}

// The screen's measured texts are kept per font and resolution: with the
// store every text measures as it does without it, whatever font was
// measured before under the same text.
TEST(QtSurface, GemerkteTextmasseUndTintenGleichenDenGemessenen)
{
    Textmasse masse;
    QImage bild(200, 100, QImage::Format_RGB32);
    QImage feiner(200, 100, QImage::Format_RGB32);
    feiner.setDotsPerMeterX(qRound(192 / 0.0254));
    feiner.setDotsPerMeterY(qRound(192 / 0.0254));
    const FontSpec specs[] = {
        fontspec_punkte("Arial", 10, 0, false, false, 0), fontspec_punkte("Arial", 10, 700, false, false, 0),
        fontspec_punkte("Arial", 14, 0, false, false, 0), fontspec_punkte("Courier", 10, 0, false, true, 0),
        fontspec_punkte("Arial", 10, 0, true, false, 0)};
    const char* texte[] = {"Mannschaft 17", "WWWWW", "iiiii", "25:23", ""};
    for (QImage* geraet : {&bild, &feiner, &bild}) {
        for (int runde = 0; runde < 2; ++runde) {
            // One painter to a device: the unstored measure on a twin.
            QImage zwilling = geraet->copy();
            QtSurface mit(*geraet, QtSurface::Art::Bildschirm);
            mit.textmasse_verwenden(&masse);
            QtSurface ohne(zwilling, QtSurface::Art::Bildschirm);
            ASSERT_TRUE(mit.aktiv() && ohne.aktiv());
            for (const FontSpec& s : specs) {
                const Font f = *mit.createFont(s);
                mit.selectFont(f);
                ohne.selectFont(f);
                for (const char* text : texte) {
                    const Extent a = mit.textExtent(text);
                    const Extent b = ohne.textExtent(text);
                    EXPECT_EQ(a.cx, b.cx) << s.face_name() << " " << s.weight << " " << text;
                    EXPECT_EQ(a.cy, b.cy) << s.face_name() << " " << s.tenths << " " << text;
                    // The ink too, kept, placed in any box as measured anew.
                    for (const Align align : {Align::Left, Align::Center, Align::Right}) {
                        const Rect box{3 + runde, 7, 90 - runde, 30};
                        EXPECT_EQ(mit.textInk(box, text, align), ohne.textInk(box, text, align)) << text;
                    }
                }
            }
        }
    }
    EXPECT_GT(masse.anzahl(), 0u);
    // Each text's outline in each font on each device once: 5 texts in 5
    // fonts on the two resolutions.
    EXPECT_EQ(masse.anzahl_tinten(), 50u);
    // Paper measures each text on its own device.
    QImage papierbild = papier(200, 100, 600);
    QtSurface papier_dc(papierbild, QtSurface::Art::Papier);
    const std::size_t vorher = masse.anzahl();
    papier_dc.textmasse_verwenden(&masse);
    static_cast<void>(papier_dc.textExtent("Papier"));
    EXPECT_EQ(masse.anzahl(), vorher);
}

// On paper a box counts as reachable while it touches the sheet, its
// unprintable border included, so that nothing a PDF's text would hold is
// left out; on screen every box does.
TEST(QtSurface, ErreichbarIstWasDasBlattBeruehrt)
{
    TempVerzeichnis dir;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString((dir.pfad() / "blatt.pdf").string()));
    drucker.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    {
        QtSurface pdf(drucker);
        ASSERT_TRUE(pdf.aktiv());
        const Rect a = pdf.area();
        EXPECT_TRUE(pdf.erreichbar({100, 100, 200, 200}));
        EXPECT_TRUE(pdf.erreichbar({-160, 100, -120, 200}));      // in the border of 5 mm, 118 units
        EXPECT_TRUE(pdf.erreichbar({a.r + 100, a.b + 100, a.r + 200, a.b + 200}));
        EXPECT_TRUE(pdf.erreichbar({-5000, -5000, 5000, 5000}));  // over the whole page
        EXPECT_FALSE(pdf.erreichbar({a.r + 2000, 0, a.r + 2500, 100}));
        EXPECT_FALSE(pdf.erreichbar({0, -3000, 100, -2000}));
        EXPECT_FALSE(pdf.erreichbar({0, 2 * a.b, 100, 2 * a.b + 100}));
    }
    QImage bild = papier(600, 400, 600);
    {
        QtSurface papierbild(bild, QtSurface::Art::Papier);
        EXPECT_TRUE(papierbild.erreichbar({590, 390, 700, 500}));
        EXPECT_FALSE(papierbild.erreichbar({610, 0, 700, 100}));
        EXPECT_FALSE(papierbild.erreichbar({0, -100, 100, -1}));
    }
    {
        QtSurface schirm(bild, QtSurface::Art::Bildschirm);
        EXPECT_TRUE(schirm.erreichbar({5000, 5000, 6000, 6000}));
    }
}

namespace {

// A text in a box as Qt draws it with a fresh layout each time: clipped to
// the box, in black.
void text_wie_qt(QPainter& p, const Rect& box, const char* text, Align align)
{
    if (box.breite() <= 0 || box.hoehe() <= 0) return;
    const QRect r(box.l, box.t, box.r - box.l, box.b - box.t);
    int flags = Qt::TextSingleLine | Qt::AlignVCenter;
    flags |= align == Align::Left ? Qt::AlignLeft : align == Align::Right ? Qt::AlignRight : Qt::AlignHCenter;
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(Qt::black);
    p.drawText(r, flags, QString::fromLatin1(text));
    p.restore();
}

} // namespace

// The screen keeps each text laid out: drawn from the store, fresh, or
// without a store, every text lands on the same pixels as Qt's own drawing,
// whatever its font, box, alignment and the painter's offset; the store is
// shared by all fonts and two resolutions, so a layout found under the
// wrong font or resolution shows.
TEST(QtSurface, GemerkteTextbilderGleichenQtsZeichnung)
{
    struct Schrift {
        const char* face;
        int punkte, gewicht;
        bool unterstrichen, fest;
    };
    const Schrift schriften[] = {{"Arial", 10, 0, false, false},
                                 {"Arial", 10, 700, true, false},
                                 {"Arial", 10, 700, false, false},
                                 {"Arial", 13, 0, false, false},
                                 {"Courier", 10, 0, false, true}};
    // Latin-1 here, as Windows-1252 below 0x80 and from 0xA0.
    const char* texte[] = {"Mannschaft 17",       "WWWWWWWWWWWWWWWWWWWWWWWW", "  Feld 3  ", "a & b",
                           "Tab\tund\nZeile",     "Jgq|j",                    "M\xFCller-L\xFC" "denscheid",
                           "1:0",                 ""};
    const Rect boxen[] = {{10, 10, 150, 40}, {10, 10, 150, 41}, {13, 7, 60, 24}, {5, 50, 300, 57}, {0, 0, 9, 9},
                          {-20, 60, 40, 90}};
    Textmasse masse;
    for (const int dpi : {96, 192, 96}) {
        for (const QPoint versatz : {QPoint(0, 0), QPoint(-3, 5)}) {
            for (const int durchgang : {0, 1, 2}) {  // fresh, from the store, without a store
                QImage bild = papier(320, 110, dpi);
                QImage vorbild = papier(320, 110, dpi);
                QtSurface dc(bild, QtSurface::Art::Bildschirm);
                if (durchgang < 2) dc.textmasse_verwenden(&masse);
                QPainter qt(&vorbild);
                dc.painter().translate(versatz);
                qt.translate(versatz);
                for (const Schrift& s : schriften) {
                    const FontSpec spec = fontspec_punkte(s.face, s.punkte, s.gewicht, s.unterstrichen, s.fest, 1);
                    dc.selectFont(*dc.createFont(spec));
                    // Whatever pen is selected, texts are black and whole.
                    dc.selectPen(s.fest ? Pen::Dotted : s.unterstrichen ? Pen::Frame : Pen::Thin);
                    qt.setFont(dc.qfont(*dc.createFont(spec)));
                    bild.fill(Qt::white);
                    vorbild.fill(Qt::white);
                    for (const char* text : texte)
                        for (const Rect& box : boxen)
                            for (const Align a : {Align::Left, Align::Center, Align::Right}) {
                                dc.textInBox(box, text, a);
                                text_wie_qt(qt, box, text, a);
                            }
                    ASSERT_EQ(bild, vorbild) << s.face << " " << s.punkte << " " << s.gewicht << " " << dpi
                                             << " dpi, durchgang " << durchgang;
                }
            }
        }
        if (dpi == 96) {
            EXPECT_GT(masse.anzahl_bilder(), 0u);
        }
    }
    masse.leeren();
    EXPECT_EQ(masse.anzahl_bilder(), 0u);
    EXPECT_EQ(masse.anzahl(), 0u);
}

// Inverting turns a game's cell of any height into its negative, also a
// cell taller than Qt paints in one piece or reaching beyond the image, and
// leaves the painter drawing as before; a box of the widest extent there is
// inverts the whole image, scrolled or not.
TEST(QtSurface, InvertierenJederHoeheWieQt)
{
    const Rect boxen[] = {{5, 5, 60, 40}, {10, 3, 90, 300}, {0, 0, 120, 96}, {20, 20, 20, 80}, {30, 30, 25, 50},
                          {40, 250, 100, 200}, {-50, -70, 30, 1000}};
    for (const Rect& box : boxen) {
        QImage bild = papier(120, 320, 96);
        QImage vorbild = papier(120, 320, 96);
        {
            QtSurface dc(bild, QtSurface::Art::Bildschirm);
            QPainter qt(&vorbild);
            for (QPainter* p : {&dc.painter(), &qt}) p->fillRect(QRect(0, 0, 60, 200), QColor(250, 250, 220));
            dc.invertRect(box);
            qt.save();
            qt.setCompositionMode(QPainter::RasterOp_NotDestination);
            qt.fillRect(QRect(box.l, box.t, box.r - box.l, box.b - box.t), Qt::black);
            qt.restore();
            dc.fillRect({100, 300, 110, 310}, Brush::Black);
            qt.fillRect(QRect(100, 300, 10, 10), Qt::black);
        }
        EXPECT_EQ(bild, vorbild) << box.l << "," << box.t << "," << box.r << "," << box.b;
    }
}

// On screen a text wholly outside what the device shows (the image, or the
// part a paint exposes), after the painter's offset, is neither laid out
// nor drawn; one that reaches into it is.
TEST(QtSurface, TexteAusserhalbDerSichtbarenFlaecheFallenWeg)
{
    Textmasse masse;
    QImage bild = papier(200, 100, 96);
    {
        QtSurface dc(bild, QtSurface::Art::Bildschirm);
        dc.textmasse_verwenden(&masse);
        dc.selectFont(font_aus(dc, "Arial", 10));
        dc.painter().translate(-300, 0);  // scrolled 300 pixels to the right
        dc.textInBox({300, 10, 400, 40}, "Sichtbar", Align::Left);
        EXPECT_EQ(masse.anzahl_bilder(), 1u);
        dc.textInBox({0, 10, 100, 40}, "Links davon", Align::Left);
        dc.textInBox({500, 10, 600, 40}, "Rechts davon", Align::Left);
        EXPECT_EQ(masse.anzahl_bilder(), 1u);
        dc.textInBox({450, 50, 550, 80}, "Am Rand", Align::Left);
        EXPECT_EQ(masse.anzahl_bilder(), 2u);
        // Only the top half exposed.
        dc.flaeche_begrenzen(QRect(0, 0, 200, 50));
        dc.textInBox({300, 60, 400, 90}, "Darunter", Align::Left);
        EXPECT_EQ(masse.anzahl_bilder(), 2u);
    }
    int links = 0, rand = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            links += y < 40 && x < 100 && dunkel(bild, x, y);
            rand += y >= 50 && x >= 150 && dunkel(bild, x, y);
            if (y >= 50 && x < 150) {
                ASSERT_FALSE(dunkel(bild, x, y)) << x << "," << y;
            }
        }
    EXPECT_GT(links, 20);
    EXPECT_GT(rand, 10);
}

TEST(QtSurface, InvertierenDesGroesstenKastens)
{
    constexpr int GROSS = std::numeric_limits<int>::max();
    for (const int versatz : {0, -500}) {
        QImage bild = papier(120, 80, 96);
        {
            QtSurface dc(bild, QtSurface::Art::Bildschirm);
            dc.painter().translate(versatz, versatz);
            dc.invertRect({-GROSS - 1, -GROSS - 1, GROSS, GROSS});
        }
        for (int y = 0; y < 80; y += 7)
            for (int x = 0; x < 120; x += 7) ASSERT_TRUE(dunkel(bild, x, y)) << versatz << ": " << x << "," << y;
    }
}

// An underline runs a line's whole advance, and a box a few units narrower
// trims its ends with the advance: the ink a text's fit is judged by is its
// glyphs', as without the underline, so such a heading is not shortened for
// the underline's sake.
TEST(QtSurface, UnterstrichZaehltNichtZurTinte)
{
    QImage bild = papier(800, 200, 600);
    QtSurface dc(bild, QtSurface::Art::Papier);
    ASSERT_TRUE(dc.aktiv());
    const char* text = "Hallenturnier am Baggersee / Runde 1";
    const Rect box{100, 20, 3000, 220};
    dc.selectFont(*dc.createFont(fontspec_punkte("Arial", 16, 700, false, false, 1)));
    const Rect ohne = dc.textInk(box, text, Align::Center);
    const int vorschub = dc.textExtent(text).cx;
    dc.selectFont(*dc.createFont(fontspec_punkte("Arial", 16, 700, true, false, 1)));
    const Rect mit = dc.textInk(box, text, Align::Center);
    EXPECT_EQ(mit, ohne);
    // The "H" starts inside the advance, where the underline would start.
    EXPECT_GT(mit.l, box.l + (box.breite() - vorschub) / 2);
}
