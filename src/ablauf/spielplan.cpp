// The entries that build a tournament's schedule and draw its referees: the
// one place where these operations choose the code of the tournament's kind.

#include "model/fehler.h"
#include "model/turnier.h"

int Turnier::spielplan_erzeugen() { return spielplan_erzeugen(true); }

int Turnier::spielplan_erzeugen_bei_leerem_raster() { return spielplan_erzeugen(false); }

int Turnier::spielplan_erzeugen(bool raster_leeren)
{
    const Rundenreset reset = raster_leeren ? Rundenreset::alles : Rundenreset::ausser_raster;
    int ergebnis = KEIN_FEHLER;
    switch (get_art()) {
    case Turnierart::double_out:
        // The double-out knock-out builds its bracket itself, without a notation.
        return ko_spielplan_erzeugen();
    case Turnierart::kotb: {
        ergebnis = runden_aus_modus_erzeugen(reset);
        // Without a count of rounds a pair tournament gets seven, before its
        // build, which reserves and fills only the rounds it has: afterwards
        // they would stay empty for good.
        const int runden_vorher = AnzRunden;
        if (AnzRunden <= 0) AnzRunden = 7;
        kotb_parameter_setzen();
        if (ergebnis == KEIN_FEHLER) ergebnis = spielplan_berechnen(Verlaengern);
        if (ergebnis != KEIN_FEHLER) AnzRunden = runden_vorher;
        return ergebnis;
    }
    case Turnierart::schweizer_system:
        ergebnis = runden_aus_modus_erzeugen(reset);
        if (ergebnis == KEIN_FEHLER) ergebnis = spielplan_berechnen(Verlaengern);
        // The Swiss system plays its rounds one by one; without a count it gets seven.
        if (ergebnis == KEIN_FEHLER && AnzRunden <= 0) AnzRunden = 7;
        return ergebnis;
    case Turnierart::standard: break;
    }
    ergebnis = runden_aus_modus_erzeugen(reset);
    if (ergebnis == KEIN_FEHLER) ergebnis = spielplan_berechnen(Verlaengern);
    return ergebnis;
}

int Turnier::spielplan_neu_berechnen() { return spielplan_berechnen(0); }

int Turnier::spielplan_berechnen(int verlaengern)
{
    switch (get_art()) {
    case Turnierart::schweizer_system: return schweizer_spielplan_erzeugen();
    case Turnierart::double_out: return ko_spielplan_berechnen();
    case Turnierart::kotb: return kotb_spielplan_erzeugen(has_kotb_vorab_geplante_runden() ? 1 : 0);
    case Turnierart::standard: break;
    }
    return standard_spielplan_berechnen(verlaengern);
}

int Turnier::schiedsgerichte_bestimmen(int ohne)
{
    int runden_vorab = 1;
    switch (get_art()) {
    case Turnierart::double_out:
        // The knock-out draws its referees from its own bracket, ohne or not.
        return ko_schiedsgerichte_bestimmen();
    case Turnierart::standard: runden_vorab = AnzRunden; break;
    case Turnierart::kotb: runden_vorab = get_kotb_runden_mit_schiedsgericht(); break;
    case Turnierart::schweizer_system: runden_vorab = 1; break;
    }
    if (ohne != 0) return KEIN_FEHLER;
    return schiedsgerichte_einteilen(runden_vorab);
}
