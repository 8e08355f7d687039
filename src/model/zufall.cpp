#include "model/zufall.h"

#include "model/uhr.h"

namespace {
std::uint32_t g_zustand = 1;
}

void zufall_saeen(std::uint32_t seed) { g_zustand = seed; }

void zufall_aus_uhrzeit_saeen()
{
    const LokaleZeit z = lokale_zeit();
    zufall_saeen(static_cast<std::uint32_t>(z.stunde * 3600 + z.minute * 60 + z.sekunde));
}

int zufall_roh()
{
    // Linear congruential, unsigned arithmetic: defined overflow, 15 bits out.
    g_zustand = g_zustand * 214013u + 2531011u;
    return static_cast<int>((g_zustand >> 16) & 0x7FFFu);
}

int zufallsindex(int n)
{
    // A non-positive n would be a modulo by zero.
    if (n <= 0) return 0;
    return zufall_roh() % n;
}

int zufall_1_bis_n(int n) { return zufallsindex(n) + 1; }
