// The pair tournament's schedule: every round reserves the cells of its
// games, whose persons are filled in by the preliminary rounds, the rounds
// planned in advance or the round ends.
#include "model/fehler.h"
#include "model/turnier.h"

#include <algorithm>

int Turnier::kotb_spielplan_erzeugen(int vorab)
{
    Verlaengern = 0;
    const int anz_r = anz_runden();
    for (int r = 0; r < anz_r; ++r) runden[static_cast<std::size_t>(r)].spiele_loeschen();

    KotbFeldgroessen groessen{};
    int spiele = 0;
    Turniersystem::kotb_felder_verteilen(*this, groessen, AnzTeams, spiele);
    const int felder = anz_felder();
    const int termine = felder > 0 ? std::min((spiele + felder - 1) / felder, MAX_TERMINE) : 0;
    const int reserviert = std::min(spiele, termine * felder);
    for (int r = 0; r < anz_r; ++r) {
        Runde& runde = runden[static_cast<std::size_t>(r)];
        runde.Zeitlich_unterschiedliche_Spiele_pro_Runde = termine;
        for (int i = 0; i < reserviert; ++i)
            runde.zelle_an(i / felder, i % felder).set_platzhalter();
    }

    int ergebnis = KEIN_FEHLER;
    if (get_kotb_vorrunden() > 0)
        ergebnis = kotb_runden_erzeugen();
    else if (vorab != 0)
        ergebnis = kotb_runden_besetzen();
    else
        ergebnis = kotb_runde_besetzen(0, 0);
    if (ergebnis == KEIN_FEHLER) ergebnis = zeitplan_berechnen();
    if (vorab == 0 && ergebnis == KEIN_FEHLER)
        ergebnis = schiedsgerichte_einteilen(get_kotb_runden_mit_schiedsgericht());
    return ergebnis;
}

int Turnier::get_kotb_runden_mit_schiedsgericht() const
{
    const int vorrunden = get_kotb_vorrunden();
    return vorrunden < AnzRunden ? vorrunden : 1;
}
