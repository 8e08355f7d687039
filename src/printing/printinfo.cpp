#include "printing/printinfo.h"

#include <algorithm>

namespace {

// For each set of taken quarters (one bit each) and each n, the first
// quarter of the first run of n free ones; -1 when the page has none.
constexpr std::array<std::array<signed char, 5>, 16> erste_luecken = [] {
    std::array<std::array<signed char, 5>, 16> t{};
    for (int belegt = 0; belegt < 16; ++belegt)
        for (int n = 0; n <= 4; ++n) {
            t[static_cast<std::size_t>(belegt)][static_cast<std::size_t>(n)] = -1;
            int frei = 0;
            for (int q = 0; q < 4 && n > 0; ++q) {
                frei = (belegt >> q) & 1 ? 0 : frei + 1;
                if (frei == n) {
                    t[static_cast<std::size_t>(belegt)][static_cast<std::size_t>(n)] =
                        static_cast<signed char>(q - n + 1);
                    break;
                }
            }
        }
    return t;
}();

} // namespace

int Seitenbelegung::suchen(int n, int& von, int& bis)
{
    von = -1;
    bis = -1;
    if (n < 1 || n > 4) return -1;
    std::size_t& seite = erste_[static_cast<std::size_t>(n)];
    for (;; ++seite) {
        // A page beyond the last taken one is empty.
        const unsigned belegt = seite < seiten_.size() ? seiten_[seite] : 0u;
        const int erstes = erste_luecken[belegt][static_cast<std::size_t>(n)];
        if (erstes < 0) continue;
        von = erstes;
        bis = erstes + n - 1;
        return static_cast<int>(seite);
    }
}

void Seitenbelegung::belegen(int seite, int von, int bis)
{
    von = std::max(von, 0);
    bis = std::min(bis, 3);
    if (seite < 0 || von > bis) return;
    const auto s = static_cast<std::size_t>(seite);
    if (s >= seiten_.size()) seiten_.resize(s + 1, 0);
    for (int q = von; q <= bis; ++q) seiten_[s] = static_cast<unsigned char>(seiten_[s] | (1u << q));
}

void printinfo_liste::init()
{
    anz = 0;
    items = std::vector<printinfo>(PRINTINFO_ANFANGSPLATZ);
}

int printinfo_liste::genutzt() const { return std::clamp(anz, 0, static_cast<int>(items.size())); }

int printinfo_liste::get_anz_seiten() const
{
    int hoechste = -1;
    for (int i = 0; i < genutzt(); ++i) hoechste = std::max(hoechste, items[static_cast<std::size_t>(i)].seite);
    return hoechste + 1;
}

int printinfo_liste::freien_platz_suchen(int n, int& von, int& bis) const
{
    // The first fit lies at most one page beyond as many pages as there are
    // entries, each page before it taken by at least one of them: an entry
    // further on (set by hand, never by a plan) cannot change it.
    const int grenze = static_cast<int>(items.size());
    Seitenbelegung belegung;
    for (const printinfo& pi : items)
        if (pi.seite >= 0 && pi.seite <= grenze && pi.viertel_von >= 0 && pi.viertel_bis >= 0)
            belegung.belegen(pi.seite, pi.viertel_von, pi.viertel_bis);
    return belegung.suchen(n, von, bis);
}

std::vector<const printinfo*> teile_der_liste(const printinfo_liste* liste, const printinfo& item)
{
    std::vector<const printinfo*> teile{&item};
    if (!liste) return teile;
    for (int i = 0; i < liste->genutzt(); ++i) {
        const printinfo& p = liste->items[static_cast<std::size_t>(i)];
        const bool dasselbe = p.eg == item.eg && p.lg == item.lg && p.esp == item.esp && p.lsp == item.lsp;
        if (&p != &item && !dasselbe && p.dp == item.dp && p.Runde == item.Runde &&
            p.viertel_bis - p.viertel_von == item.viertel_bis - item.viertel_von)
            teile.push_back(&p);
    }
    return teile;
}
