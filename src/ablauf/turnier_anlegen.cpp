#include "ablauf/turnier_anlegen.h"

#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"

namespace {

// The catalogue entry a kind with a single entry gets, as the parameter
// dialog takes the first row of its list; the system's kind stays.
void katalogeintrag_uebernehmen(Turnier& t)
{
    t.turniersystem.standard_setzen(t, t.AnzTeams);
}

int kotb_anlegen(Turnier& t)
{
    katalogeintrag_uebernehmen(t);
    t.Verlaengern = 0;
    // Persons that fill no court are refused as such, before a build that
    // would only report them as forgotten by a program error.
    int warnungen = 0;
    const int rc = t.kotb_pruefen(warnungen);
    if (rc != KEIN_FEHLER) return rc;
    return t.spielplan_erzeugen();
}

int double_out_anlegen(Turnier& t)
{
    const int rc = t.ko_turnier_vorbereiten();
    if (rc != KEIN_FEHLER) return rc;
    // The entry counts its games over the padded bracket; filling it builds
    // the bracket once already, the build below makes it the final one.
    katalogeintrag_uebernehmen(t);
    return t.spielplan_erzeugen();
}

} // namespace

int standardturnier_anlegen(Turnier& t)
{
    const int rc = t.turniersystem_automatisch_waehlen();
    if (rc != KEIN_FEHLER) return rc == txt::KEIN_TURNIERMODUS ? txt::KEIN_TURNIERMODUS : txt::PARAMETER_ZU_GROSS;
    // The choice has built this very schedule on a copy already; should the
    // rebuild still fail, the half-built rounds must not pass for a schedule.
    return t.spielplan_erzeugen();
}

int turnier_anlegen(Turnier& t)
{
    // The kind as it stands now: the fallback below must not turn a pair
    // tournament into anything but a standard one.
    switch (t.get_art()) {
    case Turnierart::kotb:
        if (t.AnzTeams >= KOTB_MIN_PERSONEN) return kotb_anlegen(t);
        // Too few persons for a pair tournament: a standard tournament, with
        // the system and schedule of one, rather than one without either.
        t.turniersystem.Modus = MODUS_STANDARD;
        return standardturnier_anlegen(t);
    case Turnierart::double_out: return double_out_anlegen(t);
    case Turnierart::schweizer_system:
        // The frame only: nothing pairs the rounds of a Swiss system.
        return t.spielplan_erzeugen();
    case Turnierart::standard: break;
    }
    return standardturnier_anlegen(t);
}
