#include "druck_turniere.h"
#include "model/fehler.h"
#include "model/hilfen.h"
#include "model/text_ids.h"
#include "printing/tabellen_seite.h"
#include "results/tabellen.h"
#include "seiten_test_hilfen.h"

#include <gtest/gtest.h>

#include <set>

using Art = RecordingSurface::Art;
using Linie = RecordingSurface::Linie;
using namespace druck_turniere;

namespace {

constexpr Rect SEITE{0, 0, 4800, 6600};

printinfo tabellenitem(int runde, int eg, int lg, int pro_zeile = 1)
{
    printinfo pi = seitenitem(PI_TABELLEN, runde);
    pi.eg = eg;
    pi.lg = lg;
    pi.tabellen_pro_zeile = pro_zeile;
    return pi;
}

void malen(Seite& s, const printinfo& item, const Rect& r = SEITE) { seite_malen(s, druck_tabellen, item, r); }

std::unique_ptr<Tabellen> berechnet(const Turnier& t, int runde)
{
    int fehler = KEIN_FEHLER;
    auto tabellen = tabellen_neu(fehler);
    EXPECT_EQ(t.tabellen_berechnen(runde, tabellen.get()), KEIN_FEHLER);
    return tabellen;
}

// The tables' titles, in the order drawn, with their boxes.
std::vector<RecordingSurface::Aufruf> titel(const Seite& s)
{
    std::vector<RecordingSurface::Aufruf> l;
    for (const auto& a : s.dc.aufrufe(Art::Text))
        if (a.font == s.k.get_font(1, 1, 1)->spec) l.push_back(a);
    return l;
}

// A round of one group of three and one group of two on two courts.
std::unique_ptr<Turnier> drei_und_zwei()
{
    auto t = leeres_turnier(MODUS_STANDARD, 5, 2);
    t->turniersystem.set_formal("[(3,2)]");
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    return t;
}

} // namespace

TEST(Tabellenseite, TitelNachGruppenUndArt)
{
    auto standard = standard_12();
    auto schweizer = schweizer_8();
    struct Fall {
        const Turnier* t;
        printinfo item;
        const char* titel;
    };
    const Fall faelle[] = {
        {standard.get(), tabellenitem(0, 0, 2), "Pfingstturnier / Tabellen Runde 1"},
        {standard.get(), tabellenitem(1, 3, 3), "Pfingstturnier / Tabelle Runde 2"},
        {schweizer.get(), tabellenitem(0, 0, 7), "Pfingstturnier / Tabelle Runde 1"},
    };
    for (const Fall& f : faelle) {
        Seite s(true, *f.t);
        malen(s, f.item);
        ASSERT_FALSE(s.dc.texte().empty());
        EXPECT_EQ(s.dc.texte()[0], f.titel);
        EXPECT_TRUE(s.meldungen.ids().empty());
    }
}

// Seven groups, two side by side: four rows of two, the last cell empty.
TEST(Tabellenseite, RasterDerTabellen)
{
    auto t = sieben_gruppen();
    // The points alone, which leave the names room in a cell of a third.
    t->druckparameter.DP_Tab_Tore = 0;
    t->druckparameter.DP_Tab_TorDiff = 0;
    Seite s(true, *t);
    auto tabellen = berechnet(*t, 0);
    const Rect r{0, 0, 4000, 6000};
    draw_tabellen(s.k, r, s.t(), s.t().druckparameter, tabellenitem(0, 0, 6, 2), *tabellen);
    const auto t_titel = titel(s);
    ASSERT_EQ(t_titel.size(), 7u);
    const int m = s.k.get_rand();
    for (int g = 0; g < 7; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(t_titel[static_cast<std::size_t>(g)].text, t->get_gruppenname(0, g, false));
        const Rect& box = t_titel[static_cast<std::size_t>(g)].box;
        EXPECT_EQ(box.l, (g % 2) * 2000 + m);
        EXPECT_EQ(box.r, (g % 2 + 1) * 2000 - m);
        EXPECT_EQ(box.t, (g / 2) * 1500 + m);
    }
    EXPECT_EQ(s.k.fontklasse_tabelle, 1);

    // Three or more side by side fall to the small size class.
    Seite drei(true, *t);
    draw_tabellen(drei.k, r, drei.t(), drei.t().druckparameter, tabellenitem(0, 0, 6, 3), *tabellen);
    EXPECT_EQ(drei.k.fontklasse_tabelle, 0);
    EXPECT_EQ(titel(drei)[3].box.t, 2000 + m);
    bool fett_klein = false;
    for (const auto& a : drei.dc.aufrufe(Art::Text)) fett_klein |= a.text == " 1." && a.font == drei.k.get_font(0, 0, 1)->spec;
    EXPECT_TRUE(fett_klein);

    // Points, balls and difference leave a name no room in half the width
    // in either class: the tables take the size below them.
    t->druckparameter.DP_Tab_Tore = 1;
    t->druckparameter.DP_Tab_TorDiff = 1;
    Seite eng(true, *t);
    draw_tabellen(eng.k, r, eng.t(), eng.t().druckparameter, tabellenitem(0, 0, 6, 2), *tabellen);
    EXPECT_LT(eng.k.fontklasse_tabelle, 0);
    // Names of a few bytes too wide even there are shortened ("T...14").
    int namen = 0;
    for (const auto& a : eng.dc.aufrufe(Art::Text))
        if (a.text.rfind("T", 0) == 0) {
            ++namen;
            EXPECT_GT(a.box.breite(), 0) << a.text;
            EXPECT_TRUE(a.font == eng.k.get_font_sizesmall()->spec) << a.text;
        }
    EXPECT_EQ(namen, 28);
}

// The grid measures its columns on the round's widest numbers, in the
// table font, and leaves the widths for the tables it draws.
TEST(Tabellenseite, MasseUndSpalten)
{
    auto t = standard_12();
    Seite s(true, *t);
    auto tabellen = berechnet(*t, 0);
    draw_tabellen(s.k, {0, 0, 4000, 3000}, s.t(), s.t().druckparameter, tabellenitem(0, 0, 0), *tabellen);
    std::string punkte;
    std::string baelle;
    tabellen->get_breitenmuster(1, punkte, baelle);
    const Font& font = *s.k.get_font(1, 0, 0);
    const int zeichen = s.dc.zeichenmass(font.spec).cx;
    EXPECT_EQ(s.k.tabellen_mass1, static_cast<int>(punkte.size() + 2) * zeichen);
    EXPECT_EQ(s.k.tabellen_mass2, static_cast<int>(baelle.size() + 2) * zeichen);

    // Points, balls, difference from the right edge leftwards.
    const int m = s.k.get_rand();
    const int x1 = 4000 - m;
    const int baelle_l = x1 - static_cast<int>(0.65 * s.k.tabellen_mass2);
    const int punkte_r = baelle_l - s.k.tabellen_mass2;
    const int punkte_l = punkte_r - s.k.tabellen_mass1;
    std::set<int> senkrecht;
    for (const Linie& l : s.dc.linien(Pen::Thin))
        if (l.a.x == l.b.x) senkrecht.insert(l.a.x);
    EXPECT_EQ(senkrecht, (std::set<int>{punkte_l, punkte_r, baelle_l}));
    for (const char* kopf : {"Name", "Punkte", "B\xE4lle", "Diff."})
        EXPECT_EQ(textaufrufe(s.dc, kopf).size(), 1u) << kopf;
    EXPECT_EQ(textaufrufe(s.dc, "Diff.")[0].box.l, baelle_l);
    EXPECT_EQ(textaufrufe(s.dc, "Diff.")[0].box.r, x1);
}

TEST(Tabellenseite, Werte)
{
    auto t = standard_12();
    // Both games of group A end level on sets and balls; the game B3 - B4
    // goes 15:25, 20:25.
    saetze(zelle(*t, 0, 0, 0), {{25, 20}, {20, 25}});
    saetze(zelle(*t, 0, 0, 1), {{25, 20}, {20, 25}});
    saetze(zelle(*t, 0, 1, 0), {{15, 25}, {20, 25}});
    struct Fall {
        const char* name;
        int alle_punkte, pluspunkte, tore, diff;
        std::vector<std::string> zeile;  // values of the first row of group A
    };
    const Fall faelle[] = {
        // Every team of group A: 2:2 points (one digit), 45:45 balls (two digits).
        {"Standard", 1, 0, 1, 1, {":", "2", "2", "-", "45", "45", "+  0"}},
        {"Pluspunkte", 0, 1, 0, 0, {"  2"}},
        {"nichts gewaehlt", 0, 0, 0, 0, {":", "2", "2"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Seite s(true, *t);
        Layoutparameter& lp = s.t().druckparameter;
        lp.DP_Tab_AllePunkte = f.alle_punkte;
        lp.DP_Tab_Pluspunkte = f.pluspunkte;
        lp.DP_Tab_Tore = f.tore;
        lp.DP_Tab_TorDiff = f.diff;
        auto tabellen = berechnet(s.t(), 0);
        draw_tabellen(s.k, {0, 0, 4000, 3000}, s.t(), s.t().druckparameter, tabellenitem(0, 0, 0), *tabellen);
        const auto texte = s.dc.texte();
        // Title, then per row its values (a pair's separator first), its name and its place.
        ASSERT_GE(texte.size(), f.zeile.size() + 3);
        EXPECT_EQ(std::vector<std::string>(texte.begin() + 1, texte.begin() + 1 + static_cast<long>(f.zeile.size())),
                  f.zeile);
    }
    // The losing side of group B: a difference of -15.
    Seite s(true, *t);
    auto tabellen = berechnet(s.t(), 0);
    draw_tabellen(s.k, {0, 0, 4000, 3000}, s.t(), s.t().druckparameter, tabellenitem(0, 1, 1), *tabellen);
    EXPECT_TRUE(enthaelt(s.dc.texte(), "- 15"));
    EXPECT_TRUE(enthaelt(s.dc.texte(), "+ 15"));
    // Without points above zero the plus points show "0".
    s.t().druckparameter.DP_Tab_AllePunkte = 0;
    s.t().druckparameter.DP_Tab_Pluspunkte = 1;
    s.dc.leeren();
    draw_tabellen(s.k, {0, 0, 4000, 3000}, s.t(), s.t().druckparameter, tabellenitem(0, 1, 1), *tabellen);
    EXPECT_TRUE(enthaelt(s.dc.texte(), "0"));
}

// A group of three gets the header band; a group of two never does: its
// title and its one game inside the frame, no places, names or values.
TEST(Tabellenseite, KopfbandUndZweiergruppe)
{
    auto t = drei_und_zwei();
    for (bool kopf : {true, false}) {
        SCOPED_TRACE(kopf ? "header" : "no header");
        Seite s(true, *t);
        s.t().druckparameter.DP_Tab_Header = kopf ? 1 : 0;
        auto tabellen = berechnet(s.t(), 0);
        const Rect r{0, 0, 2000, 2000};
        draw_tabellen(s.k, r, s.t(), s.t().druckparameter, tabellenitem(0, 0, 0), *tabellen);
        const int m = s.k.get_rand();
        const int x0 = m;
        const int y0 = m;
        const int y1 = 2000 - m;
        const int titelende = y0 + skaliere(y1 - y0, 1, kopf ? 5 : 4) + 7;
        const int hoehe = kopf ? static_cast<int>(0.75 * (titelende - y0)) : 0;
        const auto name = textaufrufe(s.dc, "Name");
        // Without the band the headers are still drawn, into no height.
        ASSERT_EQ(name.size(), 1u);
        EXPECT_EQ(name[0].box.t, titelende);
        EXPECT_EQ(name[0].box.b, titelende + hoehe);
        const Rect platz = textaufrufe(s.dc, " 1.")[0].box;
        EXPECT_EQ(platz.t, titelende + hoehe);
        EXPECT_EQ(platz.b, titelende + hoehe + skaliere(y1 - titelende - hoehe, 1, 3));
        EXPECT_GT(platz.l, x0);
        std::set<int> waagerecht;
        for (const Linie& l : s.dc.linien(Pen::Thin))
            if (l.a.y == l.b.y) waagerecht.insert(l.a.y);
        EXPECT_EQ(waagerecht, kopf ? (std::set<int>{titelende, titelende + hoehe}) : (std::set<int>{titelende}));
    }

    Seite s(true, *t);
    saetze(zelle(s.t(), 0, 0, 1), {{25, 21}, {23, 25}});
    ASSERT_TRUE(zelle(s.t(), 0, 0, 1).is_spiel());
    auto tabellen = berechnet(s.t(), 0);
    draw_tabellen(s.k, {0, 0, 2000, 1000}, s.t(), s.t().druckparameter, tabellenitem(0, 1, 1), *tabellen);
    EXPECT_EQ(s.dc.texte(), (std::vector<std::string>{t->get_gruppenname(0, 1, false), "-", "Team 2", "Team 3",
                                                      "25:21  23:25"}));
    EXPECT_TRUE(textaufrufe(s.dc, "Name").empty());
    // Only the line under the title; no value columns.
    for (const Linie& l : s.dc.linien(Pen::Thin)) EXPECT_EQ(l.a.y, l.b.y);
}

// The kinds that rank everybody together draw one table, without a title,
// rows from the item, with Buchholz; its rows name teams.
TEST(Tabellenseite, EineTabelleMitBuchholz)
{
    auto t = schweizer_8();
    Seite s(true, *t);
    auto tabellen = berechnet(*t, 0);
    draw_tabellen(s.k, {0, 0, 4000, 4000}, s.t(), s.t().druckparameter, tabellenitem(0, 2, 5), *tabellen);
    EXPECT_TRUE(titel(s).empty());
    const auto texte = s.dc.texte();
    EXPECT_TRUE(enthaelt(texte, "Buchholz"));
    EXPECT_TRUE(enthaelt(texte, " 3."));
    EXPECT_TRUE(enthaelt(texte, " 6."));
    EXPECT_FALSE(enthaelt(texte, " 2."));
    EXPECT_FALSE(enthaelt(texte, " 7."));
    EXPECT_TRUE(enthaelt(texte, std::string(t->teams[static_cast<std::size_t>(tabellen->get_team(0, 2))].get_name())));
    // With no header text the header band sits at the top of the frame.
    const int m = s.k.get_rand();
    EXPECT_EQ(textaufrufe(s.dc, "Name")[0].box.t, m);
}

// A table of a single row shows only its place.
TEST(Tabellenseite, EineZeileNurPlatz)
{
    auto t = schweizer_8();
    Seite s(true, *t);
    auto tabellen = berechnet(*t, 0);
    draw_tabellen(s.k, {0, 0, 4000, 1000}, s.t(), s.t().druckparameter, tabellenitem(0, 4, 4), *tabellen);
    EXPECT_EQ(s.dc.texte(), std::vector<std::string>{" 5."});
}


TEST(Tabellenseite, OhneSpeicherMeldungUndTitel)
{
    auto t = standard_12();
    Seite s(true, *t);
    {
        KeinSpeicher kein;
        malen(s, tabellenitem(0, 0, 2));
    }
    EXPECT_EQ(s.dc.texte(), std::vector<std::string>{"Pfingstturnier / Tabellen Runde 1"});
    EXPECT_EQ(s.meldungen.ids(), std::vector<int>{txt::KEIN_SPEICHER});
    // The source is back: the next page has its tables.
    Seite danach(true, *t);
    malen(danach, tabellenitem(0, 0, 2));
    EXPECT_GT(danach.dc.texte().size(), 1u);
}

TEST(Tabellenseite, HinterlaesstNichts)
{
    auto t = standard_12();
    Seite s(false, *t);
    const Font vorher = s.dc.font();
    malen(s, tabellenitem(0, 0, 2, 2), {0, 0, 1000, 700});
    EXPECT_EQ(s.dc.font(), vorher);
    EXPECT_EQ(s.dc.pen(), Pen::Thin);
    EXPECT_TRUE(s.t() == *t);
}
