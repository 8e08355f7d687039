#pragma once

// The mode notation of a standard tournament, e.g.
// "[(5,5,5)][(3,3,3)(3,3)][(3)(3)(3)(2)(2)(2)]": rounds in brackets, in each
// round one parenthesis per level holding its group sizes, "X" for the teams
// left over, "PLAZ" for placement games, and "(AxB)" as shorthand for A
// levels of one group of B. The parse itself is a member of Turnier
// (runden_aus_modus_erzeugen and the functions beside it).

#include <cstddef>
#include <string>

// The longest notation, and so the longest round text.
inline constexpr std::size_t MAX_FORMAL_LAENGE = 1023;

// Replaces every "(AxB)" of a round text by A copies of "(B)"; "(0x5)" and
// "(x)" vanish. KEIN_FEHLER, or MODUS_KURZFORM_ZU_LANG (text unchanged) when
// the result would exceed MAX_FORMAL_LAENGE characters.
[[nodiscard]] int kurzform_expandieren(std::string& text);
