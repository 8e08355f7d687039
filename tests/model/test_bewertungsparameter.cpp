#include "model/archiv.h"
#include "model/bewertungsparameter.h"
#include "model/runde.h"
#include "model/runde_permutation.h"
#include "support/temp_verzeichnis.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

TEST(Bewertungsparameter, WerkseinstellungUndZugriff)
{
    Bewertungsparameter b;
    EXPECT_EQ(b.AnzGewichte, 100);
    const std::vector<std::pair<int, int>> soll = {{0, 4000}, {2, 9999}, {8, 6000}, {13, 9999}, {16, 0},
                                                   {26, 9000}, {44, 1}, {45, 100}, {55, 1}, {61, 10000},
                                                   {62, 5000}, {63, 0}, {99, 0}};
    for (auto [i, w] : soll) EXPECT_EQ(b.get_gewicht(i), w) << i;
    EXPECT_EQ(b.summe_teambewertung(), 80 + 80 + 100 + 50 + 100);
    EXPECT_EQ(b.summe_gesamtbewertung(), 100 + 90 + 100 + 100 + 100);

    b.AnzGewichte = 10;
    EXPECT_EQ(b.get_gewicht(10), 0);
    b.set_gewicht(10, 5);
    EXPECT_EQ(b.Gewicht[10], 2000);
    b.set_gewicht(-1, 5);
    b.set_gewicht(9, 5);
    EXPECT_EQ(b.get_gewicht(9), 5);
}

TEST(Bewertungsparameter, AbschnittUndDatei)
{
    Bewertungsparameter b;
    b.AnzGewichte = 3;
    b.Gewicht[1] = -7;
    Archiv w;
    b.schreiben(w);
    EXPECT_EQ(w.daten(), ">>Bewertungsparameter>>\r\n      AnzGewichte = 3\r\n            Gewicht0 = 4000\r\n"
                         "            Gewicht1 = -7\r\n            Gewicht2 = 9999\r\n<<Bewertungsparameter<<\r\n");

    // A count beyond the weights is kept to them; keys beyond 99 and unknown
    // keys are ignored; the end of the input ends the section.
    Bewertungsparameter g;
    auto ar = Archiv::zum_lesen("      AnzGewichte = 500\r\n   Gewicht99 = 3\r\n   Gewicht100 = 4\r\n   X = 1\r\n");
    g.lesen(ar);
    EXPECT_EQ(g.AnzGewichte, 100);
    EXPECT_EQ(g.get_gewicht(99), 3);
    ar = Archiv::zum_lesen("AnzGewichte = -4\r\n<<Bewertungsparameter<<\r\nAnzGewichte = 5\r\n");
    g.lesen(ar);
    EXPECT_EQ(g.AnzGewichte, 0);
    EXPECT_EQ(g.get_gewicht(0), 0);

    TempVerzeichnis tmp;
    Bewertungsparameter d;
    d.Gewicht[5] = 77;
    EXPECT_EQ(d.laden(tmp / "fehlt"), 0);  // the record stays as it was
    EXPECT_EQ(d.Gewicht[5], 77);
    ASSERT_EQ(d.speichern(tmp / "cfg"), 1);
    EXPECT_EQ(datei_lesen(tmp / "cfg" / "kq_par.txt").substr(0, 25), ">>Bewertungsparameter>>\r\n");
    Bewertungsparameter e;
    e.Gewicht[6] = 1;  // loading starts from the factory defaults
    ASSERT_EQ(e.laden(tmp / "cfg"), 1);
    EXPECT_TRUE(e == d);
}

TEST(Bewertungsparameter, Kurven)
{
    EXPECT_EQ(interpolieren(5, 10, 10, 3, 9), 3);
    EXPECT_EQ(interpolieren(50, 10, 5, 3, 9), 3);
    EXPECT_EQ(interpolieren(7.5, 5, 10, 0, 100), 50);

    const Bewertungsparameter b;
    struct Fall {
        double x;
        double pausen, steigend, oben;
    } faelle[] = {
        {0.0, 0, 0, 0},
        {0.2, 0, 0, 0},
        {0.25, 0, 75, 0},
        {0.3, 800, 150, 0},
        {0.5, 4000, 500, 0},
        {0.75, 6100, 3000, 0},
        {0.85, 6940, 5000, 0},
        {0.9, 7360, 10000, 0},
        {1.0, 8200, 10000, 0},
        {1.1, 8439.8667, 10000, 0},
        {1.15, 8559.8, 10000, 150},
        {1.4, 9159.4667, 10000, 2400},
        {1.55, 9519.2667, 10000, 3700},
        {1.75, 9999, 10000, 5666.6667},
        {1.85, 9999, 10000, 7000},
        {2.0, 9999, 10000, 10000},
        {5.0, 9999, 10000, 10000},
    };
    for (const auto& f : faelle) {
        EXPECT_NEAR(b.pausen_anfang_ende(f.x), f.pausen, 1e-3) << f.x;
        EXPECT_NEAR(b.steigende_kurve(f.x), f.steigend, 1e-3) << f.x;
        EXPECT_NEAR(b.obere_kurve(f.x), f.oben, 1e-3) << f.x;
    }

    EXPECT_EQ(b.wiederholung(0), 0);
    EXPECT_EQ(b.wiederholung(1), 6000);
    EXPECT_EQ(b.wiederholung(2), 9000);
    EXPECT_EQ(b.wiederholung(3), 10000);
    EXPECT_EQ(b.anzahlen(2, 1, 0, 0), 2400);
    EXPECT_EQ(b.anzahlen(2, 9, 0, 0), 10000);
    EXPECT_EQ(b.anzahlen(0, 0, 1, 0), 1000000);
    EXPECT_EQ(b.anzahlen(0, 0, 0, 1), 1000000);
    EXPECT_EQ(b.ueberschuss(1, 1), 0);
    EXPECT_EQ(b.ueberschuss(2, 1), 1500);
    EXPECT_EQ(b.ueberschuss(2, 2), 4500);
    EXPECT_EQ(b.ueberschuss(9, 9), 10000);
    EXPECT_EQ(b.pausendifferenz(0), 0);
    EXPECT_EQ(b.pausendifferenz(1), 100);
    EXPECT_EQ(b.pausendifferenz(2), 9900);
    EXPECT_EQ(b.pausendifferenz(7), 9999);
}

TEST(Bewertungsparameter, BewertungenHabenEinenDebugText)
{
    auto e = std::make_unique<Bewertungsergebnis>();
    e->AnzTeams = 2;
    e->teams[1].ErsterTermin = 3;
    e->Gesamt = 12.5;
    const std::string text = e->debug_text();
    EXPECT_NE(text.find("1:  Pausen 0"), std::string::npos);
    EXPECT_NE(text.find("Gesamt 12.50"), std::string::npos);
}

TEST(RundePermutation, JedeNummerEinmalUndJedeZelleBewegtSich)
{
    for (int n = 2; n <= 5; ++n) {
        std::set<std::vector<int>> gesehen;
        for (int k = 0; k < anz_permutationen(n); ++k) {
            std::vector<int> p(static_cast<std::size_t>(n));
            ASSERT_TRUE(permutation(n, k, p.data()));
            for (int i = 0; i < n; ++i) EXPECT_NE(p[static_cast<std::size_t>(i)], i);
            std::set<int> ziele(p.begin(), p.end());
            EXPECT_EQ(static_cast<int>(ziele.size()), n);
            gesehen.insert(p);
        }
        EXPECT_EQ(static_cast<int>(gesehen.size()), anz_permutationen(n));
        int p[5];
        EXPECT_FALSE(permutation(n, anz_permutationen(n), p));
        EXPECT_FALSE(permutation(n, -1, p));
    }
    EXPECT_EQ(anz_permutationen(2), 1);
    EXPECT_EQ(anz_permutationen(3), 2);
    EXPECT_EQ(anz_permutationen(4), 9);
    EXPECT_EQ(anz_permutationen(5), 15);
    EXPECT_EQ(anz_permutationen(1), 0);
    EXPECT_EQ(anz_permutationen(6), 0);

    auto r = std::make_unique<Runde>();
    const int termine[] = {0, 0, 1};
    const int felder[] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) r->Spiele[static_cast<std::size_t>(termine[i])][static_cast<std::size_t>(felder[i])].RTI[0] = 10 + i;
    // Rotation 0 is (1, 2, 0): the cell of place 0 moves to place 1.
    ASSERT_TRUE(permutation_anwenden(*r, termine, felder, 3, 0));
    EXPECT_EQ(r->Spiele[0][1].RTI[0], 10);
    EXPECT_EQ(r->Spiele[1][0].RTI[0], 11);
    EXPECT_EQ(r->Spiele[0][0].RTI[0], 12);
    ASSERT_TRUE(permutation_anwenden(*r, termine, felder, 3, 1));  // and back
    EXPECT_EQ(r->Spiele[0][0].RTI[0], 10);

    const int doppelt_t[] = {0, 0};
    const int doppelt_f[] = {1, 1};
    EXPECT_FALSE(permutation_anwenden(*r, doppelt_t, doppelt_f, 2, 0));
    const int aussen_t[] = {0, 200};
    EXPECT_FALSE(permutation_anwenden(*r, aussen_t, felder, 2, 0));
    EXPECT_FALSE(permutation_anwenden(*r, termine, felder, 3, 2));
    EXPECT_EQ(r->Spiele[0][0].RTI[0], 10);
}
