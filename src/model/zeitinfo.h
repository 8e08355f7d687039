#pragma once

#include "model/grenzen.h"

#include <array>
#include <iosfwd>
#include <string_view>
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

    // Order of the knock-out time plan: placed times by slot before times
    // without a slot; within one slot (or among unplaced times) by hour, then
    // minute.
    bool kommt_vor(const Zeitinfo& b) const;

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

    // Adds t unless the list holds the same slot (>= 0) or the same hour
    // (>= 0) and minute already. 1 when t is in the list afterwards; 0 when
    // t is missing, has neither slot nor hour, or the list is full (a full
    // list refuses even a time it already holds).
    int add(const Zeitinfo* t);

    // Exchange sort by Zeitinfo::kommt_vor; lists of one or two entries are
    // left as they are.
    void sortieren();

    // Developer dump under a label.
    void ausgeben(std::ostream& os, std::string_view label) const;

    bool operator==(const Zeitinfos&) const = default;

private:
    // anz bounded to the capacity.
    int anzahl() const;
};

static_assert(std::is_trivially_copyable_v<Zeitinfo>);
static_assert(std::is_trivially_copyable_v<Zeitinfos>);
