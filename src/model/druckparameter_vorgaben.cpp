// The recommended settings of the print selection dialog. They ask the
// tournament what its kind offers and how far it has come.

#include <algorithm>

#include "model/druckparameter.h"
#include "model/grenzen.h"
#include "model/turnier.h"

namespace {

// A group assignment of a single group shows nothing worth a page.
bool hat_hoechstens_eine_gruppe(const Turnier& t, int runde)
{
    const Runde* r = t.get_runde(runde);
    return !r || r->anz_gruppen() <= 1;
}

} // namespace

void print_params::preset_vor_turnierbeginn(const Turnier* turnier)
{
    init();
    if (turnier && hat_hoechstens_eine_gruppe(*turnier, 0)) set_gruppeneinteilung(0, 0);
}

void print_params::preset_vor_runde(int runde, const Turnier* turnier)
{
    init_ohne_runden();
    if (!turnier || runde < 0 || runde >= DRUCK_ANZ_RUNDEN) return;
    const Turnier& t = *turnier;
    set_gruppeneinteilung(runde, t.has_gruppeneinteilung());
    set_spielplan(runde, t.has_spielplan());
    set_spielberichtsboegen(runde, t.has_spielberichtsboegen());
    if (hat_hoechstens_eine_gruppe(t, runde)) set_gruppeneinteilung(runde, 0);
    set_gesamtzeitplan(runde == 0);
}

void print_params::preset_zwischenstand(const Turnier* turnier)
{
    init_ohne_runden();
    if (!turnier) return;
    const Turnier& t = *turnier;
    // Only the rounds in use count: a round beyond them may still carry the
    // mark of an earlier, larger plan.
    const int anz_runden = t.anz_runden();
    int fertig = -1;
    for (int r = 0; r < anz_runden; ++r)
        if (t.runden[static_cast<std::size_t>(r)].Fertig_ausgewertet != 0) fertig = r;
    int ziel = 0;
    if (fertig >= 0) ziel = fertig < anz_runden - 1 ? fertig + 1 : fertig;
    set_ergebnisliste(ziel, 1);
    set_gesamtzeitplan(0);
}
