#include "druck_test_hilfen.h"
#include "model/fixtext.h"
#include "model/texte.h"

#include <gtest/gtest.h>

#include <string>

using Art = RecordingSurface::Art;

namespace {

std::string face(const Font* f) { return f ? std::string(f->spec.face_name()) : std::string("(kein Font)"); }
int tenths(const Font* f) { return f ? f->spec.tenths : -1; }

} // namespace

TEST(Fonttabelle, FehlertexteStehenMitIhrenZeichenInDerTabelle)
{
    EXPECT_EQ(text_roh(txt::CFONT_FEHLGESCHLAGEN), "new cfont failed(?\?\?)");
    EXPECT_EQ(text_roh(txt::FONT_NICHT_ERZEUGT), "fontinfo_erzeugen:  %s [%d][%d][%d] wurde nicht erzeugt(?\?\?)");
}

TEST(Fonttabelle, EintraegeNachGroesseSchnittUndStil)
{
    // Face 0 is the fixed-pitch face, size classes take Size0..2, a negative
    // size Size2, and style 2 is bold and underlined, never italic.
    Zeichnung z(true);
    z.fp.Size0 = 7;
    z.fp.Size1 = 9;
    z.fp.Size2 = 11;
    fontinfos_erzeugen(z.fonts, z.dc, z.meldungen);
    fontinfo_erzeugen(z.fonts, -1, 1, 0, 0, z.dc, z.meldungen);

    const FontSpec& mono = z.fonts.fi(18).font->spec;
    EXPECT_EQ(mono.face_name(), "Courier");
    EXPECT_TRUE(mono.fixedPitch);
    EXPECT_EQ(mono.tenths, 70);
    EXPECT_EQ(mono.charset, 1u);

    const FontSpec& fett = z.fonts.fi(fontinfo_index(1, 1, 1, true)).font->spec;
    EXPECT_EQ(fett.face_name(), "Arial");
    EXPECT_FALSE(fett.fixedPitch);
    EXPECT_EQ(fett.tenths, 90);
    EXPECT_EQ(fett.weight, 700);
    EXPECT_FALSE(fett.underline);

    const FontSpec& unterstrichen = z.fonts.fi(fontinfo_index(2, 1, 2, true)).font->spec;
    EXPECT_EQ(unterstrichen.tenths, 110);
    EXPECT_EQ(unterstrichen.weight, 700);
    EXPECT_TRUE(unterstrichen.underline);

    EXPECT_EQ(z.fonts.fi(fontinfo_index(0, 1, 0, true)).font->spec.weight, 0);
    EXPECT_EQ(z.fonts.fi(0).font->spec.tenths, 110);
    // The screen's entries are untouched by the printer's.
    EXPECT_FALSE(z.fonts.fi(1).font);
}

TEST(Fonttabelle, WoertlicheGroesseUndUeberschriftenschnitt)
{
    struct Fall {
        int size, face;
        const char* name;
    };
    const Fall faelle[] = {
        {14, 1, "Std"},   // a point size below the headline size
        {16, 1, "Head"},  // at the headline size
        {20, 1, "Head"},
        {16, 0, "Mono"},  // the fixed-pitch face keeps its face
        {16, 5, "Std"},   // another face value is the standard face
        {2, 1, "Std"},    // a size class, not a point size
    };
    for (const Fall& f : faelle) {
        Zeichnung z(true);
        text_kopieren(z.fp.FontStandard, "Std");
        text_kopieren(z.fp.FontHeadline, "Head");
        text_kopieren(z.fp.FontMonospace, "Mono");
        fontinfo_erzeugen(z.fonts, f.size, f.face, 0, 5, z.dc, z.meldungen);
        EXPECT_EQ(face(z.fonts.fi(5).font ? &*z.fonts.fi(5).font : nullptr), f.name) << f.size << "/" << f.face;
        if (f.size >= 3) {
            EXPECT_EQ(z.fonts.fi(5).font->spec.tenths, f.size * 10);
        }
    }
}

TEST(Fonttabelle, UeberschriftAufPapierUnterstrichenAmBildschirmNicht)
{
    for (bool papier : {true, false}) {
        Zeichnung z(papier);
        z.fonts_anlegen();
        const Font* ueb = z.k.get_ueberschrift_font();
        ASSERT_TRUE(ueb);
        EXPECT_EQ(ueb, &*z.fonts.fi(papier ? 37 : 36).font);
        EXPECT_EQ(ueb->spec.tenths, 160);
        EXPECT_EQ(ueb->spec.weight, 700);
        EXPECT_EQ(ueb->spec.underline, papier);
    }
}

TEST(Fonttabelle, ZugriffeMitUndOhneKleinenZeichensatz)
{
    // Every accessor, the fitted ones and the heading fallback included,
    // gives size class 0 while DP_Small_Font is set; the fitted class is
    // still reported.
    struct Zugriff {
        const char* name;
        int klasse_normal_papier, klasse_normal_bildschirm;
        bool fett, unterstrichen;
        const Font* (*holen)(const Zeichenkontext&);
    };
    static const Rect gross{0, 0, 5000, 5000};
    const Zugriff zugriffe[] = {
        {"kopf", 2, 1, true, false, [](const Zeichenkontext& k) { return k.get_font_kopf(&gross, "Titel"); }},
        {"text", 1, 0, false, false, [](const Zeichenkontext& k) { return k.get_font_text(&gross, "Text"); }},
        {"zelle", 1, 0, false, false, [](const Zeichenkontext& k) { return k.get_font_zelle(); }},
        {"klein", 0, 0, false, false, [](const Zeichenkontext& k) { return k.get_font_klein(); }},
        {"ko_titel", 2, 2, true, false, [](const Zeichenkontext& k) { return k.get_font_ko_titel(); }},
        {"ko_runde", 0, 0, false, false, [](const Zeichenkontext& k) { return k.get_font_ko_runde(); }},
        {"ko_fett", 0, 0, true, false, [](const Zeichenkontext& k) { return k.get_font_ko_fett(); }},
        {"ko_text", 0, 0, false, false, [](const Zeichenkontext& k) { return k.get_font_ko_text(); }},
        {"sizesmall", 0, 0, false, false, [](const Zeichenkontext& k) { return k.get_font_sizesmall(); }},
        // Without a heading entry the heading is class 2, bold and underlined.
        {"ueberschrift", 2, 2, true, true, [](const Zeichenkontext& k) { return k.get_ueberschrift_font(); }},
    };
    const int punkte[] = {80, 100, 120};
    for (bool papier : {true, false})
        for (int klein : {0, 1}) {
            Zeichnung z(papier);
            fontinfos_erzeugen(z.fonts, z.dc, z.meldungen);
            z.k.fontinfos_ausmessen();
            z.turnier->druckparameter.DP_Small_Font = klein;
            for (const Zugriff& a : zugriffe) {
                const Font* f = a.holen(z.k);
                ASSERT_TRUE(f) << a.name;
                const int klasse = klein ? 0 : (papier ? a.klasse_normal_papier : a.klasse_normal_bildschirm);
                EXPECT_EQ(f->spec.tenths, punkte[klasse]) << a.name << " papier " << papier << " klein " << klein;
                EXPECT_EQ(f->spec.weight, a.fett ? 700 : 0) << a.name;
                EXPECT_EQ(f->spec.underline, a.unterstrichen) << a.name;
                EXPECT_FALSE(f->spec.fixedPitch) << a.name;
            }
            int gewaehlt = -1;
            const Font* f = z.k.get_passenden_font(2, 1, 0, &gross, "Text", &gewaehlt);
            EXPECT_EQ(gewaehlt, 2);
            EXPECT_EQ(tenths(f), klein ? 80 : 120);
        }
}

TEST(Fonttabelle, PassenderFontNachSchaetzungUndHoehe)
{
    // Paper: sample widths 400/500/600 and heights 77/95/115 for classes
    // 0/1/2, so ten characters are estimated at 40/50/60 per character.
    struct Fall {
        Rect box;
        const char* text;
        int klasse;
    };
    const Fall faelle[] = {
        {{0, 0, 601, 116}, "0123456789", 2},   // just wide and tall enough
        {{0, 0, 600, 116}, "0123456789", 1},   // estimate 600 is not below 600
        {{0, 0, 601, 115}, "0123456789", 1},   // height 115 is not below 115
        {{0, 116, 601, 0}, "0123456789", 2},   // the height counts without its sign
        {{601, 0, 0, 116}, "0123456789", 0},   // a negative width fits nothing: class 0
        {{0, 0, 10, 10}, "0123456789", 0},     // narrower than every estimate: class 0, not null
        {{0, 0, 1, 116}, "", 2},               // an empty text is estimated at 0
    };
    for (const Fall& f : faelle) {
        Zeichnung z(true);
        z.fonts_anlegen();
        int gewaehlt = -1;
        const Font* font = z.k.get_passenden_font(2, 1, 0, &f.box, f.text, &gewaehlt);
        EXPECT_EQ(gewaehlt, f.klasse) << f.box.r << "x" << f.box.b;
        ASSERT_TRUE(font);
        EXPECT_EQ(font, z.k.get_font(f.klasse, 1, 0));
    }
    // Out-of-range requests are clamped, and without a box the class stays.
    Zeichnung z(false);
    z.fonts_anlegen();
    int gewaehlt = -1;
    EXPECT_EQ(z.k.get_passenden_font(7, 4, -2, nullptr, "x", &gewaehlt), z.k.get_font(2, 1, 0));
    EXPECT_EQ(gewaehlt, 2);
    EXPECT_EQ(z.k.get_font(5, 3, -1), z.k.get_font(0, 0, 0));
}

TEST(Fonttabelle, KlassenEinheitenUndRaender)
{
    struct Fall {
        bool papier;
        int kopf, text, zelle, einheit_x, einheit_y, hoehe, rand;
    };
    // Paper 8 pt: sample 400 x 77, so 130 = trunc(400 * 0.325), 96 = trunc(77 * 1.25);
    // screen 8 pt: 70 x 13, so 22 and 16.
    const Fall faelle[] = {
        {true, 2, 1, 1, 130, 96, 77, 38},
        {false, 1, 0, 0, 22, 16, 13, 6},
    };
    for (const Fall& f : faelle) {
        Zeichnung z(f.papier);
        EXPECT_EQ(z.k.get_fonthoehe(), 8);  // nothing measured yet
        EXPECT_EQ(z.k.get_rand(), f.papier ? 4 : 6);
        EXPECT_EQ(z.k.einheit_x(), 30);
        EXPECT_EQ(z.k.einheit_y(), 18);
        z.fonts_anlegen();
        EXPECT_EQ(z.fonts.fontklasse_kopf, f.kopf);
        EXPECT_EQ(z.fonts.fontklasse_text, f.text);
        EXPECT_EQ(z.fonts.fontklasse_zelle, f.zelle);
        EXPECT_EQ(z.k.einheit_x(), f.einheit_x);
        EXPECT_EQ(z.k.einheit_y(), f.einheit_y);
        EXPECT_EQ(z.k.get_fonthoehe(), f.hoehe);
        EXPECT_EQ(z.k.get_rand(), f.rand);
        EXPECT_EQ(z.fonts.fontklasse_ko_runde, 0);
        EXPECT_EQ(z.fonts.fontklasse_ko_text, 0);
        EXPECT_EQ(z.fonts.fontklasse_ko_titel, 2);
        // The other device's half stays unmeasured.
        EXPECT_EQ(z.fonts.fi(f.papier ? 0 : 18).cx, 0);
        EXPECT_EQ(z.fonts.fi(f.papier ? 36 : 37).cx, 0);
    }
}

TEST(Fonttabelle, FonthoeheNimmtDenErstenGemessenenEintrag)
{
    Zeichnung z(true);
    z.fonts.fi(25).cy = 50;
    z.fonts.fi(30).cy = 70;
    z.fonts.fi(3).cy = 20;  // a screen entry does not count on paper
    EXPECT_EQ(z.k.get_fonthoehe(), 50);
    EXPECT_EQ(z.k.get_rand(), 25);
    z.fonts.fi(25).cy = 0;
    z.fonts.fi(30).cy = 0;
    z.fonts.fi(37).cy = 41;
    EXPECT_EQ(z.k.get_fonthoehe(), 41);
}

TEST(Fonttabelle, MessenLoeschenUndGeraetefont)
{
    Zeichnung z(true);
    fontinfo& fi = z.fonts.fi(21);
    fi.ausmessen(&z.dc, FONT_MESSTEXT);  // no font yet: nothing measured
    EXPECT_FALSE(fi.is_gemessen());
    fontinfo_erzeugen(z.fonts, 0, 1, 0, 21, z.dc, z.meldungen);
    fi.ausmessen(nullptr, FONT_MESSTEXT);
    EXPECT_FALSE(fi.is_gemessen());
    fi.ausmessen(&z.dc, FONT_MESSTEXT);
    EXPECT_EQ(fi.cx, 400);
    EXPECT_EQ(fi.cy, 77);
    EXPECT_TRUE(z.dc.font().deviceDefault);  // the device's font is back
    fi.loeschen();
    EXPECT_FALSE(fi.font);
    EXPECT_EQ(fi.cx, 400);  // the measurement stays
    fi.init();
    EXPECT_EQ(fi.cx, 0);
    EXPECT_EQ(fi.cy, 0);
}

TEST(Fonttabelle, KleineFontsNurBeimDruckenSonstDerKleinsteTextfont)
{
    Zeichnung z(true);
    z.fonts_anlegen();
    EXPECT_EQ(z.k.get_font_sizesmall(), z.k.get_font_klein());
    EXPECT_EQ(z.k.get_font_sizemini(), z.k.get_font_klein());
    z.fonts.font_sizesmall = z.dc.createFont(fontspec_punkte("Arial", z.fp.SizeSmall, 0, false, false, 1));
    z.fonts.font_sizemini = z.dc.createFont(fontspec_punkte("Arial", z.fp.SizeMini, 0, false, false, 1));
    EXPECT_EQ(tenths(z.k.get_font_sizesmall()), 60);
    EXPECT_EQ(tenths(z.k.get_font_sizemini()), 50);
}

TEST(Fonttabelle, ZweiFehlendeFontsEineMeldungProAnsicht)
{
    // Size 0 makes no font: the six size-0 entries fail, the first one is
    // reported, and the printer half of the same view stays silent.
    Zeichnung z(false);
    z.fp.Size0 = 0;
    RecorderScope global;
    fontinfos_erzeugen(z.fonts, z.dc, z.meldungen);
    ASSERT_EQ(z.meldungen.dialoge().size(), 1u);
    const Nachricht n = z.meldungen.dialoge()[0].nachricht;
    EXPECT_EQ(n.id, txt::FONT_NICHT_ERZEUGT);
    EXPECT_EQ(n.text, "fontinfo_erzeugen:  Courier [0][0][0] wurde nicht erzeugt(?\?\?)");
    EXPECT_EQ(z.fonts.font_fehler_gemeldet, 1);
    EXPECT_FALSE(z.fonts.fi(0).font);
    EXPECT_FALSE(z.fonts.fi(5).font);
    EXPECT_TRUE(z.fonts.fi(6).font);
    EXPECT_EQ(z.k.get_font_klein(), nullptr);  // accessors give no font, painters skip it

    RecordingSurface papier(true);
    papier.fonts_scheitern(true);
    fontinfos_erzeugen(z.fonts, papier, z.meldungen);
    fontinfo_ueberschrift_erzeugen(z.fonts, papier, z.meldungen);
    EXPECT_EQ(z.meldungen.dialoge().size(), 1u);
    EXPECT_FALSE(z.fonts.fi(37).font);
    // Nothing reached the installed message boxes.
    EXPECT_TRUE(global.rec.aufrufe().empty());
}

TEST(Fonttabelle, MeldungNenntSchnittGroesseUndStilDesAufrufs)
{
    Zeichnung z(true);
    text_kopieren(z.fp.FontHeadline, "Head%d");
    z.dc.fonts_scheitern(true);
    fontinfo_erzeugen(z.fonts, 16, 1, 2, 37, z.dc, z.meldungen);
    ASSERT_EQ(z.meldungen.dialoge().size(), 1u);
    // A '%' in the face name stays as it is.
    EXPECT_EQ(z.meldungen.dialoge()[0].nachricht.text, "fontinfo_erzeugen:  Head%d [16][1][2] wurde nicht erzeugt(?\?\?)");
}

TEST(Fonttabelle, Begrenzen)
{
    struct Fall {
        int wert, min, max, ergebnis;
    };
    const Fall faelle[] = {{5, 0, 2, 2}, {-1, 0, 2, 0}, {1, 0, 2, 1}, {5, 3, 1, 5}};
    for (const Fall& f : faelle) {
        int w = f.wert;
        begrenzen(w, f.min, f.max);
        EXPECT_EQ(w, f.ergebnis) << f.wert << " in " << f.min << ".." << f.max;
    }
}

// Measured again, as the print job does for every page, an entry keeps the
// measurement of its font without selecting it; an entry with another font
// is measured anew.
TEST(Fonttabelle, AusmessenMisstNurNeueFonts)
{
    Zeichnung z(true);
    z.fonts_anlegen();
    const fontinfo erstes = z.fonts.fi(FONTINFO_DRUCKER);
    ASSERT_TRUE(erstes.is_gemessen());
    z.fonts.fi(FONTINFO_DRUCKER).cx = 0;
    z.k.fontinfos_ausmessen();
    EXPECT_TRUE(z.dc.aufrufe(Art::Font).empty());
    EXPECT_EQ(z.fonts.fi(FONTINFO_DRUCKER).cx, erstes.cx);
    EXPECT_EQ(z.fonts.fi(FONTINFO_DRUCKER).cy, erstes.cy);

    const std::optional<Font> gross = z.dc.createFont(fontspec_punkte("Arial", 30, 0, false, false, 0));
    ASSERT_TRUE(gross);
    z.fonts.fi(FONTINFO_DRUCKER).font = *gross;
    z.dc.leeren();
    z.k.fontinfos_ausmessen();
    EXPECT_EQ(z.dc.aufrufe(Art::Font).size(), 2u);  // selected and put back
    EXPECT_EQ(z.fonts.fi(FONTINFO_DRUCKER).cx, 10 * z.dc.zeichenmass(gross->spec).cx);
    EXPECT_GT(z.fonts.fi(FONTINFO_DRUCKER).cx, erstes.cx);
}
