#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/hilfen.h"
#include "ko/ko_hilfen.h"
#include "tagesdrucke_hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using Art = RecordingSurface::Art;
using Linie = RecordingSurface::Linie;

namespace {

// 37 teams "T0".. in eight groups of four and one of five, one round.
void siebenunddreissig(Turnier& t)
{
    text_kopieren(t.Turniername, "Herbstcup");
    t.turniersystem.Modus = MODUS_STANDARD;
    t.turniersystem.set_formal("[(4,4,4,4,4,4,4,4,5)]");
    t.AnzTeams = 37;
    t.AnzFelder = 4;
    for (int i = 0; i < 37; ++i) {
        t.teams[static_cast<std::size_t>(i)].set_name("T" + std::to_string(i));
        t.teams[static_cast<std::size_t>(i)].NrSeed = i + 1;
    }
    ASSERT_EQ(t.runden_aus_modus_erzeugen(), KEIN_FEHLER);
}

printinfo endstand_item(int eg, int lg)
{
    printinfo item = tages_item(PI_ENDSTAND);
    item.Runde = 0;
    item.eg = eg;
    item.lg = lg;
    return item;
}

struct Liste {
    std::vector<std::string> nummern;
    std::vector<std::string> namen;
    std::vector<Rect> nummer_boxen;
    std::vector<Rect> namen_boxen;
    FontSpec font;
};

// The list below the title: place numbers are centred, names left-aligned.
Liste liste(const RecordingSurface& dc)
{
    Liste l;
    const auto aufrufe = text_aufrufe(dc);
    for (std::size_t i = 1; i < aufrufe.size(); ++i) {
        const auto& a = aufrufe[i];
        l.font = a.font;
        if (a.align == Align::Center) {
            l.nummern.push_back(a.text);
            l.nummer_boxen.push_back(a.box);
        } else {
            l.namen.push_back(a.text);
            l.namen_boxen.push_back(a.box);
        }
    }
    return l;
}

std::vector<std::string> nummern(int von, int bis)
{
    std::vector<std::string> v;
    for (int i = von; i <= bis; ++i) v.push_back(std::to_string(i) + ".");
    return v;
}

} // namespace

TEST(Endstand, ZweiHaelftenJedeVonIhremErstenPlatz)
{
    Zeichnung z(true);
    z.fonts_anlegen();
    siebenunddreissig(*z.turnier);
    const Font font = z.dc.font();
    const Rect rect{0, 0, 4800, 6600};

    malen(z, druck_endstand, endstand_item(0, 17), rect);
    EXPECT_EQ(text_aufrufe(z.dc).at(0).text, "Endstand Herbstcup");
    const Liste erste = liste(z.dc);
    EXPECT_EQ(erste.nummern, nummern(1, 18));
    EXPECT_EQ(erste.namen.size(), 18u);
    werkzeuge_zurueck(z, font, Pen::Thin);

    z.dc.leeren();
    malen(z, druck_endstand, endstand_item(18, 36), rect);
    const Liste zweite = liste(z.dc);
    EXPECT_EQ(zweite.nummern, nummern(19, 37));
    EXPECT_EQ(zweite.namen.size(), 19u);

    // Every team once over both halves, group by group in the order of the tables.
    std::set<std::string> alle(erste.namen.begin(), erste.namen.end());
    alle.insert(zweite.namen.begin(), zweite.namen.end());
    EXPECT_EQ(alle.size(), 37u);
    std::set<std::string> gruppe0;
    for (int p = 0; p < 4; ++p) gruppe0.insert(z.turnier->get_teamname_gruppenplatz(0, 0, p));
    EXPECT_EQ(std::set<std::string>(erste.namen.begin(), erste.namen.begin() + 4), gruppe0);
    EXPECT_EQ(zweite.namen.back().substr(0, 1), "T");
}

TEST(Endstand, BlockMittigMitZeilenUndRahmen)
{
    Zeichnung z(true);
    z.fonts_anlegen();
    siebenunddreissig(*z.turnier);
    const Rect rect{0, 0, 4800, 6600};
    malen(z, druck_endstand, endstand_item(0, 17), rect);

    Rect titel, inhalt;
    z.k.seitenkopf_layout(rect, titel, inhalt);
    const int W = inhalt.breite();
    const int H = inhalt.hoehe();
    // Higher than wide: from 8 to 22 thirtieths, a thirtieth lower.
    const int l = inhalt.l + skaliere(W, 8, 30);
    const int r = inhalt.l + skaliere(W, 22, 30);
    const int oben = inhalt.t + skaliere(H, 1, 30);
    const Liste e = liste(z.dc);
    const FontSpec& spec = z.k.get_font(2, 1, 0)->spec;
    EXPECT_EQ(e.font, spec);
    const int vorschub = z.dc.zeichenmass(spec).cx;
    const int wn = 4 * vorschub;
    int wm = 0;
    for (int g = 0; g < 9; ++g)
        for (int p = 0; p < z.turnier->get_gruppengroesse(0, g); ++p)
            wm = std::max(wm, static_cast<int>(z.turnier->get_teamname_gruppenplatz(0, g, p).size()) * vorschub);
    const int breite = wn + wn / 5 + wm;
    const int links = (l + r) / 2 - breite / 2;
    for (int i = 0; i < 18; ++i) {
        const int y0 = oben + skaliere(inhalt.b - oben, i, 18);
        const int y1 = oben + skaliere(inhalt.b - oben, i + 1, 18);
        EXPECT_EQ(e.nummer_boxen[static_cast<std::size_t>(i)], (Rect{links, y0, links + wn, y1})) << i;
        EXPECT_EQ(e.namen_boxen[static_cast<std::size_t>(i)], (Rect{links + wn, y0, links + breite, y1})) << i;
    }
    EXPECT_EQ(z.dc.linien(Pen::PrintFrame),
              (std::vector<Linie>{{{links, oben}, {links, inhalt.b}},
                                  {{links, inhalt.b}, {links + breite, inhalt.b}},
                                  {{links + breite, inhalt.b}, {links + breite, oben}},
                                  {{links + breite, oben}, {links, oben}}}));

    // Wider than high: from 15 to 35 fiftieths.
    z.dc.leeren();
    const Rect quer{0, 0, 6600, 4800};
    malen(z, druck_endstand, endstand_item(0, 17), quer);
    z.k.seitenkopf_layout(quer, titel, inhalt);
    const int mitte = (2 * inhalt.l + skaliere(inhalt.breite(), 15, 50) + skaliere(inhalt.breite(), 35, 50)) / 2;
    EXPECT_EQ(liste(z.dc).nummer_boxen[0].l, mitte - breite / 2);
}

TEST(Endstand, SchriftNachPlaetzen)
{
    struct Fall {
        int eg, lg;
        bool klein;
        int klasse;
    };
    const Fall faelle[] = {{0, 19, false, 2}, {0, 20, false, 1}, {0, 36, false, 1}, {0, 5, true, 0}};
    for (const Fall& f : faelle) {
        Zeichnung z(true);
        z.fonts_anlegen();
        siebenunddreissig(*z.turnier);
        z.turnier->druckparameter.DP_Small_Font = f.klein ? 1 : 0;
        malen(z, druck_endstand, endstand_item(f.eg, f.lg), {0, 0, 4800, 6600});
        const Liste l = liste(z.dc);
        EXPECT_EQ(l.nummern.size(), static_cast<std::size_t>(f.lg - f.eg + 1));
        z.turnier->druckparameter.DP_Small_Font = 0;
        EXPECT_EQ(l.font, z.k.get_font(f.klasse, 1, 0)->spec) << f.lg - f.eg + 1;
    }
}

TEST(Endstand, AndereArtenNachTeamnamen)
{
    // A Swiss tournament ranks its one table of teams by name.
    Zeichnung z(true);
    z.fonts_anlegen();
    Turnier& t = *z.turnier;
    t.turniersystem.Modus = MODUS_SCHWEIZER_SYSTEM;
    t.AnzTeams = 4;
    t.AnzRunden = 1;
    for (int i = 0; i < 4; ++i) t.teams[static_cast<std::size_t>(i)].set_name("S" + std::to_string(i));
    malen(z, druck_endstand, endstand_item(0, 3), {0, 0, 4800, 6600});
    const Liste l = liste(z.dc);
    EXPECT_EQ(l.nummern, nummern(1, 4));
    EXPECT_EQ(std::set<std::string>(l.namen.begin(), l.namen.end()), (std::set<std::string>{"S0", "S1", "S2", "S3"}));
}

// ---------------------------------------------------------------- double-out

namespace {

// 13 teams padded to a bracket of 16 with three byes, every game won by the
// side with the lower team index.
void double_out(Turnier& t)
{
    text_kopieren(t.Turniername, "Pokal");
    t.turniersystem.Modus = MODUS_DOUBLE_OUT;
    t.AnzTeams = 13;
    t.AnzFelder = 3;
    for (int i = 0; i < 13; ++i) t.teams[static_cast<std::size_t>(i)].set_name("K" + std::to_string(i));
    ASSERT_EQ(t.ko_turnier_vorbereiten(), KEIN_FEHLER);
    ASSERT_EQ(t.ko_spielplan_erzeugen(), KEIN_FEHLER);
    bracket_spielen(t, [](int team0, int team1) { return team0 < team1 ? 0 : 1; });
}

} // namespace

TEST(Endstand, DoubleOutMitFreilosen)
{
    Zeichnung z(true);
    z.fonts_anlegen();
    double_out(*z.turnier);
    ASSERT_EQ(z.turnier->AnzTeams, 16);
    const Font font = z.dc.font();
    const Rect rect{0, 0, 4800, 6600};
    malen(z, druck_endstand, endstand_item(0, 15), rect);

    Rect titel, inhalt;
    z.k.seitenkopf_layout(rect, titel, inhalt);
    const auto aufrufe = text_aufrufe(z.dc);
    ASSERT_FALSE(aufrufe.empty());
    EXPECT_EQ(aufrufe[0].text, "Endstand Pokal");

    const Rect r{inhalt.l + 3, inhalt.t + 3, inhalt.r - 3, inhalt.b - 3};
    const int u = r.hoehe() / 17;
    const int rest_oben = r.t + 2 * u;
    const int platz_rechts = static_cast<int>(r.l + 0.08 * r.breite());
    const int name_links = static_cast<int>(r.l + 0.12 * r.breite());

    // Rows by their tops; a bye's row holds nothing.
    std::vector<int> oben{r.t};
    for (int i = 1; i < 16; ++i) oben.push_back(rest_oben + skaliere(r.b - rest_oben, i - 1, 15));
    int leer = 0;
    for (int i = 0; i < 16; ++i) {
        const int y0 = oben[static_cast<std::size_t>(i)];
        std::vector<RecordingSurface::Aufruf> zeile;
        for (std::size_t k = 1; k < aufrufe.size(); ++k)
            if (aufrufe[k].box.t == y0) zeile.push_back(aufrufe[k]);
        if (zeile.empty()) {
            ++leer;
            continue;
        }
        ASSERT_EQ(zeile.size(), 2u) << i;
        const int y1 = i == 0 ? rest_oben : rest_oben + skaliere(r.b - rest_oben, i, 15);
        EXPECT_EQ(zeile[0].box, (Rect{r.l, y0, platz_rechts, y1})) << i;
        EXPECT_EQ(zeile[0].align, Align::Right) << i;
        EXPECT_EQ(zeile[1].box, (Rect{name_links, y0, r.r, y1})) << i;
        EXPECT_EQ(zeile[1].align, Align::Left) << i;
        EXPECT_EQ(zeile[0].font, (i == 0 ? z.k.get_font(2, 1, 2) : z.k.get_font(1, 1, 0))->spec) << i;
        EXPECT_EQ(zeile[0].text.size(), 3u) << i;  // "%2d."
    }
    EXPECT_EQ(leer, 3);
    // The winner, in the double-height first row, bold and underlined.
    EXPECT_EQ(aufrufe[1].text, " 1.");
    EXPECT_EQ(aufrufe[2].text, "K0");
    EXPECT_EQ(aufrufe[2].box.hoehe(), 2 * u);
    werkzeuge_zurueck(z, font, Pen::Thin);
}

TEST(Seitenmaler, DruckeDesTurniertags)
{
    const Malertabelle& m = seitenmaler();
    EXPECT_EQ(m.get(PI_GRUPPENEINTEILUNG), druck_gruppeneinteilung);
    EXPECT_EQ(m.get(PI_ENDSTAND), druck_endstand);
    EXPECT_EQ(m.get(PI_ZEITPLAN_TEAM), druck_teamzeitplan);
    EXPECT_EQ(m.get(PI_ZEITPLAN_PAARTURNIER), druck_spielerzeitplan);
    EXPECT_EQ(m.get(PI_FELDNUMMERN), druck_feldnummer);
    EXPECT_EQ(m.get(PI_QUITTUNG_STARTGELD), druck_quittungen_startgeld);
    EXPECT_EQ(m.get(PI_QUITTUNG_KAUTIONRUECKGABE), druck_quittungen_kautionrueckgabe);
    EXPECT_EQ(m.get(PI_GESAMTZEITPLAN), druck_gesamtzeitplan);
}
