#include "model/turnier.h"

#include "model/fixtext.h"
#include "model/texte.h"
#include "model/zufall.h"

#include <initializer_list>

namespace {

// The default priority list of the standings sort: points, sets won, set
// difference, Buchholz, ball difference, then the rest in ascending order.
constexpr std::array<int, intpar::ANZ_SORTIERPRIORITAETEN> standard_prioritaeten{
    1, 4, 5, 0, 2, 3, 6, 7, 8, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

} // namespace

// ------------------------------------------------------------------ construction and reset

void Turnier::init() { zuruecksetzen(Rundenreset::alles); }

void Turnier::init_bei_leerem_raster() { zuruecksetzen(Rundenreset::ausser_raster); }

void Turnier::init_im_rasterumfang(const Rasterumfang& umfang)
{
    zuruecksetzen(Rundenreset::ausser_raster);
    for (std::size_t r = 0; r < runden.size(); ++r)
        runden[r].Spiele.leeren_bis(static_cast<std::size_t>(std::max(umfang[r], 0)));
}

void Turnier::zuruecksetzen(Rundenreset runden_reset)
{
    Turniername.fill('\0');
    AnzTeams = 0;
    AnzFelder = 3;
    AnzRunden = 0;
    Akt_Runde = 0;
    Fenstermodus = 3;
    Verlaengern = 0;
    Feldoffset = 0;
    Version = 400;
    Feldname.fill('\0');
    text_kopieren(Feldname, lade_text(txt::FELD));
    druckparameter.init();
    Doppelrundig = 0;
    MitRL = 0;
    Wird_ausgewertet = 0;
    OptDurchVert = 0;
    for (Team& team : teams) team.init();
    for (Feld& feld : felder) feld.init();
    for (Runde& runde : runden) {
        if (runden_reset == Rundenreset::alles) runde.init();
        else if (runden_reset == Rundenreset::ausser_raster) runde.init_ausser_raster();
    }
    for (Spielparameter& sp : spielparameter) sp.init();
    turniersystem.init();
    zeit.init();
    AnzSpKOTB = 0;
    Teams_pro_Team = 2;
    MaxPauKOTB = 2;
    AnzSaeKOTB = 3;
    FeldwechselVermeiden = 0;

    IntPar.fill(0);
    IntPar[intpar::ERSTES_SCHLECHTES_FELD] = 4;
    IntPar[intpar::MANNSCHAFTSGROESSEN_EXAKT] = 1;
    IntPar[intpar::ZOOM_X] = 100;
    IntPar[intpar::ZOOM_Y] = 100;
    IntPar[intpar::KOTB_NEU_SETZEN] = 1;
    IntPar[intpar::SCHWEIZER_AB_RUNDE_AKTIV] = 1;
    IntPar[intpar::ALTE_SORTIER_VORGABE] = -1;
    for (int i = 0; i < intpar::ANZ_SORTIERPRIORITAETEN; ++i)
        IntPar[intpar::SORTIERPRIORITAET + i] = standard_prioritaeten[i];

    AnzSpielInfos = 0;
    for (int i = 0; i < MAX_SPIELINFOS; ++i) {
        spielinfos[i].init();
        spielinfos[i].IndSI = i;
    }

    kotb_vorrunden_loeschen();
    // Every new record reseeds, scratch copies included.
    zufall_aus_uhrzeit_saeen();
}

// ------------------------------------------------------------------ options

int Turnier::get_sortierprioritaet(int i) const
{
    if (i < 0 || i >= intpar::ANZ_SORTIERPRIORITAETEN) return -1;
    return IntPar[intpar::SORTIERPRIORITAET + i];
}

void Turnier::set_sortierprioritaet(int i, int kriterium)
{
    if (i < 0 || i >= intpar::ANZ_SORTIERPRIORITAETEN) return;
    IntPar[intpar::SORTIERPRIORITAET + i] = kriterium;
}

// ------------------------------------------------------------------ pair-tournament round settings

void Turnier::kotb_vorrunden_loeschen()
{
    set_kotb_vorrunden(0);
    set_kotb_zwischenrunden(0);
    set_kotb_vorrunden_gruppen(0);
    set_kotb_zwischenrunden_gruppen(0);
    for (Runde& runde : runden) runde.kotb_flags_loeschen();
}

// ------------------------------------------------------------------ queries

int Turnier::get_max_saetze(int runde) const
{
    if (is_kotb()) return AnzSaeKOTB;
    if (runde < 0 || runde >= MAX_RUNDEN) return 0;
    return spielparameter[runde].max_saetze();
}

namespace {

// The round holds exactly these group sizes, in index order.
bool gruppen_sind(const Runde& runde, std::initializer_list<int> groessen)
{
    if (runde.Anzahl_Gruppen != static_cast<int>(groessen.size())) return false;
    int g = 0;
    for (int n : groessen)
        if (runde.Gruppen[static_cast<std::size_t>(g++)].Anzahl_Teams_in_Gruppe != n) return false;
    return true;
}

} // namespace

bool Turnier::is_plan_19_teams_6_felder() const
{
    if (!(is_standardturnier() && AnzTeams == 19 && AnzFelder == 6 && runden[0].Anzahl_Gruppen == 5 &&
          FeldwechselVermeiden != 0))
        return false;
    // The fixed tables hold the single round robins of exactly these first
    // three rounds; any other groups, or return games, would lose games and
    // teams under them.
    return AnzRunden >= 3 && Doppelrundig == 0 && gruppen_sind(runden[0], {4, 4, 4, 4, 3}) &&
           gruppen_sind(runden[1], {5, 5, 5, 4}) && gruppen_sind(runden[2], {2, 2, 2, 2, 2, 2, 2, 2, 2, 1});
}

// ------------------------------------------------------------------ presentation

std::string Turnier::get_titel() const { return std::string(text_von(Turniername)); }
