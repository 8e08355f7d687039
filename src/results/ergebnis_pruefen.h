#pragma once

#include "model/grenzen.h"

#include <array>
#include <string_view>

struct RuEint;
struct Turnier;

// The score texts of the set rows of the result entry, home and guest, in
// Windows-1252 bytes as the form holds them.
using Satztexte = std::array<std::string_view, ANZ_SAETZE>;

// One score text: a non-empty run of the digits '0'..'9' is its value; empty,
// blanks, signs or any other character mean "no score" (-1). A digit run too
// large for an int sets zu_gross (and returns -1).
int satzwert_lesen(std::string_view text, bool& zu_gross);

// Reads the first `zeilen` rows (at most ANZ_SAETZE) into the game copy;
// later sets keep their stored values. KEIN_FEHLER, or
// txt::ZAHLENWERT_UNGUELTIG when a value does not fit, a row has only one of
// its two scores, or a row with both scores follows a row with neither (the
// standings would count fewer sets than the validation did).
[[nodiscard]] int satzzeilen_lesen(const Satztexte& heim, const Satztexte& gast, int zeilen, RuEint& spiel);

// Checks the game copy of round `runde` against the round's scoring rules:
// KEIN_FEHLER or the message id to show.
[[nodiscard]] int ergebnis_pruefen(const Turnier& t, int runde, const RuEint& spiel);

// What the result entry does on OK: reads the rows the round shows
// (Turnier::get_max_saetze) into the game copy, then validates it.
[[nodiscard]] int ergebnis_eingabe_pruefen(const Turnier& t, int runde, const Satztexte& heim, const Satztexte& gast,
                             RuEint& spiel);
