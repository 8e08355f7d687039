// Ending the open round, by the tournament's kind.

#include "model/turnier.h"

void Turnier::runde_beenden()
{
    // A stored file may hold a negative open round, or one past the last.
    if (Akt_Runde < 0 || Akt_Runde >= AnzRunden || Akt_Runde >= MAX_RUNDEN) return;
    switch (get_art()) {
    case Turnierart::schweizer_system: schweizer_runde_beenden(); return;
    case Turnierart::kotb: kotb_runde_beenden(is_kotb_runde_vorab_geplant(Akt_Runde + 1)); return;
    case Turnierart::standard:
    case Turnierart::double_out: break;
    }
    // The double-out never offers a round end; called anyway, its one round
    // is closed as a standard one would be.
    standard_runde_beenden();
}
