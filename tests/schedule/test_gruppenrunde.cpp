#include "model/fehler.h"
#include "model/text_ids.h"
#include "schedule/paarungstabelle.h"
#include "schedule/spielplan_hilfen.h"
#include "schedule/spielplan_pruefer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> termine(const Turnier& t, int r, int von, int bis)
{
    std::vector<std::string> v;
    for (int s = von; s < bis; ++s) v.push_back(termin_text(t, r, s));
    return v;
}

// One round of hand-made groups on the courts.
std::unique_ptr<Turnier> eine_runde(std::initializer_list<int> groessen, int felder)
{
    auto t = std::make_unique<Turnier>();
    t->AnzFelder = felder;
    t->AnzRunden = 1;
    int teams = 0;
    for (int n : groessen) teams += n;
    t->AnzTeams = teams;
    gruppen_setzen(*t, 0, groessen);
    return t;
}

} // namespace

// ------------------------------------------------------------------ placing one cell

TEST(PaarungEinplanen, ErsterTerminMitFreiemFeldOhneBeteiligte)
{
    auto t = std::make_unique<Turnier>();
    Runde& r = t->runden[0];
    EXPECT_EQ(r.paarung_einplanen(0, 0, 1, 2), KEIN_FEHLER);
    EXPECT_EQ(r.Zeitlich_unterschiedliche_Spiele_pro_Runde, 1);
    // Position 1 plays in slot 0: the game goes to slot 1.
    EXPECT_EQ(r.paarung_einplanen(0, 1, 2, 2), KEIN_FEHLER);
    EXPECT_EQ(r.Spiele[1][0].RTI[0], 1);
    EXPECT_EQ(r.Spiele[1][0].RTI[1], 2);
    EXPECT_EQ(r.Zeitlich_unterschiedliche_Spiele_pro_Runde, 2);
    // Slot 0 still has a free court for a game of others.
    EXPECT_EQ(r.paarung_einplanen(0, 3, 4, 2), KEIN_FEHLER);
    EXPECT_EQ(r.Spiele[0][1].RTI[0], 3);
    // An empty cell takes the first free cell, whoever plays there.
    EXPECT_EQ(r.paarung_einplanen(LEERFELD, LEERFELD, LEERFELD, 2), KEIN_FEHLER);
    EXPECT_TRUE(r.Spiele[1][1].is_leer());
    EXPECT_EQ(r.Spiele[1][1].RTI[0], -1);
    EXPECT_EQ(r.Zeitlich_unterschiedliche_Spiele_pro_Runde, 2);
}

TEST(PaarungEinplanen, FehlerUndKeinPlatz)
{
    auto t = std::make_unique<Turnier>();
    Runde& r = t->runden[0];
    EXPECT_EQ(r.paarung_einplanen(0, -1, 1, 3), txt::SPF_FALSCHER_RUNDENINDEX);
    EXPECT_EQ(r.paarung_einplanen(0, 2, 2, 3), txt::SPF_FALSCHER_RUNDENINDEX);
    // No court: no slot has a free cell.
    EXPECT_EQ(r.paarung_einplanen(0, 0, 1, 0), txt::ZU_VIELE_SPIELTERMINE);
    EXPECT_EQ(r.paarung_einplanen(LEERFELD, LEERFELD, LEERFELD, 0), txt::ZU_VIELE_SPIELTERMINE);
    EXPECT_EQ(r.Zeitlich_unterschiedliche_Spiele_pro_Runde, 0);
    // One court, 200 slots all taken by position 0: a game of 0 finds no slot.
    for (int s = 0; s < MAX_TERMINE; ++s) ASSERT_EQ(r.paarung_einplanen(0, 0, s + 1, 1), KEIN_FEHLER);
    EXPECT_EQ(r.Zeitlich_unterschiedliche_Spiele_pro_Runde, MAX_TERMINE);
    // Position 0 plays in every slot; others still find court 1 of slot 0.
    EXPECT_EQ(r.paarung_einplanen(0, 0, 500, 2), txt::ZU_VIELE_SPIELTERMINE);
    EXPECT_EQ(r.paarung_einplanen(0, 499, 500, 2), KEIN_FEHLER);
    EXPECT_EQ(r.Spiele[0][1].RTI[0], 499);
    EXPECT_EQ(r.paarung_einplanen(LEERFELD, LEERFELD, LEERFELD, 1), txt::ZU_VIELE_SPIELTERMINE);
}

// ------------------------------------------------------------------ worked grids

TEST(Gruppenrunde, DreiFuenfergruppenAufDreiFeldern)
{
    auto t = eine_runde({5, 5, 5}, 3);
    ASSERT_EQ(t->spielplan_berechnen(0), KEIN_FEHLER);
    const Runde& r = t->runden[0];
    EXPECT_EQ(r.Zeitlich_unterschiedliche_Spiele_pro_Runde, 10);
    EXPECT_EQ(termine(*t, 0, 0, 4), (std::vector<std::string>{
                                        "A1-A2, A3-A4, B1-B2",
                                        "B3-B4, C1-C2, C3-C4",
                                        "A5-A2, A3-A1, B5-B2",
                                        "B3-B1, C5-C2, C3-C1",
                                    }));
    EXPECT_EQ(verstoesse_text(spielplan_pruefen(*t)), "");
}

// 22 games in 24 cells: the mask leaves court 2 of slots 2 and 5 empty.
TEST(Gruppenrunde, FuenfVierVierMitLeerenZellen)
{
    auto t = eine_runde({5, 4, 4}, 3);
    ASSERT_EQ(t->spielplan_berechnen(0), KEIN_FEHLER);
    EXPECT_EQ(t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde, 8);
    EXPECT_EQ(termine(*t, 0, 0, 8), (std::vector<std::string>{
                                        "A1-A2, A3-A4, B1-B2",
                                        "B3-B4, A5-A2, A3-A1",
                                        "C1-C2, C3-C4, leer",
                                        "B3-B1, B4-B2, A2-A4",
                                        "A1-A5, C3-C1, C4-C2",
                                        "A2-A3, A4-A5, leer",
                                        "B2-B3, B1-B4, C2-C3",
                                        "C1-C4, A4-A1, A5-A3",
                                    }));
    EXPECT_EQ(verstoesse_text(spielplan_pruefen(*t)), "");
}

TEST(Gruppenrunde, FesteFelderVierViererAufZweiFeldern)
{
    auto t = eine_runde({4, 4, 4, 4}, 2);
    t->FeldwechselVermeiden = 1;
    ASSERT_TRUE(t->feldwechsel_vermeiden_moeglich(0));
    ASSERT_EQ(t->spielplan_berechnen(0), KEIN_FEHLER);
    EXPECT_EQ(t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde, 12);
    EXPECT_EQ(termine(*t, 0, 0, 12), (std::vector<std::string>{
                                         "A1-A2, C1-C2",
                                         "A3-A4, C3-C4",
                                         "B1-B2, D1-D2",
                                         "B3-B4, D3-D4",
                                         "A3-A1, C3-C1",
                                         "A4-A2, C4-C2",
                                         "B3-B1, D3-D1",
                                         "B4-B2, D4-D2",
                                         "A2-A3, C2-C3",
                                         "A1-A4, C1-C4",
                                         "B2-B3, D2-D3",
                                         "B1-B4, D1-D4",
                                     }));
    EXPECT_EQ(verstoesse_text(spielplan_pruefen(*t)), "");
}

TEST(Gruppenrunde, FesteFeldverteilungOhneTabelleOderRundeTutNichts)
{
    auto t = eine_runde({4, 4}, 2);
    Paarungstabellen keine;
    EXPECT_EQ(t->feste_feldverteilung(0, keine), KEIN_FEHLER);
    EXPECT_EQ(t->feste_feldverteilung(5, keine), KEIN_FEHLER);
    EXPECT_EQ(t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde, 0);

    // Groups smaller than the first one have no places for its pairings.
    gruppen_setzen(*t, 0, {4, 3});
    t->AnzFelder = 1;
    Paarungstabellen tabellen;
    tabellen.nach_groesse[4] = std::make_unique<Paarungstabelle>();
    tabellen.nach_groesse[4]->erzeugen(4);
    EXPECT_EQ(t->feste_feldverteilung(0, tabellen), txt::FELDWECHSEL_VERMEIDEN_FEHLER);
}

// ------------------------------------------------------------------ limits

TEST(Gruppenrunde, ZuVieleTermineVorDemErstenSpiel)
{
    struct Fall {
        const char* name;
        int groesse;
        int felder;
        int verlaengern;
    };
    // 595 games on 2 courts need 298 slots; 6 games on 3 courts plus 199 extra slots need 201.
    const Fall faelle[] = {{"mehr Spiele als Zellen", 35, 2, 0}, {"verlaengert ueber 200", 4, 3, 199}};
    for (const Fall& f : faelle) {
        auto t = eine_runde({f.groesse}, f.felder);
        EXPECT_EQ(t->spielplan_berechnen(f.verlaengern), txt::ZU_VIELE_SPIELTERMINE) << f.name;
        for (const auto& termin : t->runden[0].Spiele)
            for (const RuEint& z : termin) ASSERT_FALSE(z.is_spiel()) << f.name;
    }
    // 200 slots exactly are fine.
    auto t = eine_runde({4}, 3);
    EXPECT_EQ(t->spielplan_berechnen(198), KEIN_FEHLER);
    EXPECT_EQ(t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde, 200);
    EXPECT_EQ(verstoesse_text(spielplan_pruefen(*t, 198)), "");
}

// A stored file may hold no court at all: refused before any round changes.
TEST(Gruppenrunde, OhneFeldAbgelehntOhneEtwasZuAendern)
{
    for (int felder : {0, -3}) {
        auto t = eine_runde({4, 4}, felder);
        t->runden[0].Spiele[3][0].RTI = {7, 8, -1, -1, -1, -1};
        t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde = 5;
        const Runde vorher = t->runden[0];
        EXPECT_EQ(t->spielplan_berechnen(0), txt::ZU_VIELE_SPIELTERMINE) << felder;
        EXPECT_TRUE(t->runden[0] == vorher) << felder;
    }
}

TEST(Gruppenrunde, VerlaengernGibtRundeNullLeereZellen)
{
    auto t = std::make_unique<Turnier>();
    t->AnzFelder = 2;
    t->AnzRunden = 2;
    gruppen_setzen(*t, 0, {4, 4});
    gruppen_setzen(*t, 1, {4, 4});
    ASSERT_EQ(t->spielplan_berechnen(3), KEIN_FEHLER);
    // 12 games on 2 courts: 6 slots, 3 more in round 0 only.
    EXPECT_EQ(t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde, 9);
    EXPECT_EQ(t->runden[1].Zeitlich_unterschiedliche_Spiele_pro_Runde, 6);
    EXPECT_EQ(verstoesse_text(spielplan_pruefen(*t, 3)), "");
}

// ------------------------------------------------------------------ return games, last round

TEST(Gruppenrunde, EineGruppeDoppelrundigInRundeNull)
{
    auto t = eine_runde({4}, 2);
    t->Doppelrundig = 1;
    ASSERT_EQ(t->spielplan_berechnen(0), KEIN_FEHLER);
    EXPECT_EQ(t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde, 6);
    // The first games in table order, then the same again with home and guest exchanged.
    EXPECT_EQ(termine(*t, 0, 0, 6), (std::vector<std::string>{
                                        "A1-A2, A3-A4",
                                        "A3-A1, A4-A2",
                                        "A2-A3, A1-A4",
                                        "A2-A1, A4-A3",
                                        "A1-A3, A2-A4",
                                        "A3-A2, A4-A1",
                                    }));
    EXPECT_EQ(verstoesse_text(spielplan_pruefen(*t)), "");
}

// Several groups: the slots are counted for the first games only, and the
// round grows as the return games need.
TEST(Gruppenrunde, MehrereGruppenDoppelrundigWachsen)
{
    auto t = std::make_unique<Turnier>();
    t->AnzFelder = 2;
    t->AnzRunden = 2;
    t->Doppelrundig = 1;
    gruppen_setzen(*t, 0, {4});
    gruppen_setzen(*t, 1, {3, 3, 2});
    ASSERT_EQ(t->spielplan_berechnen(0), KEIN_FEHLER);
    EXPECT_EQ(t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde, 6);
    EXPECT_GT(t->runden[1].Zeitlich_unterschiedliche_Spiele_pro_Runde, 4);
    EXPECT_EQ(verstoesse_text(spielplan_pruefen(*t)), "");
}

// The last round is played back to front, but only when there is more than one round.
TEST(Gruppenrunde, LetzteRundeRueckwaertsNurBeiMehrerenRunden)
{
    auto allein = eine_runde({4, 4, 3}, 2);
    ASSERT_EQ(allein->spielplan_berechnen(0), KEIN_FEHLER);

    auto zwei = std::make_unique<Turnier>();
    zwei->AnzFelder = 2;
    zwei->AnzRunden = 2;
    gruppen_setzen(*zwei, 0, {6, 5});
    gruppen_setzen(*zwei, 1, {4, 4, 3});
    ASSERT_EQ(zwei->spielplan_berechnen(0), KEIN_FEHLER);

    const int s = allein->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde;
    ASSERT_EQ(zwei->runden[1].Zeitlich_unterschiedliche_Spiele_pro_Runde, s);
    for (int i = 0; i < s; ++i) EXPECT_EQ(termin_text(*zwei, 1, i), termin_text(*allein, 0, s - 1 - i)) << i;
    EXPECT_EQ(verstoesse_text(spielplan_pruefen(*zwei)), "");
}

// Groups of one team play nothing: the round still gets one slot, all of it empty.
TEST(Gruppenrunde, RundeNurMitEinergruppen)
{
    auto t = std::make_unique<Turnier>();
    t->AnzFelder = 3;
    t->AnzRunden = 2;
    gruppen_setzen(*t, 0, {3});
    gruppen_setzen(*t, 1, {1, 1, 1});
    ASSERT_EQ(t->spielplan_berechnen(0), KEIN_FEHLER);
    EXPECT_EQ(t->runden[1].Zeitlich_unterschiedliche_Spiele_pro_Runde, 1);
    EXPECT_EQ(termin_text(*t, 1, 0), "leer, leer, leer");
    EXPECT_EQ(verstoesse_text(spielplan_pruefen(*t)), "");
}

// The largest groups with return games on every court: the rounds grow far
// beyond their first slot count and still hold every pairing once each way.
TEST(Gruppenrunde, FuenfGruppenVon35DoppelrundigAuf50Feldern)
{
    auto t = std::make_unique<Turnier>();
    t->AnzFelder = 50;
    t->AnzRunden = 3;
    t->AnzTeams = 175;
    t->Doppelrundig = 1;
    for (int r = 0; r < 3; ++r) gruppen_setzen(*t, r, {35, 35, 35, 35, 35});
    ASSERT_EQ(t->spielplan_berechnen(0), KEIN_FEHLER);
    EXPECT_EQ(verstoesse_text(spielplan_pruefen(*t)), "");
    // 85 games fit into a slot (17 per group), 5950 games need at least 70 slots.
    EXPECT_GE(t->runden[1].Zeitlich_unterschiedliche_Spiele_pro_Runde, 70);
}
