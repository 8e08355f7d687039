#pragma once

// The loop of the play-through tests: a tournament played round by round as
// its organiser plays it.

#include "ablauf/operationen.h"
#include "model/turnier.h"

#include <gtest/gtest.h>

// Fatal failures the running test has met so far.
inline int fatale_fehler_bisher()
{
    const ::testing::TestResult* ergebnis = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int n = 0;
    for (int i = 0; i < ergebnis->total_part_count(); ++i)
        if (ergebnis->GetTestPartResult(i).fatally_failed()) ++n;
    return n;
}

namespace runden_spielen_detail {

template <class Spielen, class Beenden>
void spielen(Turnier& t, Spielen& spielen, Beenden& beenden, int fatal_vorher)
{
    ergebniseingabe_beginnen(t);
    int summe = 0;
    for (int runde = 0; runde < t.AnzRunden; ++runde) {
        ASSERT_EQ(t.Akt_Runde, runde);
        int gespielt = 0;
        spielen(runde, gespielt);
        if (fatale_fehler_bisher() > fatal_vorher) return;
        summe += gespielt;
        if (runde == t.AnzRunden - 1) {
            // The last round is never ended.
            EXPECT_FALSE(runde_beenden_anbieten(t));
            break;
        }
        ASSERT_TRUE(runde_beenden_anbieten(t)) << "round " << runde;
        beenden(runde);
        if (fatale_fehler_bisher() > fatal_vorher) return;
    }
    EXPECT_EQ(summe, t.get_anz_spiele());
}

} // namespace runden_spielen_detail

// Result entry begun, then for every round spielen(runde, gespielt) types in
// its results and counts its games into gespielt; every round but the last
// is ended by beenden(runde) once "Runde beenden" is offered for it, and the
// last round is never offered. The rounds together play the tournament's
// games. False when a fatal failure stopped the play.
template <class Spielen, class Beenden>
[[nodiscard]] bool alle_runden_spielen(Turnier& t, Spielen&& spielen, Beenden&& beenden)
{
    const int fatal_vorher = fatale_fehler_bisher();
    runden_spielen_detail::spielen(t, spielen, beenden, fatal_vorher);
    return fatale_fehler_bisher() == fatal_vorher;
}
