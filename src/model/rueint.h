#pragma once

#include "model/grenzen.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class Archiv;
struct Turnier;
class Positionstabelle;

// The team value a scheduler hands to the cell placement instead of a team to
// ask for a cell that stays empty.
inline constexpr int LEERFELD = -645;

// Param of a cell reserved for a pair-tournament game whose persons come later.
inline constexpr int PARAM_PLATZHALTER = 3952;

// Bit of Param2: the referee was set by hand.
inline constexpr std::uint32_t PARAM2_SR_MANUELL = 1;

// One cell of a round's game grid: one court in one time slot. In the
// standard kind the team values are running positions of the round; in the
// Swiss system, the pair tournament and the knock-out they are team (person)
// indexes, as the standings of those kinds need. -1 means none or not entered.
struct RuEint {
    std::array<int, ANZ_RTI> RTI{-1, -1, -1, -1, -1, -1};
    int R_I_SR = -1;  // referee
    std::array<int, ANZ_SAETZE> SatzH{-1, -1, -1, -1, -1};  // points of side 1 per set
    std::array<int, ANZ_SAETZE> SatzV{-1, -1, -1, -1, -1};  // points of side 2 per set
    int IndSptg = -1;  // own time slot, filled where a game is listed or placed by the knock-out
    int IndFeld = -1;  // own court, likewise
    int Leer = 0;      // no game may be placed here
    int Param = 0;     // PARAM_PLATZHALTER or 0
    std::uint32_t Param2 = 0;

    void init();
    void exit() {}

    bool is_spiel() const { return RTI[0] >= 0 && RTI[1] >= 0; }
    // A game whose first set is entered.
    bool has_ergebnis() const { return is_spiel() && SatzH[0] >= 0 && SatzV[0] >= 0; }
    bool is_leer() const { return Leer != 0; }
    bool is_belegt() const { return is_spiel() || is_leer(); }
    bool is_frei() const { return !is_belegt(); }
    void set_leer();
    bool is_platzhalter() const { return Param == PARAM_PLATZHALTER; }
    void set_platzhalter();
    void clear_platzhalter();
    bool is_sr_manuell() const { return (Param2 & PARAM2_SR_MANUELL) != 0; }
    void set_sr_manuell(int an);

    // Leading sets with both scores entered (0..5).
    int anz_saetze() const;
    // Sets won by side 0 (SatzH) or side 1 (SatzV) over all five sets; a set
    // counts when both scores are entered and not both 0. 0 for any other side.
    int gewonnene_saetze(int seite) const;
    // Leading team entries of 0 or more (0..6).
    int anz_teams() const;
    // The value is 0 or more and is the referee or one of the six team entries.
    bool is_beteiligt(int wert) const;

    // 1 when this cell belongs before the other one in its time slot.
    int sortiert_vor(const Turnier& t, int runde, const RuEint& andere) const;
    // The same with the round's positions resolved once by the caller.
    int sortiert_vor(const Positionstabelle& positionen, const RuEint& andere) const;

    // The two team texts and the result text of the game (see spieltexte.cpp);
    // blanks is the number of extra blanks between two sets.
    void get_spieltexte(const Turnier& t, int runde, std::string& text1, std::string& text2,
                        std::string& ergebnis, int blanks) const;
    void get_spieltexte_ohne_abstand(const Turnier& t, int runde, std::string& text1, std::string& text2,
                                     std::string& ergebnis) const
    {
        get_spieltexte(t, runde, text1, text2, ergebnis, 0);
    }
    // The same with the round's positions resolved once by the caller, who
    // asks after many games of the round.
    void get_spieltexte(const Turnier& t, const Positionstabelle& positionen, int runde, std::string& text1,
                        std::string& text2, std::string& ergebnis, int blanks) const;

    // The ">>RuEint>>" section.
    void schreiben(Archiv& ar) const;
    // Called after the begin marker; reads up to "<<RuEint<<" (or the old
    // "<<Rundeneinteilung<<") or the end of the input.
    void lesen(Archiv& ar);
    void zeile_lesen(std::string_view key, std::string_view wert);

    bool operator==(const RuEint&) const = default;
};

// The text of one set: "  :  " when a score is missing, else both scores
// with a blank in front below 10, joined by ':'.
std::string satz_text(int punkte1, int punkte2);

static_assert(std::is_trivially_copyable_v<RuEint>);
static_assert(sizeof(RuEint) == 22 * 4);
