// The time plan: the start minute of every time slot of every round.

#include "model/fehler.h"
#include "model/turnier.h"

#include <algorithm>
#include <array>
#include <climits>

int Turnier::zeitplan_berechnen()
{
    const auto& von = zeit.Pause_von;
    const auto& bis = zeit.Pause_bis;

    // 64 bits: start, intervals and breaks come from the file unchecked, and
    // their sums must not overflow.
    long long t = zeit.Startzeit;
    int q = 0;  // the next break that may be taken; breaks go strictly in order
    std::array<bool, ANZ_PAUSEN> genommen{};
    // A break that has already begun is not taken at once: only the next
    // midnight lifts this.
    bool ausgesetzt = von[0] >= 0 && t >= von[0];
    int tag = 0;

    const int anz_r = anz_runden();
    for (int r = 0; r < anz_r; ++r) {
        Runde& runde = runden[static_cast<std::size_t>(r)];
        runde.TagSpielbeginn = tag;
        const int termine = runde.anz_termine();
        for (int k = 0; k < termine; ++k) {
            runde.Spielbeginn[static_cast<std::size_t>(k)] = static_cast<int>(std::clamp<long long>(t, INT_MIN, INT_MAX));
            t += zeit.SpDauerArray[static_cast<std::size_t>(r)];
            bool tageswechsel = false;

            if (q < ANZ_PAUSEN && !genommen[static_cast<std::size_t>(q)] && von[static_cast<std::size_t>(q)] >= 0 &&
                t >= von[static_cast<std::size_t>(q)] && !ausgesetzt) {
                const int pv = von[static_cast<std::size_t>(q)];
                const int pb = bis[static_cast<std::size_t>(q)];
                genommen[static_cast<std::size_t>(q)] = true;
                if (pv > pb) {
                    // Overnight: the next slot starts at the end on the next day.
                    tageswechsel = true;
                    t = pb;
                } else {
                    // A break that ends before the computed start would make
                    // the next slot overlap the one before it.
                    t = std::max<long long>(t, pb);
                }
                ++q;
                if (q < ANZ_PAUSEN && von[static_cast<std::size_t>(q)] >= 0 && von[static_cast<std::size_t>(q)] <= t)
                    ausgesetzt = true;
            }

            if (t >= 1440) {
                t %= 1440;
                ausgesetzt = false;
                tageswechsel = true;
            }
            if (tageswechsel) ++tag;
        }
    }
    return KEIN_FEHLER;
}
