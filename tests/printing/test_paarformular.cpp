// The score sheet of a pair-tournament game.
#include "formular_test_hilfen.h"
#include "printing/spielformular.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The slot (100, 200)-(4100, 2700): after the margin of 17 the sheet is
// (117, 217)-(4083, 2683), 3966 by 2466.
constexpr Rect SLOT{100, 200, 4100, 2700};

// Round 0's game at slot 0, court 0 drawn as its sheet.
void paarbogen(Formularzeichnung& z, const Turnier& t, const Rect& slot = SLOT)
{
    const RuEint& zelle = t.runden[0].Spiele[0][0];
    draw_spielformular(z.k, t, 0, 0, 0, -1, 0, zelle, t.druckparameter, slot);
}

std::vector<int> punktierte_zeilen(const RecordingSurface& dc)
{
    std::vector<int> y;
    for (const auto& l : dc.linien(Pen::Dotted))
        if (l.a.y == l.b.y) y.push_back(l.a.y);
    return y;
}

} // namespace

TEST(Paarformular, AnteileNachPersonenUndOptionen)
{
    struct Fall {
        int personen;
        int unterschriften, streichpunkte;
        int y1;  // header bottom: 100 of the shares
        int ys;  // top of the signatures; the bottom without them
    };
    const Fall faelle[] = {
        {6, 1, 0, 410, 1861},  // 100 + 425 + 3 x 250
        {4, 1, 0, 473, 1852},  // 100 + 325 + 3 x 180
        {4, 1, 1, 383, 2142},  // 100 + 325 + 3 x (180 + 172.5)
        {6, 0, 0, 507, 2683},  // 100 + 3 x 250
    };
    for (const Fall& f : faelle) {
        auto t = formular_paar(13, f.personen / 2, 3);
        t->druckparameter.DP_FoUnt = f.unterschriften;
        t->druckparameter.DP_FoKlPu = f.streichpunkte;
        const std::initializer_list<int> sechs{0, 1, 2, 3, 4, 5};
        const std::initializer_list<int> vier{0, 1, 2, 3};
        formular_spiel(*t, 0, 0, f.personen == 6 ? sechs : vier, 12);
        Formularzeichnung z(*t);
        paarbogen(z, *t);
        EXPECT_TRUE(hat_linie(z.dc, Pen::Thin, {117, f.y1}, {4083, f.y1})) << f.personen << f.unterschriften;
        EXPECT_EQ(hat_linie(z.dc, Pen::Dotted, {117, f.ys}, {4083, f.ys}), f.unterschriften != 0)
            << f.personen << f.unterschriften;
        EXPECT_EQ(rahmen(z.dc, Pen::PrintFrame), (std::vector<Rect>{{117, 217, 4083, 2683}}));
    }
}

TEST(Paarformular, SatzzeilenGrenzen)
{
    // Header 100 of 640 or 1000, the title band 1.2 heights of "1234" (138).
    struct Fall {
        int saetze;
        std::vector<int> grenzen;
    };
    const Fall faelle[] = {
        {3, {1387, 2035}},              // 740 + 0.3333 and 0.6666667 of 1943
        {5, {1018, 1434, 1851, 2267}},  // 602 + fifths of 2081
    };
    for (const Fall& f : faelle) {
        auto t = formular_paar(5, 2, f.saetze);
        formular_spiel(*t, 0, 0, {0, 1, 2, 3}, 4);
        Formularzeichnung z(*t);
        paarbogen(z, *t);
        EXPECT_EQ(punktierte_zeilen(z.dc), f.grenzen) << f.saetze;
        EXPECT_EQ(anzahl_texte(z.dc, ":"), f.saetze);
    }
}

TEST(Paarformular, PersonenNebenDenKaesten)
{
    // Three sets: row 0 from 740 to 1387, centre 1063; boxes of 469 at 300
    // either side of the centre 2100; the sides end 10 before and begin 10
    // after 544.5 from the centre.
    struct Fall {
        std::initializer_list<int> personen;
        std::vector<std::pair<std::string, Rect>> namen;
    };
    const Fall faelle[] = {
        // A side of one person fills the box height.
        {{0, 1}, {{"P1", {127, 828, 1545, 1297}}, {"P2", {2654, 828, 4073, 1297}}}},
        {{0, 1, 2, 3},
         {{"P1", {127, 828, 1545, 1063}}, {"P2", {127, 1063, 1545, 1297}}, {"P3", {2654, 828, 4073, 1063}}}},
    };
    for (const Fall& f : faelle) {
        auto t = formular_paar(5, static_cast<int>(f.personen.size()) / 2, 3);
        formular_spiel(*t, 0, 0, f.personen, 4);
        Formularzeichnung z(*t);
        paarbogen(z, *t);
        for (const auto& [name, box] : f.namen) EXPECT_EQ(z.dc.text_box(name), box) << name;
        const std::vector<Rect> boxen = rahmen(z.dc, Pen::Thin);
        ASSERT_GE(boxen.size(), 2u);
        EXPECT_EQ(boxen[0], (Rect{2166, 829, 2635, 1298}));
        EXPECT_EQ(boxen[1], (Rect{1566, 829, 2035, 1298}));
    }

    // Sets after the third of a game of four have no sides.
    auto t = formular_paar(5, 2, 5);
    formular_spiel(*t, 0, 0, {0, 1, 2, 3}, 4);
    Formularzeichnung z(*t);
    paarbogen(z, *t);
    EXPECT_EQ(anzahl_texte(z.dc, "P1"), 3);
}

TEST(Paarformular, Schiedsgericht)
{
    for (int sr : {4, -1}) {
        auto t = formular_paar(5, 2, 3);
        t->druckparameter.DP_FoUnt = 1;
        formular_spiel(*t, 0, 0, {0, 1, 2, 3}, sr);
        Formularzeichnung z(*t);
        paarbogen(z, *t);
        // Without a referee: no whistle, no name and no referee's line.
        const bool mit = sr >= 0;
        EXPECT_EQ(z.dc.aufrufe(RecordingSurface::Art::Ellipse).size(), mit ? 1u : 0u) << sr;
        EXPECT_EQ(hat_text(z.dc, "P5"), mit) << sr;
        EXPECT_EQ(hat_text(z.dc, "(Schiedsgericht)"), mit) << sr;
        EXPECT_TRUE(hat_text(z.dc, "Feld 1 / Runde 1 / ?")) << sr;
        EXPECT_EQ(z.dc.pen(), Pen::Thin);
        EXPECT_TRUE(z.dc.font().deviceDefault);
    }
}

TEST(Paarformular, KompaktInDerSpalteEinerQuerseite)
{
    auto t = formular_paar(5, 2, 3);
    formular_spiel(*t, 0, 0, {0, 1, 2, 3}, 4);
    struct Fall {
        Rect slot;
        const char* kopf;
        bool namen_fest;
    };
    // The sheet is compact when it is narrower than two thirds of the page
    // after its margin: 4366 of 6600 is, 4434 is not.
    const Fall faelle[] = {
        {{0, 0, 4400, 2400}, "Feld 1/Rd 1/?", true},
        {{0, 0, 4468, 2400}, "Feld 1 / Runde 1 / ?", false},
    };
    for (const Fall& f : faelle) {
        Formularzeichnung z(*t, true);
        paarbogen(z, *t, f.slot);
        EXPECT_TRUE(hat_text(z.dc, f.kopf)) << f.kopf;
        for (const auto& a : z.dc.aufrufe(RecordingSurface::Art::Text))
            if (a.text == "P1") {
                EXPECT_EQ(a.font.fixedPitch, f.namen_fest) << f.kopf;
            }
    }
}

TEST(Paarformular, UnterschriftszeilenNachPersonen)
{
    struct Fall {
        std::initializer_list<int> personen;
        std::vector<std::string> unterschriften;
        int zeilen;
    };
    const Fall faelle[] = {
        // Both persons of a game of two share a row, like the pairs of a game of four.
        {{0, 1}, {"(P1)", "(P2)", "(Schiedsgericht)"}, 2},
        {{0, 1, 2, 3}, {"(P1)", "(P2)", "(P3)", "(P4)", "(Schiedsgericht)"}, 3},
        {{0, 1, 2, 3, 4, 5}, {"(P1)", "(P2)", "(P3)", "(P4)", "(P5)", "(P6)", "(Schiedsgericht)"}, 3},
        {{0, 1, 2}, {}, 0},
    };
    for (const Fall& f : faelle) {
        auto t = formular_paar(13, 1, 3);
        t->druckparameter.DP_FoUnt = 1;
        formular_spiel(*t, 0, 0, f.personen, 12);
        Formularzeichnung z(*t);
        paarbogen(z, *t);
        std::vector<std::string> texte;
        std::set<int> zeilen;
        for (const auto& a : z.dc.aufrufe(RecordingSurface::Art::Text))
            if (!a.text.empty() && a.text[0] == '(') {
                texte.push_back(a.text);
                zeilen.insert(a.box.b);
            }
        EXPECT_EQ(texte, f.unterschriften) << f.personen.size();
        EXPECT_EQ(static_cast<int>(zeilen.size()), f.zeilen) << f.personen.size();
    }
}

// Five sets of three a side, two sheets on a portrait page: a name line is
// a third of a box, lower than the name font. Each name takes the largest
// font that fits its line, so no two names run into each other. With the
// tick grids the lines are lower than every font: the names take the
// smallest, whose line height is mostly leading.
TEST(Paarformular, NamenPassenInIhreZeilen)
{
    for (int klpu : {0, 1}) {
        SCOPED_TRACE(klpu);
        auto t = formular_paar(7, 3, 5);
        t->druckparameter.DP_FoUnt = 1;
        t->druckparameter.DP_FoKlPu = klpu;
        formular_spiel(*t, 0, 0, {0, 1, 2, 3, 4, 5}, 6);
        Formularzeichnung z(*t);
        // One game, on the upper of the page's two slots.
        auto item = formular_item(0, 0, 0, 2);
        static const printinfo_liste liste{};
        druck_spielformulare(z.k, *t, item, liste, t->druckparameter, {0, 0, 4800, 6600});
        int namen = 0;
        for (const auto& a : z.dc.aufrufe(RecordingSurface::Art::Text)) {
            if (a.text.size() != 2 || a.text[0] != 'P' || a.text[1] > '6') continue;  // P7 referees
            ++namen;
            const Extent m = text_mass(z.dc, a);
            if (klpu == 0) {
                EXPECT_LE(m.cy, a.box.hoehe()) << a.text << " " << a.box.t;
            } else {
                EXPECT_EQ(a.font, z.k.get_font(0, 1, 0)->spec) << a.text;
            }
            EXPECT_LE(m.cx, a.box.breite()) << a.text;
        }
        EXPECT_EQ(namen, 18);  // the sets after the third have no sides
    }
}
