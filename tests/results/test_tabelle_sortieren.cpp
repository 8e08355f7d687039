// Ranking a standings table: the pairwise test, quotients, draw keys, the
// removal of circular direct comparisons and the bounded bubble sort.
#include "model/turnier.h"
#include "model/zufall.h"
#include "results/blasensortierung.h"
#include "results/tabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Writes the given criteria into m_sort_prioritaet from index 0 in the order listed. Slots after
// the list keep the values of a default-built tab_sort_params.
tab_sort_params liste(std::initializer_list<int> kriterien)
{
    tab_sort_params p;
    int i = 0;
    for (int k : kriterien) p.m_sort_prioritaet[static_cast<std::size_t>(i++)] = k;
    return p;
}

// Collects the RI of each row in current row order, so after sortieren it reads the ranking from
// first place down.
std::vector<int> reihenfolge(const Tabelle& tab)
{
    std::vector<int> ri;
    for (int i = 0; i < tab.anz_teams(); ++i) ri.push_back(tab.zeile(i)->RI);
    return ri;
}

// A table whose rows are filled by hand: each entry sets one row's fields.
std::unique_ptr<Tabelle> tabelle(const std::vector<std::function<void(tab_team&)>>& zeilen, int erstes_ri = 0)
{
    auto tab = std::make_unique<Tabelle>();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // Row i gets RI erstes_ri + i and is added before its setter runs, so zeile(i) refers to
        // the row just added.
        tab->add_team(erstes_ri + static_cast<int>(i));
        zeilen[i](*tab->zeile(static_cast<int>(i)));
    }
    return tab;
}

// A game in set mode 1 that heim wins 25:20.
void sieg(Tabelle& tab, const Turnier& t, int heim, int gast)
{
    // RTI[0] is the home team and RTI[1] the guest. Only set 0 is filled, 25:20, so the home team
    // wins.
    RuEint c;
    c.RTI[0] = heim;
    c.RTI[1] = gast;
    c.SatzH[0] = 25;
    c.SatzV[0] = 20;
    // A failed ASSERT inside a void helper returns only from sieg. The failure is still recorded
    // against the calling test.
    ASSERT_EQ(tab.spiel_eintragen(0, &c, &t), 1);
}

// Tournament used by sieg. Only spielparameter[0] is set, and sieg passes 0 as the first argument
// of spiel_eintragen.
std::unique_ptr<Turnier> ein_satz()
{
    auto t = std::make_unique<Turnier>();
    t->spielparameter[0] = {1, 2, 1, 0};
    return t;
}

// ------------------------------------------------------------------ comparisons

TEST(TabVergleich, GroessererWertZuerst)
{
    // -1 means the first value ranks before the second, so the larger value goes first and equal
    // values give 0.
    EXPECT_EQ(tab_vergleich(5, 3), -1);
    EXPECT_EQ(tab_vergleich(3, 5), 1);
    EXPECT_EQ(tab_vergleich(4, 4), 0);
}

TEST(TabQuotientVergleich, NennerNullUndGleicheQuotienten)
{
    struct Fall {
        int a, b, c, d, ergebnis;
    };
    const Fall faelle[] = {
        {30, 20, 20, 10, 1},   // 1.5 against 2.0
        {20, 10, 30, 20, -1},
        {25, 0, 50, 0, 1},     // both without divisor: the numerators
        {50, 0, 25, 0, -1},
        {0, 0, 0, 0, 0},
        {0, 0, 1000, 1, -1},   // 0:0 ranks above every finite quotient
        {1000, 1, 0, 0, 1},
        {3, 6, 1, 2, 0},       // equal quotients
        {0, 5, 0, 9, 0},
    };
    // Trace of the first case: 30:20 is 1.5 and 20:10 is 2.0. The second quotient is larger, so
    // the result is 1 and the second pair ranks first.
    for (const Fall& f : faelle)
        EXPECT_EQ(tab_quotient_vergleich(f.a, f.b, f.c, f.d), f.ergebnis) << f.a << ":" << f.b << " " << f.c << ":" << f.d;
}

TEST(Losschluessel, AchtFormelnSonstDerIndex)
{
    // Expected keys of variants 1 and 5 for the indexes 0 to 7, checked entry by entry.
    const int v1[] = {0, 1125, 2250, 3360, 485, 1110, 2220, 3205};
    const int v5[] = {19799, 19583, 19380, 19180, 18977, 18786, 18586, 18383};
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(losschluessel(1, t), v1[t]) << t;
        EXPECT_EQ(losschluessel(5, t), v5[t]) << t;
    }
    // One value of each other formula, worked out by hand.
    EXPECT_EQ(losschluessel(2, 10), 0 * 1000 + 5 * 100 + 1 * 10 + 0);
    EXPECT_EQ(losschluessel(3, 10), 0 * 1000 + 5 * 100 + 5 * 10 + 3);
    EXPECT_EQ(losschluessel(4, 10), 2 * 1000 + 5 * 100 + 2 * 10 + 3);
    EXPECT_EQ(losschluessel(6, 10), 4 * 1000 + 7 * 100 + 5 * 15 + 0);
    EXPECT_EQ(losschluessel(7, 10), 4 * 1000 + 3 * 100 + 2 * 15 + 10 * 3 + 2);
    EXPECT_EQ(losschluessel(8, 10), 2 * 1000 + 3 * 100 + 0 * 15 + 10 + 1 * 3);
    // A variant outside 1..8 returns the index unchanged, here for -1, 0, 9 and 12 at indexes 0, 7
    // and 175.
    for (int v : {-1, 0, 9, 12})
        for (int t : {0, 7, 175}) EXPECT_EQ(losschluessel(v, t), t) << v;
    // Keys repeat below 176, so equal keys do reach the criteria.
    EXPECT_EQ(losschluessel(1, 5), losschluessel(1, 161));
}

// ------------------------------------------------------------------ ranks-before test

TEST(KommtVor, OhneZeileEinstellungenOderTabelleNie)
{
    auto tab = std::make_unique<Tabelle>();
    tab->add_team(0);
    tab->add_team(1);
    tab_sort_params p;
    const tab_team& a = *tab->zeile(0);
    // Each of the three null arguments makes kommt_vor return 0. None of them sets the table's
    // zufall flag.
    EXPECT_EQ(a.kommt_vor(nullptr, &p, tab.get()), 0);
    EXPECT_EQ(a.kommt_vor(tab->zeile(1), nullptr, tab.get()), 0);
    EXPECT_EQ(a.kommt_vor(tab->zeile(1), &p, nullptr), 0);
    EXPECT_EQ(tab->zufall, 0);
}

TEST(Sortieren, BallquotientEntscheidetBeiGleichenPunkten)
{
    // Both rows have 4 points, so criterion 1 ties. Criterion 3 compares 30:20 = 1.5 with 20:10 =
    // 2.0 and puts RI 1 first. The tie is decided, so zufall stays 0.
    auto tab = tabelle({[](tab_team& z) { z.Punkte_plus = 4; z.Tore_plus = 30; z.Tore_minus = 20; },
                        [](tab_team& z) { z.Punkte_plus = 4; z.Tore_plus = 20; z.Tore_minus = 10; }});
    tab->sortierparameter = liste({1, 3});
    tab->sortieren();
    EXPECT_EQ(reihenfolge(*tab), (std::vector<int>{1, 0}));
    EXPECT_EQ(tab->zufall, 0);
}

TEST(Sortieren, OhneGegenballMehrBaelleZuerst)
{
    // Neither row has conceded a ball, so the numerators decide: 50 against 25 puts RI 1 first.
    auto tab = tabelle({[](tab_team& z) { z.Tore_plus = 25; }, [](tab_team& z) { z.Tore_plus = 50; }});
    tab->sortierparameter = liste({3});
    tab->sortieren();
    EXPECT_EQ(reihenfolge(*tab), (std::vector<int>{1, 0}));
}

TEST(Sortieren, VoelligGleicheNachKleineremRiUndZufallGesetzt)
{
    // RI 7 is added before RI 3, and the rows hold no values at all. The smaller RI comes first
    // only because of the tie-break, and the tie sets zufall to 1.
    auto tab = std::make_unique<Tabelle>();
    tab->add_team(7);
    tab->add_team(3);
    tab->sortierparameter.set_vorgabe(42000);
    tab->sortieren();
    EXPECT_EQ(reihenfolge(*tab), (std::vector<int>{3, 7}));
    EXPECT_EQ(tab->zufall, 1);
}

TEST(Sortieren, EineZeileWirdNichtVerglichen)
{
    // A single row is never compared with anything, so zufall stays 0.
    auto tab = std::make_unique<Tabelle>();
    tab->add_team(4);
    tab->sortierparameter.set_vorgabe(42000);
    tab->sortieren();
    EXPECT_EQ(reihenfolge(*tab), (std::vector<int>{4}));
    EXPECT_EQ(tab->zufall, 0);
}

TEST(Sortieren, DoppUndLosVorDenKriterien)
{
    // Variant 1 gives teams 0, 1, 2 the keys 0, 1125, 2250.
    auto tab = tabelle({[](tab_team& z) { z.Punkte_plus = 10; },
                        [](tab_team& z) { z.Punkte_plus = 0; },
                        [](tab_team& z) { z.Punkte_plus = 5; }},
                       0);
    tab->sortierparameter = liste({1});
    tab->sortierparameter.Runde = 1;
    tab->sortierparameter.dopp_und_los = 1;
    tab->sortieren();
    // Points are 10, 0 and 5, yet the order is 0, 1, 2. The draw keys 0, 1125 and 2250 decide
    // first, the lowest key first.
    EXPECT_EQ(reihenfolge(*tab), (std::vector<int>{0, 1, 2}));

    // More repeated encounters first.
    tab->zeile(2)->Dopp = 20;
    // zeile(2) is RI 2 only because the previous sort left the rows in order 0, 1, 2. Its Dopp of
    // 20 lifts it above the others, which stay ordered by key.
    tab->sortieren();
    EXPECT_EQ(reihenfolge(*tab), (std::vector<int>{2, 0, 1}));

    // Without the switch the points decide.
    tab->sortierparameter.dopp_und_los = 0;
    tab->sortieren();
    // Without the switch, points 10, 5 and 0 give the order 0, 2, 1.
    EXPECT_EQ(reihenfolge(*tab), (std::vector<int>{0, 2, 1}));
}

TEST(Sortieren, GleicherLosschluesselLaesstDiePunkteEntscheiden)
{
    auto tab = std::make_unique<Tabelle>();
    // RI 5 and RI 161 get the same variant-1 key, so the draw compares equal. Criterion 1 then
    // places RI 161, with 2 points, first, and no lot is needed.
    tab->add_team(5);
    tab->add_team(161);
    tab->zeile(1)->Punkte_plus = 2;
    tab->sortierparameter = liste({1});
    tab->sortierparameter.Runde = 1;
    tab->sortierparameter.dopp_und_los = 1;
    tab->sortieren();
    EXPECT_EQ(reihenfolge(*tab), (std::vector<int>{161, 5}));
    EXPECT_EQ(tab->zufall, 0);
}

TEST(Sortieren, SchlechteFelderZuerst)
{
    auto tab = tabelle({[](tab_team& z) { z.Punkte_plus = 10; }, [](tab_team& z) { z.Schl = 1; }});
    tab->sortierparameter = liste({1});
    tab->sortierparameter.schl_zuerst = 1;
    // The row with Schl 1 goes ahead of the row with 10 points, because schl_zuerst is checked
    // before the criteria.
    tab->sortieren();
    EXPECT_EQ(reihenfolge(*tab), (std::vector<int>{1, 0}));
}

TEST(Sortieren, BuchholzIgnorierenUeberspringtKriteriumNull)
{
    auto tab = tabelle({[](tab_team& z) { z.Buchholz = 10; }, [](tab_team& z) { z.Punkte_plus = 5; }});
    // Only RI 0 has Buchholz and only RI 1 has points. Criterion 0 decides first, until
    // Buchholz_ignorieren makes it be skipped and criterion 1 reverses the order.
    tab->sortierparameter = liste({0, 0, 1});
    tab->sortieren();
    EXPECT_EQ(reihenfolge(*tab), (std::vector<int>{0, 1}));
    tab->sortierparameter.Buchholz_ignorieren = 1;
    tab->sortieren();
    EXPECT_EQ(reihenfolge(*tab), (std::vector<int>{1, 0}));
}

TEST(Sortieren, LeereUnbekannteUndNichtssagendeKriterienZaehlenNicht)
{
    auto tab = tabelle({[](tab_team& z) { z.Punkte_plus = 9; z.Tore_plus = 10; },
                        [](tab_team& z) { z.Tore_plus = 20; }});
    // None of -1, 25, -7, 9 and 19 separates the rows. Criterion 2 is the first that favours
    // either row, placing RI 1 (Tore_plus 20 against 10) ahead, so criterion 1's 9 points are
    // never reached.
    tab->sortierparameter = liste({-1, 25, -7, 9, 19, 2, 1});
    tab->sortieren();
    EXPECT_EQ(reihenfolge(*tab), (std::vector<int>{1, 0}));
}

TEST(Sortieren, SatzkriterienUndGewonneneSpiele)
{
    auto tab = tabelle({[](tab_team& z) { z.Saetze_plus = 4; z.Saetze_minus = 4; z.Gewonnen = 1; },
                        [](tab_team& z) { z.Saetze_plus = 3; z.Saetze_minus = 1; z.Gewonnen = 2; }});
    // Only Saetze_plus favours RI 0 (4 against 3), and criterion 4 puts RI 0 first. Set
    // difference, set quotient and Gewonnen all favour RI 1, and each of 5, 6 and 7 puts RI 1
    // first.
    tab->sortierparameter = liste({4});
    tab->sortieren();
    EXPECT_EQ(reihenfolge(*tab), (std::vector<int>{0, 1}));
    for (int k : {5, 6, 7}) {
        tab->sortierparameter = liste({k});
        tab->sortieren();
        EXPECT_EQ(reihenfolge(*tab), (std::vector<int>{1, 0})) << k;
    }
}

TEST(Sortieren, DirekterVergleichUndKopfAnKopfNachDenKriterien)
{
    auto t = ein_satz();
    auto tab = std::make_unique<Tabelle>();
    for (int i = 0; i < 3; ++i) tab->add_team(i);
    sieg(*tab, *t, 2, 1);
    sieg(*tab, *t, 1, 0);
    sieg(*tab, *t, 2, 0);
    // sieg books points through spiel_eintragen. Zeroing them leaves criterion 1 tied, so only
    // later criteria and the head-to-head record can separate the rows.
    for (int i = 0; i < 3; ++i) tab->zeile(i)->Punkte_plus = 0;
    tab->zeile(0)->Tore_plus += 100;  // the best ball difference for the row that lost twice

    // RI 2 beat both others and RI 1 beat RI 0. With 8 before 2, the direct results give 2, 1, 0,
    // even though RI 0 has the best ball difference.
    tab->sortierparameter = liste({1, 8, 2});
    tab->sortieren();
    EXPECT_EQ(reihenfolge(*tab), (std::vector<int>{2, 1, 0}));

    // A criterion before the direct comparison overrides it.
    tab->sortierparameter = liste({1, 2, 8});
    // Criterion 2 now runs first. The extra 100 balls put RI 0 on top, and RI 2 (50:40) stays
    // ahead of RI 1 (45:45).
    tab->sortieren();
    EXPECT_EQ(reihenfolge(*tab), (std::vector<int>{0, 2, 1}));

    // Without criterion 8 the head-to-head record still decides, and no lot is needed.
    tab->zeile(0)->Tore_plus -= 100;
    tab->sortierparameter = liste({1});
    tab->sortieren();
    EXPECT_EQ(reihenfolge(*tab), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(tab->zufall, 0);
}

// ------------------------------------------------------------------ cycles

TEST(Zyklen, DreierkreisBehaeltSeineReihenfolgeOhneLos)
{
    auto t = ein_satz();
    auto tab = std::make_unique<Tabelle>();
    for (int i = 0; i < 3; ++i) tab->add_team(i);  // A, B, C
    // A beats B, B beats C and C beats A, each 25:20. Every row has one win and one loss, so
    // nothing before the direct comparison separates them.
    sieg(*tab, *t, 0, 1);
    sieg(*tab, *t, 1, 2);
    sieg(*tab, *t, 2, 0);
    tab->sortierparameter.set_vorgabe(42000);
    tab->sortieren();

    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (x != y) EXPECT_EQ(tab->is_direkter_vergleich_ok(x, y), 0) << x << y;
    EXPECT_EQ(reihenfolge(*tab), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(tab->zufall, 0);
}

TEST(Zyklen, KreisAusUngleichenZeilenZaehltNicht)
{
    auto t = ein_satz();
    auto tab = std::make_unique<Tabelle>();
    for (int i = 0; i < 3; ++i) tab->add_team(i);
    sieg(*tab, *t, 0, 1);
    sieg(*tab, *t, 1, 2);
    sieg(*tab, *t, 2, 0);
    // With C one ball ahead, the three rows are no longer equal up to the direct comparison. The
    // circle is not removed, and every pair, including a row with itself, stays enabled.
    tab->zeile(2)->Tore_plus += 1;  // the ball difference separates C before criterion 8
    tab->sortierparameter = liste({1, 2, 8});
    // Enabling every pair first means any 0 seen afterwards can only come from zyklen_entfernen.
    tab->direktvergleich_freigeben();
    tab->zyklen_entfernen();
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) EXPECT_EQ(tab->is_direkter_vergleich_ok(x, y), 1) << x << y;
}

// The search along every path of rows that have beaten one another, each
// path at most one entry longer than the table has rows; what it switches off.
struct LiteraleSuche {
    // Reference search used to check zyklen_entfernen. aus[a][b] becomes 1 for every ordered pair
    // of distinct rows that lie on one closed path.
    const Tabelle& tab;
    int n;
    std::vector<std::vector<int>> aus;

    explicit LiteraleSuche(const Tabelle& t) : tab(t), n(t.anz_teams()), aus(n, std::vector<int>(n, 0))
    {
        // Each edge v to w starts a search. Every closed path is found from each of its own edges,
        // and marking the same pair twice is harmless.
        for (int v = 0; v < n; ++v)
            for (int w = 0; w < n; ++w)
                if (w != v && schritt(v, w)) suchen({v, w});
    }
    bool schritt(int von, int nach) const
    {
        // An edge needs both a direct win and equality on every criterion before the direct
        // comparison. Rows that a criterion already separates are never joined.
        return tab.hat_direkt_gewonnen(von, nach) && tab.gleich_bis_direktvergleich(von, nach);
    }
    void suchen(const std::vector<int>& pfad)
    {
        // A path of more than two entries that returns to its start is a circle. Every pair among
        // its rows is switched off. For A, B, C, A this gives all six ordered pairs.
        if (pfad.size() > 2 && pfad.back() == pfad.front()) {
            for (int a : pfad)
                for (int b : pfad)
                    if (a != b) aus[a][b] = 1;
            return;
        }
        // Paths stop growing once they exceed n entries, so the longest path checked has n + 1
        // entries, enough to close a circle through all rows. The work grows exponentially, which
        // keeps the random tables at 7 rows or fewer.
        if (static_cast<int>(pfad.size()) > n) return;
        for (int k = 0; k < n; ++k)
            if (k != pfad.back() && schritt(pfad.back(), k)) {
                std::vector<int> weiter = pfad;
                weiter.push_back(k);
                suchen(weiter);
            }
    }
};

// Largest group of rows that all reach one another.
int groesste_komponente(const LiteraleSuche& s)
{
    const int n = s.n;
    // Reachability matrix. Each row reaches itself and the rows it has an edge to, and the triple
    // loop then closes it transitively.
    std::vector<std::vector<int>> r(n, std::vector<int>(n, 0));
    for (int x = 0; x < n; ++x) {
        r[x][x] = 1;
        for (int y = 0; y < n; ++y)
            if (s.schritt(x, y)) r[x][y] = 1;
    }
    for (int k = 0; k < n; ++k)
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                if (r[x][k] && r[k][y]) r[x][y] = 1;
    int groesste = 0;
    for (int x = 0; x < n; ++x) {
        int g = 0;
        // g counts the rows that x reaches and that reach x back, which is the size of x's
        // strongly connected group. For the three-row circle, every row gives 3.
        for (int y = 0; y < n; ++y) g += r[x][y] && r[y][x];
        groesste = std::max(groesste, g);
    }
    return groesste;
}

TEST(Zyklen, KomponentenSchaltenAbWasDieWegesucheFindet)
{
    auto t = ein_satz();
    // A fixed seed keeps the 400 tables the same on every run, so a failing fall number can be
    // reproduced.
    zufall_saeen(4711);
    int gleich = 0;
    int obermenge = 0;
    for (int fall = 0; fall < 400; ++fall) {
        const int n = 4 + zufallsindex(4);  // 4..7 rows
        auto tab = std::make_unique<Tabelle>();
        for (int i = 0; i < n; ++i) tab->add_team(i);
        for (int x = 0; x < n; ++x)
            for (int y = x + 1; y < n; ++y) {
                // Each pair of rows has a 1 in 3 chance of each winner and a 1 in 3 chance of no
                // game.
                const int r = zufallsindex(3);
                if (r == 0) sieg(*tab, *t, x, y);
                if (r == 1) sieg(*tab, *t, y, x);
            }
        // Two classes of rows, tied within each up to the direct comparison.
        for (int i = 0; i < n; ++i) {
            tab->zeile(i)->Punkte_plus = zufallsindex(4) == 0 ? 1 : 0;
            tab->zeile(i)->Tore_plus = tab->zeile(i)->Tore_minus = 0;
        }
        tab->sortierparameter = liste({1, 2, 8, 3});

        // The reference search is built before the table's own pass, reading only wins and
        // criterion equality.
        const LiteraleSuche literal(*tab);
        tab->direktvergleich_freigeben();
        tab->zyklen_entfernen();
        // For small groups (for 7 rows, at most 7 / 2 + 1 = 3) the table must switch off exactly
        // what the path search does. For larger ones it may switch off more, but never less.
        const bool klein = groesste_komponente(literal) <= n / 2 + 1;
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y) {
                const int aus = tab->is_direkter_vergleich_ok(x, y) == 0;
                if (klein)
                    ASSERT_EQ(aus, literal.aus[x][y]) << "fall " << fall << " " << x << "," << y;
                else
                    ASSERT_GE(aus, literal.aus[x][y]) << "fall " << fall << " " << x << "," << y;
            }
        (klein ? gleich : obermenge) += 1;
    }
    // Both kinds of table occurred.
    EXPECT_GT(gleich, 50);
    EXPECT_GT(obermenge, 5);
}

TEST(Zyklen, GrosseGleicheTabelleBleibtSchnell)
{
    // 176 tied rows in one long circle of wins (plus the chords that keep it
    // a single component): the path search would never finish.
    auto t = ein_satz();
    auto tab = std::make_unique<Tabelle>();
    const int n = MAX_TABELLENZEILEN;
    for (int i = 0; i < n; ++i) tab->add_team(i);
    for (int i = 0; i < n; ++i) {
        // Edges run from i to i + 1 (closing at 175 to 0) and from i to i + 3. One strongly
        // connected group covers all rows.
        sieg(*tab, *t, i, (i + 1) % n);
        if (i + 3 < n) sieg(*tab, *t, i, i + 3);
    }
    for (int i = 0; i < n; ++i) {
        // Points, balls and Gewonnen booked by sieg are zeroed, so the rows agree on those fields.
        tab->zeile(i)->Punkte_plus = 0;
        tab->zeile(i)->Tore_plus = tab->zeile(i)->Tore_minus = 0;
        tab->zeile(i)->Gewonnen = 0;
    }
    tab->sortierparameter.set_vorgabe(42000);
    tab->sortieren();
    // Pairs next to each other and pairs far apart are both switched off. This checks that the
    // whole group is removed, not just short circles.
    EXPECT_EQ(tab->is_direkter_vergleich_ok(0, 1), 0);
    EXPECT_EQ(tab->is_direkter_vergleich_ok(7, 150), 0);
    EXPECT_EQ(tab->anz_teams(), n);
}

// ------------------------------------------------------------------ repeated sort

TEST(Sortieren, ZweitesSortierenGibtDieselbeReihenfolge)
{
    auto t = ein_satz();
    auto tab = std::make_unique<Tabelle>();
    for (int i = 0; i < 4; ++i) tab->add_team(i);
    // The wins are transitive: 3 beats everyone, 2 beats 1 and 0, 1 beats 0. With no circle,
    // criterion 8 alone gives 3, 2, 1, 0.
    sieg(*tab, *t, 2, 1);
    sieg(*tab, *t, 1, 0);
    sieg(*tab, *t, 2, 0);
    sieg(*tab, *t, 3, 2);
    sieg(*tab, *t, 3, 1);
    sieg(*tab, *t, 3, 0);
    for (int i = 0; i < 4; ++i) tab->zeile(i)->Punkte_plus = 0;
    tab->sortierparameter = liste({1, 8});
    tab->sortieren();
    const std::vector<int> erste = reihenfolge(*tab);
    ASSERT_EQ(erste, (std::vector<int>{3, 2, 1, 0}));
    // After sorting, each row's Startindex equals the RI found at that place.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tab->zeile(i)->Startindex, erste[static_cast<std::size_t>(i)]);

    // The second sort, starting from the sorted order, must not move anything, and find_team then
    // finds RI 3 at row 0.
    tab->sortieren();
    EXPECT_EQ(reihenfolge(*tab), erste);
    EXPECT_EQ(tab->find_team(3), 0);
}

// Without head-to-head figures the rows are ranked without the bubble sort;
// the order and the tie mark must be the bubble sort's all the same. Random
// tables with many ties, every criterion (quotients without divisor too),
// bad courts and draw keys on and off, rows added out of order.
TEST(Sortieren, OhneBegegnungenWieDieBlasensortierung)
{
    std::mt19937 zufall(4711);
    // wert(bis) yields 0..bis inclusive, for example wert(1) is 0 or 1.
    const auto wert = [&](int bis) { return static_cast<int>(zufall() % static_cast<unsigned>(bis + 1)); };
    for (int fall = 0; fall < 300; ++fall) {
        // Every third case fills the table to MAX_TABELLENZEILEN. The others use 2 to 32 rows.
        const int n = fall % 3 == 0 ? MAX_TABELLENZEILEN : 2 + wert(30);
        const int streuung = 1 + wert(4);  // small: many ties
        tab_sort_params p;
        // About one slot in eleven is KRITERIUM_LEER. The others are
        // 0..KRITERIUM_DIREKTER_VERGLEICH.
        for (int& k : p.m_sort_prioritaet) k = wert(10) == 0 ? KRITERIUM_LEER : wert(KRITERIUM_DIREKTER_VERGLEICH);
        p.Buchholz_ignorieren = wert(1);
        p.schl_zuerst = wert(1);
        p.dopp_und_los = wert(1);
        p.Runde = wert(9) - 1;
        std::vector<int> ris(static_cast<std::size_t>(MAX_TEAMS));
        std::iota(ris.begin(), ris.end(), 0);
        // RIs are drawn from a shuffled 0..MAX_TEAMS-1, so rows are added out of RI order.
        std::shuffle(ris.begin(), ris.end(), zufall);
        Tabelle tab;
        for (int i = 0; i < n; ++i) {
            tab.add_team(ris[static_cast<std::size_t>(i)]);
            tab_team& z = *tab.zeile(i);
            z.Punkte_plus = wert(streuung);
            z.Tore_plus = wert(streuung);
            z.Tore_minus = wert(streuung);
            z.Saetze_plus = wert(streuung);
            z.Saetze_minus = wert(streuung);
            z.Buchholz = wert(streuung);
            z.Gewonnen = wert(streuung);
            z.Schl = wert(1);
            z.Dopp = 10 * wert(1);
        }
        tab.sortierparameter = p;

        std::vector<tab_team> zeilen;
        for (int i = 0; i < n; ++i) zeilen.push_back(*tab.zeile(i));
        // The copy serves as the table for kommt_vor, so its zufall records any tie the bubble
        // sort meets without touching tab.
        Tabelle vergleich = tab;
        // The drop callback does nothing, because no games were entered and there is no direct
        // comparison to drop.
        blasensortieren(
            n,
            [&](int a, int b) {
                return zeilen[static_cast<std::size_t>(a)].kommt_vor(&zeilen[static_cast<std::size_t>(b)], &p,
                                                                     &vergleich) != 0;
            },
            [&](int a, int b) { std::swap(zeilen[static_cast<std::size_t>(a)], zeilen[static_cast<std::size_t>(b)]); },
            [] {});
        std::vector<int> erwartet;
        for (const tab_team& z : zeilen) erwartet.push_back(z.RI);

        tab.sortieren();
        ASSERT_EQ(reihenfolge(tab), erwartet) << "Fall " << fall;
        // The tie mark must match as well as the order.
        ASSERT_EQ(tab.zufall, vergleich.zufall) << "Fall " << fall;
    }
}

// ------------------------------------------------------------------ swap limits

TEST(Blasensortierung, GrenzenWerdenNurAmEndeEinesDurchgangsGeprueft)
{
    struct Fall {
        int n;                // entries; a test that always swaps makes n-1 swaps per pass
        long long ergebnis;   // swaps when the sort gives up
        int ohne_dv;          // times the direct comparison was dropped
    };
    // 1 and 2 swaps per pass reach 20000 exactly; 3 per pass jump from 19998 to 20001.
    for (const Fall f : {Fall{2, 40000, 1}, Fall{3, 40000, 1}, Fall{4, 40002, 0}}) {
        std::vector<int> werte(static_cast<std::size_t>(f.n));
        int fallengelassen = 0;
        // The test always answers true, so every pair is swapped and a pass never comes to rest.
        const long long n = blasensortieren(
            f.n, [](int, int) { return true; }, [&](int a, int b) { std::swap(werte[a], werte[b]); },
            [&] { ++fallengelassen; });
        // For n = 4, the pass ends reach 19998 and then 20001, never exactly 20000, so the drop
        // callback is not called. The sort gives up at 40002, which is 13334 passes of 3 swaps.
        EXPECT_EQ(n, f.ergebnis) << f.n;
        EXPECT_EQ(fallengelassen, f.ohne_dv) << f.n;
    }
}

TEST(Blasensortierung, OhneDirektvergleichKommtDieOrdnungZurRuhe)
{
    bool widerspruechlich = true;
    std::vector<int> werte{1, 2};
    // Before the drop, the test claims every pair is out of order. After it, the larger value goes
    // first.
    const long long n = blasensortieren(
        2, [&](int a, int b) { return widerspruechlich || werte[a] > werte[b]; },
        [&](int a, int b) { std::swap(werte[a], werte[b]); }, [&] { widerspruechlich = false; });
    // The pass after the drop puts the pair right, the next one finds it at rest.
    EXPECT_EQ(n, 20001);
    // 20000 swaps is an even count, so the values are back at {1, 2} when the drop comes. One more
    // swap gives {2, 1}, and 20001 in all.
    EXPECT_EQ(werte, (std::vector<int>{2, 1}));
    // One entry has no pair to compare, so no swaps are made.
    EXPECT_EQ(blasensortieren(1, [](int, int) { return true; }, [](int, int) {}, [] {}), 0);
}

TEST(Blasensortierung, VolleUmgekehrteTabelleBleibtUnterDenGrenzen)
{
    // 176 rows in reverse order: 15400 swaps, and the direct comparison survives.
    auto tab = std::make_unique<Tabelle>();
    for (int i = 0; i < MAX_TABELLENZEILEN; ++i) {
        tab->add_team(i);
        tab->zeile(i)->Punkte_plus = i;
    }
    tab->sortierparameter.set_vorgabe(42000);
    tab->sortieren();
    // Points 0..175 arrive in reverse order. The sort needs 176 · 175 / 2 swaps and ends with the
    // highest RI first.
    for (int i = 0; i < MAX_TABELLENZEILEN; ++i) ASSERT_EQ(tab->zeile(i)->RI, MAX_TABELLENZEILEN - 1 - i);
    // The swaps stay below 20000, so the direct comparison is never dropped. Distinct points leave
    // no tie, and zufall stays 0.
    EXPECT_EQ(tab->is_direkter_vergleich_ok(0, 1), 1);
    EXPECT_EQ(tab->zufall, 0);
}

} // namespace
