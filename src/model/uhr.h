#pragma once

// The one clock seam of the engine: the random generator's reseed and the
// receipt date read the local time through it, and tests can fix it.
struct LokaleZeit {
    int jahr = 0;     // e.g. 2026
    int monat = 0;    // 1..12
    int tag = 0;      // 1..31
    int stunde = 0;   // 0..23
    int minute = 0;   // 0..59
    int sekunde = 0;  // 0..60
};

using UhrQuelle = LokaleZeit (*)();

LokaleZeit lokale_zeit();

// Installs a clock (nullptr: the system clock); returns the previous one.
UhrQuelle uhr_setzen(UhrQuelle quelle);
