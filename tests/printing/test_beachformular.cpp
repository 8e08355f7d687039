// The beach-volleyball score sheet.
#include "formular_test_hilfen.h"
#include "model/texte.h"
#include "printing/beachformular.h"
#include "printing/druckseite.h"
#include "printing/spielformular.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A landscape page (0, 0)-(6600, 4800): the form from x0 = 12 to x1 = 6588,
// the label column 1897 wide. The game header runs from 585 to 1086, its
// rows are 585..693, 776..885 and 969..1078; xa = 644, xb = 1276, R0 = 1909.
constexpr Rect SEITE{0, 0, 6600, 4800};
constexpr Rect SPIELNUMMER{328, 585, 644, 693};
constexpr Rect FELDNUMMER{1592, 969, 1909, 1078};

std::optional<std::string> text_in(const RecordingSurface& dc, const Rect& box)
{
    for (const auto& a : dc.aufrufe(RecordingSurface::Art::Text))
        if (a.box == box) return a.text;
    return std::nullopt;
}

void beachseite(Formularzeichnung& z, const Turnier& t, const Formularspiel& s, int seite, int feld)
{
    draw_beachformular(z.k, t, 0, s.termin, feld, s.ko, seite, s.zelle, t.druckparameter, SEITE);
}

// The game of the double-out with that kind; -1 when there is none.
int spiel_mit_code(const Turnier& t, int code)
{
    for (int i = 0; i < t.AnzSpielInfos; ++i)
        if (t.spielinfos[static_cast<std::size_t>(i)].Spielcode == code) return i;
    return -1;
}

} // namespace

TEST(Beachformular, KopfEinesStandardspiels)
{
    // Nothing crossed, no game number; the court when it is known.
    auto t = formular_standard();
    ASSERT_TRUE(t);
    const Formularspiel s = formularspiel(*t, 0, 0);
    for (int feld : {0, -1}) {
        Formularzeichnung z(*t, true);
        beachseite(z, *t, s, 0, feld);
        EXPECT_EQ(anzahl_schraege(z.dc), 0);
        EXPECT_FALSE(text_in(z.dc, SPIELNUMMER));
        EXPECT_EQ(text_in(z.dc, FELDNUMMER), feld >= 0 ? std::optional<std::string>("1") : std::nullopt);
        EXPECT_TRUE(hat_text(z.dc, "Team 1"));
        EXPECT_TRUE(hat_text(z.dc, "Team 4"));
    }
}

TEST(Beachformular, KreuzNachArtDesKoSpiels)
{
    auto t = formular_double_out();
    ASSERT_TRUE(t);
    t->Feldoffset = 2;
    struct Fall {
        int code;
        const char* feld;  // the label of the crossed box; none for a first-round game
    };
    const Fall faelle[] = {{1, nullptr}, {2, "Winner B."}, {3, "Looser B."}, {4, "Halbfinale"}, {5, "Finale"}};
    for (const Fall& f : faelle) {
        const int ko = spiel_mit_code(*t, f.code);
        ASSERT_GE(ko, 0) << f.code;
        Formularspiel s;
        s.ko = ko;
        Formularzeichnung z(*t, true);
        beachseite(z, *t, s, 0, 1);
        EXPECT_EQ(text_in(z.dc, SPIELNUMMER), std::to_string(ko + 1)) << f.code;
        EXPECT_EQ(text_in(z.dc, FELDNUMMER), "4") << f.code;
        if (!f.feld) {
            EXPECT_EQ(anzahl_schraege(z.dc), 0);
            continue;
        }
        // One cross, inside the cell of its label.
        const std::optional<Rect> zelle = z.dc.text_box(f.feld);
        ASSERT_TRUE(zelle) << f.feld;
        int schraege = 0;
        for (const auto& l : z.dc.linien())
            if (l.a.x != l.b.x && l.a.y != l.b.y) {
                ++schraege;
                for (const Point& p : {l.a, l.b}) {
                    EXPECT_GT(p.x, zelle->l) << f.feld;
                    EXPECT_LT(p.x, zelle->r) << f.feld;
                    EXPECT_GT(p.y, zelle->t) << f.feld;
                    EXPECT_LT(p.y, zelle->b) << f.feld;
                }
            }
        EXPECT_EQ(schraege, 2) << f.feld;
    }
}

TEST(Beachformular, SeitenUeberDieSeitenschleife)
{
    auto t = formular_standard();
    ASSERT_TRUE(t);
    t->druckparameter.DP_FormTyp = 1;
    struct Fall {
        int bogenseite;
        std::vector<std::string> saetze;
        int punktierte;
    };
    // The first page holds sets 1 and 2 with the dotted line between, the
    // second set 3; every set block has two rows of points up to 35.
    const Fall faelle[] = {{0, {"Satz 1", "Satz 2"}, 1}, {1, {"Satz 3"}, 0}};
    for (const Fall& f : faelle) {
        Formularzeichnung z(*t, true);
        auto liste = std::make_unique<printinfo_liste>();
        liste->init();
        liste->items[0] = formular_item(0, 0, 0, 1, f.bogenseite);
        liste->anz = 1;
        druck_seite(z.k, *liste, SEITE, 0);
        std::vector<std::string> saetze;
        for (const std::string& text : z.dc.texte())
            if (text.rfind("Satz ", 0) == 0) saetze.push_back(text);
        EXPECT_EQ(saetze, f.saetze);
        EXPECT_EQ(anzahl_texte(z.dc, "35"), 2 * static_cast<int>(f.saetze.size()));
        EXPECT_EQ(static_cast<int>(z.dc.linien(Pen::Dotted).size()), f.punktierte);
        EXPECT_TRUE(hat_text(z.dc, lade_text(txt::BB_TITEL)));
        EXPECT_EQ(z.dc.pen(), Pen::Thin);
        EXPECT_TRUE(z.dc.font().deviceDefault);
    }
}

TEST(Beachformular, ZweiteSeite)
{
    auto t = formular_standard();
    ASSERT_TRUE(t);
    const Formularspiel s = formularspiel(*t, 0, 0);
    {
        Formularzeichnung z(*t, true);
        beachseite(z, *t, s, 1, 0);
        // The footer: the tournament title in the left half.
        EXPECT_EQ(z.dc.text_box("Sommerturnier"), (Rect{12, 4575, 3295, 4797}));
        // Named teams head their halves of the result block; "Team" stands
        // only in the set block's two grids.
        EXPECT_TRUE(hat_text(z.dc, "Team 1"));
        EXPECT_EQ(anzahl_texte(z.dc, "Team"), 2);
        EXPECT_TRUE(hat_text(z.dc, "Bemerkungen:"));
        EXPECT_EQ(anzahl_texte(z.dc, "Name des Spielers"), 2);
    }
    // A team without a name leaves the caption "Team" in the result block.
    for (Team& team : t->teams) team.set_name("");
    Formularzeichnung z(*t, true);
    beachseite(z, *t, s, 1, 0);
    EXPECT_EQ(anzahl_texte(z.dc, "Team"), 4);
}

TEST(Beachformular, Satzblock)
{
    auto t = formular_standard();
    ASSERT_TRUE(t);
    Formularzeichnung z(*t, true);
    // Score part (0, 0)-(1850, 1000): the grids end at 1500, the
    // change-of-ends column is centred at 1675; the point rows run from 400
    // to 500 and from 500 to 600.
    draw_bb_satzkopf(z.k, 0, 0, 1850, 1000, 100, 150, 3);
    EXPECT_TRUE(hat_text(z.dc, "Satz 3"));
    int teiler = 0;
    for (const auto& l : z.dc.linien(Pen::Thin))
        if (l.a.x == 1675 && l.b.x == 1675) ++teiler;
    EXPECT_EQ(teiler, 9);
    for (int oben : {400, 500}) {
        std::vector<std::string> punkte;
        for (const auto& a : z.dc.aufrufe(RecordingSurface::Art::Text))
            if (a.box.t == oben && a.box.b == oben + 100) punkte.push_back(a.text);
        ASSERT_EQ(punkte.size(), 35u) << oben;
        EXPECT_EQ(punkte.front(), "1");
        EXPECT_EQ(punkte.back(), "35");
    }

    // Left part: team 1 above the middle, team 2 below.
    z.dc.leeren();
    draw_bb_punkte(z.k, 0, 0, 1600, 1000, 150);
    std::vector<std::string> ziffern;
    std::vector<Rect> teamfarbe;
    for (const auto& a : z.dc.aufrufe(RecordingSurface::Art::Text)) {
        if (a.text == "I" || a.text == "II" || a.text == "III" || a.text == "IV") ziffern.push_back(a.text);
        // Narrower than the caption in the recording's wide characters.
        if (a.text == "Teamfarbe" || a.text == "T...e") teamfarbe.push_back(a.box);
    }
    EXPECT_EQ(ziffern, (std::vector<std::string>{"I", "III", "II", "IV"}));
    ASSERT_EQ(teamfarbe.size(), 2u);
    // Beside the first team's bottom rows and the second team's top row,
    // both next to the caption between them.
    EXPECT_GT(teamfarbe[0].t, 455 / 2);
    EXPECT_LT(teamfarbe[1].b, (545 + 1000) / 2);
    const std::optional<Rect> punkte = z.dc.text_box("PUNKTE");
    ASSERT_TRUE(punkte);
    EXPECT_EQ(*punkte, (Rect{1347, 455, 1600, 545}));
}

TEST(Beachformular, TexteZeichenFuerZeichen)
{
    struct Fall {
        int id;
        const char* text;  // Windows-1252
    };
    const Fall faelle[] = {
        {41689, "Spielberichtsbogen Beachvolleyball   Rally Point System"},
        {41700, "Looser B."},
        {41735, "ERGEBNIS:   2 : ____  (   :   )   (   :   )   (   :   )"},
        {41840, "Rd"},
        {41710, "gegen"},
        {41705, "M\xE4nner"},
        {41694, "Unterschrift Kapit\xE4n"},
        {41725, "Verz\xF6gerungsstrafen"},
        {41834, "Schiedsgericht"},
        {41841, "Satz"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(lade_text(f.id), f.text) << f.id;
    EXPECT_STREQ(BB_A_B, "A/B");
}
