#pragma once

#include "model/grenzen.h"

#include <array>
#include <string_view>
#include <type_traits>

class Archiv;

// The time plan: start, per-round game durations, breaks and delay; all in
// minutes (times as minutes of the day).
struct Zeit {
    int Startzeit = 600;  // 10:00
    // Per round: from one slot's start to the next.
    std::array<int, MAX_RUNDEN> SpDauerArray = fuellen(30);
    // Per round: the real playing time of a game.
    std::array<int, MAX_RUNDEN> SpEchteArray = fuellen(25);
    // Break i from Pause_von[i] to Pause_bis[i]; -1 none.
    std::array<int, ANZ_PAUSEN> Pause_von = pausen_leer();
    std::array<int, ANZ_PAUSEN> Pause_bis = pausen_leer();
    int Verzoegerung = 0;  // added to every start time shown

    void init();
    void exit() {}

    // For k in 0..11 every other round takes round k's durations; any other k
    // changes nothing.
    void spieldauer_uebernehmen(int k);
    // All 12 rounds have the same pair of durations.
    bool is_spieldauer_einheitlich() const;
    // Leading breaks whose start and end are both set (0..8).
    int get_anz_pausen() const;

    // The ">>Zeit>>" section.
    void schreiben(Archiv& ar) const;
    // Called after ">>Zeit>>"; reads up to "<<Zeit<<" or the end of the input.
    void lesen(Archiv& ar);
    void zeile_lesen(std::string_view key, std::string_view wert);

    bool operator==(const Zeit&) const = default;

private:
    static constexpr std::array<int, MAX_RUNDEN> fuellen(int wert)
    {
        std::array<int, MAX_RUNDEN> a{};
        a.fill(wert);
        return a;
    }
    static constexpr std::array<int, ANZ_PAUSEN> pausen_leer()
    {
        std::array<int, ANZ_PAUSEN> a{};
        a.fill(-1);
        return a;
    }
};

static_assert(std::is_trivially_copyable_v<Zeit>);
static_assert(sizeof(Zeit) == 42 * 4);
