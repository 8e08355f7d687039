#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class Archiv;

// Bits of Spielparameter::SPP_FLAGS.
inline constexpr std::uint32_t SPP_21_BEI_32_SAETZEN = 1;  // "2:1 Punkte bei 3:2 Sätzen"
inline constexpr std::uint32_t SPP_21_BEI_21_SAETZEN = 2;  // "2:1 Punkte bei 2:1 Sätzen"

// The set mode of a round. The values are the numbers the file keeps
// (SPP_PARAM); a file may hold any other number, which counts as one set.
enum class Satzmodus : int {
    ein_satz = 1,              // "Ein Satz"
    zwei_saetze_getrennt = 2,  // "Zwei Sätze, getrennt gewertet": each set a result of its own
    zwei_saetze_addiert = 3,   // "Zwei Sätze, zusammengezählt gewertet": the balls of both decide
    zwei_gewinnsaetze = 4,     // "Zwei Gewinnsätze"
    drei_gewinnsaetze = 5,     // "Drei Gewinnsätze"
};

// Every mode, in the order the dialog lists them.
inline constexpr std::array<Satzmodus, 5> SATZMODI = {Satzmodus::ein_satz, Satzmodus::zwei_saetze_getrennt,
                                                      Satzmodus::zwei_saetze_addiert, Satzmodus::zwei_gewinnsaetze,
                                                      Satzmodus::drei_gewinnsaetze};

// The most sets a game of the mode can have.
int max_saetze(Satzmodus modus);
// The sets of a game of the mode that must be entered.
int min_saetze(Satzmodus modus);
// A game is won by winning sets, and the sets count in the standings.
inline bool mit_gewinnsaetzen(Satzmodus modus)
{
    return modus == Satzmodus::zwei_gewinnsaetze || modus == Satzmodus::drei_gewinnsaetze;
}

// The scoring rules of one round.
struct Spielparameter {
    // The set mode's number (Satzmodus), as the file keeps it.
    int SPP_PARAM = static_cast<int>(Satzmodus::zwei_saetze_getrennt);
    int SPP_PPS = 2;  // points for a win
    int SPP_PPR = 1;  // points for a draw
    std::uint32_t SPP_FLAGS = 0;

    void init();
    void exit() {}

    Satzmodus satzmodus() const { return static_cast<Satzmodus>(SPP_PARAM); }
    void set_satzmodus(Satzmodus modus) { SPP_PARAM = static_cast<int>(modus); }

    // The most sets a game can have.
    int max_saetze() const;
    // The sets that must be entered.
    int min_saetze() const;
    bool is_gleich(const Spielparameter& andere) const { return *this == andere; }
    bool is_21_bei_32_saetzen() const { return (SPP_FLAGS & SPP_21_BEI_32_SAETZEN) != 0; }
    void set_21_bei_32_saetzen(int an);
    bool is_21_bei_21_saetzen() const { return (SPP_FLAGS & SPP_21_BEI_21_SAETZEN) != 0; }
    void set_21_bei_21_saetzen(int an);

    // The ">>Spielparameter>>" section.
    void schreiben(Archiv& ar) const;
    // Called after ">>Spielparameter>>"; reads up to its end marker or the end of the input.
    void lesen(Archiv& ar);
    void zeile_lesen(std::string_view key, std::string_view wert);

    bool operator==(const Spielparameter&) const = default;
};

// A sample text by which the standings tables measure a column: " %d- %d"
// with the value twice, when the value is above 0; otherwise text stays as it
// is. The flag makes no difference.
void tabellen_mustertext(int flag, int wert, std::string& text);

static_assert(std::is_trivially_copyable_v<Spielparameter>);
static_assert(sizeof(Spielparameter) == 4 * 4);
