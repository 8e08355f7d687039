// The screen painters on a recording surface: extents, title band and tabs,
// the schedule cells, the double-out time plan, the tiles and the hit cells.

#include "druck_turniere.h"
#include "model/fehler.h"
#include "model/hilfen.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/bildschirm.h"
#include "printing/gruppenergebnisse.h"
#include "printing/recording_surface.h"
#include "printing/zeichenkontext.h"
#include "support/rueckfragen_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

using namespace druck_turniere;

namespace {

// A screen paint of the tournament into a window of that size.
struct Bildschirmtest {
    // Collects the messages that font creation and the drawing context report, so a paint never
    // stops on a question.
    RueckfragenRecorder meldungen;
    std::unique_ptr<Ansichtszustand> v = std::make_unique<Ansichtszustand>(0);
    RecordingSurface dc;
    std::unique_ptr<Turnier> t;
    // Declared after dc, v and t because its initializer reads all three; members are built in
    // declaration order, so moving it up would hand it members not yet constructed.
    Zeichenkontext k;

    Bildschirmtest(std::unique_ptr<Turnier> turnier, int breite = 1000, int hoehe = 700, bool papier = false)
        : dc(papier, Rect{0, 0, breite, hoehe}), t(std::move(turnier)), k(dc, v->fonts, t.get(), v.get(), meldungen)
    {
        // The view's fonts must exist before the context measures them at the end of the
        // constructor.
        v->bildschirmfonts_erzeugen(dc, meldungen);
        // A paper surface also gets the printer font infos and the heading font, so printing
        // painters find their fonts on it.
        if (papier) {
            fontinfos_erzeugen(v->fonts, dc, meldungen);
            fontinfo_ueberschrift_erzeugen(v->fonts, dc, meldungen);
        }
        k.fontinfos_ausmessen();
        // The outer rectangle is 20 units larger each way than the client rectangle the painters
        // lay out in.
        v->geometrie_erfassen(Rect{0, 0, breite, hoehe}, Rect{0, 0, breite + 20, hoehe + 20}, t.get());
        v->bildschirm_layout = 1;
    }

    void malen(const Malertabelle& tabelle = seitenmaler())
    {
        // Clears the previous recording so every query afterwards sees this paint alone.
        dc.leeren();
        // The mode comes from effektiver_modus, not straight from Fenstermodus, so the dispatch
        // sees the mode the tournament can show.
        Bildschirm b{k, *v, *t, effektiver_modus(*t)};
        draw_bildschirm(b, tabelle);
    }

    bool hat_text(const std::string& text) const
    {
        // Compares whole recorded strings: a text only contained in a longer one does not count.
        const auto texte = dc.texte();
        return std::find(texte.begin(), texte.end(), text) != texte.end();
    }

    // Counts the cells a paint left valid in both the schedule grid and the knock-out list; each
    // valid cell adds one.
    int gueltige_zellen() const
    {
        int n = 0;
        for (const auto& zeile : v->spielrects)
            for (const auto& z : zeile) n += z.is_gueltig();
        for (const auto& z : v->ko_spielrects) n += z.is_gueltig();
        return n;
    }
};

// A standard tournament of 12 teams with one round whose slot count is set by hand, so the extent
// depends on courts and slots only.
std::unique_ptr<Turnier> raster(int felder, int termine)
{
    auto t = leeres_turnier(MODUS_STANDARD, 12, felder);
    t->AnzRunden = 1;
    t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde = termine;
    return t;
}

TEST(BildschirmAusdehnung, SpielplanNachFelderzahl)
{
    const int fh = 16;
    Rect a{0, 0, 1000, 700};
    ausdehnung_spielplan(*raster(6, 10), 0, fh, a);
    // Six courts give a width of 2000, and ten slots give 10 × 86 + 2 × 16 + 120 = 1012 in height.
    EXPECT_EQ(a, (Rect{0, 0, 2000, 10 * 86 + 2 * fh + 120}));

    a = Rect{0, 0, 1000, 700};
    ausdehnung_spielplan(*raster(12, 10), 0, fh, a);
    // With twelve courts a 1000-wide window grows to 4000, while a 300-wide one grows only to 12 ×
    // 230 = 2760: the width per court depends on the window.
    EXPECT_EQ(a.r, 4000);
    a = Rect{0, 0, 300, 700};
    ausdehnung_spielplan(*raster(12, 10), 0, fh, a);
    EXPECT_EQ(a.r, 12 * 230);

    // A round that does not exist leaves the window's rectangle.
    a = Rect{0, 0, 1000, 700};
    ausdehnung_spielplan(*raster(6, 10), -1, fh, a);
    EXPECT_EQ(a, (Rect{0, 0, 1000, 700}));
}

TEST(BildschirmAusdehnung, DieAnderenModiVergroessernNur)
{
    auto t = standard_12();
    Rect a{0, 0, 300, 100};
    ausdehnung_endstand(*t, 0, a);
    // Twelve teams: 12 × 26 + 78 = 390 high.
    EXPECT_EQ(a.b, 12 * 26 + 78);
    a = Rect{0, 0, 100, 100};
    ausdehnung_turnierplan(*t, 0, a);
    // Both sides grow: 2 × 130 = 260 wide and 12 × 38 = 456 high.
    EXPECT_EQ(a, (Rect{0, 0, 2 * 130, 12 * 38}));
    a = Rect{0, 0, 1000, 100};
    ausdehnung_gruppen(*t, 0, a);  // 3 columns; 3 groups of 4
    // Five rows across three columns plus one for each row of groups: 5 × 26 + 1 × 26 = 156.
    EXPECT_EQ(a.b, (3 * 5 / 3) * 26 + (3 / 3) * 26);
    a = Rect{0, 0, 100, 100};
    ausdehnung_ergebnisse(*t, 0, a);  // 18 games of two sets
    // 18 games at 18 units per two sets: 18 × 18 / 2 = 162.
    EXPECT_EQ(a.b, 18 * 18 / 2);
    a = Rect{0, 0, 5000, 5000};
    ausdehnung_tabellen(*t, 0, a);
    // A window already larger than the tables keeps its rectangle.
    EXPECT_EQ(a, (Rect{0, 0, 5000, 5000}));

    auto ko = double_out_16();
    a = Rect{0, 0, 100, 100};
    ko_ausdehnung_liste(*ko, 0, a);
    // Twenty units per game info of the double-out.
    EXPECT_EQ(a.b, 20 * ko->AnzSpielInfos);
    a = Rect{0, 0, 100, 100};
    ko_ausdehnung_zeilenweise(*ko, 0, a);
    EXPECT_EQ(a, (Rect{0, 0, 100, 100}));
}

TEST(BildschirmTitelband, MindestensFuenfunddreissigHoch)
{
    Rect a{0, 0, 200, 300};
    Rect band;
    // In a 300-high window the band is held at its minimum of 35: 31 of it is the band itself and
    // the content starts at 43.
    titelband_berechnen(Rect{0, 0, 200, 300}, Rect{0, 0, 220, 320}, a, band);
    EXPECT_EQ(band.hoehe(), 35 - 4);
    EXPECT_EQ(a.t, 35 + 8);

    Rect b{0, 0, 1500, 900};
    titelband_berechnen(Rect{0, 0, 1500, 900}, Rect{0, 0, 1520, 920}, b, band);
    // A 900-high window makes the band's bottom 900 / 15 = 60, above the minimum.
    EXPECT_EQ(band.b, 900 / 15);
}

TEST(BildschirmTitel, UeberFuenfundfuenfzigZeichenKleineSchrift)
{
    EXPECT_FALSE(titel_zu_lang(std::string(55, 'x')));
    EXPECT_TRUE(titel_zu_lang(std::string(56, 'x')));

    Bildschirmtest b(standard_12());
    // The title appends ", Runde 1" to the name, so a name 9 shorter than 56 gives a title of
    // exactly 56 characters.
    std::string name(56 - std::string(", Runde 1").size(), 'N');
    // Turniername is a character array: the name is copied in and ended by hand.
    std::copy(name.begin(), name.end(), b.t->Turniername.begin());
    b.t->Turniername[name.size()] = '\0';
    ASSERT_EQ(bildschirm_titel(*b.t).size(), 56u);
    b.malen();
    const auto texte = b.dc.aufrufe(RecordingSurface::Art::Text);
    const auto titel = std::find_if(texte.begin(), texte.end(), [&](const auto& a) { return a.text == bildschirm_titel(*b.t); });
    ASSERT_NE(titel, texte.end());
    // A title past the limit is drawn in the font the context returns for (0, 1, 1).
    EXPECT_EQ(titel->font, b.k.get_font(0, 1, 1)->spec);
}

TEST(BildschirmTabs, SlotsJeTurnierart)
{
    struct Fall {
        const char* name;
        std::unique_ptr<Turnier> t;
        int slots;
        std::vector<int> tabs;
    };
    auto beendet = standard_12();
    // Moving past round 0 once it is fully evaluated adds the final-standings tab.
    beendet->Akt_Runde = 1;
    beendet->runden[0].Fertig_ausgewertet = 1;
    Fall faelle[] = {
        {"standard", standard_12(), 5, {TAB_SPIELPLAN, TAB_TABELLEN, TAB_ERGEBNISSE, TAB_GRUPPENEINTEILUNG, TAB_TURNIERMODUS}},
        {"letzte Runde", std::move(beendet), 6,
         {TAB_SPIELPLAN, TAB_TABELLEN, TAB_ERGEBNISSE, TAB_GRUPPENEINTEILUNG, TAB_TURNIERMODUS, TAB_ENDSTAND}},
        {"double-out", double_out_16(), 6, {TAB_SPIELPLAN, TAB_ERGEBNISSE, TAB_TURNIERMODUS, TAB_ENDSTAND}},
    };
    const Rect c{0, 0, 1200, 800};
    for (Fall& f : faelle) {
        const Tableiste l = tableiste_berechnen(*f.t, c, Rect{0, 0, 1220, 820}, Rect{300, 4, 900, 53}, 200);
        EXPECT_EQ(l.anz_slots, f.slots) << f.name;
        for (int i = 0; i < l.anz_slots; ++i) {
            // Slots beyond the listed tabs must hold -1: the double-out has six slots for four
            // tabs.
            const int erwartet = i < static_cast<int>(f.tabs.size()) ? f.tabs[static_cast<std::size_t>(i)] : -1;
            EXPECT_EQ(l.tab[static_cast<std::size_t>(i)], erwartet) << f.name << " " << i;
            // Each slot begins right of the previous slot's end, so no two slots touch.
            if (i > 0) EXPECT_GT(l.plaetze[static_cast<std::size_t>(i)].l, l.plaetze[static_cast<std::size_t>(i - 1)].r);
        }
        // The last slot ends at least 5 units inside the 1200-wide client area.
        EXPECT_LE(l.plaetze[static_cast<std::size_t>(l.anz_slots - 1)].r, 1200 - 5);
    }
}

TEST(BildschirmKacheln, ZeilenUndSpalten)
{
    struct Fall {
        const char* formal;
        int teams;
        int breite;
        int hoehe;
        int zeilen;
        int spalten;
    };
    const Fall faelle[] = {
        {"[(4,4,4,4,4,4,4)]", 28, 1000, 600, 2, 4},
        {"[(4,4,4,4,4,4,4)]", 28, 600, 1000, 4, 2},
        {"[(5,5,4,4,4)]", 22, 600, 1000, 3, 2},
        {"[(4,4,4,4,4)]", 20, 600, 1000, 5, 1},
    };
    for (const Fall& f : faelle) {
        auto t = leeres_turnier(MODUS_STANDARD, f.teams, 4);
        ASSERT_EQ(t->formal_auswerten(f.formal), KEIN_FEHLER);
        Gruppenkacheln k;
        k.init();
        k.anordnen(0, 0, f.breite, f.hoehe, *t, 0);
        EXPECT_EQ(k.zeilen, f.zeilen) << f.formal << " " << f.breite;
        EXPECT_EQ(k.spalten, f.spalten) << f.formal << " " << f.breite;
    }
    // A group of one team gets no tile.
    auto t = leeres_turnier(MODUS_STANDARD, 9, 2);
    ASSERT_EQ(t->formal_auswerten("[(4,4,1)]"), KEIN_FEHLER);
    Gruppenkacheln k;
    k.init();
    k.anordnen(0, 0, 1000, 600, *t, 0);
    // The groups 4, 4 and 1 give two tiles.
    EXPECT_EQ(k.anzahl, 2);
}

TEST(BildschirmKacheln, RahmenIstOffenOben)
{
    Bildschirmtest b(standard_12());
    Gruppenkachel kachel;
    kachel.init();
    kachel.setzen(0, 0, 400, 300);
    kachel.Runde = 0;
    kachel.Gruppe = 0;
    Bildschirm s{b.k, *b.v, *b.t, FENSTER_GRUPPENEINTEILUNG};
    draw_gruppenkachel(s, kachel);
    // The tile's frame is drawn in ten lines with the frame pen.
    const auto linien = b.dc.linien(Pen::Frame);
    ASSERT_EQ(linien.size(), 10u);
    // L = 20, R = 380, LL = 64, LR = 336, B = 280.
    EXPECT_EQ(linien[0].a.x, 64);
    EXPECT_EQ(linien[0].b.x, 20);
    EXPECT_EQ(linien[1].b, (Point{20, 280}));
    EXPECT_EQ(linien[2].b, (Point{380, 280}));
    EXPECT_EQ(linien[9].b.x, 336);
    EXPECT_EQ(linien[9].b.y, linien[0].a.y);
}

TEST(BildschirmFontklasse, Ergebnisse)
{
    struct Fall {
        int spiele;
        int klasse;
    };
    // Forty-one games give class 0, thirteen class 1 and twelve class 2.
    for (const Fall f : {Fall{41, 0}, Fall{13, 1}, Fall{12, 2}}) {
        // Each group of two teams holds one game, so spiele groups need twice as many teams.
        auto t = leeres_turnier(MODUS_STANDARD, 2 * f.spiele, 4);
        std::string formal = "[(";
        // Builds "[(2,2,...,2)]" with one entry per game.
        for (int i = 0; i < f.spiele; ++i) formal += i ? ",2" : "2";
        formal += ")]";
        ASSERT_EQ(t->formal_auswerten(formal), KEIN_FEHLER);
        EXPECT_EQ(fontklasse_ergebnisliste(*t, 0), f.klasse) << f.spiele;
    }
    auto t = standard_12();
    EXPECT_EQ(fontklasse_gruppenergebnisse(*t, 0), 1);
    // The small-font print option forces class 0 for the result list and the group results alike.
    t->druckparameter.DP_Small_Font = 1;
    EXPECT_EQ(fontklasse_ergebnisliste(*t, 0), 0);
    EXPECT_EQ(fontklasse_gruppenergebnisse(*t, 0), 0);
    // A pair tournament gets class 0 too.
    EXPECT_EQ(fontklasse_ergebnisliste(*kotb_8(), 0), 0);
}

TEST(BildschirmTreffertest, Faelle)
{
    auto v = std::make_unique<Ansichtszustand>(0);
    auto t = standard_12();
    const auto zelle = [](int termin, int feld, Rect r) {
        spielrect z;
        z.ind_spielnr = termin;
        z.ind_feld = feld;
        z.layout = 0;
        z.rect = r;
        return z;
    };
    // Three overlapping cells: (1, 0) and (0, 1) both overlap (0, 0), and each other between x 60
    // and 150, y 20 and 40.
    v->spielzelle(zelle(0, 0, Rect{0, 0, 100, 50}));
    v->spielzelle(zelle(1, 0, Rect{50, 20, 150, 70}));
    v->spielzelle(zelle(0, 1, Rect{60, 10, 160, 40}));
    struct Fall {
        Point p;
        int termin;
        int feld;
    };
    // Cases: x 0 on (0, 0)'s left border hits nothing; (70, 30) lies in all three and gives (0,
    // 0); (120, 30) lies in (1, 0) and (0, 1) and gives (0, 1); (150, 50) on (1, 0)'s right border
    // hits nothing.
    for (const Fall f : {Fall{{100, 45}, 1, 0},  // on cell (0, 0)'s right border: the one below
                         Fall{{0, 25}, -1, -1}, Fall{{70, 30}, 0, 0}, Fall{{120, 30}, 0, 1}, Fall{{120, 60}, 1, 0},
                         Fall{{150, 50}, -1, -1}}) {
        const SpielRef r = v->treffertest(f.p, t.get());
        EXPECT_EQ(r.indsrspieltag, f.termin) << f.p.x << "," << f.p.y;
        EXPECT_EQ(r.indsrfeld, f.feld) << f.p.x << "," << f.p.y;
        // The hit test also stores its result as the view's selection.
        EXPECT_EQ(r, v->auswahl);
    }
    // A double-out searches its knock-out cells only.
    auto ko = double_out_16();
    // A double-out ignores the grid cells still stored, so the point that hit (0, 0) hits nothing.
    EXPECT_FALSE(spielref_gueltig(v->treffertest(Point{70, 30}, ko.get())));
    spielrect k;
    k.ko_spiel = 7;
    k.rect = Rect{200, 200, 300, 300};
    v->ko_spielzelle(k);
    const SpielRef r = v->treffertest(Point{250, 250}, ko.get());
    // A knock-out hit sets both the game index and the knock-out index to the cell's game.
    EXPECT_EQ(r.indsi, 7);
    EXPECT_EQ(r.indsrko, 7);
    SpielRef nur_spiel;
    nur_spiel.indsi = 3;
    // A reference with only the game index set does not count as valid.
    EXPECT_FALSE(spielref_gueltig(nur_spiel));
}

TEST(BildschirmSpielplan, LeereZelleVeranstalterUndInvertiert)
{
    auto t = standard_12();
    t->Fenstermodus = FENSTER_SPIELPLAN;
    RuEint& z = zelle(*t, 0, 2, 0);
    // A referee index of -1 makes the organizer text appear in this cell's referee strip.
    z.R_I_SR = -1;
    RuEint& leer = zelle(*t, 0, 3, 2);
    // A default entry is an empty cell, drawn as two diagonals inset by 5.
    leer = RuEint{};
    // 1400 units high, so the rows are tall enough for a referee strip.
    Bildschirmtest b(std::move(t), 1000, 1400);
    b.malen();
    EXPECT_TRUE(b.hat_text(lade_text(txt::SR_VERANSTALTER)));
    EXPECT_TRUE(b.hat_text(lade_text(txt::HINWEIS_MAUSBEDIENUNG)));
    // Six games with results are inverted.
    EXPECT_EQ(b.dc.aufrufe(RecordingSurface::Art::Invertieren).size(), 6u);
    // The empty cell: its two diagonals.
    const Rect r = b.v->spielrects[3][2].rect;
    const auto linien = b.dc.linien(Pen::Frame);
    EXPECT_NE(std::find(linien.begin(), linien.end(), RecordingSurface::Linie{{r.l + 5, r.t + 5}, {r.r - 5, r.b - 5}}),
              linien.end());
    EXPECT_EQ(b.v->sr_zeile, 1);
    EXPECT_GT(b.v->sr_hoehe, 0);
    // Rows in their colours, across the whole width.
    const auto flaechen = b.dc.aufrufe(RecordingSurface::Art::Flaeche);
    // The fill of the first row's colour starts at 0 and ends at the window's width of 1000.
    const auto zeile0 = std::find_if(flaechen.begin(), flaechen.end(), [](const auto& a) { return a.farbe == 0xFAFADC; });
    ASSERT_NE(zeile0, flaechen.end());
    EXPECT_EQ(zeile0->box.l, 0);
    EXPECT_EQ(zeile0->box.r, 1000);
}

TEST(BildschirmSpielplan, KleineZellenOhneSchiriUndStrich)
{
    auto t = standard_12();
    t->Fenstermodus = FENSTER_SPIELPLAN;
    // The tall window shows both the referee strip and the dash between the names.
    Bildschirmtest gross(standard_12(), 1000, 1400);
    gross.t->Fenstermodus = FENSTER_SPIELPLAN;
    gross.malen();
    EXPECT_EQ(gross.v->sr_zeile, 1);
    EXPECT_EQ(gross.v->strich_zeile, 1);
    Bildschirmtest klein(std::move(t), 1000, 300);
    klein.malen();
    // The second paint, with the referee option off, must leave no strip row and no strip height.
    klein.t->druckparameter.DP_SR_anzeigen = 0;
    klein.malen();
    EXPECT_EQ(klein.v->sr_zeile, 0);
    EXPECT_EQ(klein.v->sr_hoehe, 0);
}

// The referee strip takes a first row higher than four text heights of the
// cell font; at exactly four the cell has no strip (and, with the room the
// strip leaves, its dash between the names), one unit more and it has one.
// The rows of a full window are near 100 units high, so the cell font is
// given a height of 25 here.
TEST(BildschirmSpielplan, SchiristreifenErstUeberVierTexthoehen)
{
    auto t = standard_12();
    t->Fenstermodus = FENSTER_SPIELPLAN;
    zelle(*t, 0, 0, 0).R_I_SR = -1;
    Bildschirmtest b(std::move(t));
    const int ch = 25;
    const FontSpec zellfont = b.k.get_font_zelle()->spec;
    // Keeps the cell font's width and sets only its height to ch, so the row-height thresholds
    // fall in reach of the window heights tried.
    b.dc.metrik_setzen(zellfont, b.dc.zeichenmass(zellfont).cx, ch);
    // The first row's height in a window of that height.
    const auto zeilenhoehe = [&](int fensterhoehe) {
        b.v->geometrie_erfassen(Rect{0, 0, 1000, fensterhoehe}, Rect{0, 0, 1020, fensterhoehe + 20}, b.t.get());
        b.malen();
        return b.v->spielrects[0][0].rect.hoehe();
    };
    int vier = -1;      // a window whose first row is 4 ch high
    int darueber = -1;  // one whose first row is 4 ch + 1 high
    // Scans the heights upwards until a row one unit above four text heights appears; vier keeps
    // the last height that gave exactly four.
    for (int h = 600; h < 1000 && darueber < 0; ++h) {
        const int hz = zeilenhoehe(h);
        if (hz == 4 * ch) vier = h;
        if (hz == 4 * ch + 1) darueber = h;
    }
    ASSERT_GT(vier, 0);
    ASSERT_GT(darueber, 0);
    const std::string veranstalter = lade_text(txt::SR_VERANSTALTER);

    // Laid out again, since the last paint of the scan was at the other height.
    ASSERT_EQ(zeilenhoehe(vier), 4 * ch);
    EXPECT_EQ(b.v->sr_zeile, 0);
    EXPECT_EQ(b.v->sr_hoehe, 0);
    EXPECT_EQ(b.v->strich_zeile, 1);
    EXPECT_FALSE(b.hat_text(veranstalter));

    ASSERT_EQ(zeilenhoehe(darueber), 4 * ch + 1);
    EXPECT_EQ(b.v->sr_zeile, 1);
    EXPECT_GT(b.v->sr_hoehe, 0);
    EXPECT_EQ(b.v->strich_zeile, 0);  // 5.5 text heights are not there
    EXPECT_TRUE(b.hat_text(veranstalter));
}

TEST(BildschirmSpielplan, UmschalterTauschtDieSymbole)
{
    auto t = standard_12();
    t->Fenstermodus = FENSTER_SPIELPLAN;
    Bildschirmtest b(std::move(t));
    // Lines across the whole left part: the lines icon stands there.
    const auto zeilen_links = [&] {
        // The lines icon is recognised by horizontal thin lines from 3 inside the button's left
        // edge to the point skaliere gives for its width.
        const Rect k = b.v->spalten_knopf;
        const int l = k.l + 3;
        const int r = k.l + skaliere(k.breite(), 30, 70);
        int n = 0;
        for (const auto& li : b.dc.linien(Pen::Thin)) n += li.a.x == l && li.b.x == r && li.a.y == li.b.y;
        return n;
    };
    b.malen();
    // In the grid form no such line is drawn.
    EXPECT_EQ(zeilen_links(), 0);
    b.t->set_spielplan_einspaltig(1);
    b.malen();
    // The list form draws at least four of them.
    EXPECT_GE(zeilen_links(), 4);
    // Every cell of the list has layout 1.
    EXPECT_EQ(b.v->spielrects[0][0].layout, 1);
}

TEST(BildschirmSpielplan, PaarturnierNochNichtBekannt)
{
    auto t = kotb_8();
    t->Fenstermodus = FENSTER_SPIELPLAN;
    ASSERT_GE(t->AnzRunden, 2);
    t->Akt_Runde = 1;
    ASSERT_TRUE(t->is_runde_noch_nicht_bekannt(1));
    Bildschirmtest b(std::move(t));
    b.malen();
    int n = 0;
    for (const auto& text : b.dc.texte()) n += text == lade_text(txt::NOCH_NICHT_BEKANNT);
    // Every valid cell shows the not-yet-known text exactly once: the two counts match.
    EXPECT_EQ(n, b.gueltige_zellen());
    EXPECT_GT(n, 0);
}

TEST(BildschirmKo, VorDemErstenSpielNurTitelTabsUndHinweis)
{
    auto t = leeres_turnier(MODUS_DOUBLE_OUT, 8, 2);
    t->AnzRunden = 1;
    t->Fenstermodus = FENSTER_SPIELPLAN;
    Bildschirmtest b(std::move(t));
    b.malen();
    EXPECT_TRUE(b.hat_text(lade_text(txt::HINWEIS_MAUSBEDIENUNG)));
    // No games yet: no row buttons and no cells, only title, tabs and the hint.
    EXPECT_FALSE(b.hat_text(" + "));
    EXPECT_EQ(b.gueltige_zellen(), 0);
}

TEST(BildschirmKo, ZeilenknoepfeUndVersteckteZeile)
{
    auto t = double_out_16();
    t->Fenstermodus = FENSTER_SPIELPLAN;
    Bildschirmtest b(std::move(t), 1200, 900);
    b.malen();
    // More games scheduled than courts, so the games take more than one row and the row buttons
    // appear.
    ASSERT_GT(b.t->get_anz_ko_spiele_angesetzt(), b.t->AnzFelder);
    EXPECT_TRUE(b.hat_text(" + "));
    EXPECT_TRUE(b.hat_text(" - "));
    EXPECT_TRUE(b.hat_text(lade_text(txt::KO_BEENDETE_SPIELE)));
    const int spiel4 = 4;  // placed in the second row
    const int oben_vorher = b.v->ko_spielrects[spiel4].rect.t;
    // Hiding one row removes the cells of games 0 to 3 and moves game 4 up.
    b.t->IntPar[intpar::KO_ZEILEN_VERSTECKT] = 1;
    b.malen();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(b.v->ko_spielrects[static_cast<std::size_t>(i)].is_gueltig()) << i;
    EXPECT_LT(b.v->ko_spielrects[spiel4].rect.t, oben_vorher);

    // The list form of a double-out shows its own hint and no cells at all.
    b.t->set_spielplan_einspaltig(1);
    b.malen();
    EXPECT_TRUE(b.hat_text(lade_text(txt::HINWEIS_ZEILENWEISE)));
    EXPECT_EQ(b.gueltige_zellen(), 0);
}

// A hidden-row count comes from the file as it was written or damaged:
// a count far outside the games must still give a sane extent and a paint.
TEST(BildschirmKo, VersteckteZeilenAusserhalbDerSpieleAusDerDatei)
{
    for (int zeilen : {INT_MAX, INT_MIN, -1}) {
        auto t = double_out_16();
        t->Fenstermodus = FENSTER_SPIELPLAN;
        t->set_ko_ausgeblendete_zeilen(zeilen);
        Rect a{0, 0, 100, 100};
        ko_ausdehnung_spielplan(*t, 0, 16, a);  // the sanitizer stops on an overflow here
        // Whatever the count, the extent's left edge stays at 0.
        EXPECT_EQ(a.l, 0) << zeilen;
        Bildschirmtest b(std::move(t), 1200, 900);
        b.malen();
        EXPECT_TRUE(b.hat_text(" + ")) << zeilen;
    }
}

TEST(BildschirmKo, EndstandMitFreilosenUndTabelleDerStandardrunde)
{
    auto t = double_out_16();
    // Three teams marked as byes, with no game played that would decide a place.
    for (int i : {13, 14, 15}) t->teams[static_cast<std::size_t>(i)].Freilos = 1;
    t->Fenstermodus = FENSTER_ENDSTAND;
    Bildschirmtest b(std::move(t));
    b.malen();
    // No game decides a place yet: every row stays empty but for the band.
    EXPECT_FALSE(b.hat_text("Team 14"));

    // The standings on screen come from a set computed for the paint.
    auto s = standard_12();
    s->Fenstermodus = FENSTER_TABELLEN;
    Bildschirmtest tab(std::move(s));
    tab.malen();
    // The tables mode paints the standings of round 0 with the team names.
    EXPECT_TRUE(tab.hat_text("Team 1"));
    tab.t->Akt_Runde = 1;
    tab.t->Fenstermodus = FENSTER_ENDSTAND;
    tab.malen();
    // Past round 0 the final standings show numbered places, more texts than the twelve teams.
    EXPECT_TRUE(tab.hat_text("1."));
    EXPECT_GT(tab.dc.texte().size(), 12u);
}

TEST(BildschirmDispatch, UngueltigeRundeNurBandUndTabs)
{
    // Rounds past the end and below zero, in every mode that has a painter.
    for (const int runde : {12, 200, -3}) {
        auto t = standard_12();
        t->Akt_Runde = runde;
        for (const int m : {1, 2, 3, 4, 6, 8, 11}) {
            t->Fenstermodus = m;
            // A copy per mode, since the fixture takes ownership and t is reused.
            Bildschirmtest b(std::make_unique<Turnier>(*t));
            b.malen();
            EXPECT_EQ(b.gueltige_zellen(), 0);
            // At most seven texts: the band and the tabs.
            EXPECT_LE(b.dc.texte().size(), 7u) << runde << " " << m;
        }
    }
}

TEST(BildschirmDispatch, DruckOhneSenkeLaesstZellenStehen)
{
    auto t = standard_12();
    t->Fenstermodus = FENSTER_SPIELPLAN;
    Bildschirmtest b(std::move(t));
    b.malen();
    // A copy of the cells before the print, to compare after it.
    const auto vorher = b.v->spielrects;
    // The same painters on paper, with the view's cells offered as the sink.
    RecordingSurface papier(true);
    // A context on paper that still holds the view, so the group-results painter could reach its
    // cells.
    Zeichenkontext k(papier, b.v->fonts, b.t.get(), b.v.get(), b.meldungen);
    printinfo item;
    item.dp = PI_GRUPPENERGEBNISSE;
    item.Runde = 0;
    item.eg = 0;
    item.lg = 2;
    draw_gruppenergebnisse_bereich(k, *b.t, Rect{0, 0, 4000, 6000}, b.t->druckparameter, item);
    // The print leaves the view's cells as the screen paint left them.
    EXPECT_TRUE(vorher == b.v->spielrects);
}

// The view finds the painter of each mode in the table the pages are
// painted from, and every kind it shows is a printout too.
TEST(BildschirmDispatch, JederModusMaltDieArtDerDrucktabelle)
{
    const struct {
        int modus;
        int art;
    } faelle[] = {{FENSTER_SPIELPLAN, PI_SPIELPLAN},
                  {FENSTER_TABELLEN, PI_TABELLEN},
                  {FENSTER_GRUPPENEINTEILUNG, PI_GRUPPENEINTEILUNG},
                  {FENSTER_SPIELERGEBNISSE, PI_ERGEBNISLISTE},
                  {FENSTER_TURNIERMODUS, PI_TURNIERMODUS},
                  {FENSTER_ENDSTAND, PI_ENDSTAND},
                  {FENSTER_ERGEBNISSE_NACH_GRUPPEN, PI_GRUPPENERGEBNISSE}};
    const Malertabelle& m = seitenmaler();
    for (const auto& f : faelle) {
        // The table returns the address of its own screen entry for the mode's kind, not a copy.
        EXPECT_EQ(m.fuer_modus(f.modus), &m.bildschirm[static_cast<std::size_t>(f.art)]) << f.modus;
        // Each kind also has a print painter.
        EXPECT_NE(m.get(f.art), nullptr) << f.art;
    }
    // Modes without a painter, and numbers out of range, give a null pointer.
    for (const int ohne : {0, -1, 5, 7, 9, 10, 12, 99}) EXPECT_EQ(m.fuer_modus(ohne), nullptr) << ohne;
}

// Counts the calls of the replacement painter; each test part resets it before painting.
int bildschirm_gemalt = 0;
void bildschirm_zaehlen(Bildschirm& b)
{
    ++bildschirm_gemalt;
    // A marker text, so the test sees the painter's output reach the surface.
    b.k.draw_text_mitte(0, 0, 100, 20, "gezaehlt");
}

TEST(BildschirmDispatch, DieAnsichtLiestDieGegebeneTabelle)
{
    // A copy of the shared table, so only this test's table gets the replacement painter.
    Malertabelle m = seitenmaler();
    m.bildschirm[PI_TABELLEN].maler = bildschirm_zaehlen;

    auto t = standard_12();
    t->Fenstermodus = FENSTER_TABELLEN;
    Bildschirmtest b(std::move(t));
    bildschirm_gemalt = 0;
    b.malen(m);
    EXPECT_EQ(bildschirm_gemalt, 1);
    EXPECT_TRUE(b.hat_text("gezaehlt"));

    // A double-out has no tables: the table's question keeps the painter away.
    auto ko = double_out_16();
    ko->Fenstermodus = FENSTER_TABELLEN;
    Bildschirmtest k(std::move(ko));
    bildschirm_gemalt = 0;
    k.malen(m);
    // In the tables mode a double-out never reaches the tables painter.
    EXPECT_EQ(bildschirm_gemalt, 0);

    // Without a view painter the mode draws nothing, and the cells of the
    // last picture go all the same.
    auto s = standard_12();
    s->Fenstermodus = FENSTER_SPIELPLAN;
    Bildschirmtest p(std::move(s));
    p.malen();
    ASSERT_GT(p.gueltige_zellen(), 0);
    // A table with no painters at all.
    const Malertabelle leer{};
    p.malen(leer);
    // The cells of the previous paint are cleared even though nothing is painted.
    EXPECT_EQ(p.gueltige_zellen(), 0);
    // Not even the band or the tabs draw a text.
    EXPECT_TRUE(p.dc.texte().empty());
}

} // namespace
