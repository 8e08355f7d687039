// Pair tournament with good and bad courts: how often each person played on
// a bad court. The standings rank persons with more such games first.
#include "model/turnier.h"

#include <algorithm>
#include <array>

void Turnier::count_kotb_schlechte_felder(int von, int bis, std::array<int, MAX_TEAMS>& anzahl) const
{
    anzahl.fill(0);
    const int erstes_schlechtes = get_erstes_schlechtes_feld();
    if (!is_schlechtes_feld_aktiv() || bis < von || erstes_schlechtes >= AnzFelder) return;

    const int felder = anz_felder();
    const int erste_runde = std::max(von, 0);
    const int letzte_runde = std::min(bis, anz_runden() - 1);
    for (int k = erste_runde; k <= letzte_runde; ++k) {
        const Runde& runde = runden[static_cast<std::size_t>(k)];
        // The persons of a round planned in advance are fixed before its results.
        const bool vorab = is_kotb_runde_vorab_geplant(k);
        for (int termin = 0; termin < runde.anz_termine(); ++termin)
            for (int feld = std::max(erstes_schlechtes, 0); feld < felder; ++feld) {
                const RuEint& zelle =
                    runde.zelle_an(termin, feld);
                if (!zelle.has_ergebnis() && !vorab) continue;
                // Everybody of the game plays in its first set.
                std::array<int, 3> a{};
                std::array<int, 3> b{};
                int na = 0;
                int nb = 0;
                get_kotb_satz_seiten(zelle, 0, a, na, b, nb);
                for (int i = 0; i < na; ++i)
                    if (a[static_cast<std::size_t>(i)] >= 0 && a[static_cast<std::size_t>(i)] < MAX_TEAMS)
                        ++anzahl[static_cast<std::size_t>(a[static_cast<std::size_t>(i)])];
                for (int i = 0; i < nb; ++i)
                    if (b[static_cast<std::size_t>(i)] >= 0 && b[static_cast<std::size_t>(i)] < MAX_TEAMS)
                        ++anzahl[static_cast<std::size_t>(b[static_cast<std::size_t>(i)])];
            }
    }
}
