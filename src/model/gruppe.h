#pragma once

#include "model/grenzen.h"

#include <array>
#include <string_view>
#include <type_traits>

class Archiv;

// One group of a round: which team stands at which place, and where each
// place's team comes from in the previous round.
struct Gruppe {
    int Anzahl_Teams_in_Gruppe = 0;  // places in use (at most 35)
    int Level = -1;                  // tier of the group within the round
    // Per place: the team there (index into the tournament's teams), -1 while unknown.
    std::array<int, MAX_GRUPPENGROESSE> Teamindex = leer();
    // Per place: the running position of the previous round whose team moves here.
    std::array<int, MAX_GRUPPENGROESSE> R_Index_letzte_Runde = leer();
    // Per place: a place of the previous round; kept and stored only.
    std::array<int, MAX_GRUPPENGROESSE> Plazierung_letzte_Runde = leer();

    void init();
    void exit() {}

    // Places in use, bounded to the capacity (a file or a caller may hold more).
    int groesse() const;

    // The ">>Gruppe>>" section.
    void schreiben(Archiv& ar) const;
    // Called after ">>Gruppe>>"; reads up to "<<Gruppe<<" or the end of the input.
    void lesen(Archiv& ar);
    void zeile_lesen(std::string_view key, std::string_view wert);

    bool operator==(const Gruppe&) const = default;

private:
    static constexpr std::array<int, MAX_GRUPPENGROESSE> leer()
    {
        std::array<int, MAX_GRUPPENGROESSE> a{};
        a.fill(-1);
        return a;
    }
};

static_assert(std::is_trivially_copyable_v<Gruppe>);
static_assert(sizeof(Gruppe) == (2 + 3 * MAX_GRUPPENGROESSE) * 4);
