#pragma once

#include "model/grenzen.h"

#include <array>
#include <type_traits>

// One int per cell of a round's grid, [time slot][court], as the referee
// assignment keeps it while it searches.
struct TerminFeldMatrix {
    std::array<std::array<int, MAX_FELDER>, MAX_TERMINE> m{};

    // The whole matrix; nothing when either is missing.
    static void kopieren(const TerminFeldMatrix* quelle, TerminFeldMatrix* ziel)
    {
        if (quelle == nullptr || ziel == nullptr) return;
        *ziel = *quelle;
    }
};

static_assert(std::is_trivially_copyable_v<TerminFeldMatrix>);
