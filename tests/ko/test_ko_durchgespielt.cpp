// Double-out brackets played from the schedule, every ready game put onto a
// free court as soon as both its teams are known: no team is ever in two
// places at once, and no game starts before the games its teams come from.

#include "ko_hilfen.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

int niedrigster_gewinnt(int a, int b) { return a < b ? 0 : 1; }

// The case that showed the fault: game 24 (winner of 20 against winner of
// 19) went onto another court in the slot of game 20 itself.
TEST(KoDurchgespielt, FolgespielNichtImTerminSeinesQuellspiels)
{
    auto t = ko_turnier(16, 3);
    const int gespielt = bracket_nach_plan_spielen(*t, Eingabefolge::nach_terminen, niedrigster_gewinnt);
    EXPECT_EQ(gespielt, 30);
    const Spielinfo& spiel20 = t->spielinfos[19];
    const Spielinfo& spiel24 = t->spielinfos[23];
    ASSERT_TRUE(spiel20.is_angesetzt());
    ASSERT_TRUE(spiel24.is_angesetzt());
    EXPECT_GT(spiel24.IndSpieltag, spiel20.IndSpieltag);
    ko_termine_pruefen(*t);
}

void brackets_durchspielen(Eingabefolge folge)
{
    Bracketplatz platz;
    for (int n = 4; n <= 24; ++n)
        for (int felder = 2; felder <= 8; ++felder)
            for (bool zufaellig : {false, true}) {
                SCOPED_TRACE(testing::Message() << n << " teams, " << felder << " courts"
                                                << (zufaellig ? ", random winners" : ""));
                Turnier* const t = &platz.neu(n, felder);
                std::mt19937 zufall(static_cast<unsigned>(n * 100 + felder));
                const int gespielt = bracket_nach_plan_spielen(*t, folge, [&](int a, int b) {
                    const int besser = niedrigster_gewinnt(a, b);
                    if (!zufaellig) return besser;
                    return std::uniform_int_distribution<int>(0, 2)(zufall) == 0 ? 1 - besser : besser;
                });
                EXPECT_EQ(gespielt, 2 * n - 2);
                alle_spiele_entschieden(*t);
                ko_termine_pruefen(*t);
                if (testing::Test::HasFailure()) return;
            }
}

TEST(KoDurchgespielt, ErgebnisseNachTerminen) { brackets_durchspielen(Eingabefolge::nach_terminen); }

TEST(KoDurchgespielt, ErgebnisseNachSpielnummern) { brackets_durchspielen(Eingabefolge::nach_spielen); }

// 5 teams on 2 courts. Game 25 (T2 against T4) on court 1 in slot 2; games
// 27 and 28 follow in slot 3, and game 25's loser T4 referees game 28. The
// organiser then corrects game 25: T4 won.
TEST(KoKorrektur, SiegerDerKorrekturPfeiftNichtImTerminSeinesSpiels)
{
    auto t = ko_turnier(5, 2);
    ASSERT_EQ(t->spielinfos[9].IndSpieltag, 0);
    ASSERT_EQ(t->spielinfos[21].IndSpieltag, 0);
    zwei_saetze_fuer(*t, 9, 1);   // T3 beats T4
    zwei_saetze_fuer(*t, 21, 1);  // T1 beats T2
    ASSERT_EQ(t->ko_ergebnisse_weitergeben(), KEIN_FEHLER);
    ASSERT_EQ(t->ko_spiel_auf_feld(20, 1, 0), 1);
    ASSERT_EQ(t->ko_spiel_auf_feld(24, 2, 1), 1);
    ASSERT_EQ(t->spielinfos[24].IndTeam0, 2);
    ASSERT_EQ(t->spielinfos[24].IndTeam1, 4);
    zwei_saetze_fuer(*t, 20, 0);  // T0 beats T3
    zwei_saetze_fuer(*t, 24, 0);  // T2 beats T4
    ASSERT_EQ(t->ko_ergebnisse_weitergeben(), KEIN_FEHLER);
    for (const auto& [spiel, feld] : {std::pair(26, 0), std::pair(27, 1)}) {
        ASSERT_EQ(t->ko_spiel_auf_feld(spiel, 3, feld), 1);
        t->ko_schiedsgericht_setzen(spiel);
    }
    ASSERT_EQ(t->spielinfos[26].IndTeam1, 2);
    ASSERT_EQ(t->spielinfos[27].IndTeam0, 1);
    ASSERT_EQ(t->spielinfos[27].IndTeam1, 3);
    ASSERT_EQ(t->get_ko_rueint(27)->R_I_SR, 4);
    ko_termine_pruefen(*t);

    // Game 28 draws its referee again from the game before on its court, of
    // game 25 only the loser T2 is free; where no referee may be drawn, the
    // game has none.
    struct Fall {
        const char* name;
        void (*einstellen)(Turnier&);
        int schiri;
    };
    const Fall faelle[] = {
        {"gezogen", [](Turnier&) {}, 2},
        {"von Hand", [](Turnier& u) { u.get_ko_rueint(27)->set_sr_manuell(1); }, -1},
        {"ohne Anzeige", [](Turnier& u) { u.druckparameter.DP_SR_anzeigen = 0; }, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto u = std::make_unique<Turnier>(*t);
        f.einstellen(*u);
        ergebnis_eintragen(*u, 24, [](int, int) { return 1; });
        EXPECT_EQ(u->spielinfos[26].IndTeam1, 4);
        EXPECT_EQ(u->get_ko_rueint(27)->R_I_SR, f.schiri);
        ko_termine_pruefen(*u);
    }
}

// Brackets played from the schedule while the organiser keeps re-entering
// results whose following games are still open, with the other side winning:
// after every entry no team is in two places of a slot.
TEST(KoKorrektur, ZufaelligeKorrekturenLassenKeinTeamDoppeltImTermin)
{
    Bracketplatz platz;
    for (int n = 4; n <= 24; ++n)
        for (int felder = 2; felder <= 8; ++felder)
            for (unsigned saat = 0; saat < 4; ++saat) {
                SCOPED_TRACE(testing::Message() << n << " teams, " << felder << " courts, seed " << saat);
                Turnier* const t = &platz.neu(n, felder);
                std::mt19937 zufall(saat * 10000U + static_cast<unsigned>(n * 100 + felder));
                const auto wuerfel = [&](int bis) { return std::uniform_int_distribution<int>(0, bis - 1)(zufall); };
                int korrekturen = 0;
                for (int schritt = 0; schritt < 200; ++schritt) {
                    for (int i = 0; i < t->AnzSpielInfos; ++i) {
                        const Spielinfo& si = t->spielinfos[static_cast<std::size_t>(i)];
                        if (si.has_teams() && !si.is_freispiel() && !si.is_angesetzt()) {
                            EXPECT_EQ(t->spiel_auf_freies_feld(i), KEIN_FEHLER) << "game " << i + 1;
                        }
                    }
                    std::vector<int> offen;
                    std::vector<int> korrigierbar;
                    for (int i = 0; i < t->AnzSpielInfos; ++i) {
                        int s = -1;
                        int v = -1;
                        const Spielinfo& si = t->spielinfos[static_cast<std::size_t>(i)];
                        if (!si.is_angesetzt()) continue;
                        if (!t->ko_sieger_verlierer(i, s, v))
                            offen.push_back(i);
                        else if (t->ko_ergebnis_eingebbar(i))
                            korrigierbar.push_back(i);
                    }
                    if (offen.empty()) break;
                    const bool korrigieren = !korrigierbar.empty() && korrekturen < 3 * n && wuerfel(3) == 0;
                    const std::vector<int>& wahl = korrigieren ? korrigierbar : offen;
                    const int spiel = wahl[static_cast<std::size_t>(wuerfel(static_cast<int>(wahl.size())))];
                    // A correction turns the game round; a new result has either side win.
                    int sieger = -1;
                    int verlierer = -1;
                    const Spielinfo& si = t->spielinfos[static_cast<std::size_t>(spiel)];
                    const int seite = korrigieren ? (t->ko_sieger_verlierer(spiel, sieger, verlierer) &&
                                                     sieger == si.IndTeam0 ? 1 : 0)
                                                  : wuerfel(2);
                    ergebnis_eintragen(*t, spiel, [&](int, int) { return seite; });
                    if (korrigieren) ++korrekturen;
                    ko_termine_pruefen(*t);
                    if (testing::Test::HasFailure()) return;
                }
                alle_spiele_entschieden(*t);
                if (testing::Test::HasFailure()) return;
            }
}

} // namespace
