#pragma once

#include "model/grenzen.h"

#include <array>
#include <type_traits>

// One game time: time slot, hour and minute; all -1 when unset.
struct Zeitinfo {
    int spieltag = -1;
    int stunde = -1;
    int minute = -1;

    void init()
    {
        spieltag = -1;
        stunde = -1;
        minute = -1;
    }

    bool operator==(const Zeitinfo&) const = default;
};

// A list of distinct game times (the rows of the knock-out time plan).
struct Zeitinfos {
    int anz = 0;  // 0 .. MAX_TERMINE
    std::array<Zeitinfo, MAX_TERMINE> info;

    Zeitinfos() { clear(); }

    void clear()
    {
        anz = 0;
        for (Zeitinfo& z : info) z.init();
    }

    bool operator==(const Zeitinfos&) const = default;
};

static_assert(std::is_trivially_copyable_v<Zeitinfo>);
static_assert(std::is_trivially_copyable_v<Zeitinfos>);
