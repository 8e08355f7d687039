#include "druck_test_hilfen.h"
#include "ko_testturnier.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "printing/doppel_ko.h"
#include "printing/ko_layout.h"
#include "printing/turniermodus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Art = RecordingSurface::Art;
using Linie = RecordingSurface::Linie;

namespace {

constexpr Rect SEITE{0, 0, 9600, 6600};  // two pages: room for every text at the test metrics

// A bracket of n teams drawn on paper or screen, with the layout the
// drawing used computed once more for the checks.
struct Bracket {
    Zeichnung z;
    std::unique_ptr<KoLayout> ko = std::make_unique<KoLayout>();

    Bracket(int teams, bool papier, bool durchgespielt = false) : z(papier)
    {
        z.fonts_anlegen();
        *z.turnier = *ko_bracket(teams);
        if (durchgespielt) bracket_spielen(t(), seite0_gewinnt);
    }
    Turnier& t() { return *z.turnier; }
    void zeichnen(const Rect& r = SEITE, const printinfo& item = {})
    {
        draw_doppel_ko(z.k, r, t(), t().druckparameter, item);
        doppel_ko_layout(z.k, r, t(), *ko);
    }
    const KoLevel& start() const { return ko->level[static_cast<std::size_t>(ko->Startlevel)]; }
    std::vector<RecordingSurface::Aufruf> texte(const std::string& text) const
    {
        std::vector<RecordingSurface::Aufruf> l;
        for (const auto& a : z.dc.aufrufe(Art::Text))
            if (a.text == text) l.push_back(a);
        return l;
    }
    bool hat_linie(Linie l) const
    {
        const auto alle = z.dc.linien();
        return std::find(alle.begin(), alle.end(), l) != alle.end();
    }
    bool hat_rahmen(const Rect& r) const
    {
        return hat_linie({{r.l, r.t}, {r.l, r.b}}) && hat_linie({{r.l, r.b}, {r.r, r.b}}) &&
               hat_linie({{r.r, r.b}, {r.r, r.t}}) && hat_linie({{r.r, r.t}, {r.l, r.t}});
    }
};

} // namespace

TEST(DoppelKo, TitelUndLegende)
{
    Bracket b(16, true);
    b.zeichnen();
    EXPECT_EQ(b.z.dc.text_box("Doppel-K.O.-System"), b.ko->rc_titel);
    EXPECT_EQ(b.z.dc.text_box("16 Teams"), b.ko->rc_teams);
    EXPECT_EQ(b.z.dc.text_box("Gewinnerrunde"), b.ko->rc_gewinnerrunde);
    EXPECT_EQ(b.z.dc.text_box("Verliererrunde"), b.ko->rc_verliererrunde);
    EXPECT_EQ(b.texte("Doppel-K.O.-System").front().font, b.z.k.get_font_ko_titel()->spec);

    const int t = b.ko->dy_text;
    const int yL = static_cast<int>(b.ko->rc_baum.b - 2.5 * t);
    const int hl = static_cast<int>(1.1 * t);
    const int L0 = b.start().Left;
    const int R0 = b.start().right;
    const int a = static_cast<int>(L0 + 0.33 * (R0 - L0));
    const int c = static_cast<int>(R0 - 0.33 * (R0 - L0));
    EXPECT_EQ(b.z.dc.text_box("Finale"), (Rect{L0, yL - hl, a, yL}));
    EXPECT_EQ(b.z.dc.text_box("(Spiel 30)"), (Rect{L0, yL, a, yL + hl}));
    EXPECT_EQ(b.z.dc.text_box("Halbfinale"), (Rect{a, yL - hl, c, yL}));
    EXPECT_EQ(b.z.dc.text_box("(Spiel 27 und 28)"), (Rect{a, yL, c, yL + hl}));
    const auto platz3 = b.texte("Platz 3");  // also the band beside the third-place game
    EXPECT_TRUE(std::any_of(platz3.begin(), platz3.end(), [&](const auto& a) {
        return a.box == Rect{c, yL - hl, R0, yL};
    }));
    EXPECT_EQ(b.z.dc.text_box("(Spiel 29)"), (Rect{c, yL, R0, yL + hl}));

    // Every line of the chart is thin, and the tools come back.
    EXPECT_EQ(b.z.dc.linien().size(), b.z.dc.linien(Pen::Thin).size());
    EXPECT_EQ(b.z.dc.pen(), Pen::Thin);
    EXPECT_EQ(b.z.dc.font(), geraetefont());
}

// The semi-final above the centre line opens its number box downward and
// points at the final's upper line; the one below does the opposite.
TEST(DoppelKo, HalbfinaleZeigenZurMitte)
{
    Bracket b(16, true);
    b.zeichnen();
    const int c = b.ko->dy_nummer;
    const int H = b.ko->mitte_y;
    const int sh = b.start().sh;
    const int xm = (b.start().Left + b.start().right) / 2;
    const int hw = static_cast<int>(0.65 * b.ko->dx_nummer);
    struct Fall {
        int spiel;
        int richtung;
    };
    for (const Fall& f : {Fall{26, 1}, Fall{27, -1}}) {
        SCOPED_TRACE(f.spiel);
        const int y = b.ko->find_slot(f.spiel)->cen;
        EXPECT_EQ(y < H, f.richtung == 1);
        const auto nummer = b.z.dc.text_box(std::to_string(f.spiel + 1));
        ASSERT_TRUE(nummer.has_value());
        EXPECT_EQ(*nummer, (Rect{xm - hw, std::min(y, y + f.richtung * c), xm + hw, std::max(y, y + f.richtung * c)}));
        EXPECT_TRUE(b.hat_linie({{xm - hw, y + f.richtung * c}, {xm + hw, y + f.richtung * c}}));
        EXPECT_TRUE(b.hat_linie({{xm, y + f.richtung * c}, {xm, static_cast<int>(H - 0.5 * f.richtung * sh)}}));
        // The side names stand on the semi-final's line.
        EXPECT_TRUE(b.hat_linie({{b.start().Left, y}, {xm - hw, y}}));
        EXPECT_TRUE(b.hat_linie({{xm + hw, y}, {b.start().right, y}}));
    }
}

// Before the final: the winner and loser placeholders beside and inside
// its box; once played, the names, the winner's in bold.
TEST(DoppelKo, FinaleVorherUndNachher)
{
    Bracket vorher(16, true);
    vorher.zeichnen();
    const int L = vorher.start().Left;
    const int H = vorher.ko->mitte_y;
    const int t = vorher.ko->dy_text;
    const int dx = vorher.ko->dx_level;
    EXPECT_EQ(vorher.z.dc.text_box("Sieger #30"), (Rect{L - dx, H - t, L, H}));
    EXPECT_EQ(vorher.z.dc.text_box("Platz 1"), (Rect{L - dx, H, L, H + t}));
    const auto platz2 = vorher.z.dc.text_box("Platz 2");
    const auto verlierer = vorher.z.dc.text_box("Verlierer #30");
    ASSERT_TRUE(platz2 && verlierer);
    EXPECT_EQ(verlierer->b, static_cast<int>(platz2->b - 1.05 * t));
    EXPECT_TRUE(vorher.z.dc.text_box("Sieger #29").has_value());
    EXPECT_TRUE(vorher.z.dc.text_box("Verlierer #29").has_value());
    EXPECT_TRUE(vorher.z.dc.text_box("Platz 4").has_value());

    Bracket nachher(16, true, true);
    int sieger = -1;
    int verlierer_team = -1;
    ASSERT_EQ(nachher.t().ko_sieger_verlierer(29, sieger, verlierer_team), 1);
    nachher.zeichnen();
    EXPECT_FALSE(nachher.z.dc.text_box("Sieger #30").has_value());
    const std::string name(nachher.t().teams[static_cast<std::size_t>(sieger)].get_name());
    bool fett_neben = false;
    for (const auto& a : nachher.texte(name))
        if (a.box == Rect{L - dx, H - t, L, H}) fett_neben = a.font.weight == 700;
    EXPECT_TRUE(fett_neben) << name;
    const std::string verlierer_name(nachher.t().teams[static_cast<std::size_t>(verlierer_team)].get_name());
    const auto platz2_nachher = nachher.z.dc.text_box("Platz 2");
    ASSERT_TRUE(platz2_nachher.has_value());
    const int yB = static_cast<int>(H + 0.5 * nachher.start().sh);
    EXPECT_EQ(platz2_nachher->b, static_cast<int>(yB + 2.8 * t));
    bool ueber_platz2 = false;
    for (const auto& a : nachher.texte(verlierer_name))
        ueber_platz2 = ueber_platz2 || a.box.b == static_cast<int>(platz2_nachher->b - 1.05 * t);
    EXPECT_TRUE(ueber_platz2);
    // The final's result in its box.
    EXPECT_TRUE(nachher.z.dc.text_box("25:20 25:20").has_value());
}

// The places the first columns of the loser bracket play for: four of
// them in a 16-team bracket, five in a 24-team one.
TEST(DoppelKo, PlaetzeDerVerliererrunde)
{
    for (int teams : {16, 24}) {
        SCOPED_TRACE(teams);
        Bracket b(teams, true);
        b.zeichnen();
        const int plaetze[] = {5, 7, 9, 13, 17};
        const int anzahl = teams == 16 ? 4 : 5;
        for (int i = 0; i < 5; ++i) {
            const auto box = b.z.dc.text_box("Platz " + std::to_string(plaetze[i]));
            EXPECT_EQ(box.has_value(), i < anzahl) << plaetze[i];
            if (!box) continue;
            const KoLevel& lv = b.ko->level[static_cast<std::size_t>(b.ko->Startlevel + 1 + i)];
            EXPECT_EQ(*box, (Rect{lv.Left, b.ko->rc_baum.b, lv.right, b.ko->rc_gesamt.b}));
        }
    }
}

// A game against a bye shows its names but never an info text, even with
// a start time; a real game of a column shows its time.
TEST(DoppelKo, FreispielOhneInfo)
{
    Bracket b(8, true);
    Spielinfo& frei = b.t().spielinfos[0];
    ASSERT_TRUE(frei.is_freispiel());
    frei.Termin = 1;
    frei.Stunde = 14;
    frei.Minute = 30;
    Spielinfo& echt = b.t().spielinfos[8];
    ASSERT_TRUE(echt.has_teams());
    ASSERT_FALSE(echt.is_freispiel());
    echt.Termin = 1;
    echt.Stunde = 15;
    echt.Minute = 45;
    b.zeichnen();
    EXPECT_FALSE(b.z.dc.text_box("14:30").has_value());
    EXPECT_TRUE(b.z.dc.text_box("15:45").has_value());
    EXPECT_FALSE(b.texte("Freilos").empty());
    EXPECT_FALSE(b.texte("T0").empty());
}

// What a game's box holds: the start time and the referee of an open
// game, stacked in a tall box; the result of a decided one; nothing in a
// box lower than a line; a semi-final's time across the box.
TEST(DoppelKo, Spielinfo)
{
    Bracket b(16, true);
    b.zeichnen();
    const int g = 0;
    ASSERT_NE(b.t().get_ko_rueint(g), nullptr);
    b.t().get_ko_rueint(g)->R_I_SR = 5;
    Spielinfo& si = b.t().spielinfos[g];
    si.Termin = 1;
    si.Stunde = 9;
    si.Minute = 5;
    KoLayout& ko = *b.ko;
    ko.dy_text = 20;
    ko.dx_nummer = 30;
    KoSlot hoch;
    hoch.IndSpiel = g;
    hoch.Top = 100;
    hoch.Bot = 300;
    const Druckparameter& dp = b.t().druckparameter;

    b.z.dc.leeren();
    draw_ko_spielinfo(b.z.k, b.t(), dp, ko, hoch, si, 1000, 1100, 102, 1500, 278, false, b.z.k.get_font_ko_text());
    // The box shrinks to 24 around 190; the time moves up by 13, the name down.
    EXPECT_EQ(b.z.dc.text_box(" 9:05"), (Rect{1102, 178 - 13, 1498, 202 - 13}));
    EXPECT_EQ(b.z.dc.aufrufe(Art::Text).front().align, Align::Left);
    EXPECT_EQ(b.z.dc.text_box("T5"), (Rect{1102 + 21, 178 + 13, 1498, 202 + 13}));
    ASSERT_EQ(b.z.dc.aufrufe(Art::Ellipse).size(), 1u);  // the whistle
    EXPECT_EQ(b.z.dc.font(), geraetefont());

    b.z.dc.leeren();
    ergebnis_eintragen(b.t(), g, seite0_gewinnt);
    int s = -1;
    int v = -1;
    ASSERT_EQ(b.t().ko_sieger_verlierer(g, s, v), 1);
    draw_ko_spielinfo(b.z.k, b.t(), dp, ko, hoch, si, 1000, 1100, 102, 1500, 278, true, b.z.k.get_font_ko_text());
    EXPECT_EQ(b.z.dc.texte(), std::vector<std::string>{"25:20 25:20"});
    EXPECT_EQ(b.z.dc.text_box("25:20 25:20"), (Rect{1000, 102, 1498, 278}));

    b.z.dc.leeren();
    draw_ko_spielinfo(b.z.k, b.t(), dp, ko, hoch, si, 1000, 1100, 102, 1500, 121, true, b.z.k.get_font_ko_text());
    EXPECT_TRUE(b.z.dc.aufrufe().empty());

    b.z.dc.leeren();
    const int h = ko_spiel_mit_code(b.t(), 4);
    Spielinfo& halb = b.t().spielinfos[static_cast<std::size_t>(h)];
    halb.Termin = 1;
    halb.Stunde = 18;
    halb.Minute = 0;
    KoSlot mitte;
    mitte.IndSpiel = h;
    draw_ko_spielinfo(b.z.k, b.t(), dp, ko, mitte, halb, 1000, 1100, 500, 1500, 520, false, b.z.k.get_font_ko_text());
    EXPECT_EQ(b.z.dc.texte(), std::vector<std::string>{"18:00"});
    EXPECT_EQ(b.z.dc.text_box("18:00"), (Rect{1001, 500, 1500, 520}));
}

// The zoom buttons are the screen's: drawn there into the view's layout,
// never on paper, and a print leaves the view's buttons where the last
// screen paint put them.
TEST(DoppelKo, ZoomKnoepfeNurAmBildschirm)
{
    auto bildschirm_layout = std::make_unique<KoLayout>();
    Bracket schirm(16, false);
    schirm.z.k.set_ko_layout(bildschirm_layout.get());
    schirm.zeichnen({0, 0, 1000, 700});
    EXPECT_EQ(bildschirm_layout->rc_zoom, schirm.ko->rc_zoom);
    for (const Rect& r : bildschirm_layout->rc_zoom) EXPECT_TRUE(schirm.hat_rahmen(r));
    const auto knoepfe = bildschirm_layout->rc_zoom;

    Bracket papier(16, true);
    papier.z.k.set_ko_layout(bildschirm_layout.get());
    EXPECT_EQ(papier.z.k.get_ko_layout(), nullptr);
    papier.zeichnen();
    EXPECT_EQ(bildschirm_layout->rc_zoom, knoepfe);
    EXPECT_NE(papier.ko->rc_zoom, knoepfe);
    for (const Rect& r : papier.ko->rc_zoom) EXPECT_FALSE(papier.hat_rahmen(r));
}

TEST(DoppelKo, ZoomPiktogramme)
{
    Zeichnung z(false);
    const Rect r{100, 200, 130, 220};  // centre 115, 210
    const std::vector<std::vector<Linie>> erwartet{
        {{{100, 210}, {112, 210}}, {{130, 210}, {118, 210}}},
        {{{115, 200}, {115, 207}}, {{115, 220}, {115, 213}}},
        {{{100, 210}, {112, 210}}, {{130, 210}, {118, 210}}, {{115, 200}, {115, 207}}, {{115, 220}, {115, 213}}},
        {{{103, 210}, {127, 210}}},
        {{{115, 203}, {115, 217}}},
        {{{103, 210}, {127, 210}}, {{115, 203}, {115, 217}}},
    };
    for (int art = 0; art < 6; ++art) {
        SCOPED_TRACE(art);
        z.dc.leeren();
        draw_ko_pfeile(z.k, art, r);
        std::vector<Linie> schaefte;
        for (const Linie& l : z.dc.linien())
            if (l.a.x == l.b.x || l.a.y == l.b.y) schaefte.push_back(l);
        EXPECT_EQ(schaefte, erwartet[static_cast<std::size_t>(art)]);
        // Two strokes per head.
        EXPECT_EQ(z.dc.linien().size(), schaefte.size() + 2 * (art == 2 || art == 5 ? 4 : 2));
    }
    // Narrower: the heads point inward, towards the middle.
    z.dc.leeren();
    draw_ko_pfeile(z.k, 0, r);
    const auto l = z.dc.linien();
    EXPECT_EQ(l[1], (Linie{{112, 210}, {108, 206}}));
    // Wider: outward.
    z.dc.leeren();
    draw_ko_pfeile(z.k, 3, r);
    EXPECT_EQ(z.dc.linien()[1], (Linie{{103, 210}, {107, 206}}));
}

// The screen extent grows with the zoom of the two bracket sizes; the
// record's zoom is read, clamped on a copy and never written.
TEST(DoppelKo, AusdehnungAmBildschirm)
{
    struct Fall {
        int teams;  // 0: a standard tournament
        int zoom_x, zoom_y;
        Rect erwartet;
    };
    const Fall faelle[] = {
        {16, 100, 100, {10, 20, 610, 545}}, {24, 100, 100, {10, 20, 610, 770}}, {16, 0, 0, {10, 20, 610, 545}},
        {16, 500, 30, {10, 20, 1810, 256}}, {16, 50, 200, {10, 20, 310, 1070}}, {0, 200, 200, {10, 20, 410, 320}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.teams << " " << f.zoom_x << " " << f.zoom_y);
        Zeichnung z(false);
        if (f.teams > 0) *z.turnier = *ko_bracket(f.teams);
        z.turnier->set_zoom_x(f.zoom_x);
        z.turnier->set_zoom_y(f.zoom_y);
        Rect r{10, 20, 410, 320};
        ko_ausdehnung_turnierplan(z.k, *z.turnier, r);
        EXPECT_EQ(r, f.erwartet);
        EXPECT_EQ(z.turnier->get_zoom_x(), f.zoom_x);
        EXPECT_EQ(z.turnier->get_zoom_y(), f.zoom_y);
    }
}

// Printed 2 x 2: the page in row 1, column 0 shows the lower left quarter
// of one chart twice the page in each direction, clipped to the page,
// without page title or zoom buttons.
TEST(DoppelKo, GekachelterDruck)
{
    Bracket b(16, true);
    printinfo item;
    item.dp = PI_TURNIERMODUS;
    item.set_seiten(2, 2);
    item.set_seitenposition(1, 0);
    const printinfo_liste liste{};
    const Rect seite{100, 200, 2500, 3400};
    druck_turniermodus(b.z.k, b.t(), item, liste, b.t().druckparameter, seite);
    doppel_ko_layout(b.z.k, {100, 200 - 3200, 100 + 4800, 200 + 3200}, b.t(), *b.ko);

    EXPECT_EQ(b.z.dc.text_box("Doppel-K.O.-System"), b.ko->rc_titel);
    EXPECT_EQ(b.z.dc.text_box("Platz 5").value_or(Rect{}),
              (Rect{b.ko->level[16].Left, b.ko->rc_baum.b, b.ko->level[16].right, b.ko->rc_gesamt.b}));
    for (const std::string& t : b.z.dc.texte()) EXPECT_EQ(t.find("Turniermodus"), std::string::npos);
    for (const Rect& r : b.ko->rc_zoom) EXPECT_FALSE(b.hat_rahmen(r));
    const auto clips = b.z.dc.aufrufe(Art::Clip);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips.front().box, seite);
    EXPECT_TRUE(clips.back().clip_aufgehoben);
}

// On one page: the page title above the chart, and no clip.
TEST(DoppelKo, EinzelseiteMitTitel)
{
    Bracket b(16, true);
    text_kopieren(b.t().Turniername, "Beach");
    printinfo item;
    item.dp = PI_TURNIERMODUS;
    item.set_seiten(1, 1);
    item.set_seitenposition(0, 0);
    const printinfo_liste liste{};
    druck_turniermodus(b.z.k, b.t(), item, liste, b.t().druckparameter, SEITE);
    const auto titel = b.z.dc.text_box("Turniermodus Beach");
    const auto chart = b.z.dc.text_box("Doppel-K.O.-System");
    ASSERT_TRUE(titel && chart);
    EXPECT_GE(chart->t, titel->b);
    EXPECT_TRUE(b.z.dc.aufrufe(Art::Clip).empty());
}
