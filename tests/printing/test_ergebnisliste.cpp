#include "druck_turniere.h"
#include "model/hilfen.h"
#include "model/zufall.h"
#include "printing/druckseite.h"
#include "printing/ergebnisliste.h"
#include "seiten_test_hilfen.h"
#include "testturnier.h"

#include <gtest/gtest.h>

using Art = RecordingSurface::Art;
using Linie = RecordingSurface::Linie;
using namespace druck_turniere;

namespace {

constexpr Rect SEITE{0, 0, 4800, 6600};

printinfo listenitem(int runde, int esp, int lsp, int viertel = 4)
{
    printinfo pi = seitenitem(PI_ERGEBNISLISTE, runde);
    pi.esp = esp;
    pi.lsp = lsp;
    pi.viertel_bis = viertel - 1;
    return pi;
}

void malen(Seite& s, const printinfo& item, const Rect& r = SEITE) { seite_malen(s, druck_ergebnisliste, item, r); }

// Columns drawn: each has its frame of four lines.
int spalten(const Seite& s) { return static_cast<int>(s.dc.linien(s.k.get_rahmenstift()).size()) / 4; }

} // namespace

TEST(Ergebnisliste, SpaltenAusgleichen)
{
    struct Fall {
        int n;
        int spalten;
        std::vector<int> laengen;
    };
    const Fall faelle[] = {
        {40, 3, {14, 13, 13}},  // the middle column hands one game to the first
        {41, 3, {14, 14, 13}},  // the last column hands one game to the middle
        {39, 3, {13, 13, 13}}, {7, 2, {4, 3}}, {8, 2, {4, 4}},
        {1, 2, {1, 0}},        {10, 4, {3, 3, 2, 2}}, {5, 1, {5}},
    };
    for (const Fall& f : faelle) {
        int erste[4];
        int letzte[4];
        const int zeilen = ergebnisspalten_verteilen(f.n, f.spalten, erste, letzte);
        std::vector<int> laengen;
        for (int i = 0; i < f.spalten; ++i) laengen.push_back(letzte[i] - erste[i] + 1);
        EXPECT_EQ(laengen, f.laengen) << f.n << " games in " << f.spalten;
        EXPECT_EQ(erste[0], 0);
        EXPECT_EQ(letzte[f.spalten - 1], f.n - 1);
        EXPECT_EQ(zeilen, f.laengen[0]);
    }
}

TEST(Ergebnisliste, Spaltenzahl)
{
    // One group per round, so the rounds are listed, not shown by group;
    // every game one set unless said otherwise, all names short.
    Testturnier tt(12, 4);
    tt.runde(0, {12}, 0).spiele(0, 70).runde(1, {12}, 0).spiele(1, 70);
    for (Spielparameter& sp : tt->spielparameter) sp.SPP_PARAM = 1;
    struct Fall {
        const char* name;
        bool papier;
        bool quer;
        int viertel;
        int runde;
        int n;
        int satzmodus;
        int spalten;
    };
    const Fall faelle[] = {
        {"Bildschirm 17", false, false, 4, 0, 17, 1, 1},
        {"Bildschirm 18", false, false, 4, 0, 18, 1, 2},
        {"hoch, ein Satz", true, false, 4, 0, 60, 1, 2},
        {"hoch, zwei Saetze", true, false, 4, 0, 60, 2, 1},
        {"quer, halbe Seite", true, true, 2, 0, 60, 2, 1},
        {"quer 14", true, true, 4, 1, 14, 1, 1},
        {"quer 15", true, true, 3, 1, 15, 1, 2},
        {"quer erste Runde 40", true, true, 4, 0, 40, 2, 3},
        {"quer erste Runde 39", true, true, 4, 0, 39, 2, 2},
        {"quer spaeter 60", true, true, 4, 1, 60, 2, 2},
        {"quer spaeter 61", true, true, 4, 1, 61, 2, 3},
        {"quer drei Saetze", true, true, 4, 1, 61, 4, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Seite s(f.papier, *tt);
        for (Spielparameter& sp : s.t().spielparameter) sp.SPP_PARAM = f.satzmodus;
        const Rect r = f.papier ? (f.quer ? Rect{0, 0, 6600, 4800} : SEITE) : Rect{0, 0, 1000, 700};
        malen(s, listenitem(f.runde, 0, f.n - 1, f.viertel), r);
        EXPECT_EQ(spalten(s), f.spalten);
    }
    // On screen the columns end 10 units short of the right edge.
    Seite s(false, *tt);
    malen(s, listenitem(0, 0, 5), {0, 0, 1000, 700});
    Rect kopf;
    Rect inhalt;
    s.k.seitenkopf_layout({0, 0, 1000, 700}, kopf, inhalt);
    const auto rahmen = s.dc.linien(Pen::Frame);
    ASSERT_EQ(rahmen.size(), 4u);
    EXPECT_EQ(rahmen[2].a.x, inhalt.r - 10 - s.k.get_rand());
}

// Rows: result, dash, team A, team B, with the result column measured on a
// two-digit score in every set of the round.
TEST(Ergebnisliste, ZeilenUndErgebnisspalte)
{
    Testturnier tt(4, 2);
    tt.runde(0, {4}, 0).spiele(0, 3);
    tt->teams[0].set_name("Adler");
    tt->teams[1].set_name("Biber");
    tt->runden[0].Gruppen[0].Teamindex[0] = 0;
    tt->runden[0].Gruppen[0].Teamindex[1] = 1;
    saetze(zelle(*tt, 0, 0, 0), {{25, 3}, {7, 25}});
    Seite s(true, *tt);
    s.k.fontklasse_ergebnis = 1;
    Rect r{0, 0, 3000, 900};
    draw_ergebnisliste(s.k, s.t(), r, s.t().druckparameter, listenitem(0, 0, 2));
    const int m = s.k.get_rand();
    const int fh = s.k.get_fonthoehe();
    const int text_l = 2 * m;
    const int text_r = 3000 - 2 * m;
    const int zeichen = s.dc.zeichenmass(s.k.get_font(1, 0, 0)->spec).cx;
    // "25:25 25:25" and four blanks.
    const int rl = text_r - 15 * zeichen - static_cast<int>(0.5 * fh);
    const int dc = (text_l + rl) / 2;
    const int h = 900 - 2 * m;
    const int unten = m + skaliere(h, 1, 3);
    const auto aufrufe = s.dc.aufrufe(Art::Text);
    ASSERT_EQ(aufrufe.size(), 12u);
    EXPECT_EQ(aufrufe[0].text, "25: 3  7:25");
    EXPECT_EQ(aufrufe[0].box, (Rect{rl, m, text_r, unten}));
    EXPECT_EQ(aufrufe[1].box, (Rect{dc - fh, m, dc + fh, unten}));
    EXPECT_EQ(aufrufe[2].text, "Adler");
    EXPECT_EQ(aufrufe[2].box, (Rect{text_l + fh, m, static_cast<int>(dc - 1.3 * fh), unten}));
    EXPECT_EQ(aufrufe[3].text, "Biber");
    EXPECT_EQ(aufrufe[3].box, (Rect{static_cast<int>(dc + 1.3 * fh), m, static_cast<int>(rl - 1.2 * fh), unten}));
    // Unplayed games show no result.
    EXPECT_EQ(aufrufe[4].text, "");
    EXPECT_EQ(s.dc.linien(Pen::PrintFrame).front().a, (Point{m, m}));
}

// The row size by the round's games (its groups' round robins) and the
// item's quarters; paper takes its limit, the screen stays below it.
TEST(Ergebnisliste, Schriftgroesse)
{
    struct Fall {
        bool papier;
        std::vector<int> gruppen;
        int viertel;
        int klein;
        int klasse;
    };
    const Fall faelle[] = {
        {true, {6, 3, 2, 2}, 3, 0, 2},  // 20 games
        {true, {7}, 3, 0, 1},           // 21
        {true, {5}, 2, 0, 2},           // 10
        {true, {5, 2}, 2, 0, 1},        // 11
        {false, {6, 3, 2}, 4, 0, 2},    // 19
        {false, {6, 3, 2, 2}, 4, 0, 1}, // 20
        {false, {4, 3}, 1, 0, 2},       // 9
        {false, {5}, 1, 0, 1},          // 10
        {true, {4}, 4, 1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << (f.papier ? "paper, " : "screen, ") << f.gruppen.size() << " groups, "
                                        << f.viertel << " quarters");
        Testturnier t(30, 4);
        Runde& rd = t->runden[0];
        rd.Anzahl_Gruppen = static_cast<int>(f.gruppen.size());
        for (std::size_t g = 0; g < f.gruppen.size(); ++g) rd.Gruppen[g].Anzahl_Teams_in_Gruppe = f.gruppen[g];
        t->AnzRunden = 1;
        Seite s(f.papier, *t);
        s.t().druckparameter.DP_Small_Font = f.klein;
        malen(s, listenitem(0, 0, 0, f.viertel));
        EXPECT_EQ(s.k.fontklasse_ergebnis, f.klasse);
        EXPECT_EQ(s.dc.font(), geraetefont());
    }
}

// A double-out game carries its number in a strip at the left, and a
// decided game shows its winner in bold.
TEST(Ergebnisliste, DoubleOutNummerUndSieger)
{
    auto t = double_out_16();
    for (bool papier : {true, false}) {
        SCOPED_TRACE(papier ? "paper" : "screen");
        Seite s(papier, *t);
        Treffer treffer;
        Zeichenkontext k(s.dc, s.fonts, s.turnier.get(), &treffer, s.meldungen);
        const Rect r = papier ? Rect{0, 0, 4600, 5000} : Rect{0, 0, 800, 600};
        k.fontklasse_ergebnis = 1;
        draw_ergebnisliste(k, s.t(), r, s.t().druckparameter, listenitem(0, 0, 8));
        EXPECT_EQ(spalten(s), 1);
        const int m = k.get_rand();
        const int breite = (papier ? 4600 : 790);
        const int text_l = 2 * m + static_cast<int>(breite * (papier ? 0.11 : 0.08));
        const auto nummer = textaufrufe(s.dc, papier ? "Spiel  1:" : "#  1:");
        ASSERT_EQ(nummer.size(), 1u);
        EXPECT_EQ(nummer[0].box.l, 2 * m + 2);
        EXPECT_EQ(nummer[0].box.r, text_l);
        EXPECT_TRUE(enthaelt(s.dc.texte(), papier ? "Spiel  8:" : "#  8:"));
        const auto sieger = textaufrufe(s.dc, "Team 16");
        ASSERT_EQ(sieger.size(), 1u);
        EXPECT_EQ(sieger[0].font, k.get_font(1, 0, 1)->spec);
        EXPECT_EQ(textaufrufe(s.dc, "Team 1")[0].font, k.get_font(1, 0, 0)->spec);
        EXPECT_EQ(textaufrufe(s.dc, "Team 9")[0].font, k.get_font(1, 0, 0)->spec);
        // On screen each placed game's row is the click target of its game.
        if (papier) {
            EXPECT_TRUE(treffer.zellen.empty());
            continue;
        }
        ASSERT_EQ(treffer.zellen.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            const spielrect& z = treffer.zellen[static_cast<std::size_t>(i)];
            EXPECT_EQ(z.ko_spiel, i);
            EXPECT_EQ(z.ind_feld, t->spielinfos[static_cast<std::size_t>(i)].IndFeld);
            EXPECT_EQ(z.ind_spielnr, t->spielinfos[static_cast<std::size_t>(i)].IndSpieltag);
            EXPECT_EQ(z.rect.l, text_l + 3);
        }
    }
}

TEST(Ergebnisliste, TrefferzellenNurAufDemBildschirm)
{
    Testturnier tt(12, 4);
    tt.runde(0, {12}, 0).spiele(0, 10);
    for (bool papier : {false, true}) {
        Seite s(papier, *tt);
        Treffer treffer;
        Zeichenkontext k(s.dc, s.fonts, s.turnier.get(), &treffer, s.meldungen);
        draw_ergebnisliste(k, s.t(), {0, 0, 1000, 700}, s.t().druckparameter, listenitem(0, 0, 11));
        if (papier) {
            EXPECT_TRUE(treffer.zellen.empty());
            continue;
        }
        ASSERT_EQ(treffer.zellen.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(treffer.zellen[static_cast<std::size_t>(i)].ind_spielnr, i / 4);
            EXPECT_EQ(treffer.zellen[static_cast<std::size_t>(i)].ind_feld, i % 4);
            EXPECT_EQ(treffer.zellen[static_cast<std::size_t>(i)].ko_spiel, -1);
        }
    }
}

// A pair-tournament game takes a row per set; sets after the first have a
// dotted line above them, games a solid one between them.
TEST(Ergebnisliste, PaarturnierSatzzeilen)
{
    auto t = kotb_8();
    saetze(zelle(*t, 0, 0, 0), {{21, 15}, {18, 21}, {21, 19}});
    Seite s(true, *t);
    s.k.fontklasse_ergebnis = 1;
    // Rows high enough for their names one above the other.
    const Rect r{0, 0, 4000, 2400};
    draw_ergebnisliste(s.k, s.t(), r, s.t().druckparameter, listenitem(0, 0, 1));
    const int fh = s.k.get_fonthoehe();
    const int l = static_cast<int>(0.8 * fh);
    const int o = l + 2 * fh;
    const int tr = 4000 - l - 2 * fh;
    const int g = static_cast<int>(0.75 * fh);
    const auto zeile = [&](int z) { return l + skaliere(2400 - 2 * l, z, 6); };
    EXPECT_EQ(s.dc.linien(Pen::Dotted), (std::vector<Linie>{{{o + g, zeile(1)}, {tr - g, zeile(1)}},
                                                            {{o + g, zeile(2)}, {tr - g, zeile(2)}},
                                                            {{o + g, zeile(4)}, {tr - g, zeile(4)}},
                                                            {{o + g, zeile(5)}, {tr - g, zeile(5)}}}));
    EXPECT_EQ(s.dc.linien(Pen::Thin), (std::vector<Linie>{{{static_cast<int>(o + 0.5 * g), zeile(3)},
                                                           {static_cast<int>(tr - 0.5 * g), zeile(3)}}}));
    // Two a side: each side's persons one above the other, the score at the right.
    const auto texte = s.dc.texte();
    EXPECT_TRUE(enthaelt(texte, " 21 :  15"));
    EXPECT_TRUE(enthaelt(texte, " 18 :  21"));
    EXPECT_EQ(anzahl(texte, "-"), 6);
    // Person 1 plays on side A in sets 1 and 2, on side B in set 3.
    EXPECT_EQ(anzahl(texte, "Team 1"), 3);
    const Rect erste = textaufrufe(s.dc, "Team 1")[0].box;
    EXPECT_EQ(erste.t, zeile(0));
    EXPECT_EQ(erste.b, zeile(0) + skaliere(zeile(1) - zeile(0), 1, 2));
}

TEST(Ergebnisliste, SchweizerRundeNurTitel)
{
    auto t = schweizer_8();
    Seite s(true, *t);
    malen(s, listenitem(0, 0, 3));
    EXPECT_EQ(s.dc.texte(), std::vector<std::string>{"Pfingstturnier / Ergebnisse Runde 1"});
    EXPECT_TRUE(s.dc.linien().empty());
}

// A round shown group by group is drawn that way, and neither the job's
// list nor the painter's own item changes.
TEST(Ergebnisliste, RundeNachGruppenLaesstItemUnveraendert)
{
    auto t = standard_12();
    ASSERT_TRUE(t->ergebnisse_nach_gruppen(0));
    Seite s(true, *t);
    printinfo item = listenitem(0, 0, 17);
    item.eg = 0;
    item.lg = 2;
    const printinfo vorher = item;
    printinfo_liste liste;
    liste.init();
    liste.items[0] = item;
    liste.anz = 1;
    druck_ergebnisliste(s.k, s.t(), item, liste, s.t().druckparameter, SEITE);
    EXPECT_EQ(item, vorher);
    EXPECT_EQ(anzahl(s.dc.texte(), "Tabelle"), 3);
    // And painted from the job's list, which stays as planned.
    const auto kopie = std::make_unique<printinfo_liste>(liste);
    s.dc.leeren();
    druck_seite(s.k, liste, SEITE, 0);
    EXPECT_EQ(liste, *kopie);
    EXPECT_EQ(anzahl(s.dc.texte(), "Tabelle"), 3);
}

// Painting never draws from the engine's random numbers.
TEST(Ergebnisliste, ZufallBleibtUnberuehrt)
{
    std::vector<std::unique_ptr<Turnier>> turniere;
    turniere.push_back(double_out_16());
    turniere.push_back(kotb_8());
    Testturnier tt(12, 4);
    tt.runde(0, {12}, 0).spiele(0, 30);
    turniere.push_back(std::make_unique<Turnier>(*tt));
    for (const auto& t : turniere) {
        Seite s(false, *t);
        zufall_saeen(4711);
        const int erwartet = zufall_roh();
        zufall_saeen(4711);
        malen(s, listenitem(0, 0, 9), {0, 0, 1000, 700});
        EXPECT_FALSE(s.dc.texte().empty());
        EXPECT_EQ(zufall_roh(), erwartet);
    }
}

// A printed double-out list in a column too narrow for the label's strip in
// the smallest size: the label keeps its printed form where the names still
// fit beside it once the strip is widened to hold it, and takes its short
// form only where they do not.
TEST(Ergebnisliste, DoubleOutEtikettSchmal)
{
    auto t = double_out_16();
    struct Fall {
        int breite;
        const char* etikett;
    };
    for (const Fall& f : {Fall{2400, "Spiel  1:"}, Fall{1900, "#  1:"}}) {
        Seite s(true, *t);
        s.k.fontklasse_ergebnis = 1;
        draw_ergebnisliste(s.k, s.t(), Rect{0, 0, f.breite, 5000}, s.t().druckparameter, listenitem(0, 0, 8));
        const auto etikett = textaufrufe(s.dc, f.etikett);
        ASSERT_EQ(etikett.size(), 1u) << f.breite;
        EXPECT_EQ(etikett[0].font, s.k.get_font(0, 0, 0)->spec) << f.breite;
        EXPECT_LE(text_mass(s.dc, etikett[0]).cx, etikett[0].box.r - etikett[0].box.l) << f.breite;
        for (const char* name : {"Team 16", "Team 1"}) {
            const auto n = textaufrufe(s.dc, name);
            ASSERT_FALSE(n.empty()) << f.breite << " " << name;
            EXPECT_LE(text_mass(s.dc, n[0]).cx, n[0].box.r - n[0].box.l) << f.breite << " " << name;
        }
    }
}
