#pragma once

// Small fixtures for the knock-out tests: a set-up bracket, results typed
// into a game's cell.

#include "model/fehler.h"
#include "model/turnier.h"

#include <gtest/gtest.h>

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
