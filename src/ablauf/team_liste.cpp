// Adding and deleting teams: the team list changes, the catalogue's standard
// system is taken anew and the schedule rebuilt.
#include "ablauf/operationen.h"
#include "model/fehler.h"
#include "model/speicher.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"

#include <memory>

namespace {

// The indexes name exactly the teams to delete: one valid index and -1, or
// two different valid ones. Anything else would lose or duplicate a team.
bool loeschauswahl_gueltig(int delta, int a, int b, int anz_teams)
{
    const auto gueltig = [anz_teams](int i) { return i >= 0 && i < anz_teams; };
    if (delta == -1) return gueltig(a) && b == -1;
    if (delta == -2) return gueltig(a) && gueltig(b) && a != b;
    return false;
}

} // namespace

int Turnier::teams_aendern(int delta, int erster, int zweiter)
{
    const int n = AnzTeams;
    const long n_neu = static_cast<long>(n) + delta;
    if (n_neu > MAX_TEAMS || n_neu < 3) return txt::ANZAHL_TEAMS_FALSCH;
    if (delta == 0) return KEIN_FEHLER;
    if (delta < 0 && !loeschauswahl_gueltig(delta, erster, zweiter, n)) return txt::TEAMAUSWAHL_UNGUELTIG;

    const int freilose = is_double_out() ? get_anz_freilose() : 0;
    if (is_double_out() && delta > 0 && freilose < delta) return txt::KO_ZU_VIELE_TEAMS;

    if (delta > 0) {
        // The double-out's byes are the last slots of its fixed list.
        const int erstes = is_double_out() ? n - freilose : n;
        for (int i = erstes; i < erstes + delta; ++i) neues_team(i);
    } else {
        // In place: every team kept moves down or stays, never onto one not yet read.
        int ziel = 0;
        for (int i = 0; i < n; ++i)
            if (i != erster && i != zweiter) teams[ziel++] = teams[i];
        for (; ziel < n; ++ziel) teams[ziel].Freilos = 1;
    }

    if (!is_double_out()) AnzTeams = static_cast<int>(n_neu);
    const int runden_alt = AnzRunden;
    teams_nach_setzplatz_sortieren();
    for (Runde& r : runden) r.init();

    std::unique_ptr<Turniersystem> system;
    if (ohne_speicherfehler([&] { system.reset(new Turniersystem(turniersystem)); }) == KEIN_FEHLER) {
        system->standard_setzen(*this, AnzTeams);
        turniersystem = *system;
    }
    Verlaengern = 0;

    const int ergebnis = spielplan_erzeugen();
    if (ergebnis == KEIN_FEHLER && runden_alt > 0 && runden_alt < MAX_RUNDEN && AnzRunden > runden_alt)
        for (int r = runden_alt; r < MAX_RUNDEN; ++r) spielparameter[r] = spielparameter[runden_alt - 1];
    return ergebnis;
}

// ---------------------------------------------------------------- the commands

namespace {

// The change on a scratch copy, which replaces the tournament only when the
// engine succeeded.
int auf_kopie_aendern(Turnier& t, int delta, int erster, int zweiter)
{
    int fehler = KEIN_FEHLER;
    std::unique_ptr<Turnier> kopie = turnier_kopie(t, fehler);
    if (!kopie) return fehler;
    const int r = kopie->teams_aendern(delta, erster, zweiter);
    if (r != KEIN_FEHLER) return r;
    t = *kopie;
    return KEIN_FEHLER;
}

} // namespace

bool teams_paarweise(const Turnier& t) { return t.is_kotb(); }

bool teams_hinzufuegen_angeboten(const Turnier& t) { return t.AnzTeams < MAX_TEAMS && vor_ergebniseingabe(t); }

int teams_hinzufuegen(Turnier& t) { return auf_kopie_aendern(t, teams_paarweise(t) ? 2 : 1, -1, -1); }

bool teams_loeschen_angeboten(const Turnier& t) { return t.AnzTeams > 2 && vor_ergebniseingabe(t); }

int teams_loeschen(Turnier& t, int erster, int zweiter)
{
    return auf_kopie_aendern(t, teams_paarweise(t) ? -2 : -1, erster, zweiter);
}
