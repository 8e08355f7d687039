#pragma once

// A round of a standard tournament split over two halls: every group plays
// all its games in one hall, hall 1 holding courts 0 .. h1 - 1 and hall 2 the
// rest.

#include "model/grenzen.h"

#include <array>

struct Turnier;

// Per hall the groups of the round given to it, in placing order; entries
// beyond the length are -1.
struct Hallenlisten {
    std::array<std::array<int, MAX_GRUPPEN>, 2> gruppen;
    std::array<int, 2> anzahl{0, 0};

    Hallenlisten()
    {
        for (auto& liste : gruppen) liste.fill(-1);
    }
};

// Divides the round's groups with more than one team between the halls so
// that their game counts follow the court ratio, and gives the slot count
// both halls use (at least 1). Writes the round's AnzTeamsHalle1. The courts
// of both halls must be 1 or more. Always KEIN_FEHLER.
[[nodiscard]] int gruppen_auf_hallen_verteilen(Turnier& t, int runde, const std::array<int, 2>& felder,
                                               Hallenlisten& listen, int& termine);
