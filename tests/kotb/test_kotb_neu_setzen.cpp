// Pair tournament: re-seeding (penalties, blocks, the points adjustment) and
// the placement search of rounds planned in advance.
#include "kotb/kotb_besetzen.h"
#include "kotb/kotb_hilfen.h"
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "results/tabellen.h"
#include "schedule/feldinfos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<Turnier> paerchenturnier(int personen, int felder, int runden, int teamgroesse = 2)
{
    return kotb_reserviert(personen, felder, runden, teamgroesse);
}

RuEint& zelle(Turnier& t, int runde, int termin, int feld) { return kotb_zelle(t, runde, termin, feld); }

std::vector<int> personen(const RuEint& z) { return kotb_personen(z); }

// A played game of the given persons: one set, side A winning.
void gespielt(RuEint& z, std::vector<int> wer)
{
    z.RTI.fill(-1);
    for (std::size_t i = 0; i < wer.size(); ++i) z.RTI[i] = wer[i];
    z.clear_platzhalter();
    z.SatzH[0] = 21;
    z.SatzV[0] = 15;
}

// Table 0 of a new set with rows for the persons in this order, points as given.
std::unique_ptr<Tabellen> rangfolge(const std::vector<int>& ri, const std::vector<int>& punkte = {})
{
    auto tabellen = std::make_unique<Tabellen>();
    Tabelle& tab = *tabellen->get_tabelle(0);
    for (std::size_t i = 0; i < ri.size(); ++i) {
        tab.add_team(ri[i]);
        if (i < punkte.size()) tab.zeile(static_cast<int>(i))->Punkte_plus = punkte[i];
    }
    return tabellen;
}

std::vector<int> reihenfolge(const Tabellen& tabellen)
{
    std::vector<int> ri;
    for (int i = 0; tabellen.get_team(0, i) >= 0; ++i) ri.push_back(tabellen.get_team(0, i));
    return ri;
}

// ------------------------------------------------------------------ penalties and blocks

TEST(KotbNeuSetzen, StrafenDerKandidaten)
{
    // A = 0 leads and has met B = 1 twice, D = 3 once, E = 4 three times and
    // F = 5 four times; C = 2 never.
    auto begegnungen = std::make_unique<Begegnungsmatrix>();
    const auto treffen = [&](int a, int b, int m) {
        (*begegnungen)[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = m;
        (*begegnungen)[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)] = m;
    };
    treffen(0, 1, 2);
    treffen(0, 3, 1);
    treffen(0, 4, 3);
    treffen(0, 5, 6);
    treffen(1, 2, 1);  // B and C: no matter while only A stands in the block

    const auto kandidaten = rangfolge({0, 1, 2, 3, 4, 5});
    auto ziel = rangfolge({0, 1, 2, 3, 4, 5});
    KotbFreie frei;
    frei.fill(true);
    frei[0] = false;
    KotbStrafen strafen{};
    kotb_kandidaten_bewerten(*begegnungen, frei, *kandidaten->get_tabelle(0), *ziel->get_tabelle(0), 0, 0, strafen);
    EXPECT_EQ((std::vector<int>(strafen.begin(), strafen.begin() + 7)),
              (std::vector<int>{-1, 200 + 500, 200, 200 + 100, 200 + 1800, 200 + 6000, -1}));

    // A position that opens a block weighs nobody.
    kotb_kandidaten_bewerten(*begegnungen, frei, *kandidaten->get_tabelle(0), *ziel->get_tabelle(0), 4, 3, strafen);
    EXPECT_EQ((std::vector<int>(strafen.begin(), strafen.begin() + 6)),
              (std::vector<int>{-1, 200, 200, 200, 200, 200}));
}

TEST(KotbNeuSetzen, BloeckeTrennenWerSichGetroffenHat)
{
    // Rounds 0 and 1 planned: 0 and 1 met twice, 0 never met 2.
    auto t = paerchenturnier(8, 2, 3);
    zelle(*t, 0, 0, 0).RTI = {0, 1, 4, 5, -1, -1};
    zelle(*t, 0, 0, 1).RTI = {2, 3, 6, 7, -1, -1};
    zelle(*t, 1, 0, 0).RTI = {0, 1, 6, 7, -1, -1};
    zelle(*t, 1, 0, 1).RTI = {2, 3, 4, 5, -1, -1};

    auto tabellen = rangfolge({0, 1, 2, 3, 4, 5, 6, 7});
    t->kotb_neu_setzen_bloecke(2, *tabellen);
    // Block 1: 0 first, then 2 (200) before 1 (200 + 500).
    const std::vector<int> ri = reihenfolge(*tabellen);
    ASSERT_EQ(ri.size(), 8U);
    EXPECT_EQ(ri[0], 0);
    EXPECT_EQ(ri[1], 2);
    std::vector<int> sortiert = ri;
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(sortiert, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // Nothing before round 1.
    auto unveraendert = rangfolge({0, 1, 2, 3, 4, 5, 6, 7});
    t->kotb_neu_setzen_bloecke(0, *unveraendert);
    EXPECT_EQ(reihenfolge(*unveraendert), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// ------------------------------------------------------------------ points adjustment

TEST(KotbNeuSetzen, PunkteausgleichFuerWiederholteBegegnungen)
{
    // Person 3 met 0 three times and 5 and 6 twice each (finished games).
    auto t = paerchenturnier(8, 7, 8, 1);
    t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde = 1;
    const std::vector<std::vector<int>> spiele{{3, 0}, {0, 3}, {3, 0}, {3, 5}, {5, 3}, {3, 6}, {6, 3}};
    for (std::size_t f = 0; f < spiele.size(); ++f) gespielt(zelle(*t, 0, 0, static_cast<int>(f)), spiele[f]);

    struct Fall {
        int runde, fuehrender, vorher, nachher;
    };
    const std::vector<Fall> faelle{
        // 4 (three meetings) + round term + 1 + 1, and 1 for more than two: 8 in round 2.
        {2, 25, 0, 8},
        // More than 0.4 of a lead above 10 points: capped at 6.
        {2, 15, 0, 6},
        {2, 10, 0, 8},
        // The round term: 0, 1, 2, 3.
        {1, 30, 0, 7},
        {3, 30, 0, 8},
        {5, 30, 0, 9},
        {6, 30, 0, 10},
        {11, 30, 0, 10},
        // Reaching the lead ends one point below it.
        {2, 15, 12, 14},
        {2, 10, 5, 9},
        // Nothing before round 1.
        {0, 15, 2, 2},
    };
    for (const Fall& f : faelle) {
        // Row 0 leads; person 7 met nobody twice.
        auto tabellen = rangfolge({1, 3, 7, 0, 2, 4, 5, 6}, {f.fuehrender, f.vorher, 4});
        t->kotb_neu_setzen(f.runde, *tabellen);
        const Tabelle& tab = *tabellen->get_tabelle(0);
        EXPECT_EQ(tab.zeile(tab.find_team(3))->Punkte_plus, f.nachher) << f.runde << "/" << f.fuehrender;
        EXPECT_EQ(tab.zeile(tab.find_team(1))->Punkte_plus, f.fuehrender) << f.runde;
        EXPECT_EQ(tab.zeile(tab.find_team(7))->Punkte_plus, 4) << f.runde;
    }
}

TEST(KotbNeuSetzen, NachDemAusgleichGiltDiePunktzahl)
{
    // Ranked 7, 6, ..., 0 by points, the reverse of the person order; 2 and
    // 5 met twice and move up by 2 + 1 points in round 2.
    auto t = paerchenturnier(8, 2, 4);
    gespielt(zelle(*t, 0, 0, 0), {2, 5});
    gespielt(zelle(*t, 0, 0, 1), {5, 2});
    auto tabellen = rangfolge({7, 6, 5, 4, 3, 2, 1, 0}, {16, 14, 12, 10, 8, 6, 4, 2});
    t->kotb_neu_setzen(2, *tabellen);

    // The re-sort ranks by the tournament's criteria, not by person index;
    // the blocks keep that order, nobody in them having met.
    EXPECT_EQ(reihenfolge(*tabellen), (std::vector<int>{7, 5, 6, 4, 2, 3, 1, 0}));
    const Tabelle& tab = *tabellen->get_tabelle(0);
    EXPECT_EQ(tab.zeile(1)->Punkte_plus, 15);
    EXPECT_EQ(tab.zeile(4)->Punkte_plus, 9);
}

// ------------------------------------------------------------------ placement

TEST(KotbVerteilen, OhneBegegnungenInRangfolge)
{
    // 4 games on 3 courts: slot 1 keeps two reserved cells, which become empty.
    auto t = paerchenturnier(16, 3, 2);
    const auto tabellen = rangfolge({5, 3, 9, 0, 1, 2, 4, 6, 7, 8, 10, 11, 12, 13, 14, 15});
    KotbFeldgroessen groessen{};
    groessen.fill(4);
    EXPECT_EQ(t->kotb_spieler_verteilen(0, t->runden[0], nullptr, groessen, *tabellen, 16, 4, 0), KEIN_FEHLER);
    EXPECT_EQ(personen(zelle(*t, 0, 0, 0)), (std::vector<int>{5, 3, 9, 0}));
    EXPECT_EQ(personen(zelle(*t, 0, 0, 1)), (std::vector<int>{1, 2, 4, 6}));
    EXPECT_EQ(personen(zelle(*t, 0, 0, 2)), (std::vector<int>{7, 8, 10, 11}));
    EXPECT_EQ(personen(zelle(*t, 0, 1, 0)), (std::vector<int>{12, 13, 14, 15}));
    // The game cells are ordinary games now.
    EXPECT_FALSE(zelle(*t, 0, 1, 0).is_leer());
    EXPECT_FALSE(zelle(*t, 0, 1, 0).is_platzhalter());
    for (int feld = 1; feld < 3; ++feld) {
        const RuEint& z = zelle(*t, 0, 1, feld);
        EXPECT_TRUE(z.is_leer()) << feld;
        EXPECT_TRUE(z.is_platzhalter()) << feld;
        EXPECT_FALSE(z.is_spiel()) << feld;
    }
    EXPECT_EQ(t->kotb_runde_pruefen(0), KEIN_FEHLER);
}

TEST(KotbVerteilen, WerSichGetroffenHatSpieltNichtWiederZusammen)
{
    // Round 0 planned as 0-3 and 4-7: round 1 crosses the two games.
    auto t = paerchenturnier(8, 2, 2);
    zelle(*t, 0, 0, 0).RTI = {0, 1, 2, 3, -1, -1};
    zelle(*t, 0, 0, 1).RTI = {4, 5, 6, 7, -1, -1};
    const auto tabellen = rangfolge({0, 1, 2, 3, 4, 5, 6, 7});
    KotbFeldgroessen groessen{};
    groessen.fill(4);
    EXPECT_EQ(t->kotb_spieler_verteilen(1, t->runden[1], nullptr, groessen, *tabellen, 8, 2, 0), KEIN_FEHLER);
    EXPECT_EQ(personen(zelle(*t, 1, 0, 0)), (std::vector<int>{0, 4, 1, 5}));
    EXPECT_EQ(personen(zelle(*t, 1, 0, 1)), (std::vector<int>{2, 6, 3, 7}));
}

TEST(KotbVerteilen, SchlechteSpieleBrauchenZellklassen)
{
    auto t = paerchenturnier(8, 2, 2);
    const std::unique_ptr<Turnier> vorher = std::make_unique<Turnier>(*t);
    const auto tabellen = rangfolge({0, 1, 2, 3, 4, 5, 6, 7});
    KotbFeldgroessen groessen{};
    groessen.fill(4);
    EXPECT_EQ(t->kotb_spieler_verteilen(0, t->runden[0], nullptr, groessen, *tabellen, 4, 1, 1), txt::KOTB_ALGO_2);
    EXPECT_TRUE(*t == *vorher);
    EXPECT_EQ(lade_text(txt::KOTB_ALGO_2), "Interner Fehler KQF_KOTB_ALGO_2 bei der Spielplanerstellung.");
}

TEST(KotbVerteilen, GuteUndSchlechteZellen)
{
    // Rows 0..3 on the good court 0, rows 4..7 on the bad court 1.
    auto t = paerchenturnier(8, 2, 1);
    const auto tabellen = rangfolge({7, 6, 5, 4, 3, 2, 1, 0});
    feldinfos zellen;
    zellen.clear();
    zellen.add_gut(0, 0);
    zellen.add_schlecht(0, 1);
    KotbFeldgroessen groessen{};
    groessen.fill(4);
    EXPECT_EQ(t->kotb_spieler_verteilen(0, t->runden[0], &zellen, groessen, *tabellen, 4, 1, 1), KEIN_FEHLER);
    EXPECT_EQ(personen(zelle(*t, 0, 0, 0)), (std::vector<int>{7, 6, 5, 4}));
    EXPECT_EQ(personen(zelle(*t, 0, 0, 1)), (std::vector<int>{3, 2, 1, 0}));
}

TEST(KotbVerteilen, SechserspielOhnePassendePerson)
{
    // All six met in round 0: whoever comes sixth has met the five in the
    // cell, scores 100 * 5^4 and more, and cannot enter.
    auto t = paerchenturnier(6, 1, 2, 3);
    zelle(*t, 0, 0, 0).RTI = {0, 1, 2, 3, 4, 5};
    EXPECT_EQ(t->kotb_runde_besetzen(1, 1), txt::KOTB_ALGO_3);
    const RuEint& z = zelle(*t, 1, 0, 0);
    EXPECT_EQ(z.anz_teams(), 5);
    EXPECT_EQ(z.RTI[5], -1);
    EXPECT_EQ(lade_text(txt::KOTB_ALGO_3), "Interner Fehler KQF_KOTB_ALGO_3 bei der Spielplanerstellung.");
}

} // namespace
