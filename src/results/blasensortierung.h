#pragma once

// The bounded bubble sort of the standings tables.
//
// Passes walk j = 0 .. n-2 and swap entries j and j+1 whenever vor(j + 1, j).
// The swaps are counted over the whole sort and looked at only after a
// complete pass: at exactly 20000 the direct comparison is dropped
// (ohne_direktvergleich), at 40000 or more the order stands as it is. A test
// that ranks each pair one way only never gets near these limits (every swap
// puts one pair right for good, at most n(n-1)/2 swaps); they catch a test
// that contradicts itself.
inline constexpr long long VERTAUSCHUNGEN_OHNE_DIREKTVERGLEICH = 20000;
inline constexpr long long VERTAUSCHUNGEN_HOECHSTENS = 40000;

// Returns the number of swaps.
template <class Vor, class Tauschen, class OhneDirektvergleich>
long long blasensortieren(int n, Vor&& vor, Tauschen&& tauschen, OhneDirektvergleich&& ohne_direktvergleich)
{
    long long vertauschungen = 0;
    if (n < 2) return vertauschungen;
    for (;;) {
        bool getauscht = false;
        for (int j = 0; j + 1 < n; ++j) {
            if (vor(j + 1, j)) {
                tauschen(j, j + 1);
                ++vertauschungen;
                getauscht = true;
            }
        }
        if (!getauscht) return vertauschungen;
        if (vertauschungen == VERTAUSCHUNGEN_OHNE_DIREKTVERGLEICH) ohne_direktvergleich();
        if (vertauschungen >= VERTAUSCHUNGEN_HOECHSTENS) return vertauschungen;
    }
}
