#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class Archiv;

// Bits of Spielparameter::SPP_FLAGS.
inline constexpr std::uint32_t SPP_21_BEI_32_SAETZEN = 1;  // "2:1 Punkte bei 3:2 Sätzen"
inline constexpr std::uint32_t SPP_21_BEI_21_SAETZEN = 2;  // "2:1 Punkte bei 2:1 Sätzen"

// The scoring rules of one round.
struct Spielparameter {
    // Set mode: 1 one set, 2 two sets counted apart, 3 two sets added up,
    // 4 two winning sets, 5 three winning sets.
    int SPP_PARAM = 2;
    int SPP_PPS = 2;  // points for a win
    int SPP_PPR = 1;  // points for a draw
    std::uint32_t SPP_FLAGS = 0;

    void init();
    void exit() {}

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
