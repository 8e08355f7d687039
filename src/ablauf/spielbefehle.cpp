// The commands of a game's context menu: the game it names, its moves to
// another court or slot, and its referee.

#include "ablauf/operationen.h"
#include "model/fehler.h"
#include "model/turnier.h"

namespace {

// One lookup for the record as it is read and as it is changed.
template <class T, class Z, class S>
bool spiel_finden(T& t, const SpielRef& a, Z*& zelle, S*& si)
{
    zelle = nullptr;
    si = nullptr;
    if (t.is_double_out() && a.indsi >= 0) {
        si = t.get_spielinfo(a.indsi);
        zelle = t.get_ko_rueint(a.indsi);
        return zelle != nullptr;
    }
    const int r = t.offene_runde();
    if (r < 0 || a.indsrspieltag < 0 || a.indsrfeld < 0) return false;
    zelle = t.runden[static_cast<std::size_t>(r)].get_rueint(a.indsrspieltag, a.indsrfeld);
    return zelle != nullptr;
}

// The round whose positions a referee is counted in: the knock-out plays all
// its games in round 0.
int schiedsrunde(const Turnier& t) { return t.is_double_out() ? 0 : t.offene_runde(); }

} // namespace

bool ausgewaehltes_spiel(const Turnier& t, const SpielRef& a, const RuEint*& zelle, const Spielinfo*& si)
{
    return spiel_finden(t, a, zelle, si);
}

bool ausgewaehltes_spiel(Turnier& t, const SpielRef& a, RuEint*& zelle, Spielinfo*& si)
{
    return spiel_finden(t, a, zelle, si);
}

bool kann_schiedsgericht_bestimmen(const Turnier& t, const SpielRef& a)
{
    if (!spielref_gueltig(a)) return false;
    const RuEint* zelle = nullptr;
    const Spielinfo* si = nullptr;
    if (!ausgewaehltes_spiel(t, a, zelle, si)) return false;
    if (zelle->has_ergebnis() || zelle->RTI[0] < 0) return false;
    if (si && si->is_freispiel()) return false;
    const int r = t.offene_runde();
    if (t.is_standardturnier() && r > 0 && t.runden[static_cast<std::size_t>(r - 1)].Fertig_ausgewertet == 0)
        return false;
    return true;
}

int schiedsgericht_von(const Turnier& t, const SpielRef& a)
{
    const RuEint* zelle = nullptr;
    const Spielinfo* si = nullptr;
    if (!ausgewaehltes_spiel(t, a, zelle, si)) return -1;
    return t.get_team_an_position(schiedsrunde(t), zelle->R_I_SR);
}

void schiedsgericht_setzen(Turnier& t, const SpielRef& a, int team)
{
    RuEint* zelle = nullptr;
    Spielinfo* si = nullptr;
    if (!ausgewaehltes_spiel(t, a, zelle, si)) return;
    zelle->set_sr_manuell(1);
    zelle->R_I_SR = team < 0 ? -1 : t.get_position_von_team(schiedsrunde(t), team);
}

int feld_nachbar(int feld, int anzahl, bool links)
{
    if (feld < 0 || feld >= anzahl) return -1;
    if (links) return feld == 0 ? anzahl - 1 : feld - 1;
    return feld == anzahl - 1 ? 0 : feld + 1;
}

bool kann_spiel_feld_wechseln(const Turnier& t, const SpielRef& a)
{
    if (!spielref_gueltig(a)) return false;
    const RuEint* zelle = nullptr;
    const Spielinfo* si = nullptr;
    if (t.is_double_out()) {
        if (a.indsi < 0) return true;  // no knock-out game: nothing stops it
        si = t.get_spielinfo(a.indsi);
        if (!si || si->IndFeld < 0) return false;
        zelle = t.get_ko_rueint(a.indsi);
    } else {
        ausgewaehltes_spiel(t, a, zelle, si);
    }
    return zelle && !zelle->has_ergebnis() && zelle->RTI[0] >= 0;
}

int spiel_feld_wechseln(Turnier& t, const SpielRef& a, bool links)
{
    if (t.is_double_out()) {
        const Spielinfo* si = t.get_spielinfo(a.indsi);
        if (!si || si->IndFeld < 0) return NICHTS_GEAENDERT;
        const int neu = feld_nachbar(si->IndFeld, t.AnzFelder, links);
        if (neu >= 0) t.spiele_feld_tauschen(0, si->IndSpieltag, si->IndFeld, neu);
        return KEIN_FEHLER;
    }
    const int feld = a.indsrfeld;
    const int neu = feld_nachbar(feld, t.AnzFelder, links);
    const int termin = a.indsrspieltag;
    const int runde = t.offene_runde();
    if (feld < 0 || neu < 0 || termin < 0 || runde < 0) return NICHTS_GEAENDERT;
    t.spiele_feld_tauschen(runde, termin, feld, neu);
    return KEIN_FEHLER;
}

bool kann_spiel_termin_tauschen(const Turnier& t, const SpielRef& a, bool vorher)
{
    if (!spielref_gueltig(a) || t.is_double_out()) return false;
    const int r = t.offene_runde();
    if (r < 0 || a.indsrfeld < 0 || a.indsrspieltag < 0) return false;
    if (vorher) return a.indsrspieltag > 0;
    return a.indsrspieltag < t.runden[static_cast<std::size_t>(r)].anz_termine() - 1;
}

int spiel_termin_tauschen(Turnier& t, const SpielRef& a, bool vorher)
{
    if (t.is_double_out()) return KEIN_FEHLER;
    const int feld = a.indsrfeld;
    const int termin = a.indsrspieltag;
    const int runde = t.offene_runde();
    if (feld < 0 || termin < 0 || runde < 0) return NICHTS_GEAENDERT;
    const int anderer = vorher ? termin - 1 : termin + 1;
    if (anderer < 0 || anderer >= MAX_TERMINE) return KEIN_FEHLER;
    return t.spiele_termin_tauschen(runde, feld, termin, anderer);
}

bool kann_spiel_auf_freies_feld(const Turnier& t, const SpielRef& a)
{
    if (!t.is_double_out() || !spielref_gueltig(a)) return false;
    const Spielinfo* si = t.get_spielinfo(a.indsi);
    return !si || (si->has_teams() && si->IndFeld < 0 && !si->is_freispiel());
}

int spiel_auf_freies_feld_legen(Turnier& t, const SpielRef& a) { return t.spiel_auf_freies_feld(a.indsi); }
