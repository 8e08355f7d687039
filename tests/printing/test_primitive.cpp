#include "druck_test_hilfen.h"
#include "model/fixtext.h"
#include "model/text_ids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using Art = RecordingSurface::Art;
using Linie = RecordingSurface::Linie;

namespace {

std::vector<Rect> text_boxen(const RecordingSurface& dc)
{
    std::vector<Rect> l;
    for (const auto& a : dc.aufrufe(Art::Text)) l.push_back(a.box);
    return l;
}

} // namespace

// ---------------------------------------------------------------- text rule

TEST(Textregel, TeilungAnPlusZeichen)
{
    struct Fall {
        const char* text;
        int y0, y1;
        std::vector<std::string> zeilen;
        std::vector<int> grenzen;  // tops of the lines, then the last bottom
    };
    const Fall faelle[] = {
        {"A+B+C", 0, 90, {"A", "B", "C"}, {0, 30, 60, 90}},
        {"A+B+C", 90, 0, {"A", "B", "C"}, {0, 30, 60, 90}},  // y swapped
        {"A+B+C", 0, 100, {"A", "B", "C"}, {0, 33, 67, 100}},
        {"++", 10, 40, {"", "", ""}, {10, 20, 30, 40}},
        // The tenth line keeps the '+' that follow.
        {"a+b+c+d+e+f+g+h+i+j+k+l", 0, 100, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j+k+l"},
         {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {"ohne Plus", 0, 90, {"ohne Plus"}, {0, 90}},
    };
    for (const Fall& f : faelle) {
        Zeichnung z(false);
        z.k.draw_text_basis(5, f.y0, 200, f.y1, f.text, 0, true);
        EXPECT_EQ(z.dc.texte(), f.zeilen) << f.text;
        const auto boxen = text_boxen(z.dc);
        ASSERT_EQ(boxen.size() + 1, f.grenzen.size()) << f.text;
        for (std::size_t i = 0; i < boxen.size(); ++i)
            EXPECT_EQ(boxen[i], (Rect{5, f.grenzen[i], 200, f.grenzen[i + 1]})) << f.text << " line " << i;
    }
    // Without split the '+' is text.
    Zeichnung z(false);
    z.k.draw_text(0, 0, 200, 20, "A+B", 1);
    EXPECT_EQ(z.dc.texte(), std::vector<std::string>{"A+B"});
}

TEST(Textregel, KuerzenInDerMitte)
{
    // The screen's default font advances 8 units a character.
    struct Fall {
        const char* text;
        int breite;
        const char* gezeichnet;
    };
    const Fall faelle[] = {
        {"ABCDEFGHIJKLMNOPQRST", 150, "ABCDEFG...NOPQRST"},  // 10 too wide: m = 18, 7 on each side
        // 5 too wide, where the glyphs' ink is the whole line: the box would
        // cut it.
        {"ABCDEFGHIJKLMNOPQRST", 155, "ABCDEFG...NOPQRST"},
        {"ABCDEFGH", 50, "ABCDEFGH"},                         // 8 characters are never shortened
        {"ABCDEFGHI", 60, "A...I"},                           // m = 7
        {"ABCDEFGHI", 50, "A...I"},                           // m = 6: still the two ends, not cut
        {"Sandfeld Nordseite 12", 48, "S...12"},             // a number at the end stays whole
        {"Sandfeld Nordseite 12", 40, "...12"},              // beside no first byte if need be
        {"Spiel 1234567", 50, "S...7"},                      // a number too wide even so gives way,
        {"123456789012", 90, "123...012"},                   // and never makes the text longer
        {"Tel. 0171234567", 80, "Tel...567"},
        {"ABCDEFGHI", -20, "ABCDEFGHI"},                      // a box of negative width
    };
    for (const Fall& f : faelle) {
        Zeichnung z(false);
        z.k.draw_text(10, 0, 10 + f.breite, 20, f.text, 0);
        EXPECT_EQ(z.dc.texte(), std::vector<std::string>{f.gezeichnet}) << f.text << " in " << f.breite;
    }
}

// A short text, which the rule draws as it is, gives way before its number
// where a painter asks for it; and a painter can ask whether the rule keeps
// every number of a text.
TEST(Textregel, KurzformUndZahlen)
{
    struct Kurz {
        const char* text;
        int breite;
        const char* kurz;
    };
    const Kurz kurz[] = {
        {"Team 20", 60, "Team 20"},        // fits
        {"Team 20", 45, "T...20"},         // the number whole
        {"Team 1", 40, "T...1"},
        {"Sandhaie", 50, "S...e"},          // no number: the two ends
        {"ABCDEFGHIJ", 20, "ABCDEFGHIJ"},  // longer ones are the rule's
    };
    for (const Kurz& f : kurz) {
        Zeichnung z(false);
        EXPECT_EQ(z.k.kurzform(f.text, f.breite), f.kurz) << f.text << " in " << f.breite;
    }
    EXPECT_EQ(kuerzen("Feld 12", 2), "Fe...12");
    EXPECT_EQ(kuerzen("Feld 12", 4), "Feld 12");  // nothing left out

    struct Zahlen {
        const char* text;
        int breite;
        bool behalten;
    };
    const Zahlen zahlen[] = {
        {"Team 13, Team 19, Team 5", 200, true},   // whole
        {"Team 13, Team 19, Team 5", 100, false},  // the middle name's number goes
        {"Hallenturnier am Baggersee 12", 100, true},  // a number at the end stays
        {"30 Euro Startgeld sowie 20 Euro Kaution", 150, false},
    };
    for (const Zahlen& f : zahlen) {
        Zeichnung z(false);
        EXPECT_EQ(z.k.regel_behaelt_zahlen(f.text, f.breite), f.behalten) << f.text << " in " << f.breite;
    }
}

// A head too narrow for its name keeps its start, as many characters as fit
// with "...": a number in it whole or not at all, and no blank before the
// "...". Screen metrics: 8 units a character, 5 units of slack.
TEST(Textregel, AnfangKuerzen)
{
    struct Fall {
        const char* text;
        int breite;
        const char* kurz;
    };
    const Fall faelle[] = {
        {"Sandhasen", 70, "Sandhasen"},  // fits with the slack
        {"TSV Gr\xFCnwald", 80, "TSV Gr\xFC..."},
        {"TSV Gr\xFCnwald", 48, "TSV..."},  // the blank goes
        {"Team 10 \xC4\xD6\xDC\xDF", 80, "Team 10..."},
        {"Team 10 \xC4\xD6\xDC\xDF", 72, "Team..."},  // not "Team 1..."
        {"Team 1 \xC4\xD6\xDC\xDF", 72, "Team 1..."},
        {"Team \xD6sterreich-S\xFCd", 48, "Tea..."},
        {"VC M\xF6we", 40, "VC..."},
        {"12 Affen", 30, ""},  // not even "12..." fits
        {"", -10, ""},         // a box of no width
    };
    for (const Fall& f : faelle) {
        Zeichnung z(false);
        EXPECT_EQ(z.k.anfang_kuerzen(f.text, f.breite), f.kurz) << f.text << " in " << f.breite;
    }
}

TEST(Textregel, AusrichtungUndVertikaleBox)
{
    const int codes[] = {0, 1, 2, 7, -1};
    const Align erwartet[] = {Align::Left, Align::Center, Align::Right, Align::Center, Align::Center};
    for (int i = 0; i < 5; ++i) {
        Zeichnung z(false);
        z.k.draw_text(0, 30, 100, 10, "x", codes[i]);
        ASSERT_EQ(z.dc.aufrufe(Art::Text).size(), 1u);
        EXPECT_EQ(z.dc.aufrufe(Art::Text)[0].align, erwartet[i]);
        EXPECT_EQ(z.dc.aufrufe(Art::Text)[0].box, (Rect{0, 10, 100, 30}));
    }
    Zeichnung z(false);
    z.k.draw_text(0, 0, 100, 10, nullptr, 0);
    EXPECT_TRUE(z.dc.aufrufe().empty());
}

TEST(Textregel, TexteUeber255ZeichenWerdenVorDerRegelAbgeschnitten)
{
    std::string lang;
    for (int i = 0; i < 300; ++i) lang += static_cast<char>('a' + i % 26);
    lang[200] = '\xFC';
    const std::string erste = lang.substr(0, 255);

    Zeichnung z(false);
    z.k.draw_text(0, 0, 3000, 20, lang.c_str(), 0);
    EXPECT_EQ(z.dc.texte(), std::vector<std::string>{erste});

    // Shortened, the end comes from the first 255 bytes, not from the 300.
    z.dc.leeren();
    z.k.draw_text(0, 0, 1001, 20, lang.c_str(), 0);  // m = trunc(255 * 1001 / 2040) = 125
    ASSERT_EQ(z.dc.texte().size(), 1u);
    EXPECT_EQ(z.dc.texte()[0], erste.substr(0, 60) + "..." + erste.substr(195, 60));
}

TEST(Textregel, TexteAusDerTabelle)
{
    Zeichnung z(false);
    z.k.draw_text_id(0, 0, 300, 20, txt::RUNDE);
    z.k.draw_text_id_mitte_rect({0, 0, 300, 20}, txt::RUNDE);
    const auto texte = z.dc.aufrufe(Art::Text);
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].text, "Runde");
    EXPECT_EQ(texte[0].align, Align::Left);
    EXPECT_EQ(texte[1].align, Align::Center);
}

TEST(Textregel, FusszeileMitDemTurniertitelInFesterBreite)
{
    Zeichnung z(true);
    z.fonts_anlegen();
    z.k.draw_fusszeile(0, 100, 1000, 150, 2);
    EXPECT_TRUE(z.dc.texte().empty());  // no title, no footer

    text_kopieren(z.turnier->Turniername, "Beach & Cup");
    z.k.draw_fusszeile(0, 100, 1000, 150, 2);
    const auto texte = z.dc.aufrufe(Art::Text);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].text, "Beach & Cup");
    EXPECT_EQ(texte[0].box, (Rect{0, 100, 1000, 150}));
    EXPECT_EQ(texte[0].align, Align::Right);
    EXPECT_TRUE(texte[0].font.fixedPitch);
    EXPECT_EQ(texte[0].font.tenths, 80);
    EXPECT_TRUE(z.dc.font().deviceDefault);
}

// ---------------------------------------------------------------- geometry and arrows

TEST(Geometrie, WinkelAbstandUndPolar)
{
    using namespace geometrie;
    struct Fall {
        Point p, q;
        double winkel;
    };
    const Fall faelle[] = {
        {{0, 0}, {10, 0}, 0.0},
        {{0, 0}, {0, 10}, PI_HALBE},  // y grows downward: straight down
        {{0, 0}, {0, -10}, PI_DREIHALBE},
        {{3, 3}, {3, 3}, PI_DREIHALBE},
        {{0, 0}, {-10, 0}, PI},
        {{0, 0}, {10, -10}, std::atan(-1.0) + ZWEI_PI},
        {{0, 0}, {-10, 10}, std::atan(-1.0) + PI},
    };
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(punkt_winkel(f.p, f.q), f.winkel) << f.q.x << "," << f.q.y;
    EXPECT_DOUBLE_EQ(punkt_abstand({1, 1}, {4, 5}), 5.0);
    // Half up as the layouts round: -2.7 is -2, not -3.
    EXPECT_EQ(punkt_polar({0, 0}, PI, 2.7), (Point{-2, 0}));
    EXPECT_EQ(punkt_polar({10, 10}, PI_HALBE, 2.5), (Point{10, 13}));
}

TEST(Pfeil, VerkuerztUmSiebenZehntelDerSpitze)
{
    struct Fall {
        bool papier;
        Point ende;
        double verkuerzen;
        Point schaftende;
    };
    const Fall faelle[] = {
        {false, {100, 0}, 1.0, {100, 0}},
        {false, {100, 0}, 0.0, {96, 0}},  // 4.2 short on screen
        {false, {100, 0}, 2.5, {96, 0}},  // any value but 1.0
        {true, {100, 0}, 0.5, {85, 0}},   // 15.4 short on paper
        {true, {0, 100}, 0.0, {0, 85}},
        {true, {0, 100}, 1.0, {0, 100}},
    };
    for (const Fall& f : faelle) {
        Zeichnung z(f.papier);
        z.k.draw_pfeil(0, 0, f.ende.x, f.ende.y, f.verkuerzen);
        const auto linien = z.dc.linien();
        ASSERT_EQ(linien.size(), 1u);
        EXPECT_EQ(linien[0], (Linie{{0, 0}, f.schaftende})) << f.papier << " " << f.verkuerzen;
        const auto kopf = z.dc.aufrufe(Art::Polygon);
        ASSERT_EQ(kopf.size(), 1u);
        EXPECT_EQ(kopf[0].punkte.front(), f.schaftende);
        EXPECT_EQ(kopf[0].brush, Brush::Black);
        EXPECT_EQ(z.dc.brush(), Brush::Default);
    }
}

TEST(Pfeil, SpitzenLaengeUndRichtung)
{
    // Screen head 6 units, paper 22; the back corners lie 0.1 pi to either
    // side of the reversed direction, rounded half up.
    struct Fall {
        bool papier;
        Point ende;
        std::vector<Point> kopf;
    };
    const Fall faelle[] = {
        {false, {100, 0}, {{100, 0}, {94, -1}, {94, 2}}},
        {false, {0, 100}, {{0, 100}, {2, 94}, {-1, 94}}},  // straight down: the head points down
        {true, {0, 100}, {{0, 100}, {7, 79}, {-6, 79}}},
    };
    for (const Fall& f : faelle) {
        Zeichnung z(f.papier);
        z.k.draw_pfeil(0, 0, f.ende.x, f.ende.y, 1.0);
        ASSERT_EQ(z.dc.aufrufe(Art::Polygon).size(), 1u);
        EXPECT_EQ(z.dc.aufrufe(Art::Polygon)[0].punkte, f.kopf) << f.ende.x << "," << f.ende.y;
    }
}

TEST(Pfeil, OffeneSpitzen)
{
    Zeichnung z(true);
    z.k.draw_pfeilspitzen(50, 50, 1, 0);
    z.k.draw_pfeilspitzen(50, 50, 0, -1);
    const std::vector<Linie> erwartet = {
        {{50, 50}, {46, 46}}, {{50, 50}, {46, 54}}, {{50, 50}, {46, 46}}, {{50, 50}, {54, 46}}};
    EXPECT_EQ(z.dc.linien(), erwartet);
}

// ---------------------------------------------------------------- marks

TEST(Pfeife, KreisUndMundstueckImQuadrat)
{
    struct Fall {
        Rect box;
        Rect kreis, mundstueck;
    };
    const Fall faelle[] = {
        {{0, 0, 120, 60}, {38, 18, 70, 50}, {54, 18, 85, 28}},  // wide: square centred horizontally
        {{0, 0, 60, 120}, {8, 48, 40, 80}, {24, 48, 55, 58}},   // tall: centred vertically
    };
    for (const Fall& f : faelle) {
        Zeichnung z(false);
        z.k.draw_pfeife(f.box.l, f.box.t, f.box.r, f.box.b);
        const auto kreis = z.dc.aufrufe(Art::Ellipse);
        const auto mund = z.dc.aufrufe(Art::Flaeche);
        ASSERT_EQ(kreis.size(), 1u);
        ASSERT_EQ(mund.size(), 1u);
        EXPECT_EQ(kreis[0].box, f.kreis);
        EXPECT_EQ(kreis[0].brush, Brush::Black);
        EXPECT_EQ(mund[0].box, f.mundstueck);
        EXPECT_EQ(mund[0].brush, Brush::Black);
        EXPECT_EQ(z.dc.brush(), Brush::Default);
    }
}

TEST(Streichpunkte, ZeilenUndSpaltenNachDenReduktionsregeln)
{
    // Boxes 30 x 18 (the default units) with gaps 8.55 and 3.6: a box just
    // large enough for c columns and r rows.
    const auto breite = [](int c) { return static_cast<int>(std::ceil(c * 30 + (c - 1) * 8.55)); };
    const auto hoehe = [](int r) { return static_cast<int>(std::ceil(r * 18 + (r - 1) * 3.6)); };
    enum Art { STANDARD, PAAR };
    struct Fall {
        int c, r;
        Art art;
        int zehn_oder_fuenfzehn;
        int spalten, zeilen;
    };
    const Fall faelle[] = {
        {15, 3, STANDARD, 0, 15, 3},  // 45 boxes: no rule applies
        {20, 5, STANDARD, 0, 10, 5},  // c > 10 with four rows or more
        {8, 8, STANDARD, 0, 5, 8},    // more than 45 boxes in seven rows or more
        {12, 12, STANDARD, 0, 5, 12},
        {5, 14, STANDARD, 0, 5, 12},  // rows drop while (r - 1) * c > 59
        {2, 60, STANDARD, 0, 2, 39},  // at most 21 passes
        {20, 2, STANDARD, 0, 20, 2},
        {20, 2, STANDARD, 1, 15, 2},  // 10 or 15 to a row
        {20, 2, PAAR, 1, 20, 2},
        {13, 2, PAAR, 1, 15, 2},
        {17, 1, PAAR, 1, 20, 1},
        {11, 3, PAAR, 1, 10, 3},
        {23, 1, PAAR, 1, 20, 1},
        {11, 2, PAAR, 1, 15, 2},      // too few left: the fallback 15 for two rows
    };
    for (const Fall& f : faelle) {
        Zeichnung z(true);
        if (f.art == PAAR) z.turnier->turniersystem.Modus = MODUS_KOTB;
        z.turnier->druckparameter.DP_FoZuKP = f.zehn_oder_fuenfzehn;
        z.k.draw_streichpunkte(100, 200, 100 + breite(f.c), 200 + hoehe(f.r));
        const auto texte = z.dc.texte();
        ASSERT_EQ(texte.size(), static_cast<std::size_t>(f.spalten * f.zeilen)) << f.c << "x" << f.r;
        std::set<int> links, oben;
        for (const Rect& b : text_boxen(z.dc)) {
            links.insert(b.l);
            oben.insert(b.t);
        }
        EXPECT_EQ(links.size(), static_cast<std::size_t>(f.spalten)) << f.c << "x" << f.r;
        EXPECT_EQ(oben.size(), static_cast<std::size_t>(f.zeilen)) << f.c << "x" << f.r;
        EXPECT_EQ(texte.back(), std::to_string(f.spalten * f.zeilen));
        EXPECT_EQ(z.dc.linien(Pen::Thin).size(), texte.size() * 4);
    }
}

TEST(Streichpunkte, FuenfundvierzigKaestchenInDreiZeilen)
{
    Zeichnung z(true);
    z.fonts_anlegen();
    z.fonts.einheit_x = 30;
    z.fonts.einheit_y = 18;
    z.k.draw_streichpunkte(0, 0, 570, 62);
    const auto texte = z.dc.aufrufe(Art::Text);
    ASSERT_EQ(texte.size(), 45u);
    // Row by row, left to right, in the smallest text font, centred.
    EXPECT_EQ(texte[0].text, "1");
    EXPECT_EQ(texte[0].box, (Rect{0, 0, 30, 18}));
    EXPECT_EQ(texte[1].box.l, 38);  // 30.02 + 8.55
    EXPECT_EQ(texte[15].text, "16");
    EXPECT_EQ(texte[15].box.t, 21);  // rows fill the height: 18.27 + 3.6
    EXPECT_EQ(texte[0].align, Align::Center);
    EXPECT_EQ(texte[0].font.tenths, 80);
    EXPECT_FALSE(texte[0].font.fixedPitch);
    const auto rahmen = z.dc.linien(Pen::Thin);
    ASSERT_EQ(rahmen.size(), 180u);
    EXPECT_EQ(rahmen[0], (Linie{{0, 0}, {0, 18}}));
    EXPECT_TRUE(z.dc.font().deviceDefault);
    EXPECT_EQ(z.dc.pen(), Pen::Thin);
}

TEST(Streichpunkte, OhneEinheitenTeiltDieBox)
{
    Zeichnung z(true);
    z.fonts.einheit_x = 0;
    z.fonts.einheit_y = 0;
    // Boxes of a fifteenth and a third of the box, 20 x 30, with their gaps:
    // 11 columns and 2 rows.
    z.k.draw_streichpunkte(0, 0, 300, 90);
    EXPECT_EQ(z.dc.texte().size(), 22u);
}

TEST(ZahlKasten, EigenerFontAusDerBoxhoeheMitDruckrahmen)
{
    Zeichnung z(false);
    z.k.draw_zahl_kasten(7, 0, 0, 100, 50);
    const auto texte = z.dc.aufrufe(Art::Text);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].text, "7");
    EXPECT_EQ(texte[0].align, Align::Center);
    EXPECT_EQ(texte[0].box, (Rect{0, 0, 100, 50}));
    EXPECT_EQ(texte[0].font.tenths, 60);  // trunc(1.2 * 50)
    EXPECT_EQ(texte[0].font.face_name(), "Arial");
    EXPECT_EQ(texte[0].font.weight, 0);
    EXPECT_EQ(texte[0].pen, Pen::PrintFrame);  // on screen too
    EXPECT_TRUE(z.dc.font().deviceDefault);
    EXPECT_EQ(z.dc.pen(), Pen::Thin);

    // An empty standard face is Arial; the settings' face otherwise.
    for (const char* name : {"", "Verdana"}) {
        Zeichnung y(true);
        text_kopieren(y.fp.FontStandard, name);
        y.k.draw_zahl_kasten(-12, 0, 0, 300, 105);
        ASSERT_EQ(y.dc.aufrufe(Art::Text).size(), 1u);
        EXPECT_EQ(y.dc.aufrufe(Art::Text)[0].text, "-12");
        EXPECT_EQ(y.dc.aufrufe(Art::Text)[0].font.tenths, 126);
        EXPECT_EQ(y.dc.aufrufe(Art::Text)[0].font.face_name(), *name ? name : "Arial");
    }
}

TEST(ZahlKasten, OhneFontNichtsUndKeineMeldung)
{
    Zeichnung z(false);
    z.k.draw_zahl_kasten(7, 0, 0, 100, 0);
    EXPECT_TRUE(z.dc.texte().empty());
    EXPECT_TRUE(z.meldungen.aufrufe().empty());
    EXPECT_EQ(z.dc.pen(), Pen::Thin);
}

TEST(Unterschriften, LinienUndBeschriftungen)
{
    // Default units 30 and 18: captions from 474 to 496 above y = 500, the
    // dotted line at 472. A third of the width holds "(Anna)", 300 wide in
    // the surface's own font: a caption too wide for its box would be
    // shortened so that it names its team only.
    struct Fall {
        const char* n1;
        const char* n2;
        const char* n3;
        std::vector<std::string> texte;
        std::vector<std::pair<int, int>> spannen;
    };
    const Fall faelle[] = {
        {nullptr, nullptr, nullptr, {}, {}},
        {"", "", "", {}, {}},
        {"Anna", nullptr, "", {"(Anna)"}, {{300, 800}}},
        {" ", nullptr, nullptr, {"( )"}, {{300, 800}}},  // whatever the first character
        {"Anna", "Bert", nullptr, {"(Anna)", "(Bert)"}, {{90, 505}, {595, 1010}}},
        {"Anna", "Bert", "Carl", {"(Anna)", "(Bert)", "(Carl)"}, {{30, 356}, {386, 712}, {742, 1068}}},
        // The captions belong to the first arguments, however many names are given.
        {nullptr, "Bert", nullptr, {"()"}, {{300, 800}}},
    };
    for (const Fall& f : faelle) {
        Zeichnung z(true);
        z.k.draw_unterschriften(0, 12345, 1100, 500, f.n1, f.n2, f.n3);
        EXPECT_EQ(z.dc.texte(), f.texte);
        const auto linien = z.dc.linien(Pen::Dotted);
        ASSERT_EQ(linien.size(), f.spannen.size());
        const auto boxen = text_boxen(z.dc);
        for (std::size_t i = 0; i < linien.size(); ++i) {
            EXPECT_EQ(linien[i], (Linie{{f.spannen[i].first, 472}, {f.spannen[i].second, 472}}));
            EXPECT_EQ(boxen[i], (Rect{f.spannen[i].first, 474, f.spannen[i].second, 496}));
        }
        if (f.texte.empty()) {
            EXPECT_TRUE(z.dc.aufrufe().empty());
        }
        EXPECT_EQ(z.dc.pen(), Pen::Thin);
    }
}

TEST(Rahmen, VierLinienKreuzUndRahmenstift)
{
    Zeichnung z(true);
    z.k.draw_rahmen_kreuz(10, 20, 30, 40, true);
    const std::vector<Linie> erwartet = {{{10, 20}, {10, 40}}, {{10, 40}, {30, 40}}, {{30, 40}, {30, 20}},
                                         {{30, 20}, {10, 20}}, {{10, 20}, {30, 40}}, {{10, 40}, {30, 20}}};
    EXPECT_EQ(z.dc.linien(), erwartet);
    EXPECT_EQ(z.k.get_rahmenstift(), Pen::PrintFrame);
    Zeichnung b(false);
    EXPECT_EQ(b.k.get_rahmenstift(), Pen::Frame);
}

// ---------------------------------------------------------------- hit cells

namespace {

struct ZellenRecorder : Trefferzellen {
    std::vector<spielrect> raster, ko;
    void spielzelle(const spielrect& z) override { raster.push_back(z); }
    void ko_spielzelle(const spielrect& z) override { ko.push_back(z); }
};

} // namespace

TEST(Trefferzellen, GueltigkeitNachDerInitialisierung)
{
    spielrect z;
    z.ind_feld = 4;
    z.init();
    EXPECT_EQ(z, spielrect{});
    EXPECT_EQ(z.layout, 1);
    EXPECT_EQ(z.rect, (Rect{-1, -1, -1, -1}));
    struct Fall {
        int feld, spielnr, ko, links;
        bool gueltig;
    };
    const Fall faelle[] = {
        {-1, -1, -1, -1, false}, {2, 3, -1, 0, true},   {2, 3, -1, -1, false},
        {-1, 3, -1, 0, false},   {2, -1, -1, 0, false}, {-1, -1, 0, -1, true},
    };
    for (const Fall& f : faelle) {
        spielrect s;
        s.ind_feld = f.feld;
        s.ind_spielnr = f.spielnr;
        s.ko_spiel = f.ko;
        s.rect.l = f.links;
        EXPECT_EQ(s.is_gueltig(), f.gueltig) << f.feld << " " << f.spielnr << " " << f.ko << " " << f.links;
    }
}

TEST(Trefferzellen, NurAmBildschirmUndNachArtDerZelle)
{
    spielrect raster;
    raster.ind_feld = 1;
    raster.ind_spielnr = 2;
    raster.rect = {10, 10, 50, 50};
    spielrect ko;
    ko.ko_spiel = 5;
    ko.rect = {60, 10, 90, 50};

    for (bool papier : {false, true}) {
        ZellenRecorder zellen;
        Zeichnung z(papier);
        Zeichenkontext k(z.dc, z.fonts, z.turnier.get(), &zellen, z.meldungen);
        EXPECT_EQ(k.hat_trefferzellen(), !papier);
        k.trefferzelle_eintragen(raster);
        k.trefferzelle_eintragen(ko);
        EXPECT_EQ(zellen.raster.size(), papier ? 0u : 1u);
        EXPECT_EQ(zellen.ko.size(), papier ? 0u : 1u);
        if (!papier) {
            EXPECT_EQ(zellen.raster[0], raster);
            EXPECT_EQ(zellen.ko[0], ko);
        }
    }
}

// ---------------------------------------------------------------- off the sheet

// What lies wholly off the sheet is left out before it is measured; what
// touches the sheet, or comes within a pen's width or an arrow's head of
// it, is drawn as before, and a line left out still moves the pen.
TEST(AbseitsDesBlatts, NurWasDasBlattErreichenKann)
{
    Zeichnung z(true);
    z.fonts_anlegen();
    z.dc.blatt_setzen(Rect{0, 0, 1000, 1000});

    z.k.draw_text(1100, 0, 1400, 100, "rechts daneben", 1);
    z.k.draw_text(-500, -300, -40, -33, "links oben", 1);
    z.k.draw_text(700, 950, 1700, 1200, "ueber die Ecke", 1);
    z.k.draw_text(1020, 100, 1200, 200, "im Rand", 1);
    EXPECT_EQ(z.dc.texte(), (std::vector<std::string>{"ueber die Ecke", "im Rand"}));

    z.k.draw_linie(2000, 0, 2000, 1000);
    z.k.line_to(1000, 500);  // from where the left-out line ended
    z.k.draw_linie(0, -200, 1000, -200);
    z.k.draw_linie(-20, -20, -20, 2000);
    ASSERT_EQ(z.dc.linien().size(), 2u);
    EXPECT_EQ(z.dc.linien()[0], (Linie{{2000, 1000}, {1000, 500}}));
    EXPECT_EQ(z.dc.linien()[1], (Linie{{-20, -20}, {-20, 2000}}));

    z.dc.leeren();
    z.k.draw_pfeil(1200, 500, 1050, 500, 1.0);  // the head reaches to 1028
    z.k.draw_pfeil(1300, 500, 1200, 500, 1.0);
    z.k.draw_ellipse(1100, 1100, 1200, 1200);
    z.k.draw_ellipse(990, 990, 1200, 1200);
    EXPECT_EQ(z.dc.aufrufe(Art::Polygon).size(), 1u);
    EXPECT_EQ(z.dc.linien().size(), 1u);
    EXPECT_EQ(z.dc.aufrufe(Art::Ellipse).size(), 1u);

    // Without a sheet every call counts, as on screen.
    z.dc.blatt_setzen(std::nullopt);
    z.dc.leeren();
    z.k.draw_text(1100, 0, 1400, 100, "rechts daneben", 1);
    z.k.draw_linie(2000, 0, 2000, 1000);
    EXPECT_EQ(z.dc.texte().size(), 1u);
    EXPECT_EQ(z.dc.linien().size(), 1u);
}

// ---------------------------------------------------------------- whether a text fits its box

namespace {

// Every byte 10 units wide and the line 20 high; the glyphs' ink is the
// line less a margin on each side (negative: past it), and each outline
// measured is counted.
class Tintenflaeche final : public Surface {
public:
    Rect rand{1, 4, 1, 3};
    int tinten = 0;

    bool printing() const override { return true; }
    int logicalDpi() const override { return 600; }
    Rect area() const override { return {0, 0, 5000, 5000}; }
    std::optional<Font> createFont(const FontSpec& spec) override { return Font{spec, false}; }
    Font selectFont(const Font& font) override { return std::exchange(font_, font); }
    const Font& gewaehlt() const { return font_; }
    Pen selectPen(Pen pen) override { return pen; }
    Brush selectBrush(Brush brush) override { return brush; }
    Extent textExtent(std::string_view text) override { return {10 * static_cast<int>(text.size()), 20}; }
    void line(Point, Point) override {}
    void ellipse(const Rect&) override {}
    void polygon(const Point*, int) override {}
    void fillRect(const Rect&, Brush) override {}
    void invertRect(const Rect&) override {}
    void textInBox(const Rect&, std::string_view, Align) override {}
    std::optional<Rect> setClip(const std::optional<Rect>& box) override { return box; }
    Rect textInk(const Rect& box, std::string_view text, Align align) override
    {
        ++tinten;
        if (text.find_first_not_of(' ') == std::string_view::npos) return {};
        const Rect linie = Surface::textInk(box, text, align);
        return {linie.l + rand.l, linie.t + rand.t, linie.r - rand.r, linie.b - rand.b};
    }

private:
    Font font_ = geraetefont();
};

} // namespace

// The one test of whether a text fits: its ink inside the box's inner edge,
// the box less what its lines cover, by one unit at most; the ink measured
// only where the line's own rectangle does not settle it.
TEST(Passt, TinteInnerhalbDerInnenkanteMitEinerEinheit)
{
    struct Fall {
        const char* was;
        Rect box;
        const char* text;
        Align align;
        Linien linien;
        Rect rand;  // the ink's margin inside the line
        bool passt;
        bool gemessen;
    };
    const Fall faelle[] = {
        {"line inside", {0, 0, 100, 30}, "Abcde", Align::Left, {}, {1, 4, 1, 3}, true, false},
        {"line one unit too wide, ink inside", {0, 0, 49, 30}, "Abcde", Align::Left, {}, {1, 4, 1, 3}, true, true},
        {"ink one unit past", {0, 0, 49, 30}, "Abcde", Align::Left, {}, {1, 4, 0, 3}, true, true},
        {"ink two units past", {0, 0, 48, 30}, "Abcde", Align::Left, {}, {1, 4, 0, 3}, false, true},
        {"ink past the top", {0, 0, 100, 10}, "Abcde", Align::Left, {}, {1, 2, 1, 3}, false, true},
        {"a row lower than its line, ink inside", {0, 0, 100, 14}, "Abcde", Align::Left, {}, {1, 4, 1, 3}, true,
         true},
        // A frame 16 units wide at the box's left edge covers its first 8.
        {"under the frame", {0, 0, 100, 30}, "Abcde", Align::Left, {8, 0, 0, 0}, {5, 4, 1, 3}, false, true},
        {"a unit into the frame", {0, 0, 100, 30}, "Abcde", Align::Left, {8, 0, 0, 0}, {7, 4, 1, 3}, true, true},
        {"right-aligned against a thin line", {0, 0, 100, 30}, "Abcde", Align::Right, {0, 0, 1, 0}, {1, 4, -1, 3},
         false, true},
        {"centred, clear of both lines", {0, 0, 60, 30}, "Abcde", Align::Center, {5, 0, 5, 0}, {1, 4, 1, 3}, true,
         false},
        {"blanks have no ink", {0, 0, 10, 5}, "     ", Align::Left, {}, {0, 0, 0, 0}, true, true},
    };
    for (const Fall& f : faelle) {
        FontParameter fp;
        Fonttabelle fonts{fp};
        RueckfragenRecorder meldungen;
        Tintenflaeche dc;
        Zeichenkontext k{dc, fonts, nullptr, nullptr, meldungen};
        dc.rand = f.rand;
        EXPECT_EQ(k.passt(f.box, f.text, f.align, f.linien), f.passt) << f.was;
        EXPECT_EQ(dc.tinten > 0, f.gemessen) << f.was;
    }
}

// The text rule draws a text more than 5 units too wide shortened: that
// line is what must fit.
TEST(Passt, DieZeileDerTextregel)
{
    FontParameter fp;
    Fonttabelle fonts{fp};
    RueckfragenRecorder meldungen;
    Tintenflaeche dc;
    Zeichenkontext k{dc, fonts, nullptr, nullptr, meldungen};
    // 20 bytes, 200 units, in a box of 120: "Beach...Nord" and the like,
    // which fits; the same text as it stands would not.
    EXPECT_TRUE(k.passt({0, 0, 120, 30}, "Beachclub Nordstrand", Align::Left));
    // A text of 8 bytes stays as it is, however wide.
    EXPECT_FALSE(k.passt({0, 0, 60, 30}, "Sandfeld", Align::Left));
    // Up to 5 units too wide, a text stays whole where the box cuts none of
    // its ink, and is shortened where it would.
    const auto gezeichnet = [&](int breite, Align align) {
        bool wenige = false;
        return k.regel_text("Beachclub Nordstrand", breite, wenige, align);
    };
    dc.rand = {1, 4, 4, 3};
    EXPECT_EQ(gezeichnet(195, Align::Left), "Beachclub Nordstrand");
    EXPECT_EQ(gezeichnet(196, Align::Center), "Beachclub Nordstrand");
    dc.rand = {1, 4, 1, 3};
    EXPECT_EQ(gezeichnet(195, Align::Left), "Beachcl...dstrand");
    EXPECT_EQ(gezeichnet(199, Align::Left), "Beachclub Nordstrand");
    // The pens' reach: half the width, rounded up.
    EXPECT_EQ(k.linienrand(Pen::PrintFrame), 8);
    EXPECT_EQ(k.linienrand(Pen::Thin), 1);
    EXPECT_EQ(k.linienrand(Pen::Frame), 2);
}

// A step down takes the largest size that fits: between two sizes of the
// table, each whole point of the larger one's face.
TEST(Passt, StufenUndDieGroessteDiePasst)
{
    FontParameter fp;
    Fonttabelle fonts{fp};
    RueckfragenRecorder meldungen;
    Tintenflaeche dc;
    Zeichenkontext k{dc, fonts, nullptr, nullptr, meldungen};
    const auto font = [](int tenths, int weight) {
        FontSpec s;
        s.set_face("Courier");
        s.tenths = tenths;
        s.weight = weight;
        return Font{s, false};
    };
    const Font gross = font(120, 700);
    const Font mittel = font(95, 0);
    const Font klein = font(60, 0);
    std::vector<int> groessen;
    std::vector<int> gewichte;
    for (const Font* f : k.stufen({&gross, nullptr, &mittel, &klein, &klein})) {
        groessen.push_back(f->spec.tenths);
        gewichte.push_back(f->spec.weight);
    }
    EXPECT_EQ(groessen, (std::vector<int>{120, 110, 100, 95, 90, 80, 70, 60}));
    EXPECT_EQ(gewichte, (std::vector<int>{700, 700, 700, 0, 0, 0, 0, 0}));
    // The same size asked for again is the same font.
    EXPECT_EQ(k.stufen({&gross, &mittel})[1], k.stufen({&gross, &klein})[1]);
    // The first that fits; the last where none does.
    std::vector<int> gefragt;
    const Font* gewaehlt = k.erste_passende({&gross, &klein}, [&] {
        gefragt.push_back(dc.gewaehlt().spec.tenths);
        return dc.gewaehlt().spec.tenths <= 90;
    });
    EXPECT_EQ(gewaehlt->spec.tenths, 90);
    EXPECT_EQ(gefragt, (std::vector<int>{120, 110, 100, 90}));
    EXPECT_EQ(k.erste_passende({&gross, &klein}, [] { return false; }), &klein);
}

// A text that would run under a line: a name is shortened until it keeps
// clear, a number moved just clear of it; what fits stays as it is.
TEST(Passt, EingepasstUndAbgerueckt)
{
    FontParameter fp;
    Fonttabelle fonts{fp};
    RueckfragenRecorder meldungen;
    Tintenflaeche dc;
    Zeichenkontext k{dc, fonts, nullptr, nullptr, meldungen};
    // 20 bytes, 200 units; a frame covering 8 units on either side.
    const Rect box{0, 0, 200, 30};
    const Linien rahmen{8, 0, 8, 0};
    EXPECT_EQ(k.eingepasst({0, 0, 230, 30}, "Beachclub Nordstrand", Align::Center, rahmen), "Beachclub Nordstrand");
    const std::string kurz = k.eingepasst(box, "Beachclub Nordstrand", Align::Center, rahmen);
    EXPECT_NE(kurz.find("..."), std::string::npos);
    EXPECT_TRUE(k.passt(box, kurz, Align::Center, rahmen));
    // Of a text the rule leaves as it is, its ends and a whole number.
    EXPECT_EQ(k.eingepasst({0, 0, 70, 30}, "Feld 123", Align::Center, {8, 0, 8, 0}), "F...123");
    // A right-aligned number whose last digit the line covers moves left by
    // as much, to the line's edge; one that fits stays.
    const Rect spalte{0, 0, 100, 30};
    EXPECT_EQ(k.abgerueckt(spalte, "+ 10", Align::Right, {0, 0, 4, 0}), (Rect{-3, 0, 97, 30}));
    EXPECT_EQ(k.abgerueckt(spalte, "+ 10", Align::Right, {0, 0, 2, 0}), spalte);
}
