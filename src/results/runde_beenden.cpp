// Closing the open round: the standard kind ranks every group and moves the
// teams into the places of the next round; the Swiss system only closes the
// round. (The pair tournament fills its next round in kotb/, and the choice
// by kind is made in ablauf/runde_beenden.cpp.)
#include "model/fehler.h"
#include "model/rueckfragen.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "results/tabellen.h"

#include <string>

namespace {

// The warning of a placing decided by drawing is loaded into a buffer of
// this size and filled up to one character less than that.
constexpr int WARNUNG_PUFFER = 500;

// Shows the warning that places of the group had to be drawn; true for OK.
bool zufallswarnung(const std::string& gruppenname)
{
    char text[WARNUNG_PUFFER];
    lade_text(txt::RUNDENENDE_ZUFALL, text, WARNUNG_PUFFER);
    ersetze_platzhalter(text, gruppenname.c_str(), 0, WARNUNG_PUFFER - 3);
    Nachricht n;
    n.id = txt::RUNDENENDE_ZUFALL;
    n.parameter[0] = gruppenname;
    n.text = text;
    return rueckfragen().frage_ok_abbrechen(n);
}

} // namespace

void Turnier::standard_runde_beenden()
{
    // A stored file may hold a negative open round, or one past the last.
    if (Akt_Runde < 0 || Akt_Runde >= AnzRunden || Akt_Runde >= MAX_RUNDEN) return;

    const int akt = Akt_Runde;
    int fehler = KEIN_FEHLER;
    auto tabellen = tabellen_neu(fehler);
    if (tabellen) fehler = tabellen_berechnen(akt, tabellen.get());
    if (!tabellen || fehler != KEIN_FEHLER) {
        // Standings that could not be computed would move nobody and hide
        // every drawn place: the round stays open.
        meldung_mit_parametern(txt::KEIN_SPEICHER);
        return;
    }

    // The last round feeds no further round.
    const int naechste = akt + 1;
    if (naechste < AnzRunden && naechste < MAX_RUNDEN) {
        const Runde& offen = runden[akt];
        Runde& folgend = runden[naechste];
        for (int g = 0; g < folgend.anz_gruppen(); ++g) {
            Gruppe& gruppe = folgend.Gruppen[g];
            for (int i = 0; i < gruppe.groesse(); ++i) {
                const int herkunft = gruppe.R_Index_letzte_Runde[i];
                if (herkunft < 0) continue;
                int quelle = -1;
                int rang = 0;
                position_zu_gruppe(akt, herkunft, quelle, rang);
                if (quelle < 0) continue;
                // The table row names a running position, not a team.
                const int position = tabellen->get_team(quelle, rang);
                if (position < 0) continue;
                int g2 = -1;
                int p2 = 0;
                position_zu_gruppe(akt, position, g2, p2);
                if (g2 < 0) continue;
                gruppe.Teamindex[i] = offen.Gruppen[g2].Teamindex[p2];
            }
        }
    }

    int gezogen = -1;
    for (int g = 0; g < Tabellen::ANZ_TABELLEN && gezogen < 0; ++g) {
        const Tabelle* tab = tabellen->get_tabelle(g);
        if (tab && tab->zufall) gezogen = g;
    }
    tabellen.reset();

    if (gezogen >= 0 && !zufallswarnung(get_gruppenname(akt, gezogen, false))) {
        meldung_mit_parametern(txt::RUNDENENDE_ABGEBROCHEN);
        Fenstermodus = FENSTER_TABELLEN;
        return;
    }
    runden[akt].Fertig_ausgewertet = 1;
    ++Akt_Runde;
}

void Turnier::schweizer_runde_beenden()
{
    if (Akt_Runde < 0 || Akt_Runde >= MAX_RUNDEN) return;
    runden[Akt_Runde].Fertig_ausgewertet = 1;
    ++Akt_Runde;
}
