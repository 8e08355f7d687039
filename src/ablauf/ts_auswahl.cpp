// The automatic choice of a tournament system, and the replacement of the
// system after the team count changed.

#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "model/turniersystem.h"

#include <array>
#include <memory>

int Turnier::turniersystem_automatisch_waehlen()
{
    return mit_speicherpruefung([&]() -> int {
        std::unique_ptr<TsListe> liste = ts_liste_erzeugen();
        if (!liste) return txt::KEIN_SPEICHER;
        std::array<Turniersystem*, TsListe::KAPAZITAET> zeiger{};
        for (std::size_t i = 0; i < zeiger.size(); ++i) zeiger[i] = &liste->eintraege[i];
        liste->anzahl = ts_katalog_fuellen(AnzTeams, zeiger.data(), TsListe::KAPAZITAET);
        if (liste->anzahl <= 0) return txt::KEIN_TURNIERMODUS;

        int fehler = KEIN_FEHLER;
        std::unique_ptr<Turnier> kopie = turnier_kopie(*this, fehler);
        if (!kopie) return fehler;
        // Catalogue order, not by game count: the first item is the one the
        // catalogue recommends. A failed trial is not undone, every build
        // starts by resetting the rounds.
        for (int i = 0; i < liste->anzahl; ++i) {
            kopie->turniersystem = liste->eintraege[static_cast<std::size_t>(i)];
            if (kopie->spielplan_erzeugen() == KEIN_FEHLER) {
                // The copy's system carries the Doppelrundig the parse just set.
                turniersystem = kopie->turniersystem;
                return KEIN_FEHLER;
            }
        }
        return txt::PARAMETER_ZU_GROSS;
    });
}

void Turniersystem::standard_setzen(Turnier& turnier, int anz_teams)
{
    std::unique_ptr<Turniersystem> erster;
    // Without memory for the entry the system stays as it is.
    if (ohne_speicherfehler([&] { erster.reset(new Turniersystem); }) != KEIN_FEHLER) return;
    erster->Modus = Modus;
    Turniersystem* zeiger = erster.get();
    // Capacity 1: the first item, untried; the rebuild that follows may fail
    // even where a later item would fit.
    turnier.ts_katalog_fuellen(anz_teams, &zeiger, 1);
    *this = *erster;
}
