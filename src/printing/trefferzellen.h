#pragma once

#include "printing/surface.h"

#include <type_traits>

// One hit cell: where a painter drew a game on screen, so that a click can be
// turned back into that game.
struct spielrect {
    int ind_feld = -1;     // court of the game drawn in the cell
    int ind_spielnr = -1;  // time slot
    int ko_spiel = -1;     // knock-out game index
    int layout = 1;        // 0 a grid cell, 1 a cell of the one-line-per-game list
    Rect rect{-1, -1, -1, -1};

    void init();
    // A knock-out cell, or a grid cell with its rectangle, court and slot.
    bool is_gueltig() const;

    bool operator==(const spielrect&) const = default;
};

static_assert(std::is_trivially_copyable_v<spielrect>);

// Where the screen painters leave their hit cells. Whoever shows the picture
// keeps them; printing has no such sink, so paper coordinates can never
// become click targets on screen.
class Trefferzellen {
public:
    virtual ~Trefferzellen() = default;
    // The cell of a grid game, for its time slot and court.
    virtual void spielzelle(const spielrect& zelle) = 0;
    // The cell of a knock-out game, for its game index.
    virtual void ko_spielzelle(const spielrect& zelle) = 0;
};
