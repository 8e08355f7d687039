#pragma once

#include <string>

struct Turnier;

// File names of the BeaVIS exports: the first ten characters of the
// tournament name as one safe file-name component, then "_end_beavis.txt"
// or "_ergebnisse.txt" (Windows-1252, without a folder).
std::string beavis_endstand_name(const Turnier& t);
std::string beavis_ergebnisse_name(const Turnier& t);

// Where an export's own name cannot be created.
inline constexpr const char* BEAVIS_ERSATZNAME = "turnier.txt";

// The message an export's result asks for: EXPORT_GESPEICHERT for 1,
// EXPORT_NICHT_GESPEICHERT for 0, and a refusal's own id as it is.
[[nodiscard]] int beavis_meldung(int ergebnis);
