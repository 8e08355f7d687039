#pragma once

#include <type_traits>

// A reference to one game on the screen; every index -1 for none.
struct SpielRef {
    int indsrfeld = -1;      // court of a grid cell
    int indsrspieltag = -1;  // time slot of a grid cell
    int indsrko = -1;        // index of a knock-out game cell
    int indsi = -1;          // knock-out game index (its Spielinfo)

    void init()
    {
        indsrfeld = -1;
        indsrspieltag = -1;
        indsrko = -1;
        indsi = -1;
    }

    bool operator==(const SpielRef&) const = default;
};

static_assert(std::is_trivially_copyable_v<SpielRef>);

// A reference names a knock-out game with its cell, or a grid cell.
inline bool spielref_gueltig(const SpielRef& r)
{
    return (r.indsi >= 0 && r.indsrko >= 0) || (r.indsrspieltag >= 0 && r.indsrfeld >= 0);
}
