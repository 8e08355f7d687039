// The commands of the View and Round menus and the view's own buttons: what
// the window shows of the tournament, kept in the record and its file.

#include "ablauf/operationen.h"
#include "model/fehler.h"
#include "model/turnier.h"

#include <algorithm>

bool spiele_im_ko_baum(const Turnier& t) { return t.is_double_out(); }

void ansicht_zeigen(Turnier& t, int fenstermodus, int einspaltig)
{
    t.Fenstermodus = fenstermodus;
    if (einspaltig >= 0) t.set_spielplan_einspaltig(einspaltig);
}

bool runde_zeigen(Turnier& t, int n)
{
    if (n - 1 == t.Akt_Runde || n < 1 || n > std::min(t.AnzRunden, MAX_RUNDEN)) return false;
    t.Akt_Runde = n - 1;
    return true;
}

bool spielplan_einspaltig_angeboten(const Turnier& t) { return !t.is_double_out(); }

bool spielwertung_angeboten(const Turnier& t) { return t.is_standardturnier(); }

bool ko_zoom_angeboten(const Turnier& t) { return t.is_double_out() && t.Fenstermodus == FENSTER_TURNIERMODUS; }

void ko_zoom_aendern(Turnier& t, int knopf) { t.zoom_aendern(knopf); }

bool ko_zeilenknoepfe_angeboten(const Turnier& t)
{
    return t.is_double_out() && t.Fenstermodus == FENSTER_SPIELPLAN && t.get_anz_ko_spiele_angesetzt() > 0;
}

int ko_zeilen_ausblenden(Turnier& t, int schritt)
{
    // Without courts there is no row to hide.
    if (t.AnzFelder <= 0) return NICHTS_GEAENDERT;
    // A file may keep any count: it is brought within bounds before the step.
    const int grenze = t.get_anz_ko_spiele_angesetzt() / t.AnzFelder + 1;
    const int jetzt = std::clamp(t.get_ko_ausgeblendete_zeilen(), 0, grenze);
    t.set_ko_ausgeblendete_zeilen(std::clamp(jetzt + schritt, 0, grenze));
    return KEIN_FEHLER;
}

void verzoegerung_setzen(Turnier& t, int minuten) { t.zeit.Verzoegerung = minuten; }

void zeitplan_uebernehmen(Turnier& t)
{
    // Computing the start times cannot fail.
    static_cast<void>(t.zeitplan_berechnen());
}
