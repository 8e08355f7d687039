#pragma once

#include <cstdint>

// The engine's one pseudo-random generator: 15-bit results (0..32767), the
// same sequence for a seed with every compiler.
void zufall_saeen(std::uint32_t seed);

// Reseeds with hours * 3600 + minutes * 60 + seconds of the local time (uhr.h).
void zufall_aus_uhrzeit_saeen();

int zufall_roh();  // 0..32767

// 0..n-1; 0 for n <= 0.
int zufallsindex(int n);
// 1..n; 1 for n <= 0.
int zufall_1_bis_n(int n);
