#include "printing/printinfo.h"

#include <algorithm>

void printinfo_liste::init()
{
    anz = 0;
    for (printinfo& pi : items) pi.init();
}

int printinfo_liste::get_anz_seiten() const
{
    const int n = std::clamp(anz, 0, MAX_PRINTINFOS);
    int hoechste = -1;
    for (int i = 0; i < n; ++i) hoechste = std::max(hoechste, items[static_cast<std::size_t>(i)].seite);
    return hoechste + 1;
}

int printinfo_liste::freien_platz_suchen(int n, int& von, int& bis) const
{
    von = -1;
    bis = -1;
    // Built anew on every call from the entries as they stand; 10,000 cells
    // on the stack, so that a plan of 500 items allocates nothing.
    std::array<std::array<bool, 4>, PRINTINFO_MAX_SEITEN> belegt{};
    for (const printinfo& pi : items) {
        if (pi.seite < 0 || pi.viertel_von < 0 || pi.viertel_bis < 0) continue;
        // Pages and quarters beyond the grid (set by hand, never by the planner) take no room.
        if (pi.seite >= PRINTINFO_MAX_SEITEN) continue;
        for (int q = pi.viertel_von; q <= std::min(pi.viertel_bis, 3); ++q)
            belegt[static_cast<std::size_t>(pi.seite)][static_cast<std::size_t>(q)] = true;
    }
    for (int seite = 0; seite < PRINTINFO_MAX_SEITEN; ++seite) {
        int frei = 0;
        int erstes = -1;
        for (int q = 0; q < 4; ++q) {
            if (belegt[static_cast<std::size_t>(seite)][static_cast<std::size_t>(q)]) {
                frei = 0;
                erstes = -1;
                continue;
            }
            if (erstes < 0) erstes = q;
            if (++frei == n) {
                von = erstes;
                bis = q;
                return seite;
            }
        }
    }
    return -1;
}
