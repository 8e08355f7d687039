// Double-out set-up, both bracket templates, their check and the game codes.

#include "ko_hilfen.h"

#include "model/text_ids.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <vector>

namespace {

// Game numbers (from 1) of the bracket of 16 or 24.
std::vector<int> nummern(std::initializer_list<std::pair<int, int>> bereiche)
{
    std::vector<int> v;
    for (const auto& [von, bis] : bereiche)
        for (int i = von; i <= bis; ++i) v.push_back(i);
    return v;
}

struct Baumfall {
    int teams;
    int spiele;
    std::vector<int> ohne_verlierer_ziel;  // the games of the final placing
    std::vector<std::pair<int, std::vector<int>>> codes;
};

std::vector<Baumfall> baumfaelle()
{
    return {
        {16, 30, nummern({{13, 20}, {23, 26}, {29, 30}}),
         {{1, nummern({{1, 8}})},
          {2, nummern({{9, 12}, {21, 22}})},
          {3, nummern({{13, 20}, {23, 26}})},
          {4, {27, 28}},
          {6, {29}},
          {5, {30}}}},
        {24, 46, nummern({{17, 24}, {29, 36}, {39, 42}, {45, 46}}),
         {{1, nummern({{1, 8}})},
          {2, nummern({{9, 16}, {25, 28}, {37, 38}})},
          {3, nummern({{17, 24}, {29, 36}, {39, 42}})},
          {4, {43, 44}},
          {6, {45}},
          {5, {46}}}},
    };
}

TEST(KoBaum, VorlagenNennenJedenSetzplatzEinmalUndHabenIhreCodes)
{
    for (const Baumfall& fall : baumfaelle()) {
        SCOPED_TRACE(fall.teams);
        auto t = ko_turnier(fall.teams, 4);
        ASSERT_EQ(t->AnzSpielInfos, fall.spiele);
        EXPECT_EQ(t->ko_baum_pruefen(), KEIN_FEHLER);

        std::array<int, MAX_TEAMS> genannt{};
        std::array<int, MAX_SPIELINFOS> als_sieger{};
        std::array<int, MAX_SPIELINFOS> als_verlierer{};
        // Fresh template: built again, before any propagation moved teams.
        EXPECT_EQ(t->ko_baum_erzeugen(), KEIN_FEHLER);
        for (int i = 0; i < fall.spiele; ++i) {
            const Spielinfo& si = t->spielinfos[static_cast<std::size_t>(i)];
            EXPECT_EQ(si.IndSI, i);
            for (auto [team, quelle, sieger] : {std::tuple{si.IndTeam0, si.SourceSpiel0, si.SourceWinner0},
                                                 std::tuple{si.IndTeam1, si.SourceSpiel1, si.SourceWinner1}}) {
                if (team >= 0) {
                    ++genannt[static_cast<std::size_t>(team)];
                } else {
                    ASSERT_GE(quelle, 0);
                    ASSERT_LT(quelle, i) << "a game is fed only by earlier games";
                    const Spielinfo& q = t->spielinfos[static_cast<std::size_t>(quelle)];
                    EXPECT_EQ(sieger ? q.DestWinner : q.DestLoser, i);
                    ++(sieger ? als_sieger : als_verlierer)[static_cast<std::size_t>(quelle)];
                }
            }
        }
        for (int team = 0; team < fall.teams; ++team) EXPECT_EQ(genannt[static_cast<std::size_t>(team)], 1) << team;
        std::set<int> ohne_verlierer;
        for (int i = 0; i < fall.spiele; ++i) {
            EXPECT_LE(als_sieger[static_cast<std::size_t>(i)], 1);
            EXPECT_LE(als_verlierer[static_cast<std::size_t>(i)], 1);
            if (t->spielinfos[static_cast<std::size_t>(i)].DestLoser < 0) ohne_verlierer.insert(i + 1);
        }
        EXPECT_EQ(ohne_verlierer, std::set<int>(fall.ohne_verlierer_ziel.begin(), fall.ohne_verlierer_ziel.end()));

        for (const auto& [code, spiele] : fall.codes)
            for (int nr : spiele) EXPECT_EQ(t->spielinfos[static_cast<std::size_t>(nr - 1)].Spielcode, code) << nr;
    }
}

TEST(KoBaum, PruefungMeldetDenErstenFehler)
{
    struct Fall {
        const char* name;
        void (*verderben)(Turnier&);
        int erwartet;
    };
    const Fall faelle[] = {
        {"falscher Index", [](Turnier& t) { t.spielinfos[5].IndSI = 4; }, txt::SPIELINFO_FALSCHER_INDEX},
        {"Seite fehlt",
         [](Turnier& t) {
             t.spielinfos[12].SourceSpiel0 = -1;
             t.spielinfos[12].IndTeam0 = -1;
         },
         txt::SPIELINFO_UNVOLLSTAENDIG},
        {"Team doppelt", [](Turnier& t) { t.spielinfos[0].IndTeam1 = 0; }, txt::KO_TEAM_MEHRFACH_GESETZT},
        {"Team fehlt",
         [](Turnier& t) {
             t.spielinfos[0].IndTeam0 = -1;
             t.spielinfos[0].SourceSpiel0 = 20;
             t.spielinfos[0].SourceWinner0 = 1;
         },
         txt::KO_TEAM_NICHT_GESETZT},
        {"Sieger doppelt", [](Turnier& t) { t.spielinfos[11].SourceSpiel0 = 4; }, txt::KO_WINNER_DEF},
        {"Verlierer doppelt", [](Turnier& t) { t.spielinfos[12].SourceSpiel0 = 0; }, txt::KO_LOSER_DEF},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto t = ko_turnier(16, 2);
        f.verderben(*t);
        EXPECT_EQ(t->ko_baum_pruefen(), f.erwartet);
    }
    // Outside the two bracket sizes nothing is checked.
    auto t = ko_turnier(16, 2);
    t->spielinfos[5].IndSI = 4;
    t->turniersystem.Modus = MODUS_STANDARD;
    EXPECT_EQ(t->ko_baum_pruefen(), KEIN_FEHLER);
}

TEST(KoVorbereiten, FuelltMitFreilosenAufUndMachtErsteRundeZuFreispielen)
{
    for (int n = 3; n <= 24; ++n) {
        SCOPED_TRACE(n);
        auto t = ko_turnier_vorbereitet(n, 3);
        const int ziel = n <= 16 ? 16 : 24;
        ASSERT_EQ(t->AnzTeams, ziel);
        for (int i = 0; i < ziel; ++i) EXPECT_EQ(t->teams[static_cast<std::size_t>(i)].Freilos, i >= n ? 1 : 0);
        EXPECT_EQ(t->get_anz_freilose(), ziel - n);
        EXPECT_EQ(t->AnzRunden, 1);
        EXPECT_EQ(t->Akt_Runde, 0);
        EXPECT_EQ(t->Fenstermodus, FENSTER_SPIELPLAN);
        for (const Spielparameter& sp : t->spielparameter) EXPECT_EQ(sp.SPP_PARAM, 4);
        EXPECT_EQ(t->druckparameter.get_gruppeneinteilung(0), 0);
        EXPECT_EQ(t->druckparameter.get_ergebnismatrix(0), 0);
        EXPECT_EQ(t->druckparameter.get_tabellen(0), 0);
        EXPECT_EQ(t->druckparameter.get_zeitplaene(0), 0);
        EXPECT_EQ(t->druckparameter.DP_Zeit_anzeigen, 1);
        EXPECT_EQ(t->druckparameter.DP_SR_anzeigen, 1);

        ASSERT_EQ(t->ko_spielplan_erzeugen(), KEIN_FEHLER);
        // A first-round game (both seeds named) is a bye game exactly when
        // a seed beyond the real teams plays in it.
        EXPECT_EQ(t->ko_baum_erzeugen(), KEIN_FEHLER);
        for (int i = 0; i < 8; ++i) {
            const Spielinfo& si = t->spielinfos[static_cast<std::size_t>(i)];
            EXPECT_EQ(si.Freispiel, si.IndTeam0 >= n || si.IndTeam1 >= n ? 1 : 0) << "game " << i + 1;
        }
    }
}

TEST(KoVorbereiten, ZwoelfUndSiebzehnTeams)
{
    auto t = ko_turnier(12, 8);
    std::vector<int> freispiele;
    for (int i = 0; i < 8; ++i)
        if (t->spielinfos[static_cast<std::size_t>(i)].is_freispiel()) freispiele.push_back(i + 1);
    EXPECT_EQ(freispiele, (std::vector<int>{1, 4, 5, 8}));
    // The real teams of the bye games are through to the winners' side; the
    // byes drop into the losers' side and make those games bye games too.
    EXPECT_EQ(t->spielinfos[8].IndTeam0, 0);
    EXPECT_EQ(t->spielinfos[12].IndTeam1, 15);
    EXPECT_TRUE(t->spielinfos[12].is_freispiel());
    // Only real games go onto the courts: games 2, 3, 6 and 7.
    EXPECT_EQ(t->get_anz_ko_spiele_angesetzt(), 4);
    for (int i : {1, 2, 5, 6}) EXPECT_TRUE(t->spielinfos[static_cast<std::size_t>(i)].is_angesetzt()) << i;

    auto t17 = ko_turnier(17, 4);
    EXPECT_EQ(t17->AnzSpielInfos, 46);
    EXPECT_EQ(t17->get_anz_freilose(), 7);
    EXPECT_FALSE(t17->spielinfos[0].is_freispiel());
    for (int i = 1; i < 8; ++i) EXPECT_TRUE(t17->spielinfos[static_cast<std::size_t>(i)].is_freispiel()) << i;
    // Seed 1 waits in game 9 for the winner of game 1; seed 8 in game 10 gets seed 9 at once.
    EXPECT_EQ(t17->spielinfos[8].IndTeam0, 0);
    EXPECT_EQ(t17->spielinfos[8].IndTeam1, -1);
    EXPECT_EQ(t17->spielinfos[9].IndTeam0, 8);
    EXPECT_EQ(t17->spielinfos[9].IndTeam1, 7);
}

TEST(KoVorbereiten, MehrAls24TeamsAendernNichts)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_DOUBLE_OUT;
    t->AnzTeams = 25;
    const auto vorher = std::make_unique<Turnier>(*t);
    EXPECT_EQ(t->ko_turnier_vorbereiten(), txt::KO_ZU_VIELE_TEAMS);
    EXPECT_TRUE(*t == *vorher);

    // A file may hold more; the bracket then is not written at all.
    EXPECT_EQ(t->ko_spielplan_berechnen(), txt::KO_ZU_VIELE_TEAMS);
    EXPECT_TRUE(*t == *vorher);
}

TEST(KoSpielplan, LeertDasRasterUndSetztHoechstensAnzFelderSpiele)
{
    auto t = ko_turnier_vorbereitet(16, 3);
    t->Verlaengern = 4;
    t->runden[0].Spiele[5][7].RTI = {1, 2, -1, -1, -1, -1};
    t->Fenstermodus = FENSTER_TABELLEN;
    ASSERT_EQ(t->ko_spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(t->Verlaengern, 0);
    EXPECT_EQ(t->Fenstermodus, FENSTER_SPIELPLAN);
    EXPECT_FALSE(t->runden[0].Spiele[5][7].is_spiel());
    EXPECT_TRUE(t->runden[0].Spiele[5][7].is_leer());
    EXPECT_EQ(t->get_anz_ko_spiele_angesetzt(), 3);
    EXPECT_EQ(t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde, 1);
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(t->find_spielinfo(0, f), f);
        const RuEint& z = t->runden[0].Spiele[0][static_cast<std::size_t>(f)];
        EXPECT_EQ(z.RTI[0], t->spielinfos[static_cast<std::size_t>(f)].IndTeam0);
        EXPECT_EQ(z.RTI[1], t->spielinfos[static_cast<std::size_t>(f)].IndTeam1);
        EXPECT_FALSE(z.is_leer());
    }
    // Referees: teams waiting in later games, scanned from the last game
    // back, second side first (game 8: seeds 2 and 15, game 7: seeds 10 and
    // 7); the last placed game takes the first of them.
    EXPECT_EQ(t->runden[0].Spiele[0][2].R_I_SR, 1);
    EXPECT_EQ(t->runden[0].Spiele[0][1].R_I_SR, 14);
    EXPECT_EQ(t->runden[0].Spiele[0][0].R_I_SR, 9);
}

} // namespace
