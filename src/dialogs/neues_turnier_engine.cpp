#include "dialogs/neues_turnier_engine.h"

#include "model/fehler.h"
#include "model/turnier.h"

#include <filesystem>

// One function per engine step that a tournament's creation needs.

namespace neues_turnier {

int ko_turnier_vorbereiten(Turnier& t) { return t.ko_turnier_vorbereiten(); }

int teams_nach_setzplatz_sortieren(Turnier& t)
{
    t.teams_nach_setzplatz_sortieren();
    return KEIN_FEHLER;
}

ImportErgebnis teilnehmerliste_lesen(const std::string& pfad, Turnier& t, ImportListe& liste)
{
    return ::teilnehmerliste_importieren(std::filesystem::path(pfad), t, liste);
}

std::string paar_teamname(const ImportDoppel& d) { return d.teamname(); }

int paar_setznummer(const ImportDoppel& d) { return d.Setznummer; }

std::string paar_teilnehmerzeile(const ImportDoppel& d) { return d.als_zeile(); }

} // namespace neues_turnier
