// Referee assignment: hand-made grids whose referees follow from the duty
// score worked out by hand, the fixed-court variant, and the per-kind step.

#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "schedule/schiedsgericht.h"
#include "schedule/spielplan_hilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A tournament of the kind with one round of s slots, every cell cleared.
std::unique_ptr<Turnier> raster(int modus, int teams, int felder, int termine)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = modus;
    t->AnzTeams = teams;
    t->AnzFelder = felder;
    t->AnzRunden = 1;
    t->runden[0].spiele_loeschen();
    t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde = termine;
    return t;
}

void spiel(Turnier& t, int r, int s, int f, std::vector<int> teams)
{
    RuEint& z = t.runden[static_cast<std::size_t>(r)].Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
    z.init();
    for (std::size_t i = 0; i < teams.size(); ++i) z.RTI[i] = teams[i];
}

int sr(const Turnier& t, int r, int s, int f)
{
    return t.runden[static_cast<std::size_t>(r)].Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)].R_I_SR;
}

} // namespace

TEST(TeamTerminMatrix, AusserhalbMinusEinsUndKeinSchreiben)
{
    auto m = std::make_unique<TeamTerminMatrix>();
    EXPECT_EQ(m->get(0, 0), 0);
    m->set(175, 199, 7);
    EXPECT_EQ(m->get(175, 199), 7);
    m->set(176, 0, 7);
    m->set(0, -1, 7);
    EXPECT_EQ(m->get(176, 0), -1);
    EXPECT_EQ(m->get(0, 200), -1);
    EXPECT_EQ(m->get(-1, 0), -1);
    EXPECT_FALSE(TeamTerminMatrix::is_gueltig(0, 200));
    m->clear();
    EXPECT_EQ(m->get(175, 199), 0);
}

TEST(Schiedsgericht, WenigsteEinsaetzeFreieNiedrigsterIndex)
{
    auto belegt = std::make_unique<TeamTerminMatrix>();
    Einsatzliste e{};
    e[0] = 2;
    e[1] = 1;
    e[2] = 1;
    e[3] = 0;
    belegt->set(3, 5, 1);
    EXPECT_EQ(find_schiedsgericht_wenigste_einsaetze(5, 0, e, *belegt, 4), 1);
    EXPECT_EQ(find_schiedsgericht_wenigste_einsaetze(4, 0, e, *belegt, 4), 3);
    for (int p = 0; p < 4; ++p) belegt->set(p, 5, 1);
    EXPECT_EQ(find_schiedsgericht_wenigste_einsaetze(5, 0, e, *belegt, 4), -1);
    EXPECT_EQ(find_schiedsgericht_wenigste_einsaetze(5, 0, e, *belegt, 0), -1);
}

// Six positions on one court, three slots: 0-1, 2-3, 4-5. Scores by hand:
// slot 0: 4 scores 689 (first team of the last slot, which stands before
// slot 0), 5 753, 2 and 3 824 -> 4. Slot 1: 0 scores 672, 1 736, 5 797,
// 4 3874 -> 0. Slot 2: 2 scores 645, 3 709, 1 760, 0 3884 -> 2.
TEST(Schiedsgericht, HandgerechneteBewertung)
{
    auto t = raster(MODUS_STANDARD, 6, 1, 3);
    spiel(*t, 0, 0, 0, {0, 1});
    spiel(*t, 0, 1, 0, {2, 3});
    spiel(*t, 0, 2, 0, {4, 5});
    ASSERT_EQ(t->runden[0].schiedsgericht_einteilen(*t, 0), KEIN_FEHLER);
    EXPECT_EQ(sr(*t, 0, 0, 0), 4);
    EXPECT_EQ(sr(*t, 0, 1, 0), 0);
    EXPECT_EQ(sr(*t, 0, 2, 0), 2);
}

// Slots 25 and 26 of a round of 27 hold the only games. In slot 26,
// position 0 (first team of slot 25, no duty yet) scores 500 + 27 x (7 - 26)
// = -13 and is out; position 1 (second team there) scores 61.
TEST(Schiedsgericht, OhneEinsatzFaelltAbTermin26Heraus)
{
    auto t = raster(MODUS_STANDARD, 4, 1, 27);
    spiel(*t, 0, 25, 0, {0, 1});
    spiel(*t, 0, 26, 0, {2, 3});
    ASSERT_EQ(t->runden[0].schiedsgericht_einteilen(*t, 0), KEIN_FEHLER);
    EXPECT_EQ(sr(*t, 0, 25, 0), 2);  // 2 and 3 tie at 149: the lower index
    EXPECT_EQ(sr(*t, 0, 26, 0), 1);

    // With three positions only 0 is free in slot 26: the game keeps none.
    // A referee set by hand does not survive either.
    auto d = raster(MODUS_STANDARD, 3, 1, 27);
    spiel(*d, 0, 25, 0, {0, 1});
    spiel(*d, 0, 26, 0, {1, 2});
    d->runden[0].Spiele[26][0].R_I_SR = 0;
    d->runden[0].Spiele[26][0].set_sr_manuell(1);
    d->runden[0].Spiele[25][0].R_I_SR = 1;
    ASSERT_EQ(d->runden[0].schiedsgericht_einteilen(*d, 0), KEIN_FEHLER);
    EXPECT_EQ(sr(*d, 0, 25, 0), 2);
    EXPECT_EQ(sr(*d, 0, 26, 0), -1);
}

TEST(Schiedsgericht, ZweiEinsaetzeProTerminNurMitWenigenTeams)
{
    // 3 x 2 courts >= 5 positions: the only free position takes both games.
    auto t = raster(MODUS_STANDARD, 5, 2, 1);
    spiel(*t, 0, 0, 0, {0, 1});
    spiel(*t, 0, 0, 1, {2, 3});
    ASSERT_EQ(t->runden[0].schiedsgericht_einteilen(*t, 0), KEIN_FEHLER);
    EXPECT_EQ(sr(*t, 0, 0, 0), 4);
    EXPECT_EQ(sr(*t, 0, 0, 1), 4);

    // 7 positions on 2 courts: one duty per slot. Positions 4..6 play no
    // game and all carry the 50,000; the tie goes to the lowest index.
    auto v = raster(MODUS_STANDARD, 7, 2, 1);
    spiel(*v, 0, 0, 0, {0, 1});
    spiel(*v, 0, 0, 1, {2, 3});
    ASSERT_EQ(v->runden[0].schiedsgericht_einteilen(*v, 0), KEIN_FEHLER);
    EXPECT_EQ(sr(*v, 0, 0, 0), 4);
    EXPECT_EQ(sr(*v, 0, 0, 1), 5);
}

TEST(Schiedsgericht, PositionOhneSpielNurWennAndereTeurerSind)
{
    // Position 4 plays no game: 50,000 more than 2 or 3 in slot 0.
    auto t = raster(MODUS_STANDARD, 5, 1, 2);
    spiel(*t, 0, 0, 0, {0, 1});
    spiel(*t, 0, 1, 0, {2, 3});
    ASSERT_EQ(t->runden[0].schiedsgericht_einteilen(*t, 0), KEIN_FEHLER);
    EXPECT_EQ(sr(*t, 0, 0, 0), 2);
    EXPECT_NE(sr(*t, 0, 1, 0), 4);
}

TEST(Schiedsgericht, PaarturnierZaehltAlleSechsEintraegeUndFruehereRunden)
{
    // Standard kind: only the first two entries play, so 2 may referee.
    auto s = raster(MODUS_STANDARD, 6, 1, 1);
    spiel(*s, 0, 0, 0, {0, 1, 2, 3});
    ASSERT_EQ(s->runden[0].schiedsgericht_einteilen(*s, 0), KEIN_FEHLER);
    EXPECT_EQ(sr(*s, 0, 0, 0), 2);

    // Pair tournament: all entries play; 4 refereed in round 0 already, so
    // in round 1 its duty counts and 5 is chosen.
    auto t = raster(MODUS_KOTB, 6, 1, 1);
    t->AnzRunden = 2;
    spiel(*t, 0, 0, 0, {0, 1, 2, 3});
    t->runden[0].Spiele[0][0].R_I_SR = 4;
    t->runden[1].spiele_loeschen();
    t->runden[1].Zeitlich_unterschiedliche_Spiele_pro_Runde = 1;
    spiel(*t, 1, 0, 0, {0, 1, 2, 3});
    EXPECT_EQ(t->runden[1].count_schiedsgerichte(t.get(), 4), 0);
    EXPECT_EQ(t->runden[0].count_schiedsgerichte(t.get(), 4), 1);
    EXPECT_EQ(t->runden[0].count_schiedsgerichte(t.get(), 176), 0);
    ASSERT_EQ(t->runden[1].schiedsgericht_einteilen(*t, 1), KEIN_FEHLER);
    EXPECT_EQ(sr(*t, 1, 0, 0), 5);
}

// Duties of earlier rounds can push every score past the bound at which a
// position never wins: the game then keeps no referee rather than the
// least-bad one.
TEST(Schiedsgericht, WertUeberDerSchrankeGewinntNie)
{
    auto t = raster(MODUS_SCHWEIZER_SYSTEM, 4, 50, 200);
    t->AnzRunden = 2;
    // 2500 duties each for 2 and 3 in round 0: 3000 points per duty.
    for (int s = 0; s < 200; ++s)
        for (int f = 0; f < 50; ++f) t->runden[0].Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)].R_I_SR = 2 + f % 2;
    t->runden[1].spiele_loeschen();
    t->runden[1].Zeitlich_unterschiedliche_Spiele_pro_Runde = 1;
    spiel(*t, 1, 0, 0, {0, 1});
    ASSERT_EQ(t->runden[1].schiedsgericht_einteilen(*t, 1), KEIN_FEHLER);
    EXPECT_EQ(sr(*t, 1, 0, 0), -1);

    // With few duties before, the same game gets its referee.
    for (int s = 0; s < 200; ++s)
        for (int f = 0; f < 50; ++f) t->runden[0].Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)].R_I_SR = -1;
    ASSERT_EQ(t->runden[1].schiedsgericht_einteilen(*t, 1), KEIN_FEHLER);
    EXPECT_EQ(sr(*t, 1, 0, 0), 2);
}

// Slot 1: the search gives court 0 to position 0 and court 1 to position 2
// (equal scores, lower index first); 0 played on court 1 and 2 on court 0
// in slot 0, so the two referees change courts.
TEST(Schiedsgericht, TauschZwischenFeldernNachDemVorigenTermin)
{
    auto t = raster(MODUS_STANDARD, 12, 2, 2);
    spiel(*t, 0, 0, 0, {2, 3});
    spiel(*t, 0, 0, 1, {0, 1});
    spiel(*t, 0, 1, 0, {4, 5});
    spiel(*t, 0, 1, 1, {6, 7});
    ASSERT_EQ(t->runden[0].schiedsgericht_einteilen(*t, 0), KEIN_FEHLER);
    EXPECT_EQ(sr(*t, 0, 0, 0), 4);
    EXPECT_EQ(sr(*t, 0, 0, 1), 6);
    EXPECT_EQ(sr(*t, 0, 1, 0), 2);
    EXPECT_EQ(sr(*t, 0, 1, 1), 0);
}

// Fixed courts, no group of 4: the first game of a court takes its referee
// from the court's last game; once the second team of that game took the
// first duty, the second team wins every tie, on later courts as well.
TEST(Schiedsgericht, FesteFelderReihenfolgeUndNichtGeloescht)
{
    auto t = raster(MODUS_STANDARD, 11, 3, 3);
    gruppen_setzen(*t, 0, {3, 3, 3});
    // gruppen_setzen reset the round's grid.
    t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde = 3;
    spiel(*t, 0, 0, 0, {0, 1});
    spiel(*t, 0, 1, 0, {2, 0});
    spiel(*t, 0, 2, 0, {1, 2});
    spiel(*t, 0, 0, 1, {3, 4});
    spiel(*t, 0, 1, 1, {5, 6});
    spiel(*t, 0, 2, 1, {7, 8});
    spiel(*t, 0, 0, 2, {9, 10});
    spiel(*t, 0, 1, 2, {9, 10});
    spiel(*t, 0, 2, 2, {9, 10});
    t->runden[0].Spiele[1][2].R_I_SR = 99;
    ASSERT_EQ(t->runden[0].schiedsgericht_feste_felder(*t, 0), KEIN_FEHLER);
    EXPECT_EQ(sr(*t, 0, 0, 0), 2);
    EXPECT_EQ(sr(*t, 0, 1, 0), 1);
    EXPECT_EQ(sr(*t, 0, 2, 0), 0);
    EXPECT_EQ(sr(*t, 0, 0, 1), 8);  // tie between 7 and 8: the second team now
    EXPECT_EQ(sr(*t, 0, 1, 1), 4);
    EXPECT_EQ(sr(*t, 0, 2, 1), 6);
    EXPECT_EQ(sr(*t, 0, 1, 2), 99);  // nobody available: left as it was
}

// Two groups of 4 on two fixed courts, built by the scheduler: slot 0 of a
// court takes its referee from the court's last or second game.
TEST(Schiedsgericht, FesteFelderViererGruppen)
{
    auto t = turnier_mit_formal("[(4,4)]", 8, 2);
    t->FeldwechselVermeiden = 1;
    ASSERT_EQ(t->runden_aus_modus_erzeugen(), KEIN_FEHLER);
    ASSERT_EQ(t->spielplan_berechnen(0), KEIN_FEHLER);
    ASSERT_TRUE(t->feldwechsel_vermeiden_moeglich(0));
    ASSERT_EQ(t->runden[0].schiedsgericht_einteilen(*t, 0), KEIN_FEHLER);
    const int erwartet[2][6] = {{4, 0, 6, 4, 6, 2}, {5, 1, 7, 5, 7, 3}};
    for (int f = 0; f < 2; ++f)
        for (int s = 0; s < 6; ++s) EXPECT_EQ(sr(*t, 0, s, f), erwartet[f][s]) << "Feld " << f << ", Termin " << s;
}

TEST(Schiedsgericht, JeArtDieRichtigenRunden)
{
    // Standard: every round; ohne = 1 touches nothing.
    auto t = raster(MODUS_STANDARD, 6, 1, 3);
    t->AnzRunden = 2;
    for (int r = 0; r < 2; ++r) {
        t->runden[static_cast<std::size_t>(r)].Zeitlich_unterschiedliche_Spiele_pro_Runde = 3;
        spiel(*t, r, 0, 0, {0, 1});
        spiel(*t, r, 1, 0, {2, 3});
        spiel(*t, r, 2, 0, {4, 5});
    }
    EXPECT_EQ(t->schiedsgerichte_bestimmen(1), KEIN_FEHLER);
    EXPECT_EQ(sr(*t, 1, 0, 0), -1);
    EXPECT_EQ(t->schiedsgerichte_bestimmen(0), KEIN_FEHLER);
    EXPECT_EQ(sr(*t, 0, 0, 0), 4);
    EXPECT_EQ(sr(*t, 1, 0, 0), 4);

    // Swiss: round 0 only.
    t->turniersystem.Modus = MODUS_SCHWEIZER_SYSTEM;
    t->runden[1].Spiele[0][0].R_I_SR = -1;
    EXPECT_EQ(t->schiedsgerichte_bestimmen(0), KEIN_FEHLER);
    EXPECT_EQ(sr(*t, 1, 0, 0), -1);

    // Pair tournament: its preliminary rounds when fewer than all rounds.
    t->turniersystem.Modus = MODUS_KOTB;
    t->set_kotb_vorrunden(2);
    t->AnzRunden = 3;
    t->runden[2].spiele_loeschen();
    EXPECT_EQ(t->schiedsgerichte_bestimmen(0), KEIN_FEHLER);
    EXPECT_GE(sr(*t, 1, 0, 0), 0);

    // The knock-out has its own step, whatever ohne says: the teams of its
    // unplaced games referee the placed ones.
    t->turniersystem.Modus = MODUS_DOUBLE_OUT;
    t->AnzSpielInfos = 2;
    t->spielinfos[0].IndTeam0 = 0;
    t->spielinfos[0].IndTeam1 = 1;
    t->spielinfos[0].IndSpieltag = 0;
    t->spielinfos[0].IndFeld = 0;
    t->spielinfos[1].IndTeam0 = 2;
    t->spielinfos[1].IndTeam1 = 3;
    t->runden[0].Spiele[0][0].R_I_SR = -1;
    EXPECT_EQ(t->schiedsgerichte_bestimmen(1), KEIN_FEHLER);
    EXPECT_GE(sr(*t, 0, 0, 0), 2);
}
