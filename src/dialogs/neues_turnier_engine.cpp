#include "dialogs/neues_turnier_engine.h"

#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"

// One function per engine step that a tournament's creation needs. Every
// TODO below is a step the engine does not offer yet: until it does, the step
// says so with FUNKTION_NICHT_FERTIG, and the dialog shows that message.

namespace neues_turnier {

int turniersystem_automatisch_waehlen(Turnier& t) { return t.turniersystem_automatisch_waehlen(); }

int spielplan_erzeugen(Turnier& t) { return t.spielplan_erzeugen(); }

int ko_turnier_vorbereiten(Turnier& t) { return t.ko_turnier_vorbereiten(); }

int teams_nach_setzplatz_sortieren(Turnier& t)
{
    t.teams_nach_setzplatz_sortieren();
    return KEIN_FEHLER;
}

ImportErgebnis teilnehmerliste_lesen(const std::string& pfad, Turnier& t, ImportListe& liste)
{
    // TODO(participant lists): the engine's import of the file at pfad:
    // format detection, the participant reader into liste, or the names
    // reader into t.
    (void)pfad;
    (void)t;
    (void)liste;
    ImportErgebnis e;
    e.fehler = txt::FUNKTION_NICHT_FERTIG;
    return e;
}

std::string paar_teamname(const ImportDoppel& d)
{
    // TODO(participant lists): the engine's pair name of the two last names.
    (void)d;
    return {};
}

int paar_setznummer(const ImportDoppel& d) { return d.Setznummer; }

std::string paar_teilnehmerzeile(const ImportDoppel& d)
{
    // TODO(participant lists): the engine's participant line of the pair.
    (void)d;
    return {};
}

} // namespace neues_turnier
