// Result entry: which game a click names, whether its result may be entered
// now, and what follows an entered result in a double-out.

#include "ablauf/operationen.h"
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"

int ergebniseingabe_pruefen(const Turnier& t)
{
    if (vor_ergebniseingabe(t)) return txt::ERGEBNISEINGABE_NICHT_BEGONNEN;
    if (!t.ergebniseingabe_moeglich()) return txt::ERGEBNISEINGABE_NICHT_MOEGLICH;
    return KEIN_FEHLER;
}

Ergebnisspiel ergebnisspiel(const Turnier& t, const SpielRef& auswahl, int termin, int feld)
{
    Ergebnisspiel s;
    s.runde = t.offene_runde();
    if (!t.is_double_out()) {
        s.termin = termin;
        s.feld = feld;
        return s;
    }
    // The knock-out's games are found by the selection, not by the grid.
    s.ko = auswahl.indsi;
    if (const Spielinfo* si = s.ko >= 0 ? t.get_spielinfo(s.ko) : nullptr) {
        s.termin = si->IndSpieltag;
        s.feld = si->IndFeld;
    }
    return s;
}

bool ko_spiel_anzusetzen(const Turnier& t, const Ergebnisspiel& s)
{
    if (!t.is_double_out()) return false;
    const Spielinfo* si = t.get_spielinfo(s.ko);
    return si && !si->is_angesetzt() && !si->is_freispiel();
}

int ergebnis_eingeben_pruefen(const Turnier& t, const Ergebnisspiel& s)
{
    if (const int r = ergebniseingabe_pruefen(t); r != KEIN_FEHLER) return r;
    const RuEint* zelle = s.runde >= 0 && s.termin >= 0 && s.feld >= 0
                              ? t.runden[static_cast<std::size_t>(s.runde)].get_rueint(s.termin, s.feld)
                              : nullptr;
    if (!zelle || !zelle->is_spiel()) return KEIN_SPIEL;
    if (t.is_double_out() && !t.ko_ergebnis_eingebbar(s.ko)) return txt::KO_ERGEBNIS_NICHT_EINGEBBAR;
    return KEIN_FEHLER;
}

int ergebnis_eingetragen(Turnier& t, const Ergebnisspiel& s)
{
    if (!t.is_double_out()) return KEIN_FEHLER;
    const int r = t.ko_ergebnisse_weitergeben();
    if (r != KEIN_FEHLER) return r;
    const int naechstes = t.find_spielinfo(s.termin + 1, s.feld);
    if (naechstes >= 0) t.ko_schiedsgericht_setzen(naechstes);
    return KEIN_FEHLER;
}

void zufallsergebnisse_eintragen(Turnier& t)
{
    const int runde = t.offene_runde();
    if (runde >= 0) t.runden[static_cast<std::size_t>(runde)].zufallsergebnisse_eintragen(&t);
}
