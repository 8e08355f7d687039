#include "druck_turniere.h"
#include "model/hilfen.h"
#include "model/zufall.h"
#include "printing/spielkasten.h"
#include "printing/spielplan_seite.h"
#include "seiten_test_hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using Art = RecordingSurface::Art;
using Linie = RecordingSurface::Linie;
using namespace druck_turniere;

namespace {

constexpr Rect SEITE{0, 0, 4800, 6600};
constexpr Rect QUERSEITE{0, 0, 6600, 4800};

printinfo planitem(int runde, int feld_von, int feld_bis, int esp, int lsp, int teil = -1, int teile = -1)
{
    printinfo pi = seitenitem(PI_SPIELPLAN, runde);
    pi.feld_von = feld_von;
    pi.feld_bis = feld_bis;
    pi.esp = esp;
    pi.lsp = lsp;
    pi.teil = teil;
    pi.teile = teile;
    return pi;
}

void malen(Seite& s, const printinfo& item, const Rect& r = SEITE) { seite_malen(s, druck_spielplan, item, r); }

Rect kopfbox(Seite& s, const Rect& r = SEITE)
{
    Rect kopf;
    Rect inhalt;
    s.k.seitenkopf_layout(r, kopf, inhalt);
    return kopf;
}

} // namespace

// ---------------------------------------------------------------- title and part band

TEST(Spielplanseite, TitelUndTeilband)
{
    auto standard = standard_12();
    auto ko = double_out_16();
    // Game 5 opens the second slot at a fixed time, so the knock-out times
    // (10:00, 11:15) differ from the round's slot times (10:00, 10:30).
    ko->spielinfos[4].Termin = 1;
    ko->spielinfos[4].Stunde = 11;
    ko->spielinfos[4].Minute = 15;
    ASSERT_EQ(ko->get_anz_ko_zeiten(), 2);
    ASSERT_EQ(ko->get_ko_zeit_text(1), "11:15");

    struct Fall {
        const char* name;
        const Turnier* t;
        printinfo item;
        const char* titel;
        const char* band;  // nullptr: no band
    };
    const Fall faelle[] = {
        {"Felder und Zeiten", standard.get(), planitem(0, 0, 1, 0, 2, 0, 2),
         "Pfingstturnier / Spielplan Runde 1", "Feld 1-2, 10:00-11:00 1/2"},
        {"nur Zeiten", standard.get(), planitem(1, 0, 2, 2, 3, 1, 2), "Pfingstturnier / Spielplan Runde 2",
         "14:00-14:30 2/2"},
        {"nur Felder", standard.get(), planitem(0, 2, 2, 0, 5, 1, 2), "Pfingstturnier / Spielplan Runde 1",
         "Feld 3-3 2/2"},
        {"alles auf der Seite", standard.get(), planitem(0, 0, 2, 0, 5, 0, 2), "Pfingstturnier / Spielplan Runde 1",
         " 1/2"},
        {"Double-out nach Zeiten", ko.get(), planitem(0, 0, 3, 1, 1, 1, 2), "Spielplan Pfingstturnier",
         "11:15-11:15 2/2"},
        {"ungeteilt", standard.get(), planitem(0, 0, 2, 0, 5, 0, 1), "Pfingstturnier / Spielplan Runde 1", nullptr},
        {"ohne Teil", standard.get(), planitem(0, 0, 1, 0, 2, -1, 2), "Pfingstturnier / Spielplan Runde 1",
         nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Seite s(true, *f.t);
        malen(s, f.item);
        const Rect kopf = kopfbox(s);
        const auto titel = textaufrufe(s.dc, f.titel);
        ASSERT_EQ(titel.size(), 1u);
        EXPECT_EQ(titel[0].box, kopf);
        // Split pages put the title at the left, to leave the right to the band.
        EXPECT_EQ(titel[0].align, f.item.teile > 1 ? Align::Left : Align::Center);
        std::vector<RecordingSurface::Aufruf> baender;
        for (const auto& a : s.dc.aufrufe(Art::Text))
            if (a.align == Align::Right && a.box == kopf) baender.push_back(a);
        if (!f.band) {
            EXPECT_TRUE(baender.empty());
            continue;
        }
        ASSERT_EQ(baender.size(), 1u);
        EXPECT_EQ(baender[0].text, f.band);
        EXPECT_EQ(baender[0].font, s.k.get_font(2, 0, 0)->spec);
    }
}

// ---------------------------------------------------------------- time column and grid

TEST(Spielplanseite, ZeitspalteUndRaster)
{
    auto t = standard_12();
    struct Fall {
        bool zeit;
        bool quer;
        int nenner;  // the time column's share of the body width, in 5/nenner
    };
    for (const Fall f : {Fall{true, false, 63}, Fall{true, true, 57}, Fall{false, false, 0}, Fall{false, true, 0}}) {
        SCOPED_TRACE(testing::Message() << "time " << f.zeit << ", landscape " << f.quer);
        Seite s(true, *t);
        s.t().druckparameter.DP_Zeit_anzeigen = f.zeit ? 1 : 0;
        s.k.set_querformat(f.quer ? 1 : 0);
        const Rect seite = f.quer ? QUERSEITE : SEITE;
        malen(s, planitem(0, 0, 2, 0, 5), seite);

        const Rect kopf = kopfbox(s, seite);
        const Rect inhalt{seite.l + 4, kopf.b + 4, seite.r - 4, seite.b - 4};
        const int raster_oben = kopf.b + kopf.hoehe();
        const int links = inhalt.l + (f.zeit ? skaliere(inhalt.breite(), 5, f.nenner) : 0);
        const auto zeit = textaufrufe(s.dc, "Zeit");
        const auto erste_zeit = textaufrufe(s.dc, "10:00");
        if (f.zeit) {
            ASSERT_EQ(zeit.size(), 1u);
            EXPECT_EQ(zeit[0].box, (Rect{inhalt.l, inhalt.t, links, raster_oben}));
            ASSERT_EQ(erste_zeit.size(), 1u);
            EXPECT_EQ(erste_zeit[0].box, (Rect{inhalt.l, raster_oben, links, raster_oben + skaliere(inhalt.b - raster_oben, 1, 6)}));
        } else {
            EXPECT_TRUE(zeit.empty());
            EXPECT_TRUE(erste_zeit.empty());
        }
        const auto feld1 = textaufrufe(s.dc, "Feld 1");
        ASSERT_EQ(feld1.size(), 1u);
        EXPECT_EQ(feld1[0].box, (Rect{links, inhalt.t, links + skaliere(inhalt.r - links, 1, 3), raster_oben}));

        // Every game holds a game: the frame pen draws only the grid.
        std::set<int> waagerecht;
        std::set<int> senkrecht;
        int zeitlinien = 0;
        for (const Linie& l : s.dc.linien(Pen::PrintFrame)) {
            if (l.a.y == l.b.y && l.a.x == inhalt.l && l.b.x == inhalt.r) waagerecht.insert(l.a.y);
            else if (l.a.x == l.b.x && l.a.y == inhalt.t && l.b.y == inhalt.b) senkrecht.insert(l.a.x);
            else ++zeitlinien;
        }
        std::set<int> zeilen;
        for (int i = 0; i <= 6; ++i) zeilen.insert(raster_oben + skaliere(inhalt.b - raster_oben, i, 6));
        zeilen.insert(inhalt.t);  // the header row's top edge
        EXPECT_EQ(waagerecht, zeilen);
        std::set<int> spalten;
        for (int j = 0; j <= 3; ++j) spalten.insert(links + skaliere(inhalt.r - links, j, 3));
        EXPECT_EQ(senkrecht, spalten);
        // The header row's two outer edges, and four more around the time column.
        EXPECT_EQ(zeitlinien, f.zeit ? 6 : 2);
    }
}

// Short names share one line only while few courts stand side by side.
TEST(Spielplanseite, EinzeiligOderZweizeilig)
{
    auto t = standard_12();
    t->AnzFelder = 5;
    struct Fall {
        bool quer;
        int felder;
        int runde;
        bool lange_namen;
        bool einzeilig;
    };
    const Fall faelle[] = {
        {true, 4, 0, false, true},   {true, 5, 0, false, false}, {true, 4, 1, false, false},
        {true, 2, 1, false, true},   {true, 3, 1, false, false}, {true, 4, 0, true, false},
        {true, 2, 0, true, true},    {false, 3, 0, false, true}, {false, 4, 0, false, false},
        {false, 1, 1, false, true},  {false, 2, 1, false, false}, {false, 1, 0, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "landscape " << f.quer << ", " << f.felder << " courts, round " << f.runde
                                        << (f.lange_namen ? ", long names" : ""));
        Seite s(true, *t);
        if (f.lange_namen) s.t().teams[11].set_name("Mannschaft");
        s.k.set_querformat(f.quer ? 1 : 0);
        malen(s, planitem(f.runde, 0, f.felder - 1, 0, 1), f.quer ? QUERSEITE : SEITE);
        const int spiele = std::min(f.felder, 3) * 2;
        EXPECT_EQ(anzahl(s.dc.texte(), "-"), f.einzeilig ? spiele : 0);
    }
}

// ---------------------------------------------------------------- cells

namespace {

struct Zelle {
    Seite s;
    Zelle(bool papier, const Turnier& t) : s(papier, t) {}
    void malen(int runde, int feld, int termin, bool nebeneinander, const Rect& r = {1000, 2000, 1800, 2360})
    {
        draw_planzelle(s.k, s.t(), runde, feld, termin, s.t().druckparameter, nebeneinander, planitem(runde, 0, 0, 0, 0),
                       r.l, r.t, r.r, r.b);
    }
};

} // namespace

TEST(Planzelle, LeereZelleNurGekreuzt)
{
    auto t = standard_12();
    t->runden[0].Spiele[2][1].init();
    Zelle z(true, *t);
    z.malen(0, 1, 2, false);
    EXPECT_TRUE(z.s.dc.texte().empty());
    EXPECT_EQ(z.s.dc.linien(), (std::vector<Linie>{{{1000, 2000}, {1800, 2360}}, {{1800, 2000}, {1000, 2360}}}));
    EXPECT_EQ(z.s.dc.linien(Pen::PrintFrame).size(), 2u);
}

TEST(Planzelle, SchiedsrichterstreifenNurMitSchiriUndSchalter)
{
    auto t = standard_12();
    // Slot 0, court 0: A1 against A4, refereed by C1 (position 2).
    const RuEint& zelle = t->runden[0].Spiele[0][0];
    ASSERT_EQ(zelle.R_I_SR, 2);
    struct Fall {
        bool schalter;
        bool schiri;
        bool einzeilig;
        int linie;  // y of the referee line, 0 for none
    };
    const Fall faelle[] = {
        {true, true, true, 2000 + skaliere(360, 4, 7)},
        {true, true, false, 2000 + skaliere(360, 130, 180)},
        {false, true, false, 0},
        {true, false, false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "switch " << f.schalter << ", referee " << f.schiri << ", one line "
                                        << f.einzeilig);
        auto kopie = std::make_unique<Turnier>(*t);
        kopie->druckparameter.DP_SR_anzeigen = f.schalter ? 1 : 0;
        if (!f.schiri) kopie->runden[0].Spiele[0][0].R_I_SR = -1;
        Zelle z(true, *kopie);
        z.malen(0, 0, 0, f.einzeilig);
        const auto texte = z.s.dc.texte();
        const auto punktiert = z.s.dc.linien(Pen::Dotted);
        const std::string schiri = kopie->get_teamname_gruppenplatz(0, 2, 0);
        if (!f.linie) {
            EXPECT_TRUE(punktiert.empty());
            EXPECT_TRUE(z.s.dc.aufrufe(Art::Ellipse).empty());
            EXPECT_FALSE(enthaelt(texte, schiri));
            continue;
        }
        EXPECT_EQ(punktiert, (std::vector<Linie>{{{1000, f.linie}, {1800, f.linie}}}));
        const auto name = textaufrufe(z.s.dc, schiri);
        ASSERT_EQ(name.size(), 1u);
        EXPECT_EQ(name[0].box, (Rect{1000, f.linie, 1800, 2360}));
        // The whistle lies within its box at the left of the strip, in the thin pen.
        const auto pfeife = z.s.dc.aufrufe(Art::Ellipse);
        ASSERT_EQ(pfeife.size(), 1u);
        EXPECT_EQ(pfeife[0].pen, Pen::Thin);
        EXPECT_GE(pfeife[0].box.l, 1005);
        EXPECT_LE(pfeife[0].box.r, 1000 + skaliere(800, 12, 80));
        EXPECT_GE(pfeife[0].box.t, f.linie);
        EXPECT_LE(pfeife[0].box.b, 2360);
        // The teams share the band above the line.
        const auto a1 = textaufrufe(z.s.dc, kopie->get_teamname_gruppenplatz(0, 0, 0));
        ASSERT_EQ(a1.size(), 1u);
        EXPECT_EQ(a1[0].box.b, f.einzeilig ? f.linie : (2000 + f.linie) / 2);
    }
}

// The grid's referee value of a Swiss cell is a team, as are its sides.
TEST(Planzelle, SchweizerZelleNenntTeams)
{
    auto t = schweizer_8();
    t->runden[0].Spiele[1][0].R_I_SR = 1;
    Zelle z(true, *t);
    z.malen(0, 0, 1, true);
    const auto texte = z.s.dc.texte();
    EXPECT_EQ(texte, (std::vector<std::string>{"Team 2", "-", "Team 5", "Team 6"}));
}

TEST(Planzelle, PaarturnierPersonenUntereinander)
{
    auto t = kotb_8();
    RuEint& zelle = t->runden[0].Spiele[0][1];
    zelle.R_I_SR = 0;
    Zelle z(true, *t);
    z.malen(0, 1, 0, true);
    std::vector<std::string> namen;
    for (int i = 0; i < 4; ++i)
        namen.emplace_back(t->teams[static_cast<std::size_t>(zelle.RTI[static_cast<std::size_t>(i)])].get_name());
    namen.insert(namen.begin(), "Team 1");  // the referee, a person
    EXPECT_EQ(z.s.dc.texte(), namen);
    // Two a side: the referee line at 145/180 of the cell.
    const int linie = 2000 + skaliere(360, 145, 180);
    EXPECT_EQ(z.s.dc.linien(Pen::Dotted), (std::vector<Linie>{{{1000, linie}, {1800, linie}}}));
    const auto erste = textaufrufe(z.s.dc, namen[1]);
    ASSERT_EQ(erste.size(), 1u);
    EXPECT_EQ(erste[0].box, (Rect{1000, 2000, 1800, 2000 + skaliere(linie - 2000, 1, 4)}));
}

// A referee name that is wider than the strip between the whistle and its
// mirror image would run under the whistle if it were centred on the
// strip: it is drawn right of the whistle, in a font that fits there when
// one does, shortened when none does.
TEST(Planzelle, SchiedsrichterNebenDerPfeife)
{
    struct Fall {
        const char* name;
        bool paar;
        const char* schiri;
        bool gekuerzt;
    };
    const Fall faelle[] = {
        {"lang", false, "Volleyballfreunde Musterstadt", true},
        {"passt nur neben die Pfeife", false, "Beachclub Nord", false},
        {"Paarturnier", true, "Volleyballfreunde Musterstadt", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto t = f.paar ? kotb_8() : standard_12();
        const int feld = f.paar ? 1 : 0;
        RuEint& zelle = t->runden[0].Spiele[0][static_cast<std::size_t>(feld)];
        if (f.paar) zelle.R_I_SR = 0;
        const int team = f.paar ? 0 : t->runden[0].Gruppen[2].Teamindex[0];
        t->teams[static_cast<std::size_t>(team)].set_name(f.schiri);
        Zelle z(true, *t);
        z.malen(0, feld, 0, f.paar);
        const int linie = 2000 + (f.paar ? skaliere(360, 145, 180) : skaliere(360, 130, 180));

        int pfeife_rechts = 0;
        for (const auto& a : z.s.dc.aufrufe())
            if (a.art == Art::Ellipse || a.art == Art::Flaeche) pfeife_rechts = std::max(pfeife_rechts, a.box.r);
        ASSERT_GT(pfeife_rechts, 1000);
        std::vector<RecordingSurface::Aufruf> streifen;
        for (const auto& a : z.s.dc.aufrufe(Art::Text))
            if (a.box.t == linie) streifen.push_back(a);
        ASSERT_EQ(streifen.size(), 1u);
        const auto& name = streifen[0];
        const int w = text_mass(z.s.dc, name).cx;
        EXPECT_LE(w, name.box.breite()) << name.text;
        EXPECT_GE(name.box.l + (name.box.breite() - w) / 2, pfeife_rechts) << name.text;
        EXPECT_LE(name.box.r, 1800);
        EXPECT_EQ(name.text.find("...") != std::string::npos, f.gekuerzt) << name.text;
        EXPECT_EQ(name.text.substr(0, 4), std::string(f.schiri).substr(0, 4));
    }
}

// Until its persons are known every cell of the round says so, even one
// that stays empty; once known, a reserved cell shows nothing and an empty
// one is crossed out.
TEST(Planzelle, PaarturnierRundeNochNichtBekannt)
{
    auto t = kotb_8();
    ASSERT_EQ(t->is_runde_noch_nicht_bekannt(1), 1);
    t->runden[1].Spiele[0][1].clear_platzhalter();
    t->runden[1].Spiele[0][1].set_leer();
    for (int feld = 0; feld < 2; ++feld) {
        Zelle z(true, *t);
        z.malen(1, feld, 0, false, {0, 0, 1600, 400});
        EXPECT_EQ(z.s.dc.texte(), std::vector<std::string>{"Noch nicht bekannt"}) << "court " << feld;
        EXPECT_TRUE(z.s.dc.linien().empty());
    }
    t->runden[0].Fertig_ausgewertet = 1;
    ASSERT_EQ(t->is_runde_noch_nicht_bekannt(1), 0);
    Zelle platzhalter(true, *t);
    platzhalter.malen(1, 0, 0, false);
    EXPECT_TRUE(platzhalter.s.dc.aufrufe().empty());
    Zelle leer(true, *t);
    leer.malen(1, 1, 0, false);
    EXPECT_TRUE(leer.s.dc.texte().empty());
    EXPECT_EQ(leer.s.dc.linien(Pen::PrintFrame).size(), 2u);
}

TEST(Planzelle, DoubleOutSpielkastenOderLeer)
{
    auto t = double_out_16();
    // Row 0 (10:00) holds games 1 to 4 on the four courts; court 5 has none.
    t->AnzFelder = 5;
    Zelle mit(true, *t);
    mit.malen(0, 2, 0, false);
    EXPECT_TRUE(enthaelt(mit.s.dc.texte(), "3"));
    EXPECT_TRUE(enthaelt(mit.s.dc.texte(), t->get_ko_seitenname(2, 0)));
    Zelle ohne(true, *t);
    ohne.malen(0, 4, 0, false);
    EXPECT_TRUE(ohne.s.dc.aufrufe().empty());
}

// ---------------------------------------------------------------- game box

namespace {

struct Kasten {
    Seite s;
    Kasten(bool papier, const Turnier& t) : s(papier, t) {}
};

} // namespace

TEST(Spielkasten, SchiriZeitUndPunktierteMitte)
{
    auto t = double_out_16();
    // Game 2 of the first slot has a referee; give it a fixed time.
    t->spielinfos[1].Termin = 1;
    t->spielinfos[1].Stunde = 9;
    t->spielinfos[1].Minute = 45;
    ASSERT_FALSE(t->get_ko_schiedsgericht(1).empty());
    Kasten k(true, *t);
    const Rect r{1000, 1000, 2600, 1800};
    draw_spielkasten(k.s.k, k.s.t(), r, 1);

    const int h = 800;
    const int yb = static_cast<int>(1800 - 0.225 * h);  // 1620
    const int ym = (1000 + yb) / 2;
    const int q = 200;
    const int nb = 300;
    const int xs = 1000 + (1800 - yb);
    EXPECT_EQ(textaufrufe(k.s.dc, "2")[0].box, (Rect{1000, 1000, 1000 + nb, 1000 + q}));
    EXPECT_EQ(textaufrufe(k.s.dc, " 9:45")[0].box, (Rect{1000, yb - q, 1000 + nb, yb}));
    EXPECT_EQ(textaufrufe(k.s.dc, t->get_ko_schiedsgericht(1))[0].box, (Rect{xs, yb, 2600, 1800}));
    EXPECT_EQ(textaufrufe(k.s.dc, t->get_ko_seitenname(1, 0))[0].box, (Rect{1000 + nb, 1000, 2600, ym}));
    EXPECT_EQ(textaufrufe(k.s.dc, t->get_ko_seitenname(1, 1))[0].box, (Rect{1000 + nb, ym, 2600, yb}));
    // The whistle square in the lower left of the referee strip.
    const auto pfeife = k.s.dc.aufrufe(Art::Ellipse);
    ASSERT_EQ(pfeife.size(), 1u);
    EXPECT_GE(pfeife[0].box.l, 1004);
    EXPECT_LE(pfeife[0].box.r, xs - 4);
    EXPECT_GE(pfeife[0].box.t, yb + 4);
    EXPECT_LE(pfeife[0].box.b, 1796);
    EXPECT_EQ(k.s.dc.linien(Pen::Dotted), (std::vector<Linie>{{{1000, ym}, {2600, ym}}}));
    const auto duenn = k.s.dc.linien(Pen::Thin);
    const std::vector<Linie> erwartet{
        {{1000, yb}, {2600, yb}},           {{xs, yb}, {xs, 1800}},
        {{1000, 1000 + q}, {1000 + nb, 1000 + q}}, {{1000 + nb, 1000 + q}, {1000 + nb, 1000}},
        {{1000, yb - q}, {1000 + nb, yb - q}},     {{1000 + nb, yb - q}, {1000 + nb, yb}},
    };
    EXPECT_EQ(duenn, erwartet);
    EXPECT_EQ(k.s.dc.linien(Pen::PrintFrame).size(), 4u);
    EXPECT_TRUE(k.s.dc.aufrufe(Art::Invertieren).empty());
    EXPECT_EQ(k.s.dc.pen(), Pen::Thin);
}

// A game whose sides come from other games names them; a decided game
// underlines its winner and is inverted on screen, never on paper.
TEST(Spielkasten, OffeneSeitenSiegerUndInvertierung)
{
    auto t = double_out_16();
    const Rect r{0, 0, 1600, 800};
    {
        // Game 9 waits for the winners of games 1 and 2; game 1 is decided.
        Kasten k(true, *t);
        draw_spielkasten(k.s.k, k.s.t(), r, 8);
        const auto texte = k.s.dc.texte();
        EXPECT_TRUE(enthaelt(texte, "Team 16"));
        EXPECT_TRUE(enthaelt(texte, "Sieger #2"));
    }
    const int q = 200;
    const int nb = 300;
    for (bool papier : {true, false}) {
        SCOPED_TRACE(papier ? "paper" : "screen");
        Kasten k(papier, *t);
        draw_spielkasten(k.s.k, k.s.t(), r, 0);
        // Side 1 won: its line lies just above the referee strip.
        const int y = static_cast<int>(static_cast<int>(800 - 0.225 * 800) - 0.2 * q);
        const Linie unterstrich{{nb + 200, y}, {1600 - 200, y}};
        const auto duenn = k.s.dc.linien(Pen::Thin);
        EXPECT_NE(std::find(duenn.begin(), duenn.end(), unterstrich), duenn.end());
        const auto invertiert = k.s.dc.aufrufe(Art::Invertieren);
        if (papier) {
            EXPECT_TRUE(invertiert.empty());
        } else {
            ASSERT_EQ(invertiert.size(), 1u);
            EXPECT_EQ(invertiert[0].box, (Rect{3, 3, 1597, 797}));
        }
        Kasten offen(papier, *t);
        draw_spielkasten(offen.s.k, offen.s.t(), r, 1);
        EXPECT_TRUE(offen.s.dc.aufrufe(Art::Invertieren).empty());
    }
}

// ---------------------------------------------------------------- the page as a whole

// Whatever the page draws, it leaves the surface's font and pen as it found
// them, and changes neither the tournament nor the engine's random numbers.
TEST(Spielplanseite, HinterlaesstNichts)
{
    std::vector<std::unique_ptr<Turnier>> turniere;
    turniere.push_back(standard_12());
    turniere.push_back(double_out_16());
    turniere.push_back(kotb_8());
    turniere.push_back(schweizer_8());
    for (const auto& t : turniere) {
        Seite s(true, *t);
        const Font vorher = s.dc.font();
        zufall_saeen(7);
        const int erwartet = zufall_roh();
        zufall_saeen(7);
        malen(s, planitem(0, 0, t->AnzFelder - 1, 0, 1, 0, 2));
        EXPECT_EQ(zufall_roh(), erwartet);
        EXPECT_EQ(s.dc.font(), vorher);
        EXPECT_EQ(s.dc.pen(), Pen::Thin);
        EXPECT_TRUE(s.t() == *t);
        EXPECT_FALSE(s.dc.texte().empty());
    }
}

// A box higher than wide, as a printed schedule's cell can be, keeps its
// number box and the referee's square to its proportions by the width, so
// the names keep their room.
TEST(Spielkasten, HoherKastenLaesstDenNamenPlatz)
{
    auto t = double_out_16();
    Kasten k(true, *t);
    const Rect r{0, 0, 880, 2400};
    draw_spielkasten(k.s.k, k.s.t(), r, 1);
    const int q = 220;
    const int nb = 330;
    const int yb = static_cast<int>(2400 - 0.225 * 880);
    EXPECT_EQ(textaufrufe(k.s.dc, "2")[0].box, (Rect{0, 0, nb, q}));
    EXPECT_EQ(textaufrufe(k.s.dc, t->get_ko_seitenname(1, 0))[0].box, (Rect{nb, 0, 880, (0 + yb) / 2}));
    EXPECT_EQ(textaufrufe(k.s.dc, t->get_ko_schiedsgericht(1))[0].box, (Rect{2400 - yb, yb, 880, 2400}));
    for (const Linie& l : k.s.dc.linien())
        for (const Point& p : {l.a, l.b}) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, 880);
        }
}
