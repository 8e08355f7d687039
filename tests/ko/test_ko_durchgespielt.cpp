// Double-out brackets played from the schedule, every ready game put onto a
// free court as soon as both its teams are known: no team is ever in two
// places at once, and no game starts before the games its teams come from.

#include "ko_hilfen.h"

#include <gtest/gtest.h>

#include <random>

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
    for (int n = 4; n <= 24; ++n)
        for (int felder = 2; felder <= 8; ++felder)
            for (bool zufaellig : {false, true}) {
                SCOPED_TRACE(testing::Message() << n << " teams, " << felder << " courts"
                                                << (zufaellig ? ", random winners" : ""));
                auto t = ko_turnier(n, felder);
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

} // namespace
