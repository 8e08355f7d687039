// Small operations on the game grid of one round that the schedulers, the
// queries and the outputs share.

#include "model/positionen.h"
#include "model/runde.h"
#include "model/turnier.h"

#include <algorithm>
#include <utility>

namespace {

// Each slot's neighbour scan restarts after every exchange and gives up after
// this many scans. With 50 courts a slot can need more exchanges than that,
// so a slot may stay partly ordered; the schedules depend on this bound.
constexpr int MAX_DURCHLAEUFE = 1000;

// Repeated neighbour scans over courts 0 .. felder - 1 of one slot: at the
// first k where tauschen(cell k, cell k + 1) holds, the two cells change
// places and the scan starts again from court 0.
template <class Bedingung>
void termin_durchlaufen(std::array<RuEint, MAX_FELDER>& termin, int felder, Bedingung tauschen)
{
    for (int durchlauf = 0; durchlauf < MAX_DURCHLAEUFE; ++durchlauf) {
        bool getauscht = false;
        for (int k = 0; k + 1 < felder; ++k) {
            RuEint& links = termin[static_cast<std::size_t>(k)];
            RuEint& rechts = termin[static_cast<std::size_t>(k + 1)];
            if (tauschen(links, rechts)) {
                std::swap(links, rechts);
                getauscht = true;
                break;
            }
        }
        if (!getauscht) return;
    }
}

} // namespace

RuEint* Runde::get_rueint(int termin, int feld)
{
    if (termin < 0 || termin >= MAX_TERMINE || feld < 0 || feld >= MAX_FELDER) return nullptr;
    return &zelle_an(termin, feld);
}

const RuEint* Runde::get_rueint(int termin, int feld) const
{
    return const_cast<Runde*>(this)->get_rueint(termin, feld);
}

int Runde::find_spielgruppe(int erste_gruppe, int k) const
{
    if (k < 0) return -1;
    int gefunden = 0;
    for (int g = std::max(erste_gruppe, 0); g < anz_gruppen(); ++g) {
        if (Gruppen[static_cast<std::size_t>(g)].groesse() <= 1) continue;
        if (gefunden == k) return g;
        ++gefunden;
    }
    return -1;
}

int Runde::spielt_im_termin(int position, int felder, int termin) const
{
    if (position < 0 || termin < 0 || termin >= MAX_TERMINE) return 0;
    const int n = std::clamp(felder, 0, MAX_FELDER);
    for (int f = 0; f < n; ++f) {
        const RuEint& zelle = zelle_an(termin, f);
        if (zelle.RTI[0] == position || zelle.RTI[1] == position) return 1;
    }
    return 0;
}

void Runde::termine_tauschen(int a, int b)
{
    if (a < 0 || a >= MAX_TERMINE || b < 0 || b >= MAX_TERMINE || a == b) return;
    std::swap(Spiele[static_cast<std::size_t>(a)], Spiele[static_cast<std::size_t>(b)]);
}

void Runde::spiele_nach_links_schieben(const Turnier& t)
{
    const int felder = t.anz_felder();
    for (int s = 0; s < anz_termine(); ++s)
        termin_durchlaufen(Spiele[static_cast<std::size_t>(s)], felder,
                           [](const RuEint& links, const RuEint& rechts) {
                               return rechts.is_spiel() && !links.is_spiel();
                           });
}

void Runde::spiele_im_termin_sortieren(const Turnier& t)
{
    // The order asks for the groups of positions of this round: resolve them once.
    const Positionstabelle positionen(this);
    const int felder = t.anz_felder();
    for (int s = 0; s < anz_termine(); ++s)
        termin_durchlaufen(Spiele[static_cast<std::size_t>(s)], felder,
                           [&positionen](const RuEint& links, const RuEint& rechts) {
                               return rechts.sortiert_vor(positionen, links) == 1;
                           });
}

void Runde::spielliste_nach_ko_index_sortieren(const Turnier& t, RuEint* liste, int anzahl)
{
    if (liste == nullptr || anzahl <= 1) return;
    // The key is the same whatever the sort, and a stable sort keeps equal
    // keys in list order as the repeated exchange passes would.
    std::stable_sort(liste, liste + anzahl, [&t](const RuEint& a, const RuEint& b) {
        return t.find_spielinfo(a.IndSptg, a.IndFeld) < t.find_spielinfo(b.IndSptg, b.IndFeld);
    });
}
