// The commands of a game's context menu: the game it names, and its referee.

#include "ablauf/operationen.h"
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

