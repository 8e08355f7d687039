// The one entry that rebuilds a tournament's whole schedule, by its kind.

#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <algorithm>

int Turnier::spielplan_erzeugen()
{
    // The double-out knock-out builds its bracket itself, without a notation.
    if (is_double_out()) return ko_spielplan_erzeugen();

    int ergebnis = runden_aus_modus_erzeugen();
    // The Swiss system and the pair tournament play their rounds one by one;
    // without a count they get seven. A pair tournament gets them before its
    // build, which reserves and fills only the rounds it has: afterwards they
    // would stay empty for good.
    const int runden_vorher = AnzRunden;
    if (is_kotb() && AnzRunden <= 0) AnzRunden = 7;
    if (is_kotb()) kotb_parameter_setzen();
    if (ergebnis == KEIN_FEHLER) ergebnis = spielplan_berechnen(Verlaengern);
    if (ergebnis != KEIN_FEHLER && is_kotb()) AnzRunden = runden_vorher;
    if (ergebnis == KEIN_FEHLER && is_schweizer_system() && AnzRunden <= 0) AnzRunden = 7;
    return ergebnis;
}

int Turnier::spielplan_neu_berechnen() { return spielplan_berechnen(0); }

int Turnier::schweizer_spielplan_erzeugen()
{
    Verlaengern = 0;
    const int anz_runden = std::clamp(AnzRunden, 0, MAX_RUNDEN);
    for (int r = 0; r < anz_runden; ++r) runden[static_cast<std::size_t>(r)].spiele_loeschen();
    const int ergebnis = zeitplan_berechnen();
    if (ergebnis != KEIN_FEHLER) return ergebnis;
    return schiedsgerichte_bestimmen(0);
}
