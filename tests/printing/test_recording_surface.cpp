#include "druck_test_hilfen.h"

#include <gtest/gtest.h>

using Art = RecordingSurface::Art;

TEST(RecordingSurface, FesteTextmasse)
{
    // Later painter tests rely on these numbers: the header documents them.
    struct Fall {
        bool papier;
        int punkte, vorschub, hoehe;
    };
    const Fall faelle[] = {{true, 8, 40, 77},   {true, 10, 50, 95},  {true, 12, 60, 115}, {true, 16, 80, 153},
                           {false, 8, 7, 13},   {false, 10, 8, 15},  {false, 12, 10, 18}, {false, 16, 13, 24},
                           {true, 1, 5, 9},     {false, 1, 1, 1}};
    for (const Fall& f : faelle) {
        RecordingSurface dc(f.papier);
        const std::optional<Font> font = dc.createFont(fontspec_punkte("Arial", f.punkte, 0, false, false, 1));
        ASSERT_TRUE(font) << f.punkte;
        dc.selectFont(*font);
        EXPECT_EQ(dc.textExtent("0123456789"), (Extent{10 * f.vorschub, f.hoehe}))
            << f.punkte << " pt, papier " << f.papier;
        EXPECT_EQ(dc.textExtent(""), (Extent{0, f.hoehe}));
    }
    // The font of a fresh surface is 10 points.
    RecordingSurface dc(true);
    EXPECT_TRUE(dc.font().deviceDefault);
    EXPECT_EQ(dc.textExtent("ab"), (Extent{100, 95}));
}

TEST(RecordingSurface, FontsOhneGroesseOderAufWunschScheitern)
{
    RecordingSurface dc(false);
    EXPECT_FALSE(dc.createFont(fontspec_punkte("Arial", 0, 0, false, false, 1)));
    FontSpec winzig = fontspec_punkte("Arial", 0, 0, false, false, 1);
    winzig.tenths = 3;  // 0.4 of a unit on screen
    EXPECT_FALSE(dc.createFont(winzig));
    winzig.tenths = 4;
    EXPECT_TRUE(dc.createFont(winzig));
    dc.fonts_scheitern(true);
    EXPECT_FALSE(dc.createFont(fontspec_punkte("Arial", 10, 0, false, false, 1)));
}

TEST(RecordingSurface, MasseEinesFontsUeberschreiben)
{
    // A heading font 50 units high, as a page layout example needs it.
    Zeichnung z(true);
    fontinfos_erzeugen(z.fonts, z.dc, z.meldungen);
    fontinfo_ueberschrift_erzeugen(z.fonts, z.dc, z.meldungen);
    z.dc.metrik_setzen(z.fonts.fi(37).font->spec, 30, 50);
    z.k.fontinfos_ausmessen();
    EXPECT_EQ(z.fonts.fi(37).cy, 50);
    EXPECT_EQ(z.fonts.fi(37).cx, 300);
    // Only that spec: the same face and size without the underline keeps its metrics.
    EXPECT_EQ(z.fonts.fi(fontinfo_index(2, 1, 1, true)).cy, 115);
}

TEST(RecordingSurface, AufrufeMitDenGewaehltenWerkzeugen)
{
    RecordingSurface dc(true);
    EXPECT_EQ(dc.selectPen(Pen::Dotted), Pen::Thin);
    EXPECT_EQ(dc.selectBrush(Brush::Black), Brush::Default);
    const Font vorher = dc.selectFont(*dc.createFont(fontspec_punkte("Mono", 12, 0, false, true, 1)));
    EXPECT_TRUE(vorher.deviceDefault);
    dc.line({1, 2}, {3, 4});
    dc.textInBox({0, 0, 10, 10}, "a&b", Align::Right);
    EXPECT_EQ(dc.setClip(Rect{1, 1, 5, 5}), std::nullopt);
    EXPECT_EQ(dc.setClip(std::nullopt), (Rect{1, 1, 5, 5}));

    const auto linie = dc.aufrufe(Art::Linie);
    ASSERT_EQ(linie.size(), 1u);
    EXPECT_EQ(linie[0].pen, Pen::Dotted);
    EXPECT_EQ(linie[0].brush, Brush::Black);
    EXPECT_EQ(linie[0].font.face_name(), "Mono");
    EXPECT_EQ(dc.linien(Pen::Dotted).size(), 1u);
    EXPECT_TRUE(dc.linien(Pen::Thin).empty());
    EXPECT_EQ(dc.text_box("a&b"), (Rect{0, 0, 10, 10}));
    EXPECT_EQ(dc.text_box("x"), std::nullopt);
    const auto clips = dc.aufrufe(Art::Clip);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_FALSE(clips[0].clip_aufgehoben);
    EXPECT_TRUE(clips[1].clip_aufgehoben);
}
