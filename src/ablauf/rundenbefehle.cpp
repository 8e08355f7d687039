// The round commands: starting result entry and ending the open round.

#include "ablauf/operationen.h"
#include "model/texte.h"
#include "model/turnier.h"

bool vor_ergebniseingabe(const Turnier& t) { return t.Wird_ausgewertet == 0; }

void ergebniseingabe_beginnen(Turnier& t)
{
    t.Wird_ausgewertet = 1;
    t.Akt_Runde = 0;
    t.Fenstermodus = FENSTER_SPIELPLAN;
}

bool runde_beenden_anbieten(const Turnier& t)
{
    const int r = t.Akt_Runde;
    return t.Wird_ausgewertet != 0 && r >= 0 && r < t.AnzRunden - 1 && t.runde_beenden_moeglich(r) &&
           t.runden[static_cast<std::size_t>(r)].Fertig_ausgewertet == 0;
}

void runde_beenden_mit_sicherung(Turnier& t, const std::string& ordner, const std::string& turnierdatei)
{
    std::string name;
    const int r = t.sicherungskopie_schreiben(ordner, name, turnierdatei);
    if (r > 0) meldung_mit_parametern(r, name.c_str());
    t.runde_beenden();
}
