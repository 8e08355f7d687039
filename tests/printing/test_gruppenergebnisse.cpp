#include "druck_turniere.h"
#include "model/hilfen.h"
#include "printing/gruppenergebnisse.h"
#include "seiten_test_hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>

using Art = RecordingSurface::Art;
using Linie = RecordingSurface::Linie;
using namespace druck_turniere;

namespace {

constexpr Rect SEITE{0, 0, 4800, 6600};

printinfo gruppenitem(int runde, int eg, int lg)
{
    printinfo pi = seitenitem(PI_GRUPPENERGEBNISSE, runde);
    pi.eg = eg;
    pi.lg = lg;
    return pi;
}

std::unique_ptr<Turnier> turnier_mit(const char* formal, int teams, int felder)
{
    auto t = leeres_turnier(MODUS_STANDARD, teams, felder);
    t->turniersystem.set_formal(formal);
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    return t;
}

} // namespace

// A group of three gets a heading, its games and a small table titled
// "Tabelle"; a group of two its name at the left of its one game; a group
// of one no band at all.
TEST(Gruppenergebnisse, BaenderNachGruppengroesse)
{
    auto t = turnier_mit("[(3,2,1)]", 6, 2);
    ASSERT_TRUE(t->ergebnisse_mit_tabellen(0));
    ASSERT_EQ(t->get_ergebniszeilen_gruppe(0, 0), 3 + 3 + 8);
    ASSERT_EQ(t->get_ergebniszeilen_gruppe(0, 1), 2);
    ASSERT_EQ(t->get_ergebniszeilen_gruppe(0, 2), 0);
    Seite s(true, *t);
    // No balls column: every dash is a game's.
    s.t().druckparameter.DP_Tab_Tore = 0;
    seite_malen(s, druck_gruppenergebnisse, gruppenitem(0, 0, 2), SEITE);

    Rect kopf;
    Rect inhalt;
    s.k.seitenkopf_layout(SEITE, kopf, inhalt);
    const auto texte = s.dc.texte();
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(texte[0], "Pfingstturnier / Ergebnisse Runde 1");
    const int d = static_cast<int>(inhalt.breite() * 0.0175);
    const Rect innen{inhalt.l + d, inhalt.t + static_cast<int>(inhalt.hoehe() * 0.01), inhalt.r - d,
                     inhalt.b - static_cast<int>(inhalt.hoehe() * 0.01)};
    const int u = innen.hoehe() / 16;

    // Group A: its name as a heading across the inner width.
    const auto a = textaufrufe(s.dc, t->get_gruppenname(0, 0, false));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].box.l, innen.l);
    EXPECT_EQ(a[0].box.r, innen.r);
    EXPECT_EQ(a[0].font, s.k.get_font(2, 1, 2)->spec);
    EXPECT_EQ(anzahl(texte, "Tabelle"), 1);
    EXPECT_EQ(anzahl(texte, "-"), 3 + 1);

    // Group B: no heading; its name at the left of its game, in its band.
    const int y = innen.t + 14 * u;
    const int abstand = static_cast<int>(0.35 * u);
    const auto b = textaufrufe(s.dc, t->get_gruppenname(0, 1, false));
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].box, (Rect{innen.l, y + abstand, static_cast<int>(innen.l + 0.18 * innen.breite()),
                              y + 2 * u - abstand}));
    EXPECT_EQ(b[0].align, Align::Left);
    const std::string b1 = t->get_teamname_gruppenplatz(0, 1, 0);
    const auto spiel = textaufrufe(s.dc, b1);
    ASSERT_EQ(spiel.size(), 1u);
    EXPECT_GT(spiel[0].box.l, b[0].box.r);

    // Group C, of one team, has no band: one dotted line, above group B.
    EXPECT_FALSE(enthaelt(texte, t->get_gruppenname(0, 2, false)));
    EXPECT_EQ(s.dc.linien(Pen::Dotted), (std::vector<Linie>{{{innen.l, y}, {innen.r, y}}}));
    EXPECT_TRUE(s.meldungen.ids().empty());
}

// Groups of eight or nine have no small tables.
TEST(Gruppenergebnisse, OhneTabellenAbAchtTeams)
{
    for (int n : {7, 8}) {
        SCOPED_TRACE(n);
        const std::string formal = "[(" + std::to_string(n) + ",4)]";
        auto t = turnier_mit(formal.c_str(), n + 4, 3);
        Seite s(true, *t);
        s.t().druckparameter.DP_Tab_Tore = 0;
        seite_malen(s, druck_gruppenergebnisse, gruppenitem(0, 0, 1), SEITE);
        EXPECT_EQ(anzahl(s.dc.texte(), "Tabelle"), n < 8 ? 2 : 0);
        EXPECT_EQ(anzahl(s.dc.texte(), "-"), n * (n - 1) / 2 + 6);
    }
}

TEST(Gruppenergebnisse, Ergebnisanteil)
{
    auto t = turnier_mit("[(3,2)]", 5, 2);
    for (Spielparameter& sp : t->spielparameter) sp.SPP_PARAM = 5;
    ASSERT_EQ(t->get_max_saetze(0), 5);
    struct Fall {
        bool papier;
        bool einzel;
        int anteil;
    };
    for (const Fall f : {Fall{false, false, 36}, Fall{true, false, 34}, Fall{false, true, 45}, Fall{true, true, 42}}) {
        SCOPED_TRACE(testing::Message() << (f.papier ? "paper" : "screen") << (f.einzel ? ", single" : ""));
        Seite s(f.papier, *t);
        const int u = s.dc.textExtent("_").cx;
        draw_spielergebnis(s.k, s.t(), 0, 0, 0, 100, 0, 2100, 100, f.einzel);
        const int a = 2000 - 2 * u;
        const int tw = skaliere(a, (100 - f.anteil - 6) / 2, 100);
        const int dw = skaliere(a, 4, 100);
        const int xd = 100 + u + tw;
        const auto aufrufe = s.dc.aufrufe(Art::Text);
        ASSERT_EQ(aufrufe.size(), 4u);
        EXPECT_EQ(aufrufe[0].box, (Rect{xd, 10, xd + dw, 90}));
        EXPECT_EQ(aufrufe[1].box, (Rect{xd - tw, 10, xd - u, 90}));
        // The second name begins a blank right of the "-"'s ink where the
        // "-"'s room leaves less white than that.
        const int zeichen = s.dc.textExtent(" ").cx;
        const int strich_rechts = xd + (dw - zeichen) / 2 + zeichen;
        EXPECT_EQ(aufrufe[2].box, (Rect{std::max(xd + dw, strich_rechts + zeichen), 10, xd + dw + tw - u, 90}));
        EXPECT_EQ(aufrufe[3].box, (Rect{xd + dw + tw, 10, 2100 - u, 90}));
    }
}

// Every game row is a click target on screen; paper leaves none, whatever
// sink it is given. On screen the area narrows first and has no title.
TEST(Gruppenergebnisse, TrefferzellenNurAufDemBildschirm)
{
    auto t = turnier_mit("[(3,2)]", 5, 2);
    for (bool papier : {false, true}) {
        SCOPED_TRACE(papier ? "paper" : "screen");
        Seite s(papier, *t);
        Treffer treffer;
        Zeichenkontext k(s.dc, s.fonts, s.turnier.get(), &treffer, s.meldungen);
        const Rect r = papier ? Rect{0, 0, 4800, 3000} : Rect{0, 0, 1000, 700};
        draw_gruppenergebnisse_bereich(k, s.t(), r, s.t().druckparameter, gruppenitem(0, 0, 1));
        EXPECT_EQ(enthaelt(s.dc.texte(), "Pfingstturnier / Ergebnisse Runde 1"), papier);
        if (papier) {
            EXPECT_TRUE(treffer.zellen.empty());
            continue;
        }
        ASSERT_EQ(treffer.zellen.size(), 4u);
        const int d = static_cast<int>(1000 * 0.0175);
        const Rect aussen{d, 0, 1000 - d, 700};
        // The outline in the screen's frame pen, around the narrowed area.
        const auto rahmen = s.dc.linien(Pen::Frame);
        ASSERT_EQ(rahmen.size(), 4u);
        EXPECT_EQ(rahmen[0].a, (Point{aussen.l, aussen.t}));
        EXPECT_EQ(rahmen[1].b, (Point{aussen.r, aussen.b}));
        // The same margin again, as measured on the whole area.
        const int d2 = d;
        for (std::size_t i = 0; i < treffer.zellen.size(); ++i) {
            const spielrect& z = treffer.zellen[i];
            const RuEint& zelle = t->runden[0].Spiele[static_cast<std::size_t>(z.ind_spielnr)][static_cast<std::size_t>(z.ind_feld)];
            EXPECT_TRUE(zelle.is_spiel());
            EXPECT_EQ(z.ko_spiel, -1);
            EXPECT_EQ(z.rect.r, aussen.r - d2);
            // The group of two has its name at the left of its game.
            if (i < 3) {
                EXPECT_EQ(z.rect.l, aussen.l + d2);
            } else {
                EXPECT_GT(z.rect.l, aussen.l + d2 + static_cast<int>(0.18 * (aussen.breite() - 2 * d2)));
            }
        }
    }
}

// Without memory for the small tables the page keeps its title, says so,
// and draws nothing else.
TEST(Gruppenergebnisse, OhneSpeicherNurTitel)
{
    auto t = turnier_mit("[(3,2)]", 5, 2);
    Seite s(true, *t);
    {
        KeinSpeicher kein;
        seite_malen(s, druck_gruppenergebnisse, gruppenitem(0, 0, 1), SEITE);
    }
    EXPECT_EQ(s.dc.texte(), std::vector<std::string>{"Pfingstturnier / Ergebnisse Runde 1"});
    EXPECT_TRUE(s.dc.linien().empty());
    EXPECT_EQ(s.meldungen.ids(), std::vector<int>{txt::KEIN_SPEICHER});
}
