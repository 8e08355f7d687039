#pragma once

#include "model/runde.h"

#include <utility>
#include <vector>

// The running positions of a round by the literal walk of their definition:
// levels 0..175, places 0..34, groups in index order; a group counts at a
// place below its size. Slow on purpose: the oracle for the lookup table.
struct PositionenOrakel {
    std::vector<std::pair<int, int>> plaetze;  // position -> (group, place)

    explicit PositionenOrakel(const Runde& r)
    {
        for (int level = 0; level < 176; ++level)
            for (int platz = 0; platz < 35; ++platz)
                for (int g = 0; g < r.Anzahl_Gruppen && g < 176; ++g)
                    if (r.Gruppen[g].Level == level && platz < r.Gruppen[g].Anzahl_Teams_in_Gruppe)
                        plaetze.emplace_back(g, platz);
    }

    int anzahl() const { return static_cast<int>(plaetze.size()); }

    int position(int g, int p) const
    {
        for (std::size_t i = 0; i < plaetze.size(); ++i)
            if (plaetze[i] == std::make_pair(g, p)) return static_cast<int>(i);
        return -1;
    }
};
