#include "druck_test_hilfen.h"
#include "testturnier.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "printing/druckseite.h"
#include "printing/turniermodus.h"
#include "results/tabellen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using Art = RecordingSurface::Art;
using Linie = RecordingSurface::Linie;

namespace {

// A standard tournament of n teams ("T1", ...) with the rounds of the notation.
void aus_notation(Turnier& t, int n, const std::string& formal)
{
    t.turniersystem.Modus = MODUS_STANDARD;
    t.AnzTeams = n;
    for (int i = 0; i < n; ++i) t.teams[static_cast<std::size_t>(i)].set_name("T" + std::to_string(i + 1));
    t.turniersystem.set_formal(formal);
    ASSERT_EQ(t.runden_aus_modus_erzeugen(), KEIN_FEHLER) << formal;
}

struct Chart {
    Zeichnung z;
    explicit Chart(bool papier, bool quer = true) : z(papier)
    {
        z.fonts_anlegen();
        z.k.set_querformat(quer ? 1 : 0);
        z.turnier->druckparameter.DP_Teamnamen_in_Plan = 0;
    }
    Turnier& t() { return *z.turnier; }
    void zeichnen(const Rect& r, const printinfo& item = {})
    {
        draw_turniermodus(z.k, r, t(), t().druckparameter, item);
    }
    // The arrows: each head is a polygon whose tip is the end of the shaft
    // drawn before it.
    std::vector<Linie> pfeile() const
    {
        std::vector<Linie> l;
        const auto& a = z.dc.aufrufe();
        const RecordingSurface::Aufruf* schaft = nullptr;
        for (const auto& aufruf : a) {
            if (aufruf.art == Art::Linie) schaft = &aufruf;
            if (aufruf.art == Art::Polygon && schaft && aufruf.punkte.front() == schaft->punkte[1])
                l.push_back({schaft->punkte[0], schaft->punkte[1]});
        }
        return l;
    }
    // The texts whose box starts at x.
    std::vector<std::string> spalte(int x) const
    {
        std::vector<std::string> l;
        for (const auto& a : z.dc.aufrufe(Art::Text))
            if (a.box.l == x) l.push_back(a.text);
        return l;
    }
};

std::unique_ptr<Tabellen> ohne_speicher(int& fehler)
{
    fehler = txt::KEIN_SPEICHER;
    return nullptr;
}

int tabellen_gemacht = 0;

std::unique_ptr<Tabellen> gezaehlt(int& fehler)
{
    ++tabellen_gemacht;
    return tabellen_neu(fehler);
}

} // namespace

// One round on a landscape page 6000 x 4000: a column of 2270 for the
// group, the arrow zone of 1450, the places column; every row of the round
// leads to the same place.
TEST(Turniermodus, EineRunde)
{
    Chart c(true);
    text_kopieren(c.t().Turniername, "Liga");
    aus_notation(c.t(), 4, "[(4)]");
    c.zeichnen({0, 0, 6000, 4000});

    // Header 160 high (1/25), body from 165 to 3995.
    EXPECT_EQ(c.z.dc.text_box("Runde 1"), (Rect{5, 0, 2275, 160}));
    EXPECT_EQ(c.z.dc.text_box("Platz"), (Rect{3725, 0, 5995, 160}));
    // The only group of a one-round tournament is named after it.
    EXPECT_EQ(c.z.dc.text_box("Liga"), (Rect{5, 165, 2275, 852}));
    EXPECT_EQ(c.spalte(5), (std::vector<std::string>{"Runde 1", "Liga", "1.", "2.", "3.", "4."}));
    EXPECT_EQ(c.spalte(3725), (std::vector<std::string>{"Platz", "1.", "2.", "3.", "4."}));

    // Rows of 625 after the header of 687; places of 957/958.
    const std::vector<Linie> erwartet{{{2380, 1165}, {3620, 644}},
                                      {{2380, 1790}, {3620, 1602}},
                                      {{2380, 2415}, {3620, 2559}},
                                      {{2380, 3040}, {3620, 3517}}};
    EXPECT_EQ(c.pfeile(), erwartet);
    // Full-length arrows in the thin pen.
    for (const Linie& l : c.z.dc.linien(Pen::Thin)) {
        if (l.a.x == 2380) {
            EXPECT_TRUE(l == erwartet[0] || l == erwartet[1] || l == erwartet[2] || l == erwartet[3]);
        }
    }

    // The frame: the places column's first line and edges, the group's outline.
    const auto rahmen = c.z.dc.linien(Pen::PrintFrame);
    EXPECT_NE(std::find(rahmen.begin(), rahmen.end(), Linie{{3725, 165}, {5995, 165}}), rahmen.end());
    EXPECT_NE(std::find(rahmen.begin(), rahmen.end(), Linie{{3725, 3995}, {5995, 3995}}), rahmen.end());
    EXPECT_NE(std::find(rahmen.begin(), rahmen.end(), Linie{{5995, 165}, {5995, 3995}}), rahmen.end());
    EXPECT_NE(std::find(rahmen.begin(), rahmen.end(), Linie{{5, 852}, {2275, 852}}), rahmen.end());
    const auto duenn = c.z.dc.linien(Pen::Thin);
    EXPECT_NE(std::find(duenn.begin(), duenn.end(), Linie{{3725, 1123}, {5995, 1123}}), duenn.end());

    // Everything selected is given back.
    EXPECT_EQ(c.z.dc.pen(), Pen::Thin);
    EXPECT_EQ(c.z.dc.font(), geraetefont());
    EXPECT_TRUE(c.z.dc.aufrufe(Art::Clip).empty());
}

// 33 teams: a team's row weighs 0.6 in the gaps between groups, and the
// margin is 4. Portrait, so the header is 1/50 of the height.
TEST(Turniermodus, DreiunddreissigTeams)
{
    Chart c(true, false);
    aus_notation(c.t(), 33, "[(11,11,11)]");
    c.zeichnen({0, 0, 4800, 6600});
    // Header 132, body from 136; rows of 169, headers of 186, gaps of 101.
    EXPECT_EQ(c.z.dc.text_box("Gruppe 1.1"), (Rect{4, 136, 2052, 322}));
    EXPECT_EQ(c.z.dc.text_box("Gruppe 1.2"), (Rect{4, 2282, 2052, 2468}));
}

// Round 1 numbers the places of each group, later rounds say where each
// place comes from; with team names on, round 1 names the teams by the
// group's standings.
TEST(Turniermodus, PlatztexteUndHerkunft)
{
    Chart c(true);
    aus_notation(c.t(), 8, "[(4,4)][(2)(2)(2)(2)]");
    c.zeichnen({0, 0, 6000, 4000});
    const auto texte = c.z.dc.texte();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "1."), 3);  // two groups and the places column
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "4."), 3);
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Spiel 2.1"), texte.end());
    for (int q = 0; q < 2; ++q) {
        const std::string herkunft = c.t().get_herkunft_gruppenplatz(1, 0, q);
        ASSERT_FALSE(herkunft.empty());
        EXPECT_NE(std::find(texte.begin(), texte.end(), herkunft), texte.end()) << herkunft;
    }

    Chart namen(true);
    aus_notation(namen.t(), 8, "[(4,4)][(2)(2)(2)(2)]");
    namen.t().druckparameter.DP_Teamnamen_in_Plan = 1;
    namen.zeichnen({0, 0, 6000, 4000});
    const auto mit_namen = namen.z.dc.texte();
    for (int i = 0; i < 8; ++i) {
        const std::string team = "T" + std::to_string(i + 1);
        EXPECT_NE(std::find(mit_namen.begin(), mit_namen.end(), team), mit_namen.end()) << team;
    }

    // A place of a later round without an origin stays empty.
    Chart leer(true);
    aus_notation(leer.t(), 8, "[(4,4)][(2)(2)(2)(2)]");
    const std::string herkunft = leer.t().get_herkunft_gruppenplatz(1, 0, 0);
    leer.t().runden[1].Gruppen[0].R_Index_letzte_Runde[0] = -1;
    leer.zeichnen({0, 0, 6000, 4000});
    const auto ohne = leer.z.dc.texte();
    EXPECT_EQ(std::find(ohne.begin(), ohne.end(), herkunft), ohne.end());
    EXPECT_EQ(leer.pfeile().size(), c.pfeile().size() - 1);
}

// A group of one team has no box: an arrow leads into its row and a
// full-length arrow runs on across the column.
TEST(Turniermodus, EinzelteamNurPfeil)
{
    Chart c(true);
    aus_notation(c.t(), 5, "[(5)][(2)(X)]");
    const Runde& r2 = c.t().runden[1];
    int einzel = -1;
    for (int g = 0; g < r2.anz_gruppen(); ++g)
        if (r2.Gruppen[static_cast<std::size_t>(g)].groesse() == 1 && einzel < 0) einzel = g;
    ASSERT_GE(einzel, 0);
    c.zeichnen({0, 0, 6000, 4000});

    // Round 2's column: two rounds, arrow zones of 1088, columns of 1271.
    const int xl = 2364;
    const int xr = 3634;
    const auto pfeile = c.pfeile();
    const auto quer = std::find_if(pfeile.begin(), pfeile.end(),
                                   [&](const Linie& l) { return l.a.x == xl && l.b.x == xr && l.a.y == l.b.y; });
    ASSERT_NE(quer, pfeile.end());
    const int y = quer->a.y;
    // The arrow into the row stops short of the column.
    EXPECT_TRUE(std::any_of(pfeile.begin(), pfeile.end(), [&](const Linie& l) {
        return l.b.x < xl - 79 && l.b.x > xl - 79 - 20 && std::abs(l.b.y - y) < 20;
    }));
    // No text in the row.
    for (const auto& a : c.z.dc.aufrufe(Art::Text)) {
        if (a.box.l == xl) {
            EXPECT_FALSE(a.box.t < y && a.box.b > y) << a.text;
        }
    }
}

// A round without groups keeps its header and draws nothing; a place whose
// source lies beyond every row draws no arrow. Neither reads outside the
// chart's tables.
TEST(Turniermodus, BeschaedigteRundenUndQuellen)
{
    const std::string formal = "[(4,4)][(2,2)(2,2)][(2)(2)(2)(2)]";
    Chart heil(true);
    aus_notation(heil.t(), 8, formal);
    heil.zeichnen({0, 0, 6000, 4000});
    const std::size_t alle = heil.pfeile().size();
    EXPECT_EQ(alle, 8u + 8u + 8u);

    Chart ohne_gruppen(true);
    aus_notation(ohne_gruppen.t(), 8, formal);
    ohne_gruppen.t().runden[1].Anzahl_Gruppen = 0;
    tabellen_gemacht = 0;
    const Tabellenquelle vorher = set_tabellenquelle(&gezaehlt);
    ohne_gruppen.zeichnen({0, 0, 6000, 4000});
    set_tabellenquelle(vorher);
    EXPECT_EQ(tabellen_gemacht, 2);  // the empty round is skipped whole
    const auto texte = ohne_gruppen.z.dc.texte();
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Runde 2"), texte.end());
    EXPECT_EQ(std::find(texte.begin(), texte.end(), "Gruppe 2.1"), texte.end());
    EXPECT_EQ(ohne_gruppen.pfeile().size(), 8u);  // only round 3 to the places

    for (int quelle : {200, 176, 8}) {
        SCOPED_TRACE(quelle);
        Chart fern(true);
        aus_notation(fern.t(), 8, formal);
        fern.t().runden[2].Gruppen[0].R_Index_letzte_Runde[0] = quelle;
        fern.zeichnen({0, 0, 6000, 4000});
        EXPECT_EQ(fern.pfeile().size(), alle - 1);
    }
}

// A column with more rows than the chart keeps (a damaged file's groups
// hold more places than there are teams): the rows beyond are drawn but
// lead nowhere.
TEST(Turniermodus, ZeilenUeberDieKapazitaet)
{
    Chart c(true);
    Testturnier aufbau(MAX_TEAMS);
    Runde& r = (*aufbau).runden[0];
    r.Anzahl_Gruppen = MAX_GRUPPEN;
    for (int g = 0; g < MAX_GRUPPEN; ++g) {
        r.Gruppen[static_cast<std::size_t>(g)].Anzahl_Teams_in_Gruppe = 2;
        r.Gruppen[static_cast<std::size_t>(g)].Level = g;
    }
    (*aufbau).AnzRunden = 1;
    c.t() = *aufbau;
    c.t().druckparameter.DP_Teamnamen_in_Plan = 0;
    c.zeichnen({0, 0, 6000, 40000});
    EXPECT_EQ(c.pfeile().size(), static_cast<std::size_t>(MAX_TEAMS));
}

// Printed 2 pages across: no page title, each page the same chart moved by
// its tile, clipped to the page and the clip lifted afterwards.
TEST(Turniermodus, Kacheln)
{
    const Rect seite{100, 200, 3100, 2200};
    std::vector<std::vector<RecordingSurface::Aufruf>> seiten;
    for (int spalte = 0; spalte < 2; ++spalte) {
        Chart c(true);
        aus_notation(c.t(), 8, "[(4,4)][(2)(2)(2)(2)]");
        printinfo item;
        item.dp = PI_TURNIERMODUS;
        item.set_seiten(1, 2);
        item.set_seitenposition(0, spalte);
        const printinfo_liste liste{};
        druck_turniermodus(c.z.k, c.t(), item, liste, c.t().druckparameter, seite);
        const auto clips = c.z.dc.aufrufe(Art::Clip);
        ASSERT_EQ(clips.size(), 2u);
        EXPECT_EQ(clips.front().box, seite);
        EXPECT_TRUE(clips.back().clip_aufgehoben);
        EXPECT_EQ(c.z.dc.aufrufe().front().art, Art::Clip);
        EXPECT_EQ(c.z.dc.clip(), std::nullopt);
        for (const std::string& t : c.z.dc.texte()) EXPECT_EQ(t.find("Turniermodus"), std::string::npos);
        seiten.push_back(c.z.dc.aufrufe(Art::Text));
    }
    ASSERT_EQ(seiten[0].size(), seiten[1].size());
    for (std::size_t i = 0; i < seiten[0].size(); ++i) {
        Rect verschoben = seiten[0][i].box;
        verschoben.l -= 3000;
        verschoben.r -= 3000;
        EXPECT_EQ(seiten[1][i].box, verschoben) << seiten[0][i].text;
    }
    // The chart is twice the page wide: the places column ends near the
    // right edge of the second page.
    const auto platz =
        std::find_if(seiten[1].begin(), seiten[1].end(), [](const auto& a) { return a.text == "Platz"; });
    ASSERT_NE(platz, seiten[1].end());
    EXPECT_LT(platz->box.r, 3100);
    EXPECT_GT(platz->box.r, 3000);
}

// A page of a chart three pages high draws only what can reach its sheet:
// the texts and lines of the whole chart that touch the sheet, in their
// order, and nothing of the tiles far from it.
TEST(Turniermodus, KachelZeichnetNurWasIhrBlattErreicht)
{
    const Rect seite{100, 200, 3100, 2200};
    const auto beruehrt = [&](const Rect& box, int rand) {
        return std::max(box.l, box.r) + rand >= seite.l && std::min(box.l, box.r) - rand <= seite.r &&
               std::max(box.t, box.b) + rand >= seite.t && std::min(box.t, box.b) - rand <= seite.b;
    };
    for (int zeile = 0; zeile < 3; ++zeile) {
        printinfo item;
        item.dp = PI_TURNIERMODUS;
        item.set_seiten(3, 1);
        item.set_seitenposition(zeile, 0);
        const printinfo_liste liste{};
        Chart ganz(true, false);
        aus_notation(ganz.t(), 48, "[(4,4,4,4,4,4,4,4,4,4,4,4)][(12x4)]");
        druck_turniermodus(ganz.z.k, ganz.t(), item, liste, ganz.t().druckparameter, seite);
        Chart blatt(true, false);
        aus_notation(blatt.t(), 48, "[(4,4,4,4,4,4,4,4,4,4,4,4)][(12x4)]");
        blatt.z.dc.blatt_setzen(seite);
        druck_turniermodus(blatt.z.k, blatt.t(), item, liste, blatt.t().druckparameter, seite);

        std::vector<std::pair<std::string, Rect>> erwartet;
        for (const auto& a : ganz.z.dc.aufrufe(Art::Text))
            if (beruehrt(a.box, 32)) erwartet.emplace_back(a.text, a.box);
        std::vector<std::pair<std::string, Rect>> gezeichnet;
        for (const auto& a : blatt.z.dc.aufrufe(Art::Text)) gezeichnet.emplace_back(a.text, a.box);
        EXPECT_EQ(gezeichnet, erwartet) << zeile;
        EXPECT_LT(gezeichnet.size(), ganz.z.dc.aufrufe(Art::Text).size() / 2) << zeile;

        const auto alle = ganz.z.dc.linien();
        const auto linien = blatt.z.dc.linien();
        EXPECT_LT(linien.size(), alle.size() / 2) << zeile;
        for (const Linie& l : linien) EXPECT_NE(std::find(alle.begin(), alle.end(), l), alle.end());
        for (const Linie& l : alle)
            if (beruehrt(Rect{l.a.x, l.a.y, l.b.x, l.b.y}, 0))
                EXPECT_NE(std::find(linien.begin(), linien.end(), l), linien.end()) << zeile;
    }
}

// One page: the title and the chart below it, and no clip. On screen a
// chart of several pages is drawn whole.
TEST(Turniermodus, SeitentitelOhneKacheln)
{
    for (bool papier : {true, false}) {
        Chart c(papier);
        text_kopieren(c.t().Turniername, "Cup");
        aus_notation(c.t(), 8, "[(4,4)][(2)(2)(2)(2)]");
        printinfo item;
        item.dp = PI_TURNIERMODUS;
        item.set_seiten(papier ? 1 : 2, papier ? 1 : 3);
        item.set_seitenposition(0, papier ? 0 : 2);
        const printinfo_liste liste{};
        druck_turniermodus(c.z.k, c.t(), item, liste, c.t().druckparameter, {0, 0, 3000, 2000});
        EXPECT_TRUE(c.z.dc.aufrufe(Art::Clip).empty());
        const auto titel = c.z.dc.text_box("Turniermodus Cup");
        ASSERT_TRUE(titel.has_value());
        const auto runde = c.z.dc.text_box("Runde 1");
        ASSERT_TRUE(runde.has_value());
        EXPECT_GT(runde->t, titel->b);
        EXPECT_GT(runde->l, 0);
    }
}

// The page loop hands the chart pages to this painter.
TEST(Turniermodus, SeitenschleifeZeichnetDenPlan)
{
    Chart c(true);
    aus_notation(c.t(), 8, "[(4,4)][(2)(2)(2)(2)]");
    auto liste = std::make_unique<printinfo_liste>();
    liste->init();
    liste->items[0].seite = 0;
    liste->items[0].dp = PI_TURNIERMODUS;
    liste->items[0].viertel_von = 0;
    liste->items[0].viertel_bis = 3;
    liste->items[0].set_seiten(1, 1);
    liste->items[0].set_seitenposition(0, 0);
    liste->anz = 1;
    druck_seite(c.z.k, *liste, {0, 0, 6000, 4000}, 0);
    EXPECT_TRUE(c.z.dc.text_box("Runde 2").has_value());
}

// No memory for a round's standings: the message, and the chart stops.
TEST(Turniermodus, OhneSpeicherFuerTabellen)
{
    Chart c(true);
    aus_notation(c.t(), 8, "[(4,4)][(2)(2)(2)(2)]");
    const Tabellenquelle vorher = set_tabellenquelle(&ohne_speicher);
    c.zeichnen({0, 0, 6000, 4000});
    set_tabellenquelle(vorher);
    EXPECT_EQ(c.z.meldungen.ids(), std::vector<int>{txt::KEIN_SPEICHER});
    EXPECT_FALSE(c.z.dc.text_box("Gruppe 1.1").has_value());
    EXPECT_TRUE(c.pfeile().empty());
    EXPECT_EQ(c.z.dc.pen(), Pen::Thin);
    EXPECT_EQ(c.z.dc.font(), geraetefont());
}

// The Swiss system and the pair tournament have no chart.
TEST(Turniermodus, SchweizerUndPaarturnierOhnePlan)
{
    for (int modus : {MODUS_SCHWEIZER_SYSTEM, MODUS_KOTB}) {
        Chart c(true);
        aus_notation(c.t(), 8, "[(4,4)][(2)(2)(2)(2)]");
        c.t().turniersystem.Modus = modus;
        c.zeichnen({0, 0, 6000, 4000});
        EXPECT_TRUE(c.z.dc.aufrufe().empty()) << modus;
    }
}
