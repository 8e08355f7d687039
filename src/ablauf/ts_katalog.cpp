// The catalogue filled for the tournament's kind: the standard kind's
// entries are tried on a temporary tournament (systems/ts_katalog.cpp), the
// pair tournament and the double-out have one entry each, and the double-out
// builds its bracket while its entry is filled.

#include "ablauf/turnier_anlegen.h"
#include "model/rueckfragen.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "systems/ts_katalog.h"

void Turnier::set_ts_double_out(Turniersystem** t, int n, int max, int* ret)
{
    if (n < 3) return;
    Turniersystem* e = ts_naechster_platz(t, max, ret);
    if (e == nullptr) return;
    e->set_formal(lade_text(txt::TS_DOUBLE_OUT_FORMAL));
    e->set_beschreibung(lade_text(txt::TS_DOUBLE_OUT));
    // The bracket is the tournament's own: its team count, not n.
    e->AnzSpieleBerechnet = 2 * AnzTeams - 2;
    e->Modus = MODUS_DOUBLE_OUT;
    ts_uebersicht_fuellen(e);
    // The entry stands whether this build succeeds or not: its game count
    // comes from the team count. The build that follows the choice of the
    // entry reports a failure.
    static_cast<void>(spielplan_erzeugen());
    ++*ret;
}

int Turnier::ts_katalog_fuellen(int n, Turniersystem** t, int max)
{
    Beschaeftigt sanduhr;
    int ret = 0;
    switch (get_art()) {
    case Turnierart::standard: ret = ts_katalog_standard_fuellen(*this, n, t, max); break;
    case Turnierart::kotb:
        if (n >= KOTB_MIN_PERSONEN) {
            if (AnzRunden < 1) AnzRunden = 7;
            set_ts_kotb(t, n, max, &ret);
        }
        break;
    case Turnierart::double_out: set_ts_double_out(t, n, max, &ret); break;
    case Turnierart::schweizer_system: break;
    }
    return ret;
}
