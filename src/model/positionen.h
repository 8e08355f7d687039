#pragma once

#include "model/grenzen.h"

#include <array>

struct Runde;

// The running positions of one round, resolved once: positions count the
// round's places level by level (levels 0..175), within a level place by
// place, within a place group by group. A group contributes a place while the
// place is below its size. A group whose level lies outside 0..175 holds no
// position.
//
// Walking the levels for every lookup is slow; an operation that resolves
// many positions builds this table once and asks it. About 74 KB.
class Positionstabelle {
public:
    Positionstabelle() = default;
    explicit Positionstabelle(const Runde* runde) { aufbauen(runde); }

    // nullptr gives a round without positions.
    void aufbauen(const Runde* runde);

    int anzahl() const { return anzahl_; }
    // Group and place of a position; false (group -1, place 0) when there is none.
    bool platz_von(int position, int& gruppe, int& platz) const;
    // The group of a position, -1 when there is none.
    int gruppe_von(int position) const;
    // The position of a group place; -1 when the group or the place has none.
    int position_von(int gruppe, int platz) const;

private:
    struct Platz {
        int gruppe;
        int platz;
    };

    int anzahl_ = 0;
    int anz_gruppen_ = 0;
    std::array<Platz, MAX_GRUPPEN * MAX_GRUPPENGROESSE> plaetze_;
    std::array<std::array<int, MAX_GRUPPENGROESSE>, MAX_GRUPPEN> positionen_;
};
