// Texts on paper: each stays in its box, one that fits is drawn whole where
// its alignment puts it, and the surface's clip and tools hold around them.
#include "app/qt_surface.h"
#include "printing/fonttabelle.h"
#include "qtbasis/qt_text.h"

#include "papierbild.h"

#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// 300 dots per inch: one pixel is two units of paper.
constexpr int DPI = 300;

bool dunkel(const QImage& bild, int x, int y) { return qGray(bild.pixel(x, y)) < 128; }

// The columns of the first and the last dark pixel, or nothing on a blank image.
std::optional<std::pair<int, int>> tinte_spalten(const QImage& bild)
{
    int links = bild.width(), rechts = -1;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (dunkel(bild, x, y)) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
    if (rechts < 0) return std::nullopt;
    return std::make_pair(links, rechts);
}

Font arial(QtSurface& dc, int punkte, int gewicht = 0)
{
    const std::optional<Font> f = dc.createFont(fontspec_punkte("Arial", punkte, gewicht, false, false, 1));
    EXPECT_TRUE(f);
    return f ? *f : geraetefont();
}

// The text drawn on a blank paper image in a box given in units.
QImage gemalt(const Rect& box, const char* text, Align align, int punkte = 14)
{
    QImage bild = papierbild(800, 200, DPI);
    QtSurface dc(bild, QtSurface::Art::Papier);
    EXPECT_TRUE(dc.aktiv());
    dc.selectFont(arial(dc, punkte));
    dc.textInBox(box, text, align);
    return bild;
}

const char* name(Align a) { return a == Align::Left ? "links" : a == Align::Right ? "rechts" : "mittig"; }

} // namespace

// Too wide or too high for its box, a text is cut at the box's edges, in
// every alignment; what is left of it still shows.
TEST(QtSurfacePapier, UeberlangerTextBleibtInSeinerBox)
{
    struct Fall {
        Rect box;  // units; pixels are half of them
        const char* text;
        int punkte;
    };
    const Fall faelle[] = {
        {{200, 100, 500, 300}, "WWWWWWWWWWWWWWWWWWWW", 14},  // too wide
        {{200, 140, 1400, 200}, "Tag 1 Feld 3", 24},        // too high: 24 points are 200 units
        {{201, 101, 499, 299}, "Mannschaft Nordwest 1234567890", 14},
    };
    for (const Fall& f : faelle)
        for (const Align align : {Align::Left, Align::Center, Align::Right}) {
            const QImage bild = gemalt(f.box, f.text, align, f.punkte);
            int innen = 0;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x) {
                    if (!dunkel(bild, x, y)) continue;
                    // The pixel covers units [2x, 2x + 2) and must meet the box.
                    const bool in_box = 2 * x + 2 > f.box.l && 2 * x < f.box.r && 2 * y + 2 > f.box.t && 2 * y < f.box.b;
                    ASSERT_TRUE(in_box) << f.text << " " << name(align) << " at " << x << "," << y;
                    ++innen;
                }
            EXPECT_GT(innen, 100) << f.text << " " << name(align);
        }
}

// A text that fits its box comes out exactly as in a much wider box that
// puts it at the same place: nothing of it is cut off, and the alignment
// puts it at the box's left edge, its right edge or its middle.
TEST(QtSurfacePapier, PassenderTextGanzUndAusgerichtet)
{
    const char* texte[] = {"Tag 1 Feld 3", "Wj\xFC", "25:23", "Gruppe A"};
    for (const char* text : texte) {
        QImage messbild = papierbild(10, 10, DPI);
        QtSurface mess(messbild, QtSurface::Art::Papier);
        mess.selectFont(arial(mess, 14));
        const Extent e = mess.textExtent(text);
        ASSERT_GT(e.cx, 20) << text;
        // Eight units wider than the text, as high as its line.
        const Rect eng{600, 100, 600 + e.cx + 8, 100 + e.cy};
        struct Fall {
            Align align;
            Rect weit;
        };
        const Fall faelle[] = {
            {Align::Left, {eng.l, eng.t, eng.r + 600, eng.b}},
            {Align::Right, {eng.l - 600, eng.t, eng.r, eng.b}},
            {Align::Center, {eng.l - 400, eng.t, eng.r + 400, eng.b}},
        };
        for (const Fall& f : faelle) {
            const QImage in_eng = gemalt(eng, text, f.align);
            EXPECT_EQ(in_eng, gemalt(f.weit, text, f.align)) << text << " " << name(f.align);
            const auto spalten = tinte_spalten(in_eng);
            ASSERT_TRUE(spalten) << text;
            // Ink columns against the box's pixel columns [300, 300 + (e.cx + 8) / 2).
            const int l = eng.l / 2, r = eng.r / 2;
            const int luecke_links = spalten->first - l, luecke_rechts = r - 1 - spalten->second;
            EXPECT_GE(luecke_links, 0) << text;
            EXPECT_GE(luecke_rechts, 0) << text;
            switch (f.align) {
            case Align::Left:
                EXPECT_LE(luecke_links, 4) << text;
                break;
            case Align::Right:
                EXPECT_LE(luecke_rechts, 4) << text;
                break;
            case Align::Center:
                EXPECT_NEAR(luecke_links, luecke_rechts, 3) << text;
                break;
            }
        }
    }
}

// A text whose box reaches past the clip the painters set is cut at the
// clip, whether it fits its box or not; the pen selected before the texts
// draws the lines after them, and lifting the clip lets them through again.
TEST(QtSurfacePapier, ClipUndStiftGeltenUmDieTexte)
{
    QImage bild = papierbild(800, 200, DPI);
    {
        QtSurface dc(bild, QtSurface::Art::Papier);
        dc.selectFont(arial(dc, 14));
        dc.selectPen(Pen::PrintFrame);  // 16 units, 8 pixels wide
        dc.setClip(Rect{0, 0, 400, 400});
        dc.textInBox({300, 20, 1200, 120}, "Tag 1 Feld 3", Align::Left);         // fits its box
        dc.textInBox({300, 140, 500, 240}, "WWWWWWWWWWWWWWWWWWWW", Align::Left);  // does not
        dc.line({0, 300}, {1500, 300});
        EXPECT_EQ(dc.setClip(std::nullopt), (Rect{0, 0, 400, 400}));
        dc.line({0, 360}, {1500, 360});
    }
    for (int y = 0; y < 200; ++y)
        for (int x = 200; x < 800; ++x)
            if (y < 176) {
                ASSERT_FALSE(dunkel(bild, x, y)) << x << "," << y;
            }
    const auto tinte = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += dunkel(bild, x, y);
        return n;
    };
    EXPECT_GT(tinte(150, 10, 200, 60), 50);   // the start of the text that fits
    EXPECT_GT(tinte(150, 70, 200, 120), 50);  // and of the one that does not
    const auto dicke = [&](int x, int von, int bis) {
        int n = 0;
        for (int y = von; y < bis; ++y) n += dunkel(bild, x, y);
        return n;
    };
    EXPECT_EQ(dicke(100, 140, 170), 8);  // the frame pen, within the clip
    EXPECT_EQ(dicke(300, 140, 170), 0);  // cut at the clip
    EXPECT_EQ(dicke(700, 170, 200), 8);  // the clip lifted
}

// Paper keeps the extents it measured: every text measures as the font on
// the device measures it, whatever font measured the same text before.
TEST(QtSurfacePapier, GemerkteMasseGleichenDenGemessenen)
{
    QImage bild = papierbild(100, 100, DPI);
    QtSurface dc(bild, QtSurface::Art::Papier);
    const FontSpec specs[] = {
        fontspec_punkte("Arial", 10, 0, false, false, 0), fontspec_punkte("Arial", 10, 700, false, false, 0),
        fontspec_punkte("Arial", 14, 0, false, false, 0), fontspec_punkte("Courier", 10, 0, false, true, 0),
        fontspec_punkte("Arial", 10, 0, true, false, 0),
        fontspec_punkte("Times New Roman", 10, 0, false, false, 0)};
    const char* texte[] = {"Mannschaft 17", "WWWWW", "iiiii", "25:23", "", "Gr\xFC\xDF" "e"};
    for (int runde = 0; runde < 2; ++runde)
        for (const FontSpec& s : specs) {
            dc.selectFont(*dc.createFont(s));
            const QFontMetricsF fm(dc.painter().font(), &bild);
            for (const char* text : texte) {
                const Extent e = dc.textExtent(text);
                EXPECT_EQ(e.cx, qRound(fm.horizontalAdvance(aus_cp1252(text)))) << s.face_name() << " " << text;
                EXPECT_EQ(e.cy, qRound(fm.height())) << s.face_name() << " " << text;
            }
        }
}
