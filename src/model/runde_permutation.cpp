#include "model/runde_permutation.h"

#include "model/runde.h"

#include <algorithm>
#include <array>

namespace {
constexpr int MAX_ZELLEN = 5;
constexpr int ANZAHL[MAX_ZELLEN + 1] = {0, 0, 1, 2, 9, 15};
} // namespace

int anz_permutationen(int anzahl)
{
    if (anzahl < 2 || anzahl > MAX_ZELLEN) return 0;
    return ANZAHL[anzahl];
}

bool permutation(int anzahl, int nummer, int* p)
{
    if (nummer < 0 || nummer >= anz_permutationen(anzahl) || !p) return false;
    std::array<int, MAX_ZELLEN> a{};
    for (int i = 0; i < anzahl; ++i) a[static_cast<std::size_t>(i)] = i;
    int gefunden = -1;
    do {
        bool ohne_fixpunkt = true;
        for (int i = 0; i < anzahl; ++i)
            if (a[static_cast<std::size_t>(i)] == i) ohne_fixpunkt = false;
        if (ohne_fixpunkt && ++gefunden == nummer) {
            std::copy(a.begin(), a.begin() + anzahl, p);
            return true;
        }
    } while (std::next_permutation(a.begin(), a.begin() + anzahl));
    return false;
}

bool permutation_anwenden(Runde& runde, const int* termine, const int* felder, int anzahl, int nummer)
{
    std::array<int, MAX_ZELLEN> p{};
    if (!termine || !felder || !permutation(anzahl, nummer, p.data())) return false;
    for (int i = 0; i < anzahl; ++i) {
        if (termine[i] < 0 || termine[i] >= MAX_TERMINE || felder[i] < 0 || felder[i] >= MAX_FELDER) return false;
        for (int j = 0; j < i; ++j)
            if (termine[i] == termine[j] && felder[i] == felder[j]) return false;
    }
    std::array<RuEint, MAX_ZELLEN> alt;
    for (int i = 0; i < anzahl; ++i)
        alt[static_cast<std::size_t>(i)] =
            runde.zelle_an(termine[i], felder[i]);
    for (int i = 0; i < anzahl; ++i) {
        const int ziel = p[static_cast<std::size_t>(i)];
        runde.zelle_an(termine[ziel], felder[ziel]) =
            alt[static_cast<std::size_t>(i)];
    }
    return true;
}
