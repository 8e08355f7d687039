// Double-out while it runs: results move teams on, games go onto courts,
// referees, final placing; whole brackets played without a user interface.

#include "ko_hilfen.h"

#include "model/text_ids.h"
#include "results/ergebnis_pruefen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <vector>

namespace {

const std::array<int, 24> ERWARTETE_PLAETZE{1,  2,  3,  4,  5,  5,  7,  7,  9,  9,  9,  9,
                                            13, 13, 13, 13, 17, 17, 17, 17, 17, 17, 17, 17};

void bracket_pruefen(const Turnier& t, int n, int gespielt, bool niedrigster_gewinnt)
{
    alle_spiele_entschieden(t);
    EXPECT_EQ(gespielt, t.runden[0].get_anz_spiele(t));
    EXPECT_EQ(gespielt, n == 3 ? 3 : 2 * n - 2);

    std::set<std::pair<int, int>> zellen;
    for (int i = 0; i < t.AnzSpielInfos; ++i) {
        const Spielinfo& si = t.spielinfos[static_cast<std::size_t>(i)];
        if (!si.is_angesetzt()) continue;
        EXPECT_LT(si.IndFeld, t.AnzFelder);
        EXPECT_TRUE(zellen.insert({si.IndSpieltag, si.IndFeld}).second) << "two games in one cell";
        const RuEint* z = t.get_ko_rueint(i);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->RTI[0], si.IndTeam0);
        EXPECT_EQ(z->RTI[1], si.IndTeam1);
        if (z->R_I_SR >= 0) {
            EXPECT_NE(z->R_I_SR, si.IndTeam0);
            EXPECT_NE(z->R_I_SR, si.IndTeam1);
            EXPECT_EQ(t.teams[static_cast<std::size_t>(z->R_I_SR)].Freilos, 0);
        }
    }

    ko_termine_pruefen(t);

    std::array<int, MAX_TEAMS> plaetze{};
    std::array<int, MAX_TEAMS> teams{};
    t.ko_endstand(plaetze, teams);
    std::vector<int> echte;
    std::vector<int> oben(4, -1);
    for (int k = 0; k < t.AnzTeams; ++k) {
        const int team = teams[static_cast<std::size_t>(k)];
        const int platz = plaetze[static_cast<std::size_t>(k)];
        if (team < 0 || team >= n) continue;
        echte.push_back(platz + 1);
        if (platz < 4) oben[static_cast<std::size_t>(platz)] = team;
    }
    ASSERT_EQ(static_cast<int>(echte.size()), n) << "every real team gets a place";
    EXPECT_TRUE(std::is_sorted(echte.begin(), echte.end()));
    EXPECT_EQ(echte, std::vector<int>(ERWARTETE_PLAETZE.begin(), ERWARTETE_PLAETZE.begin() + n));
    if (niedrigster_gewinnt) {
        for (int p = 0; p < std::min(n, 4); ++p) EXPECT_EQ(oben[static_cast<std::size_t>(p)], p);
    }
}

TEST(KoBracket, GanzeBracketsVon3Bis24Teams)
{
    Bracketplatz platz;
    for (int n = 3; n <= 24; ++n)
        for (int felder : {1, 3, 8}) {
            SCOPED_TRACE(testing::Message() << n << " teams, " << felder << " courts");
            {
                Turnier* const t = &platz.neu(n, felder);
                const int gespielt = bracket_spielen(*t, [](int a, int b) { return a < b ? 0 : 1; });
                bracket_pruefen(*t, n, gespielt, true);
            }
            {
                Turnier* const t = &platz.neu(n, felder);
                std::mt19937 zufall(static_cast<unsigned>(n * 100 + felder));
                const int gespielt = bracket_spielen(*t, [&](int a, int b) {
                    const int besser = a < b ? 0 : 1;
                    return std::uniform_int_distribution<int>(0, 2)(zufall) == 0 ? 1 - besser : besser;
                });
                bracket_pruefen(*t, n, gespielt, false);
            }
        }
}

TEST(KoBracket, EndstandEinesFertigen16er)
{
    auto t = ko_turnier(16, 4);
    bracket_spielen(*t, [](int a, int b) { return a < b ? 0 : 1; });
    std::array<int, MAX_TEAMS> plaetze{};
    std::array<int, MAX_TEAMS> teams{};
    t->ko_endstand(plaetze, teams);
    const std::vector<int> erwartet{0, 1, 2, 3, 4, 4, 6, 6, 8, 8, 8, 8, 12, 12, 12, 12};
    EXPECT_EQ(std::vector<int>(plaetze.begin(), plaetze.begin() + 16), erwartet);
    EXPECT_EQ(std::vector<int>(teams.begin(), teams.begin() + 4), (std::vector<int>{0, 1, 2, 3}));
    // Equal places by team index.
    EXPECT_LT(teams[4], teams[5]);
    EXPECT_EQ(plaetze[16], -1);
}

TEST(KoBracket, EndstandOhneErgebnisseHatKeinePlaetze)
{
    auto t = ko_turnier(20, 4);
    std::array<int, MAX_TEAMS> plaetze{};
    std::array<int, MAX_TEAMS> teams{};
    t->ko_endstand(plaetze, teams);
    // Every placing game waits for results of real games.
    for (int k = 0; k < MAX_TEAMS; ++k) {
        EXPECT_EQ(teams[static_cast<std::size_t>(k)], -1);
        EXPECT_EQ(plaetze[static_cast<std::size_t>(k)], -1);
    }
}

TEST(KoErgebnis, FreispielSofortEntschiedenUndUnentschiedenBleibtStehen)
{
    auto t = ko_turnier(12, 8);
    int s = -1;
    int v = -1;
    // Game 1: seed 1 against the bye seed 16.
    EXPECT_EQ(t->ko_sieger_verlierer(0, s, v), 1);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(v, 15);

    // Game 2 (seeds 9 and 8) level after two sets: nothing moves.
    saetze_eintragen(*t, 1, {{25, 20}, {20, 25}});
    EXPECT_EQ(t->ko_sieger_verlierer(1, s, v), 0);
    EXPECT_EQ(s, -1);
    EXPECT_EQ(v, -1);
    const auto vorher = std::make_unique<Turnier>(*t);
    EXPECT_EQ(t->ko_ergebnisse_weitergeben(), KEIN_FEHLER);
    EXPECT_TRUE(*t == *vorher);

    // Without the first set there is no result, whatever follows.
    saetze_eintragen(*t, 1, {{-1, -1}, {25, 20}, {25, 20}});
    EXPECT_EQ(t->ko_sieger_verlierer(1, s, v), 0);

    // Decided: winner into game 9, loser into game 13.
    saetze_eintragen(*t, 1, {{20, 25}, {25, 20}, {10, 15}});
    ASSERT_EQ(t->ko_sieger_verlierer(1, s, v), 1);
    EXPECT_EQ(s, 7);
    EXPECT_EQ(v, 8);
    EXPECT_EQ(t->ko_ergebnisse_weitergeben(), KEIN_FEHLER);
    EXPECT_EQ(t->spielinfos[8].IndTeam1, 7);
    EXPECT_EQ(t->spielinfos[12].IndTeam0, 8);
    // Game 13 was a bye game from the start (the bye seed 16 dropped in): it is decided at once.
    EXPECT_EQ(t->ko_sieger_verlierer(12, s, v), 1);
    EXPECT_EQ(s, 8);
    // So game 2's result can no longer change, and nor outside the bracket's games.
    EXPECT_EQ(t->ko_ergebnis_eingebbar(1), 0);
    EXPECT_EQ(t->ko_ergebnis_eingebbar(2), 1);
    EXPECT_EQ(t->ko_ergebnis_eingebbar(30), 0);
    EXPECT_EQ(t->ko_ergebnis_eingebbar(-1), 0);
}

TEST(KoErgebnis, NichtMehrEingebbarSobaldDasFolgespielEntschiedenIst)
{
    auto t = ko_turnier(16, 8);
    zwei_saetze_fuer(*t, 0, 0);
    zwei_saetze_fuer(*t, 1, 0);
    EXPECT_EQ(t->ko_ergebnisse_weitergeben(), KEIN_FEHLER);
    EXPECT_EQ(t->ko_ergebnis_eingebbar(0), 1);
    ASSERT_EQ(t->spiel_auf_freies_feld(8), KEIN_FEHLER);
    EXPECT_EQ(t->ko_ergebnis_eingebbar(0), 1);
    zwei_saetze_fuer(*t, 8, 1);
    EXPECT_EQ(t->ko_ergebnisse_weitergeben(), KEIN_FEHLER);
    EXPECT_EQ(t->ko_ergebnis_eingebbar(0), 0);
    EXPECT_EQ(t->ko_ergebnis_eingebbar(1), 0);
    // Outside the double-out a result can always be entered.
    t->turniersystem.Modus = MODUS_STANDARD;
    EXPECT_EQ(t->ko_ergebnis_eingebbar(0), 1);
}

TEST(KoFeld, FertigesFeldGehtVorFrueheremTermin)
{
    auto t = ko_turnier(16, 4);
    // Court 1: game 2 in slot 0, game 5 with a result in slot 1. Court 2:
    // game 3 in slot 0 without a result.
    zwei_saetze_fuer(*t, 1, 0);
    t->runden[0].Spiele[1][1].set_leer();
    ASSERT_EQ(t->ko_spiel_auf_feld(4, 1, 1), 1);
    zwei_saetze_fuer(*t, 4, 1);
    Spielinfo& si = t->spielinfos[5];
    si.MinFeld = 1;
    si.MaxFeld = 2;
    ASSERT_EQ(t->spiel_auf_freies_feld(5), KEIN_FEHLER);
    EXPECT_EQ(si.IndFeld, 1);
    EXPECT_EQ(si.IndSpieltag, 2);
    EXPECT_EQ(t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde, 3);
    // The game before on that court is a first-round game: its loser referees.
    EXPECT_EQ(t->runden[0].Spiele[2][1].R_I_SR, t->spielinfos[4].IndTeam0);

    // Without results the earlier next slot wins; courts below MinFeld are never taken.
    auto u = ko_turnier(16, 4);
    u->runden[0].Spiele[1][1].set_leer();
    ASSERT_EQ(u->ko_spiel_auf_feld(4, 1, 1), 1);
    u->spielinfos[5].MinFeld = 1;
    ASSERT_EQ(u->spiel_auf_freies_feld(5), KEIN_FEHLER);
    EXPECT_EQ(u->spielinfos[5].IndFeld, 2);
    EXPECT_EQ(u->spielinfos[5].IndSpieltag, 1);
    EXPECT_EQ(u->runden[0].Spiele[1][2].R_I_SR, -1) << "the game before has no result";

    // A game that is placed, a bye or not ready yet is left alone.
    for (int i : {0, 5, 8}) {
        const auto vorher = std::make_unique<Turnier>(*u);
        EXPECT_EQ(u->spiel_auf_freies_feld(i), KEIN_FEHLER);
        EXPECT_TRUE(*u == *vorher) << i;
    }
}

TEST(KoFeld, KeinFeldMehrFreiAendertNichts)
{
    auto t = ko_turnier(16, 2);
    // Both courts in use hold a game in the grid's last slot; court 2 is not in use.
    for (int f = 0; f < 2; ++f) t->runden[0].Spiele[MAX_TERMINE - 1][static_cast<std::size_t>(f)].RTI = {3, 4, -1, -1, -1, -1};
    const auto vorher = std::make_unique<Turnier>(*t);
    EXPECT_EQ(t->spiel_auf_freies_feld(2), txt::KO_SPIEL_NICHT_ANGESETZT);
    EXPECT_TRUE(*t == *vorher);
    t->spielinfos[2].MinFeld = -1;
    EXPECT_EQ(t->spiel_auf_freies_feld(2), txt::KO_SPIEL_NICHT_ANGESETZT);

    auto u = ko_turnier(16, 2);
    EXPECT_EQ(u->ko_spiel_auf_feld(2, MAX_TERMINE, 0), 0);
    EXPECT_EQ(u->ko_spiel_auf_feld(2, 5, 2), 0);
    EXPECT_EQ(u->ko_spiel_auf_feld(2, -1, 0), 0);
    EXPECT_EQ(u->ko_spiel_auf_feld(2, 0, 0), 0) << "cell taken";
    EXPECT_EQ(u->ko_spiel_auf_feld(8, 3, 0), 0) << "teams not known";
    EXPECT_EQ(u->ko_spiel_auf_feld(2, MAX_TERMINE - 1, 1), 1);
    EXPECT_EQ(u->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde, MAX_TERMINE);
    auto b = ko_turnier(12, 2);
    EXPECT_EQ(b->ko_spiel_auf_feld(0, 3, 0), 0) << "a bye game";
}

TEST(KoFeld, SpielKommtNachDenSpielenSeinerTeams)
{
    auto t = ko_turnier(16, 2);
    // Games 1 and 2 in slot 0; game 4 on court 0 in slot 1, game 3 on
    // court 1 in slot 5. Both are decided, so game 10 (their winners, teams
    // 4 and 3) and game 14 (their losers, teams 12 and 11) are ready.
    ASSERT_EQ(t->ko_spiel_auf_feld(3, 1, 0), 1);
    ASSERT_EQ(t->ko_spiel_auf_feld(2, 5, 1), 1);
    zwei_saetze_fuer(*t, 2, 0);
    zwei_saetze_fuer(*t, 3, 1);
    EXPECT_EQ(t->ko_ergebnisse_weitergeben(), KEIN_FEHLER);

    // Court 0 would be free from slot 2 and is the earlier of two finished
    // courts, but team 4 plays game 3 in slot 5.
    ASSERT_EQ(t->spiel_auf_freies_feld(9), KEIN_FEHLER);
    EXPECT_EQ(t->spielinfos[9].IndSpieltag, 6);
    EXPECT_EQ(t->spielinfos[9].IndFeld, 0);
    // The first free cell, likewise, is the first one after slot 5.
    ASSERT_EQ(t->ko_spiel_auf_erstes_freies_feld(13), 1);
    EXPECT_EQ(t->spielinfos[13].IndSpieltag, 6);
    EXPECT_EQ(t->spielinfos[13].IndFeld, 1);
    ko_termine_pruefen(*t);
}

TEST(KoFeld, SpielNichtImTerminInDemEinTeamSchiedsrichtert)
{
    auto t = ko_turnier(16, 2);
    zwei_saetze_fuer(*t, 0, 0);  // team 0 beats team 15
    zwei_saetze_fuer(*t, 1, 1);  // team 7 beats team 8
    EXPECT_EQ(t->ko_ergebnisse_weitergeben(), KEIN_FEHLER);
    // Game 3 follows game 1 on court 0, refereed by game 1's loser.
    ASSERT_EQ(t->spiel_auf_freies_feld(2), KEIN_FEHLER);
    ASSERT_EQ(t->spielinfos[2].IndSpieltag, 1);
    ASSERT_EQ(t->spielinfos[2].IndFeld, 0);
    ASSERT_EQ(t->get_ko_rueint(2)->R_I_SR, 15);
    // Game 13 (teams 8 and 15): court 1 is finished and free from slot 1,
    // where team 15 referees; the game waits one slot.
    ASSERT_EQ(t->spiel_auf_freies_feld(12), KEIN_FEHLER);
    EXPECT_EQ(t->spielinfos[12].IndSpieltag, 2);
    EXPECT_EQ(t->spielinfos[12].IndFeld, 1);
    ko_termine_pruefen(*t);
}

TEST(KoSchiedsgericht, NurWerImTerminNichtSpielt)
{
    auto t = ko_turnier(16, 3);
    zwei_saetze_fuer(*t, 0, 0);  // team 0 beats team 15
    zwei_saetze_fuer(*t, 1, 0);  // team 8 beats team 7
    EXPECT_EQ(t->ko_ergebnisse_weitergeben(), KEIN_FEHLER);
    // Game 4 follows game 1 on court 0; game 1's loser would referee it.
    ASSERT_EQ(t->ko_spiel_auf_feld(3, 1, 0), 1);
    // Game 13 (teams 7 and 15) in the same slot: the winner referees.
    ASSERT_EQ(t->ko_spiel_auf_feld(12, 1, 1), 1);
    auto u = std::make_unique<Turnier>(*t);
    u->ko_schiedsgericht_setzen(3);
    EXPECT_EQ(u->get_ko_rueint(3)->R_I_SR, 0);
    // With game 9 (teams 0 and 8) there as well, nobody does.
    ASSERT_EQ(t->ko_spiel_auf_feld(8, 1, 2), 1);
    t->ko_schiedsgericht_setzen(3);
    EXPECT_EQ(t->get_ko_rueint(3)->R_I_SR, -1);
}

TEST(KoWeitergabe, KorrekturErreichtDieZelleDesFolgespiels)
{
    auto t = ko_turnier(16, 8);
    zwei_saetze_fuer(*t, 0, 0);  // team 0
    zwei_saetze_fuer(*t, 1, 0);  // seed 9 (team 8) beats seed 8 (team 7)
    EXPECT_EQ(t->ko_ergebnisse_weitergeben(), KEIN_FEHLER);
    ASSERT_EQ(t->spiel_auf_freies_feld(8), KEIN_FEHLER);
    RuEint* zelle = t->get_ko_rueint(8);
    ASSERT_NE(zelle, nullptr);
    EXPECT_EQ(zelle->RTI[1], 8);
    zelle->R_I_SR = 7;
    ASSERT_EQ(t->ko_ergebnis_eingebbar(1), 1);

    zwei_saetze_fuer(*t, 1, 1);  // corrected: team 7 wins
    EXPECT_EQ(t->ko_ergebnisse_weitergeben(), KEIN_FEHLER);
    EXPECT_EQ(t->spielinfos[8].IndTeam1, 7);
    EXPECT_EQ(zelle->RTI[1], 7);
    EXPECT_EQ(zelle->R_I_SR, -1) << "a team never referees its own game";
    EXPECT_EQ(t->get_ko_seitenname(8, 1), "T7");
    EXPECT_EQ(t->spielinfos[12].IndTeam0, 8);

    zwei_saetze_fuer(*t, 8, 1);
    int s = -1;
    int v = -1;
    ASSERT_EQ(t->ko_sieger_verlierer(8, s, v), 1);
    EXPECT_EQ(s, zelle->RTI[1]);
    EXPECT_EQ(v, zelle->RTI[0]);
}

TEST(KoSchiedsgericht, RegelnDesFolgespiels)
{
    auto t = ko_turnier(16, 2);
    // Court 0: game 1 (seed 1 beats seed 16), then game 3 in slot 1.
    zwei_saetze_fuer(*t, 0, 0);
    EXPECT_EQ(t->ko_ergebnisse_weitergeben(), KEIN_FEHLER);
    ASSERT_EQ(t->spiel_auf_freies_feld(2), KEIN_FEHLER);
    ASSERT_EQ(t->spielinfos[2].IndFeld, 0);
    // The loser of a first-round game referees.
    EXPECT_EQ(t->get_ko_rueint(2)->R_I_SR, 15);

    struct Fall {
        const char* name;
        void (*einstellen)(Turnier&, RuEint&);
    };
    const Fall ohne[] = {
        {"schon gesetzt", [](Turnier&, RuEint& z) { z.R_I_SR = 9; }},
        {"von Hand", [](Turnier&, RuEint& z) { z.set_sr_manuell(1); }},
        {"ohne Anzeige", [](Turnier& tt, RuEint&) { tt.druckparameter.DP_SR_anzeigen = 0; }},
        {"Finale", [](Turnier& tt, RuEint&) { tt.spielinfos[2].Spielcode = 5; }},
    };
    for (const Fall& f : ohne) {
        SCOPED_TRACE(f.name);
        auto u = std::make_unique<Turnier>(*t);
        RuEint& z = *u->get_ko_rueint(2);
        z.R_I_SR = -1;
        f.einstellen(*u, z);
        const int vorher = z.R_I_SR;
        u->ko_schiedsgericht_setzen(2);
        EXPECT_EQ(z.R_I_SR, vorher);
    }
    // A winners' game before: its winner referees.
    auto u = std::make_unique<Turnier>(*t);
    u->spielinfos[0].Spielcode = 2;
    u->get_ko_rueint(2)->R_I_SR = -1;
    u->ko_schiedsgericht_setzen(2);
    EXPECT_EQ(u->get_ko_rueint(2)->R_I_SR, 0);
    // A game in slot 0 gets none.
    u->get_ko_rueint(0)->R_I_SR = -1;
    u->ko_schiedsgericht_setzen(0);
    EXPECT_EQ(u->get_ko_rueint(0)->R_I_SR, -1);
}

} // namespace
