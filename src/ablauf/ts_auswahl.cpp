// The automatic choice of a tournament system, and the replacement of the
// system after the team count changed.

#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "model/turniersystem.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The list of the automatic choice, kept between calls like the scratch
// record: a fresh 11.7 MB list per call is faulted in and cleared each time.
// A filling writes no slot past the one after its count (a slot it could not
// complete goes to the next item), so after each use exactly those slots go
// back to the state of a new list. A call while the list is out (none
// happens today) gets a list of its own.
std::unique_ptr<TsListe> g_liste;
bool g_liste_verliehen = false;

class Auswahlliste {
public:
    Auswahlliste()
    {
        if (!g_liste_verliehen && !ProbeturnierEinzeln::aktiv() && (g_liste || (g_liste = ts_liste_erzeugen()))) {
            g_liste_verliehen = true;
            liste_ = g_liste.get();
        } else if ((eigene_ = ts_liste_erzeugen())) {
            liste_ = eigene_.get();
        }
    }
    ~Auswahlliste()
    {
        if (liste_ != g_liste.get() || liste_ == nullptr) return;
        // Without a finished filling (a shortage of memory on the way) any slot may hold something.
        const int benutzt = gefuellt_ ? std::clamp(liste_->anzahl + 1, 0, TsListe::KAPAZITAET) : TsListe::KAPAZITAET;
        for (int i = 0; i < benutzt; ++i) liste_->eintraege[static_cast<std::size_t>(i)].init();
        liste_->anzahl = 0;
        g_liste_verliehen = false;
    }
    Auswahlliste(const Auswahlliste&) = delete;
    Auswahlliste& operator=(const Auswahlliste&) = delete;

    // nullptr when memory is short.
    TsListe* get() const { return liste_; }
    // The filling returned; its count is in the list.
    void gefuellt() { gefuellt_ = true; }

private:
    TsListe* liste_ = nullptr;
    bool gefuellt_ = false;
    std::unique_ptr<TsListe> eigene_;
};

} // namespace

int Turnier::turniersystem_automatisch_waehlen()
{
    return mit_speicherpruefung([&]() -> int {
        Auswahlliste auswahl;
        TsListe* liste = auswahl.get();
        if (!liste) return txt::KEIN_SPEICHER;
        std::array<Turniersystem*, TsListe::KAPAZITAET> zeiger = liste->zeiger();
        liste->anzahl = ts_katalog_fuellen(AnzTeams, zeiger.data(), TsListe::KAPAZITAET);
        auswahl.gefuellt();
        if (liste->anzahl <= 0) return txt::KEIN_TURNIERMODUS;

        // A standard entry's build resets every round before it reads one,
        // so with only such entries the copy's cells would never be read:
        // they are left out. Any other kind works on a whole copy.
        bool nur_standard = true;
        for (int i = 0; i < liste->anzahl; ++i)
            if (!liste->eintraege[static_cast<std::size_t>(i)].is_standardturnier()) nur_standard = false;
        Probeturnier probe;
        Turnier* kopie = nur_standard ? probe.kopie_ausser_raster_von(*this) : probe.kopie_von(*this);
        if (!kopie) return txt::KEIN_SPEICHER;
        // Catalogue order, not by game count: the first item is the one the
        // catalogue recommends. A failed trial is not undone, every build
        // starts by resetting the rounds.
        for (int i = 0; i < liste->anzahl; ++i) {
            kopie->turniersystem = liste->eintraege[static_cast<std::size_t>(i)];
            const bool leer = probe.raster_leer();
            probe.raster_wird_benutzt();
            if ((leer ? kopie->spielplan_erzeugen_bei_leerem_raster() : kopie->spielplan_erzeugen()) == KEIN_FEHLER) {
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
