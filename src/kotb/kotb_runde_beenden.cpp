// Pair tournament: the end of a round. The next round is filled from the
// standings unless it was planned in advance, its referees are drawn, and the
// round is closed.
#include "model/fehler.h"
#include "model/rueckfragen.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "results/tabellen.h"

#include <algorithm>

namespace {

// The two options a round end before a last round by ranking switches off;
// the destructor puts them back whichever way the round end leaves.
class OptionenMerken {
public:
    explicit OptionenMerken(Turnier& t)
        : t_(t),
          schlechtes_feld_(t.IntPar[intpar::SCHLECHTES_FELD_AKTIV]),
          neu_setzen_(t.IntPar[intpar::KOTB_NEU_SETZEN])
    {
    }
    ~OptionenMerken()
    {
        t_.IntPar[intpar::SCHLECHTES_FELD_AKTIV] = schlechtes_feld_;
        t_.IntPar[intpar::KOTB_NEU_SETZEN] = neu_setzen_;
    }
    OptionenMerken(const OptionenMerken&) = delete;
    OptionenMerken& operator=(const OptionenMerken&) = delete;

private:
    Turnier& t_;
    int schlechtes_feld_;
    int neu_setzen_;
};

// Every cell of the round's used slots on the tournament's courts reset and
// marked empty.
void kotb_runde_zuruecksetzen(Turnier& t, int runde)
{
    if (!t.runde_gueltig(runde)) return;
    Runde& rd = t.runden[static_cast<std::size_t>(runde)];
    const int felder = t.anz_felder();
    for (int termin = 0; termin < rd.anz_termine(); ++termin)
        for (int feld = 0; feld < felder; ++feld) {
            RuEint& zelle = rd.zelle_an(termin, feld);
            zelle.init();
            zelle.set_leer();
        }
}

// The round holds a game in its used slots on the tournament's courts.
bool kotb_runde_hat_spiele(const Turnier& t, int runde)
{
    if (!t.runde_gueltig(runde)) return false;
    const Runde& rd = t.runden[static_cast<std::size_t>(runde)];
    const int felder = t.anz_felder();
    for (int termin = 0; termin < rd.anz_termine(); ++termin)
        for (int feld = 0; feld < felder; ++feld)
            if (rd.zelle_an(termin, feld).is_spiel()) return true;
    return false;
}

} // namespace

void Turnier::kotb_runde_beenden(bool vorab)
{
    const int akt = Akt_Runde;
    if (!runde_gueltig(akt)) return;

    int fehler = KEIN_FEHLER;
    auto tabellen = tabellen_neu(fehler);
    if (!tabellen) {
        meldung_mit_parametern(txt::KEIN_SPEICHER);
        return;
    }
    tab_sort_params p;
    p.init();
    p.Runde = akt;

    const OptionenMerken optionen(*this);
    const int naechste = akt + 1;
    const bool gibt_naechste = runde_gueltig(naechste);
    if (naechste == AnzRunden - 1 && is_letzte_runde_nach_rangfolge()) {
        // The last round goes by plain ranking.
        set_schlechtes_feld_aktiv(0);
        set_kotb_neu_setzen(0);
    }

    if (tabellen_berechnen_mit(akt, tabellen.get(), &p) != KEIN_FEHLER) {
        // Without standings nobody could be placed: the round stays open.
        meldung_mit_parametern(txt::KEIN_SPEICHER);
        return;
    }

    const Runde& offen = runden[static_cast<std::size_t>(akt)];
    if (gibt_naechste && offen.KOTB_Vorrunde != 0 && runden[static_cast<std::size_t>(naechste)].KOTB_Zwischenrunde != 0)
        rueckfragen().meldung(nachricht_ohne_id("kotb_uebergang_vorrunde_zwischenrunde nyi"));

    // A main round planned in advance that holds no game yet (preliminary
    // rounds keep the later rounds empty when the schedule is built) is
    // filled here like any round that was not planned.
    bool besetzt = false;
    if (gibt_naechste && runden[static_cast<std::size_t>(naechste)].is_kotb_hauptrunde() &&
        (!vorab || !kotb_runde_hat_spiele(*this, naechste))) {
        bool einfach = true;
        if (is_schlechtes_feld_aktiv() || is_kotb_neu_setzen()) {
            const int ergebnis = kotb_runde_besetzen_felder(naechste, 0);
            if (ergebnis == KEIN_FEHLER) {
                einfach = false;
            } else {
                meldung_mit_parametern(ergebnis);
                kotb_runde_zuruecksetzen(*this, naechste);
            }
        }
        if (einfach) kotb_runde_einfach_besetzen(naechste, *tabellen);
        besetzt = true;
    }

    tabellen.reset();
    if (besetzt) {
        const int ergebnis = runden[static_cast<std::size_t>(naechste)].schiedsgericht_einteilen(*this, naechste);
        if (ergebnis != KEIN_FEHLER) meldung_mit_parametern(ergebnis);
    }

    runden[static_cast<std::size_t>(akt)].Fertig_ausgewertet = 1;
    ++Akt_Runde;
}
