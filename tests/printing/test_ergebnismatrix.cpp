#include "druck_turniere.h"
#include "model/hilfen.h"
#include "model/positionen.h"
#include "printing/ergebnismatrix.h"
#include "printing/kurzformen.h"
#include "seiten_test_hilfen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using Art = RecordingSurface::Art;
using Linie = RecordingSurface::Linie;
using namespace druck_turniere;

namespace {

printinfo matrixitem(int runde, int eg, int lg)
{
    printinfo pi = seitenitem(PI_ERGEBNISMATRIX, runde);
    pi.eg = eg;
    pi.lg = lg;
    return pi;
}

// A single group is named after the tournament: a short name, so that it
// fits the diagonal's cells.
std::unique_ptr<Turnier> turnier_mit(const char* formal, int teams, int felder, int satzmodus)
{
    auto t = leeres_turnier(MODUS_STANDARD, teams, felder, "Cup");
    t->turniersystem.set_formal(formal);
    for (Spielparameter& sp : t->spielparameter) sp.SPP_PARAM = satzmodus;
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    return t;
}

// Every game of the round gets the sets, the home side's score first.
void alle_spiele(Turnier& t, int runde, std::initializer_list<std::pair<int, int>> s)
{
    Runde& rd = t.runden[static_cast<std::size_t>(runde)];
    for (int termin = 0; termin < rd.anz_termine(); ++termin)
        for (int feld = 0; feld < t.AnzFelder; ++feld)
            if (rd.Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)].is_spiel())
                saetze(rd.Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)], s);
}

// The grid of one matrix in its rectangle, as the page lays it out.
struct Matrixraster {
    int n;
    std::vector<int> x;
    std::vector<int> y;
    int dx;
    int dy;

    Matrixraster(Seite& s, const Rect& r, int teams) : n(teams)
    {
        const Font* text = s.k.get_font(teams > 7 ? 0 : 1, 1, 0);
        const Extent zeichen = s.dc.zeichenmass(text->spec);
        dx = static_cast<int>(0.5 * s.k.get_fonthoehe());
        dy = static_cast<int>(0.8 * s.k.get_fonthoehe());
        if (teams >= 13) {
            dx = static_cast<int>(dx * 0.6);
            dy = static_cast<int>(dy * 0.6);
        }
        const int u = zeichen.cx;
        const int x0 = r.l + dx + (teams <= 12 ? 15 : 10) * u + 3 * u;
        const int y0 = r.t + dy + zeichen.cy + 3 * u;
        for (int i = 0; i <= teams; ++i) {
            x.push_back(x0 + skaliere(r.r - dx - x0, i, teams));
            y.push_back(y0 + skaliere(r.b - dy - y0, i, teams));
        }
    }
    Rect zelle(int zeile, int spalte) const
    {
        return {x[static_cast<std::size_t>(spalte)], y[static_cast<std::size_t>(zeile)],
                x[static_cast<std::size_t>(spalte) + 1], y[static_cast<std::size_t>(zeile) + 1]};
    }
};

bool innerhalb(const Rect& box, const Rect& zelle)
{
    return box.l >= zelle.l && box.r <= zelle.r && box.t >= zelle.t && box.b <= zelle.b;
}

// The places of a game cell's two sides in group g.
std::pair<int, int> plaetze(const Turnier& t, int runde, const RuEint& z)
{
    const Positionstabelle p(&t.runden[static_cast<std::size_t>(runde)]);
    int g = -1;
    int a = 0;
    int b = 0;
    p.platz_von(z.RTI[0], g, a);
    p.platz_von(z.RTI[1], g, b);
    return {a, b};
}

} // namespace

// Three sets a game: each finished pairing twice, mirrored, three stacked
// scores in each of its cells; unfinished games leave their cells empty.
TEST(Ergebnismatrix, SaetzeGespiegelt)
{
    auto t = turnier_mit("[(3)]", 3, 1, 4);
    ASSERT_EQ(t->get_max_saetze(0), 3);
    RuEint& erstes = zelle(*t, 0, 0, 0);
    saetze(erstes, {{25, 20}, {18, 25}, {15, 9}});
    Seite s(true, *t);
    const Rect r{0, 0, 3000, 3000};
    draw_ergebnismatrix(s.k, r, s.t(), s.t().druckparameter, matrixitem(0, 0, 0), 0);
    const Matrixraster m(s, r, 3);
    const auto [a, b] = plaetze(*t, 0, erstes);
    const auto texte = s.dc.texte();
    EXPECT_EQ(anzahl(texte, ":"), 6);
    const auto doppelpunkte = textaufrufe(s.dc, ":");
    for (int k = 0; k < 3; ++k) {
        const Rect hin = m.zelle(a, b);
        const Rect rueck = m.zelle(b, a);
        const int oben = hin.t + skaliere(hin.hoehe(), k, 3);
        EXPECT_TRUE(innerhalb(doppelpunkte[static_cast<std::size_t>(k)].box, hin)) << k;
        EXPECT_EQ(doppelpunkte[static_cast<std::size_t>(k)].box.t, oben);
        EXPECT_TRUE(innerhalb(doppelpunkte[static_cast<std::size_t>(3 + k)].box, rueck)) << k;
    }
    // The home side's score stands left in its own row, right in the mirror.
    const auto zwanzig = textaufrufe(s.dc, "20");
    ASSERT_EQ(zwanzig.size(), 2u);
    EXPECT_TRUE(innerhalb(zwanzig[0].box, m.zelle(a, b)));
    EXPECT_EQ(zwanzig[0].align, Align::Right);
    EXPECT_TRUE(innerhalb(zwanzig[1].box, m.zelle(b, a)));
    EXPECT_LT(textaufrufe(s.dc, "25")[0].box.l, zwanzig[0].box.l);
    EXPECT_GT(textaufrufe(s.dc, "25")[1].box.l, zwanzig[1].box.l);
    EXPECT_EQ(textaufrufe(s.dc, " 9").size(), 2u);
    // Names in the name column and in the header band; the group's name on the diagonal.
    const std::string gruppe = t->get_gruppenname(0, 0, false);
    EXPECT_EQ(anzahl(texte, gruppe), 3 + 1);
    EXPECT_EQ(anzahl(texte, t->get_teamname_gruppenplatz(0, 0, 2)), 2);
    EXPECT_TRUE(s.dc.linien(Pen::Dotted).empty());
}

TEST(Ergebnismatrix, DreistelligeZelle)
{
    auto t = turnier_mit("[(3)]", 3, 1, 3);
    saetze(zelle(*t, 0, 0, 0), {{100, 98}, {7, 25}});
    saetze(zelle(*t, 0, 1, 0), {{25, 7}, {25, 9}});
    Seite s(true, *t);
    draw_ergebnismatrix(s.k, {0, 0, 3000, 3000}, s.t(), s.t().druckparameter, matrixitem(0, 0, 0), 0);
    const auto texte = s.dc.texte();
    EXPECT_EQ(anzahl(texte, "100"), 2);
    EXPECT_EQ(anzahl(texte, "  7"), 2);  // the cell with 100 takes three digits throughout
    EXPECT_EQ(anzahl(texte, " 7"), 2);   // the other game keeps two
    EXPECT_EQ(anzahl(texte, " 9"), 2);
}

TEST(Ergebnismatrix, DiagonaleAbZehnTeamsGekreuzt)
{
    for (int n : {9, 10}) {
        SCOPED_TRACE(n);
        const std::string formal = "[(" + std::to_string(n) + ")]";
        auto t = turnier_mit(formal.c_str(), n, 3, 1);
        Seite s(true, *t);
        const Rect r{0, 0, 4000, 4000};
        draw_ergebnismatrix(s.k, r, s.t(), s.t().druckparameter, matrixitem(0, 0, 0), 0);
        const std::string gruppe = t->get_gruppenname(0, 0, false);
        EXPECT_EQ(anzahl(s.dc.texte(), gruppe), n > 9 ? 1 : n + 1);
        const Matrixraster m(s, r, n);
        const Rect innen{m.x[1] + 11, m.y[1] + 11, m.x[2] - 11, m.y[2] - 11};
        const auto duenn = s.dc.linien(Pen::Thin);
        const Linie diagonale{{innen.l, innen.t}, {innen.r, innen.b}};
        EXPECT_EQ(std::find(duenn.begin(), duenn.end(), diagonale) != duenn.end(), n > 9);
    }
}

// The first round of a double round robin has each pairing's two games in
// their own cells: no mirror, and a dotted line parting the sets.
TEST(Ergebnismatrix, HinrundeDoppelrundig)
{
    auto t = turnier_mit("2x[(4)]", 4, 2, 2);
    ASSERT_EQ(t->Doppelrundig, 1);
    alle_spiele(*t, 0, {{25, 20}, {25, 21}});
    Seite s(true, *t);
    const Rect r{0, 0, 3000, 3000};
    draw_ergebnismatrix(s.k, r, s.t(), s.t().druckparameter, matrixitem(0, 0, 0), 0);
    // Twelve games, each once, two sets side by side.
    EXPECT_EQ(anzahl(s.dc.texte(), ":"), 24);
    EXPECT_EQ(anzahl(s.dc.texte(), "20"), 12);
    const Matrixraster m(s, r, 4);
    const auto punktiert = s.dc.linien(Pen::Dotted);
    ASSERT_EQ(punktiert.size(), 12u);
    const Rect z01 = m.zelle(0, 1);
    const int mitte = mittelwert_aufgerundet(z01.l, z01.r);
    EXPECT_EQ(punktiert[0], (Linie{{mitte, z01.t}, {mitte, z01.b}}));

    // Any other round, or a single round robin, mirrors.
    Seite einfach(true, *t);
    einfach.t().Doppelrundig = 0;
    draw_ergebnismatrix(einfach.k, r, einfach.t(), einfach.t().druckparameter, matrixitem(0, 0, 0), 0);
    EXPECT_EQ(anzahl(einfach.dc.texte(), ":"), 48);
    EXPECT_TRUE(einfach.dc.linien(Pen::Dotted).empty());
}

// A game whose sides are not both of the group leaves its cells empty.
TEST(Ergebnismatrix, FremdesSpielBleibtDraussen)
{
    auto t = turnier_mit("[(3,3)]", 6, 2, 1);
    alle_spiele(*t, 0, {{25, 20}});
    // A game between the groups' first places.
    RuEint& fremd = zelle(*t, 0, 0, 0);
    fremd.RTI[0] = t->gruppe_zu_position(0, 0, 0);
    fremd.RTI[1] = t->gruppe_zu_position(0, 1, 0);
    Seite s(true, *t);
    draw_ergebnismatrix(s.k, {0, 0, 3000, 3000}, s.t(), s.t().druckparameter, matrixitem(0, 0, 0), 0);
    int spiele_a = 0;
    for (int termin = 0; termin < t->runden[0].anz_termine(); ++termin)
        for (int feld = 0; feld < 2; ++feld) {
            const RuEint& z = zelle(*t, 0, termin, feld);
            int g0 = -1;
            int g1 = -1;
            int p = 0;
            t->position_zu_gruppe(0, z.RTI[0], g0, p);
            t->position_zu_gruppe(0, z.RTI[1], g1, p);
            spiele_a += z.is_spiel() && g0 == 0 && g1 == 0;
        }
    EXPECT_EQ(anzahl(s.dc.texte(), ":"), 2 * spiele_a);
}

// The grid of matrices: portrait stacks them; landscape stacks three and
// puts four two by two; an item on half a page stays in its half.
TEST(Ergebnismatrix, RasterDerMatrizen)
{
    struct Fall {
        const char* name;
        const char* formal;
        int teams;
        bool quer;
        Rect seite;
        int spalten;
        int zeilen;
    };
    const Fall faelle[] = {
        {"hoch, drei", "[(3,3,3)]", 9, false, {0, 0, 4800, 6600}, 1, 3},
        {"quer, drei", "[(3,3,3)]", 9, true, {0, 0, 6600, 4800}, 1, 3},
        {"quer, vier", "[(3,3,3,3)]", 12, true, {0, 0, 6600, 4800}, 2, 2},
        {"quer, zwei", "[(3,3)]", 6, true, {0, 0, 6600, 4800}, 2, 1},
        {"quer, fuenf", "[(3,3,3,3,3)]", 15, true, {0, 0, 6600, 4800}, 3, 2},
        {"quer, sieben", "[(3,3,3,3,3,3,3)]", 21, true, {0, 0, 6600, 4800}, 2, 4},
        {"rechte Haelfte", "[(3,3)]", 6, true, {3300, 0, 6600, 4800}, 2, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto t = turnier_mit(f.formal, f.teams, 3, 1);
        Seite s(true, *t);
        s.k.set_querformat(f.quer ? 1 : 0);
        const int gruppen = f.teams / 3;
        seite_malen(s, druck_ergebnismatrix, matrixitem(0, 0, gruppen - 1), f.seite);
        Rect kopf;
        Rect inhalt;
        s.k.seitenkopf_layout(f.seite, kopf, inhalt);
        EXPECT_EQ(s.dc.texte()[0], "Cup / Runde 1");
        const Rect bereich{inhalt.l + 12, inhalt.t + 36, inhalt.r - 12, inhalt.b - 12};
        // Each matrix of three opens with its outline: ten frame lines a matrix.
        const auto rahmen = s.dc.linien(Pen::PrintFrame);
        ASSERT_EQ(rahmen.size(), static_cast<std::size_t>(10 * gruppen));
        const int dx = static_cast<int>(0.5 * s.k.get_fonthoehe());
        const int dy = static_cast<int>(0.8 * s.k.get_fonthoehe());
        for (int g = 0; g < gruppen; ++g) {
            const int j = g % f.spalten;
            const int r = g / f.spalten;
            const Point erwartet{bereich.l + skaliere(bereich.breite(), j, f.spalten) + dx,
                                 bereich.t + skaliere(bereich.hoehe(), r, f.zeilen) + dy};
            EXPECT_EQ(rahmen[static_cast<std::size_t>(10 * g)].a, erwartet) << "group " << g;
        }
    }
}

// The scores take the largest size that fits a cell, and the smallest from
// thirteen teams on, where the margins shrink too.
TEST(Ergebnismatrix, SatzschriftUndRaender)
{
    for (int n : {3, 13}) {
        SCOPED_TRACE(n);
        const std::string formal = "[(" + std::to_string(n) + ")]";
        auto t = turnier_mit(formal.c_str(), n, 3, 1);
        alle_spiele(*t, 0, {{25, 20}});
        Seite s(true, *t);
        const Rect r{0, 0, 4000, 4000};
        draw_ergebnismatrix(s.k, r, s.t(), s.t().druckparameter, matrixitem(0, 0, 0), 0);
        EXPECT_EQ(textaufrufe(s.dc, ":")[0].font, s.k.get_font(n < 13 ? 2 : 0, 0, 0)->spec);
        const Matrixraster m(s, r, n);
        EXPECT_EQ(s.dc.linien(Pen::PrintFrame)[0].a, (Point{m.dx, m.dy}));
        EXPECT_EQ(m.dx, static_cast<int>(static_cast<int>(0.5 * s.k.get_fonthoehe()) * (n < 13 ? 1 : 0.6)));
    }
}

namespace {

// A group of as many teams as names, each place named in order.
std::unique_ptr<Turnier> gruppe_mit(const std::vector<std::string>& namen)
{
    const std::string formal = "[(" + std::to_string(namen.size()) + ")]";
    auto t = turnier_mit(formal.c_str(), static_cast<int>(namen.size()), 2, 1);
    const Gruppe& g = t->runden[0].Gruppen[0];
    for (std::size_t p = 0; p < namen.size(); ++p)
        t->teams[static_cast<std::size_t>(g.Teamindex[p])].set_name(namen[p]);
    return t;
}

// The row labels (left-aligned) and the column heads (each drawn right after
// its row's label) of a matrix, in the order of the places.
std::pair<std::vector<RecordingSurface::Aufruf>, std::vector<RecordingSurface::Aufruf>>
zeilen_und_koepfe(const RecordingSurface& dc)
{
    std::pair<std::vector<RecordingSurface::Aufruf>, std::vector<RecordingSurface::Aufruf>> z;
    const auto texte = dc.aufrufe(Art::Text);
    for (std::size_t i = 0; i + 1 < texte.size(); ++i)
        if (texte[i].align == Align::Left) {
            z.first.push_back(texte[i]);
            z.second.push_back(texte[i + 1]);
        }
    return z;
}

} // namespace

// Row labels of names that agree at both ends, or differ only in a number
// inside them, which the text rule draws alike ("TSV Ja...Gie\xDF" "en"
// twice), tell their teams apart: each keeps characters of its own name in
// their order, and the number that tells it from the other.
TEST(Ergebnismatrix, ZeilennamenLesenSichVerschieden)
{
    const std::vector<std::string> namen = {"TSV Jahn 11 Gie\xDF" "en", "TSV Jahn 12 Gie\xDF" "en",
                                            "Beachclub Sonnenschein Nord", "Beachclub Seestern Nord"};
    auto t = gruppe_mit(namen);
    Seite s(true, *t);
    draw_ergebnismatrix(s.k, {0, 0, 3000, 3000}, s.t(), s.t().druckparameter, matrixitem(0, 0, 0), 0);
    const auto zeilen = zeilen_und_koepfe(s.dc).first;
    ASSERT_EQ(zeilen.size(), namen.size());
    for (std::size_t i = 0; i < namen.size(); ++i) {
        SCOPED_TRACE(namen[i] + " as " + zeilen[i].text);
        EXPECT_TRUE(steht_fuer(zeilen[i].text, namen[i]));
        for (std::size_t j = 0; j < namen.size(); ++j)
            if (j != i) EXPECT_FALSE(steht_fuer(zeilen[i].text, namen[j])) << namen[j];
    }
    EXPECT_NE(zeilen[0].text.find("11"), std::string::npos);
    EXPECT_NE(zeilen[1].text.find("12"), std::string::npos);
}

// A head that must tell its name from another's ("SV Bonn" and "SV Born",
// both "SV..." in their boxes) is drawn whole where its whole name fits the
// box with half the margin, or that box in the smallest size; it is
// shortened only where it fits neither.
TEST(Ergebnismatrix, KopfGanzWoDerGanzeNamePasst)
{
    const std::vector<std::string> namen = {"SV Bonn", "SV Born", "Gera"};
    struct Fall {
        const char* name;
        bool nur_klein;  // the whole name fits only the smallest size
    };
    for (const Fall& f : {Fall{"the box with half the margin", false}, Fall{"the smallest size", true}}) {
        SCOPED_TRACE(f.name);
        auto t = gruppe_mit(namen);
        Seite s(true, *t);
        FontSpec mini = s.k.get_font(0, 1, 0)->spec;
        mini.tenths = 50;
        s.fonts.font_sizemini = s.dc.createFont(mini);
        ASSERT_TRUE(s.fonts.font_sizemini);
        const int u = s.dc.zeichenmass(s.k.get_font(1, 1, 0)->spec).cx;
        const int rand = 16 / 2 + u / 2;
        const int klein = 7 * s.dc.zeichenmass(s.k.get_font(0, 1, 0)->spec).cx;
        const int kleinst = 7 * s.dc.zeichenmass(mini).cx;
        // The first width of the matrix whose two first columns hold the
        // whole names only with half the margin, or only in the smallest size.
        std::optional<Rect> passend;
        for (int breite = 600; breite < 4000 && !passend; ++breite) {
            const Rect r{0, 0, breite, 3000};
            const Matrixraster m(s, r, 3);
            bool ja = true;
            for (std::size_t i = 0; i < 2; ++i) {
                const int spalte = m.x[i + 1] - m.x[i];
                const int kopf = spalte - 2 * u;
                const int halb = spalte - 2 * rand;
                // The recording surface takes a whole line for ink: a
                // name fits where the box cuts none of it.
                ja = ja && klein > kopf && (f.nur_klein ? klein > halb && kleinst <= halb : klein <= halb);
            }
            if (ja) passend = r;
        }
        ASSERT_TRUE(passend);
        draw_ergebnismatrix(s.k, *passend, s.t(), s.t().druckparameter, matrixitem(0, 0, 0), 0);
        const auto koepfe = zeilen_und_koepfe(s.dc).second;
        ASSERT_EQ(koepfe.size(), namen.size());
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(koepfe[i].text, namen[i]);
            EXPECT_EQ(koepfe[i].font, f.nur_klein ? mini : s.k.get_font(0, 1, 0)->spec);
        }
    }
}
