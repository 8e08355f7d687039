#pragma once

// Small fixtures for the knock-out tests: a set-up bracket, results typed
// into a game's cell, a whole bracket played as the view plays it.

#include "model/fehler.h"
#include "model/turnier.h"
#include "results/ergebnis_pruefen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// A double-out of n named teams ("T0", "T1", ...) on the courts, set up
// (padded with byes); the bracket is not built yet.
inline std::unique_ptr<Turnier> ko_turnier_vorbereitet(int n, int felder)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_DOUBLE_OUT;
    t->AnzTeams = n;
    t->AnzFelder = felder;
    for (int i = 0; i < n; ++i) t->teams[static_cast<std::size_t>(i)].set_name("T" + std::to_string(i));
    EXPECT_EQ(t->ko_turnier_vorbereiten(), KEIN_FEHLER);
    return t;
}

// The same with its bracket built.
inline std::unique_ptr<Turnier> ko_turnier(int n, int felder)
{
    auto t = ko_turnier_vorbereitet(n, felder);
    EXPECT_EQ(t->ko_spielplan_erzeugen(), KEIN_FEHLER);
    return t;
}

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
        Spielinfo& si = t.spielinfos[static_cast<std::size_t>(naechstes)];
        if (!si.is_angesetzt()) {
            EXPECT_EQ(t.spiel_auf_freies_feld(naechstes), KEIN_FEHLER) << naechstes;
        }
        if (!si.is_angesetzt()) {
            ADD_FAILURE() << "game " << naechstes << " found no court";
            break;
        }
        EXPECT_EQ(t.ko_ergebnis_eingebbar(naechstes), 1);
        zwei_saetze_fuer(t, naechstes, orakel(si.IndTeam0, si.IndTeam1));
        EXPECT_EQ(ergebnis_pruefen(t, 0, *t.get_ko_rueint(naechstes)), KEIN_FEHLER);
        EXPECT_EQ(t.ko_ergebnisse_weitergeben(), KEIN_FEHLER);
        const int folge = t.find_spielinfo(si.IndSpieltag + 1, si.IndFeld);
        if (folge >= 0) t.ko_schiedsgericht_setzen(folge);
        ++gespielt;
    }
    return gespielt;
}
