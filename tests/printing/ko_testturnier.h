#pragma once

#include "model/fehler.h"
#include "model/turnier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Double-out brackets for the chart tests: built by the knock-out engine,
// played game by game as the result entry plays them.

// n named teams ("T1", "T2", ...), padded with byes to 16 or 24, the bracket built.
inline std::unique_ptr<Turnier> ko_bracket(int n, int felder = 4)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_DOUBLE_OUT;
    t->AnzTeams = n;
    t->AnzFelder = felder;
    for (int i = 0; i < n; ++i) t->teams[static_cast<std::size_t>(i)].set_name("T" + std::to_string(i + 1));
    EXPECT_EQ(t->ko_turnier_vorbereiten(), KEIN_FEHLER);
    EXPECT_EQ(t->ko_spielplan_erzeugen(), KEIN_FEHLER);
    return t;
}

// The next `anzahl` games that can be played, lowest game first: onto a
// court when needed, side 0 wins two sets, the teams move on.
inline int ko_spielen(Turnier& t, int anzahl)
{
    int gespielt = 0;
    while (gespielt < anzahl) {
        int naechstes = -1;
        for (int i = 0; i < t.AnzSpielInfos && naechstes < 0; ++i) {
            int s = -1;
            int v = -1;
            const Spielinfo& si = t.spielinfos[static_cast<std::size_t>(i)];
            if (si.has_teams() && !si.is_freispiel() && !t.ko_sieger_verlierer(i, s, v)) naechstes = i;
        }
        if (naechstes < 0) break;
        if (!t.spielinfos[static_cast<std::size_t>(naechstes)].is_angesetzt()) {
            EXPECT_EQ(t.spiel_auf_freies_feld(naechstes), KEIN_FEHLER);
        }
        RuEint* zelle = t.get_ko_rueint(naechstes);
        if (!zelle) {
            ADD_FAILURE() << "game " << naechstes + 1 << " found no court";
            break;
        }
        zelle->SatzH.fill(-1);
        zelle->SatzV.fill(-1);
        zelle->SatzH[0] = 25;
        zelle->SatzV[0] = 20;
        zelle->SatzH[1] = 25;
        zelle->SatzV[1] = 23;
        EXPECT_EQ(t.ko_ergebnisse_weitergeben(), KEIN_FEHLER);
        ++gespielt;
    }
    return gespielt;
}

// The index of the first game with that code (4 semi-final, 5 final, 6 third place).
inline int ko_spiel_mit_code(const Turnier& t, int code, int ab = 0)
{
    for (int i = ab; i < t.AnzSpielInfos; ++i)
        if (t.spielinfos[static_cast<std::size_t>(i)].Spielcode == code) return i;
    return -1;
}
