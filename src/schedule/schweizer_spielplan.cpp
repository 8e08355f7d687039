// The Swiss system's schedule: only the frame of its rounds, which are
// paired one by one while the tournament runs.

#include "model/fehler.h"
#include "model/turnier.h"

#include <algorithm>

int Turnier::schweizer_spielplan_erzeugen()
{
    Verlaengern = 0;
    const int anz_r = anz_runden();
    for (int r = 0; r < anz_r; ++r) runden[static_cast<std::size_t>(r)].spiele_loeschen();
    const int ergebnis = zeitplan_berechnen();
    if (ergebnis != KEIN_FEHLER) return ergebnis;
    // Its frame draws the referees of round 0 only.
    return schiedsgerichte_einteilen(1);
}
