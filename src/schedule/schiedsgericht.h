#pragma once

// Working state of the referee assignment: which position does what in which
// time slot, and the least-used free position of a slot.

#include "model/grenzen.h"

#include <array>
#include <type_traits>

// One int per (position, time slot), 176 x 200.
class TeamTerminMatrix {
public:
    TeamTerminMatrix() { clear(); }

    // Every entry 0.
    void clear();
    // The entry; -1 outside the bounds, which is not 0: a caller that only
    // tests for 0 takes an outside entry as set.
    int get(int position, int termin) const
    {
        return is_gueltig(position, termin) ? m_[static_cast<std::size_t>(position)][static_cast<std::size_t>(termin)]
                                            : -1;
    }
    // Nothing outside the bounds.
    void set(int position, int termin, int wert)
    {
        if (is_gueltig(position, termin))
            m_[static_cast<std::size_t>(position)][static_cast<std::size_t>(termin)] = wert;
    }
    static bool is_gueltig(int position, int termin)
    {
        return position >= 0 && position < MAX_TEAMS && termin >= 0 && termin < MAX_TERMINE;
    }

private:
    std::array<std::array<int, MAX_TERMINE>, MAX_TEAMS> m_;
};

static_assert(std::is_trivially_copyable_v<TeamTerminMatrix>);

// Duty count per position.
using Einsatzliste = std::array<int, MAX_TEAMS>;

// Among positions 0 .. anzahl - 1 that are free in the slot (belegt 0), the
// one with the fewest duties, ties to the lowest index; -1 when none is free.
// The court is not consulted.
int find_schiedsgericht_wenigste_einsaetze(int termin, int feld, const Einsatzliste& einsaetze,
                                           const TeamTerminMatrix& belegt, int anzahl);
