#pragma once

#include <array>
#include <iosfwd>
#include <string_view>
#include <type_traits>

// Room of each list of feldinfos.
inline constexpr int MAX_FELDINFOS = 150;

// One place of a round: a time slot and a court; (-1, -1) when not in use.
struct feldinfo_paar {
    int spieltag = -1;
    int feld = -1;

    bool operator==(const feldinfo_paar&) const = default;
};

// Entry i holds the i-th good and the i-th bad place; the two lists share the
// entries but are counted and filled independently.
struct feldinfo_eintrag {
    feldinfo_paar gut;
    feldinfo_paar schlecht;

    bool operator==(const feldinfo_eintrag&) const = default;
};

// The good and the bad places of a pair-tournament round, handed out place
// by place while its games are placed.
struct feldinfos {
    int anz_gut = 0;
    int anz_schlecht = 0;
    std::array<feldinfo_eintrag, MAX_FELDINFOS> eintraege{};

    // Both counts 0, every place (-1, -1).
    void clear();
    // Append a place; 0 (nothing changes) when the list is full, else 1.
    int add_gut(int spieltag, int feld);
    int add_schlecht(int spieltag, int feld);
    // The i-th place; 0 with both outputs -1 when i is not below the count
    // or negative, else 1. A missing output is skipped.
    int get_gut(int i, int* spieltag, int* feld) const;
    int get_schlecht(int i, int* spieltag, int* feld) const;
    int count_gut() const { return anz_gut; }
    int count_schlecht() const { return anz_schlecht; }

    // Developer dump under a label.
    void ausgeben(std::ostream& os, std::string_view label) const;

    bool operator==(const feldinfos&) const = default;
};

static_assert(std::is_trivially_copyable_v<feldinfos>);
static_assert(sizeof(feldinfos) == (2 + 4 * MAX_FELDINFOS) * 4);
