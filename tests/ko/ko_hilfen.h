#pragma once

// Small fixtures for the knock-out tests: a set-up bracket, results typed
// into a game's cell, a whole bracket played as the view plays it.

#include "model/fehler.h"
#include "model/turnier.h"
#include "results/ergebnis_pruefen.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <memory>
#include <string>

// Makes a fresh record a double-out of n named teams ("T0", "T1", ...) on
// the courts, set up (padded with byes); the bracket is not built yet.
inline void ko_turnier_einrichten(Turnier& t, int n, int felder)
{
    t.turniersystem.Modus = MODUS_DOUBLE_OUT;
    t.AnzTeams = n;
    t.AnzFelder = felder;
    for (int i = 0; i < n; ++i) t.teams[static_cast<std::size_t>(i)].set_name("T" + std::to_string(i));
    EXPECT_EQ(t.ko_turnier_vorbereiten(), KEIN_FEHLER);
}

// The same as a new record.
inline std::unique_ptr<Turnier> ko_turnier_vorbereitet(int n, int felder)
{
    auto t = std::make_unique<Turnier>();
    ko_turnier_einrichten(*t, n, felder);
    return t;
}

// The same with its bracket built.
inline std::unique_ptr<Turnier> ko_turnier(int n, int felder)
{
    auto t = ko_turnier_vorbereitet(n, felder);
    EXPECT_EQ(t->ko_spielplan_erzeugen(), KEIN_FEHLER);
    return t;
}

// For tests of hundreds of brackets: each bracket is built in one reused
// record, copied from a blank one, since a new record of this size costs far
// more than playing a bracket.
struct Bracketplatz {
    const std::unique_ptr<Turnier> leer = std::make_unique<Turnier>();
    const std::unique_ptr<Turnier> t = std::make_unique<Turnier>();

    // The bracket of n teams on the courts, built.
    Turnier& neu(int n, int felder)
    {
        *t = *leer;
        ko_turnier_einrichten(*t, n, felder);
        EXPECT_EQ(t->ko_spielplan_erzeugen(), KEIN_FEHLER);
        return *t;
    }
};

// Sets of the game's cell, as the result entry leaves them; the game must be placed.
inline void saetze_eintragen(Turnier& t, int spiel, std::initializer_list<std::pair<int, int>> saetze)
{
    RuEint* zelle = t.get_ko_rueint(spiel);
    ASSERT_NE(zelle, nullptr) << "game " << spiel;
    zelle->SatzH.fill(-1);
    zelle->SatzV.fill(-1);
    int k = 0;
    for (const auto& [h, g] : saetze) {
        zelle->SatzH[static_cast<std::size_t>(k)] = h;
        zelle->SatzV[static_cast<std::size_t>(k)] = g;
        ++k;
    }
}

// Two sets of 25:20 for side 0 or side 1.
inline void zwei_saetze_fuer(Turnier& t, int spiel, int seite)
{
    if (seite == 0)
        saetze_eintragen(t, spiel, {{25, 20}, {25, 20}});
    else
        saetze_eintragen(t, spiel, {{20, 25}, {20, 25}});
}

// Which side wins a game between two real teams.
using Orakel = std::function<int(int team0, int team1)>;

// The view's steps after a result of a knock-out game: the winner of
// `spiel` is the side the oracle names, the result is checked as the entry
// checks it, the teams move on, and the game that follows on that court gets
// its referee.
inline void ergebnis_eintragen(Turnier& t, int spiel, const Orakel& orakel)
{
    const Spielinfo& si = t.spielinfos[static_cast<std::size_t>(spiel)];
    EXPECT_EQ(t.ko_ergebnis_eingebbar(spiel), 1);
    zwei_saetze_fuer(t, spiel, orakel(si.IndTeam0, si.IndTeam1));
    EXPECT_EQ(ergebnis_pruefen(t, 0, *t.get_ko_rueint(spiel)), KEIN_FEHLER);
    EXPECT_EQ(t.ko_ergebnisse_weitergeben(), KEIN_FEHLER);
    const int folge = t.find_spielinfo(si.IndSpieltag + 1, si.IndFeld);
    if (folge >= 0) t.ko_schiedsgericht_setzen(folge);
}

// Plays the bracket as the view does: the lowest ready game, onto a court
// when needed, its result, the propagation, then the referee of the game
// that follows on that court. Returns the games played.
inline int bracket_spielen(Turnier& t, const Orakel& orakel)
{
    int gespielt = 0;
    for (int runde = 0; runde < 100; ++runde) {
        int naechstes = -1;
        for (int i = 0; i < t.AnzSpielInfos && naechstes < 0; ++i) {
            int s = -1;
            int v = -1;
            const Spielinfo& si = t.spielinfos[static_cast<std::size_t>(i)];
            if (si.has_teams() && !si.is_freispiel() && !t.ko_sieger_verlierer(i, s, v)) naechstes = i;
        }
        if (naechstes < 0) break;
        const Spielinfo& si = t.spielinfos[static_cast<std::size_t>(naechstes)];
        if (!si.is_angesetzt()) {
            EXPECT_EQ(t.spiel_auf_freies_feld(naechstes), KEIN_FEHLER) << naechstes;
        }
        if (!si.is_angesetzt()) {
            ADD_FAILURE() << "game " << naechstes << " found no court";
            break;
        }
        ergebnis_eintragen(t, naechstes, orakel);
        ++gespielt;
    }
    return gespielt;
}

// The order in which the organiser types in the results of the games on court.
enum class Eingabefolge { nach_terminen, nach_spielen };

// Plays the bracket from the schedule: every game whose two teams are known
// goes onto a free court at once ("Spiel auf freies Feld", in game order);
// then the placed game without a result that comes first in slot and court
// order, or by game number, gets its result. Returns the games played.
inline int bracket_nach_plan_spielen(Turnier& t, Eingabefolge folge, const Orakel& orakel)
{
    int gespielt = 0;
    for (int runde = 0; runde < 100; ++runde) {
        for (int i = 0; i < t.AnzSpielInfos; ++i) {
            const Spielinfo& si = t.spielinfos[static_cast<std::size_t>(i)];
            if (si.has_teams() && !si.is_freispiel() && !si.is_angesetzt()) {
                EXPECT_EQ(t.spiel_auf_freies_feld(i), KEIN_FEHLER) << "game " << i + 1;
            }
        }
        int naechstes = -1;
        for (int i = 0; i < t.AnzSpielInfos; ++i) {
            int s = -1;
            int v = -1;
            const Spielinfo& si = t.spielinfos[static_cast<std::size_t>(i)];
            if (!si.is_angesetzt() || t.ko_sieger_verlierer(i, s, v)) continue;
            if (naechstes < 0) {
                naechstes = i;
                continue;
            }
            const Spielinfo& bisher = t.spielinfos[static_cast<std::size_t>(naechstes)];
            if (folge == Eingabefolge::nach_terminen &&
                std::pair(si.IndSpieltag, si.IndFeld) < std::pair(bisher.IndSpieltag, bisher.IndFeld))
                naechstes = i;
        }
        if (naechstes < 0) break;
        ergebnis_eintragen(t, naechstes, orakel);
        ++gespielt;
    }
    return gespielt;
}

// Every game of the bracket is decided.
inline void alle_spiele_entschieden(const Turnier& t)
{
    for (int i = 0; i < t.AnzSpielInfos; ++i) {
        int s = -1;
        int v = -1;
        EXPECT_EQ(t.ko_sieger_verlierer(i, s, v), 1) << "game " << i + 1 << " undecided";
    }
}

// What every knock-out schedule holds: a team is in at most one game of a
// slot, playing or refereeing, and every placed game comes after the placed
// games its teams come from.
inline void ko_termine_pruefen(const Turnier& t)
{
    std::set<std::pair<int, int>> belegt;  // slot, team
    for (int i = 0; i < t.AnzSpielInfos; ++i) {
        const Spielinfo& si = t.spielinfos[static_cast<std::size_t>(i)];
        const RuEint* zelle = t.get_ko_rueint(i);
        if (!zelle) continue;
        const int termin = si.IndSpieltag;
        for (int team : {si.IndTeam0, si.IndTeam1, zelle->R_I_SR})
            if (team >= 0) {
                EXPECT_TRUE(belegt.insert({termin, team}).second)
                    << "team " << team << " twice in slot " << termin << " (game " << i + 1 << ", court "
                    << si.IndFeld << (team == zelle->R_I_SR ? ", referee)" : ")");
            }
        for (int quelle : {si.SourceSpiel0, si.SourceSpiel1}) {
            const Spielinfo* vorher = t.get_spielinfo(quelle);
            if (vorher && vorher->is_angesetzt()) {
                EXPECT_LT(vorher->IndSpieltag, termin) << "game " << i + 1 << " not after game " << quelle + 1;
            }
        }
    }
}
