#pragma once

#include "ko/ko_hilfen.h"

#include <memory>

// Double-out brackets for the chart tests, built and played by the
// knock-out engine's own fixtures (teams "T0", "T1", ...).

// n teams padded with byes to 16 or 24, the bracket built, nothing played.
inline std::unique_ptr<Turnier> ko_bracket(int n) { return ko_turnier(n, 4); }

// Side 0 wins every game.
inline int seite0_gewinnt(int, int) { return 0; }

// The index of the first game from `ab` with that code (4 semi-final, 5 final, 6 third place).
inline int ko_spiel_mit_code(const Turnier& t, int code, int ab = 0)
{
    for (int i = ab; i < t.AnzSpielInfos; ++i)
        if (t.spielinfos[static_cast<std::size_t>(i)].Spielcode == code) return i;
    return -1;
}
