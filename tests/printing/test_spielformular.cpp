// The page of score sheets and the standard sheet.
#include "formular_test_hilfen.h"
#include "model/texte.h"
#include "printing/druckseite.h"
#include "printing/spielformular.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The page of one item through the page loop.
void seite_drucken(Formularzeichnung& z, const printinfo& item)
{
    auto liste = std::make_unique<printinfo_liste>();
    liste->init();
    liste->items[0] = item;
    liste->anz = 1;
    druck_seite(z.k, *liste, z.k.get_druck_rect(), 0);
}

// The round's game n as a standard sheet in the rectangle.
void bogen(Formularzeichnung& z, const Turnier& t, int runde, int n, const Rect& r)
{
    const Formularspiel s = formularspiel(t, runde, n);
    draw_standardformular(z.k, t, runde, s.termin, s.feld, s.ko, s.zelle, t.druckparameter, r);
}

} // namespace

// ---------------------------------------------------------------- page

TEST(Spielformulare, SeitenmalerDerBoegen)
{
    EXPECT_EQ(seitenmaler().get(PI_SPIELBERICHTSBOEGEN), &druck_spielformulare);
}

TEST(Spielformulare, PlaetzeDerBoegenAufDerSeite)
{
    auto t = formular_standard();
    ASSERT_TRUE(t);
    // Slots less a gap of 0.3 font heights (23) at top and bottom, then the
    // sheet's own margin of 18.
    struct Fall {
        bool quer;
        int esp, lsp, pro_seite;
        std::vector<Rect> boegen;
    };
    const Fall faelle[] = {
        // Three on a landscape page: left and right in the first row, left in the second.
        {true, 0, 2, 3, {{18, 41, 3282, 2359}, {3318, 41, 6582, 2359}, {18, 2441, 3282, 4759}}},
        // Two are stacked on landscape as on portrait.
        {true, 0, 1, 2, {{18, 41, 6582, 2359}, {18, 2441, 6582, 4759}}},
        {false, 4, 6, 3, {{18, 41, 4782, 2159}, {18, 2241, 4782, 4359}, {18, 4441, 4782, 6559}}},
        // One game in the first of four slots.
        {false, 0, 0, 4, {{18, 41, 4782, 1609}}},
        // Beyond the round's games the slots stay empty.
        {false, 11, 13, 3, {{18, 41, 4782, 2159}}},
    };
    for (const Fall& f : faelle) {
        Formularzeichnung z(*t, f.quer);
        seite_drucken(z, formular_item(0, f.esp, f.lsp, f.pro_seite));
        EXPECT_EQ(rahmen(z.dc, Pen::PrintFrame), f.boegen) << f.quer << " " << f.esp << ".." << f.lsp;
    }
}

TEST(Spielformulare, FreilosLaesstSeinenPlatzLeer)
{
    // 12 teams: the bracket holds byes. A one-game item counts them, so a
    // bye's number draws nothing and the next game keeps its own slot.
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_DOUBLE_OUT;
    t->AnzTeams = 12;
    t->AnzFelder = 2;
    for (int i = 0; i < 12; ++i) t->teams[static_cast<std::size_t>(i)].set_name("T" + std::to_string(i + 1));
    ASSERT_EQ(t->ko_turnier_vorbereiten(), KEIN_FEHLER);
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    int bye = -1;
    for (int i = 0; i + 1 < t->AnzSpielInfos && bye < 0; ++i) {
        const auto& si = t->spielinfos;
        if (si[static_cast<std::size_t>(i)].is_freispiel() && !si[static_cast<std::size_t>(i + 1)].is_freispiel())
            bye = i;
    }
    ASSERT_GE(bye, 0);

    Formularzeichnung z(*t);
    printinfo item = formular_item(0, bye, bye + 1, 2);
    item.einzelspiel = 1;
    seite_drucken(z, item);
    EXPECT_EQ(rahmen(z.dc, Pen::PrintFrame), (std::vector<Rect>{{18, 3341, 4782, 6559}}));
    EXPECT_TRUE(hat_text(z.dc, "Spiel " + std::to_string(bye + 2)));

    // Without the request the byes are not counted: number 0 is the first real game.
    Formularzeichnung y(*t);
    seite_drucken(y, formular_item(0, 0, 0, 1));
    int erstes = 0;
    while (t->spielinfos[static_cast<std::size_t>(erstes)].is_freispiel()) ++erstes;
    EXPECT_TRUE(hat_text(y.dc, "Spiel " + std::to_string(erstes + 1)));
}

TEST(Spielformulare, HoechstensNeunundachtzigBoegen)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = 20;
    t->AnzFelder = 3;
    t->turniersystem.set_formal("[(20)]");
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    // Whatever the item says, a page has at most 89 sheets.
    Formularzeichnung z(*t, true);
    seite_drucken(z, formular_item(0, 0, 189, 500));
    EXPECT_EQ(rahmen(z.dc, Pen::PrintFrame).size(), 89u);
}

// ---------------------------------------------------------------- header texts

TEST(Spielformulare, Kopftexte)
{
    auto t = formular_standard();
    ASSERT_TRUE(t);
    const std::string zeit = t->get_termin_text(0, 0);
    ASSERT_EQ(zeit, "10:00");
    struct Fall {
        int runde, feld;
        bool mit_zeit, kompakt;
        const char* text;
    };
    const Fall faelle[] = {
        {0, 1, true, false, "Feld 2 / Runde 1 / 10:00"},
        {0, 1, false, false, "Feld 2 / Runde 1"},
        {0, 1, true, true, "Feld 2/Rd 1/10:00"},
        {0, 1, false, true, "Feld 2/Rd 1"},
        {1, 0, false, false, "Feld 1 / Runde 2"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(formular_kopftext(*t, f.runde, 0, f.feld, f.mit_zeit, f.kompakt), f.text) << f.text;
    t->Feldoffset = 4;
    EXPECT_EQ(formular_kopftext(*t, 0, 0, 0, false, false), "Feld 5 / Runde 1");

    auto ko = formular_double_out();
    ASSERT_TRUE(ko);
    Spielinfo& si = ko->spielinfos[0];
    struct KoFall {
        int feld;
        bool termin, mit_zeit;
        const char* text;
    };
    const KoFall ko_faelle[] = {
        {0, false, true, "Feld 1"},   {0, true, true, "Feld 1 / 14:05"}, {0, true, false, "Feld 1"},
        {-1, true, true, "14:05"},    {-1, false, true, ""},
    };
    for (const KoFall& f : ko_faelle) {
        si.Termin = f.termin ? 1 : 0;
        si.Stunde = 14;
        si.Minute = 5;
        EXPECT_EQ(formular_ko_kopftext(*ko, f.feld, 0, f.mit_zeit), f.text) << f.text;
    }
}

// ---------------------------------------------------------------- standard sheet

TEST(Standardformular, AufteilungDesBogens)
{
    auto t = formular_standard();
    ASSERT_TRUE(t);
    Formularzeichnung z(*t);
    bogen(z, *t, 0, 0, {100, 200, 4100, 2236});

    // Margin 18: the sheet (118, 218)-(4082, 2218), 3964 by 2000. Header
    // 87/655 of the height, title band 1.725 title heights, team row 1.8
    // heights of "Laberg".
    EXPECT_EQ(rahmen(z.dc, Pen::PrintFrame), (std::vector<Rect>{{118, 218, 4082, 2218}}));
    EXPECT_TRUE(hat_linie(z.dc, Pen::Thin, {118, 484}, {4082, 484}));
    EXPECT_EQ(z.dc.text_box("Sommerturnier"), (Rect{118, 491, 4082, 609}));
    EXPECT_TRUE(hat_linie(z.dc, Pen::Thin, {118, 616}, {4082, 616}));
    EXPECT_EQ(z.dc.text_box("Team 1"), (Rect{118, 616, 2100, 823}));
    EXPECT_EQ(z.dc.text_box("Team 4"), (Rect{2100, 616, 4082, 823}));
    EXPECT_EQ(z.dc.text_box("-"), (Rect{2000, 616, 2200, 823}));
    // Referee column at 38/80 of the width, its line 8 to the left, the
    // whistle 65/900 wide.
    EXPECT_TRUE(hat_linie(z.dc, Pen::Thin, {1993, 218}, {1993, 484}));
    EXPECT_EQ(z.dc.text_box("Team 2"), (Rect{2287, 218, 4082, 484}));
    // Three rows of boxes 389 square from the bottom up, 138 either side of the centre.
    const std::vector<Rect> boxen{{1573, 1773, 1962, 2162}, {2238, 1773, 2627, 2162}, {1573, 1327, 1962, 1716},
                                  {2238, 1327, 2627, 1716}, {1573, 881, 1962, 1270},  {2238, 881, 2627, 1270}};
    EXPECT_EQ(rahmen(z.dc, Pen::Thin), boxen);
    EXPECT_EQ(anzahl_texte(z.dc, ":"), 3);
    // Everything the sheet selected is given back.
    EXPECT_EQ(z.dc.pen(), Pen::Thin);
    EXPECT_TRUE(z.dc.font().deviceDefault);
}

TEST(Standardformular, SatzzeilenNachSatzmodus)
{
    auto t = formular_standard();
    ASSERT_TRUE(t);
    const int zeilen[6] = {0, 1, 2, 2, 3, 5};
    for (int modus = 1; modus <= 5; ++modus) {
        t->spielparameter[0].SPP_PARAM = modus;
        Formularzeichnung z(*t);
        bogen(z, *t, 0, 0, {0, 0, 4000, 3000});
        EXPECT_EQ(anzahl_texte(z.dc, ":"), zeilen[modus]) << modus;
        EXPECT_EQ(rahmen(z.dc, Pen::Thin).size(), 2u * zeilen[modus]) << modus;
    }

    // One set on a sheet too low for its team row: the row takes 22/50 of
    // the space below the title band.
    t->spielparameter[0].SPP_PARAM = 1;
    Formularzeichnung z(*t);
    bogen(z, *t, 0, 0, {0, 0, 4000, 400});
    EXPECT_EQ(z.dc.text_box("Team 1"), (Rect{18, 242, 2000, 304}));
}

TEST(Standardformular, NamenUndUnterschriften)
{
    auto t = formular_standard();
    ASSERT_TRUE(t);
    struct Fall {
        int runde;
        int unterschriften;
        std::vector<std::string> texte;
    };
    const Fall faelle[] = {
        // Places not yet known show their origin, the referee's too.
        {1, 0, {"Dritter 1.2", "Vierter 1.1", "Erster 1.1"}},
        {0, 1, {"Team 1", "Team 4", "(Team 1)", "(Schiedsgericht)", "(Team 4)"}},
    };
    for (const Fall& f : faelle) {
        t->druckparameter.DP_FoUnt = f.unterschriften;
        Formularzeichnung z(*t);
        bogen(z, *t, f.runde, 0, {0, 0, 4000, 3000});
        for (const std::string& text : f.texte) EXPECT_TRUE(hat_text(z.dc, text)) << text;
    }
}

TEST(Standardformular, SchweizerSystemNenntDieTeamsDerZelle)
{
    // Cells of the Swiss system hold team indexes, not running positions.
    auto t = formular_standard();
    ASSERT_TRUE(t);
    t->turniersystem.Modus = MODUS_SCHWEIZER_SYSTEM;
    RuEint& zelle = t->runden[0].Spiele[0][0];
    zelle.RTI[0] = 5;
    zelle.RTI[1] = 2;
    zelle.R_I_SR = 7;
    Formularzeichnung z(*t);
    bogen(z, *t, 0, 0, {0, 0, 4000, 3000});
    EXPECT_TRUE(hat_text(z.dc, "Team 6"));
    EXPECT_TRUE(hat_text(z.dc, "Team 3"));
    EXPECT_TRUE(hat_text(z.dc, "Team 8"));
}

TEST(Standardformular, SchiedsgerichtUndPfeife)
{
    auto t = formular_standard();
    ASSERT_TRUE(t);
    Formularspiel s = formularspiel(*t, 0, 0);
    struct Fall {
        int sr;
        int anzeigen;
        bool pfeife;
        bool name;
    };
    // Without a referee team the whistle stays, with the organiser's name,
    // which the record does not hold.
    const Fall faelle[] = {{s.zelle.R_I_SR, 1, true, true}, {-1, 1, true, false}, {s.zelle.R_I_SR, 0, false, false}};
    for (const Fall& f : faelle) {
        t->druckparameter.DP_SR_anzeigen = f.anzeigen;
        s.zelle.R_I_SR = f.sr;
        Formularzeichnung z(*t);
        draw_standardformular(z.k, *t, 0, s.termin, s.feld, s.ko, s.zelle, t->druckparameter, {0, 0, 4000, 3000});
        EXPECT_EQ(z.dc.aufrufe(RecordingSurface::Art::Ellipse).size(), f.pfeife ? 1u : 0u) << f.sr << f.anzeigen;
        EXPECT_EQ(hat_text(z.dc, "Team 2"), f.name) << f.sr << f.anzeigen;
    }
}

TEST(Standardformular, KompaktInDerSpalteEinerQuerseite)
{
    auto t = formular_standard();
    ASSERT_TRUE(t);
    struct Fall {
        int pro_seite;
        const char* kopf;
        bool kopf_fest;   // header in the fixed-pitch face
        bool teams_fest;  // team row in the fixed-pitch face
    };
    const Fall faelle[] = {
        {2, "Feld 1 / Runde 1 / 10:00", true, false},
        {6, "Feld 1/Rd 1/10:00", false, true},
    };
    for (const Fall& f : faelle) {
        Formularzeichnung z(*t, true);
        seite_drucken(z, formular_item(0, 0, 0, f.pro_seite));
        bool kopf = false;
        for (const auto& a : z.dc.aufrufe(RecordingSurface::Art::Text)) {
            if (a.text == f.kopf) {
                kopf = true;
                EXPECT_EQ(a.font.fixedPitch, f.kopf_fest) << f.kopf;
            }
            if (a.text == "Team 1") {
                EXPECT_EQ(a.font.fixedPitch, f.teams_fest) << f.kopf;
            }
        }
        EXPECT_TRUE(kopf) << f.kopf;
    }
}

TEST(Standardformular, StreichpunkteOhneLayouteinheitUndAufSchmalenBoegen)
{
    // Without measured fonts the unit is 0; on a narrow sheet the boxes per
    // grid row come out 0 or less. Either way the sheet is drawn, with at
    // least one box per grid row.
    auto t = formular_standard();
    ASSERT_TRUE(t);
    t->druckparameter.DP_FoKlPu = 1;
    {
        Formularzeichnung z(*t);
        z.fonts.einheit_x = 0;
        bogen(z, *t, 0, 0, {0, 0, 4000, 3000});
        EXPECT_EQ(anzahl_texte(z.dc, ":"), 3);
    }
    Formularzeichnung z(*t);
    z.fonts.einheit_x = 10;
    for (int breite = 0; breite <= 400; ++breite) {
        z.dc.leeren();
        bogen(z, *t, 0, 0, {0, 0, breite, 3000});
        EXPECT_EQ(anzahl_texte(z.dc, ":"), 3) << breite;
    }
}
