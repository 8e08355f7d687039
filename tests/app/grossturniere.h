#pragma once

// The largest tournaments of the kinds the tests cannot take from a file,
// with their first round played.

#include "model/turnier.h"
#include "printing/druck_turniere.h"
#include "support/rueckfragen_recorder.h"

#include "druckfaelle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The team names of the file of 44 groups of 4, given to the players of a
// tournament of another kind.
inline void namen_von_gruppen_176(Turnier& t)
{
    const std::unique_ptr<Turnier> quelle = druckfall_lesen("groups-of-4-176.qel");
    for (int i = 0; i < t.AnzTeams && i < quelle->AnzTeams; ++i)
        t.teams[static_cast<std::size_t>(i)].set_name(std::string(quelle->teams[static_cast<std::size_t>(i)].get_name()));
}

// Every game of the round with a result, the first side winning by a
// margin that differs from game to game.
inline void runde_spielen(Turnier& t, int runde)
{
    druck_turniere::jedes_spiel(t, runde, [](RuEint& z, int k) {
        druck_turniere::saetze(z, {{25, 5 + k % 19}, {25, 3 + k % 21}});
    });
}

// The first round played: a pair tournament as the program builds it, a
// Swiss system paired neighbour against neighbour, as nothing pairs it.
inline std::unique_ptr<Turnier> erste_runde_gespielt(int modus, int n, int felder)
{
    auto t = druck_turniere::leeres_turnier(modus, n, felder, "Gro\xDFturnier 176");
    if (modus == MODUS_KOTB) {
        t->Teams_pro_Team = 2;
        t->AnzSaeKOTB = 2;
    }
    RecorderScope r;
    EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    if (modus == MODUS_SCHWEIZER_SYSTEM) {
        Runde& rd = t->runden[0];
        rd.Zeitlich_unterschiedliche_Spiele_pro_Runde = (n / 2 + felder - 1) / felder;
        for (int k = 0; k < n / 2; ++k) {
            RuEint& z = rd.Spiele[static_cast<std::size_t>(k / felder)][static_cast<std::size_t>(k % felder)];
            z.RTI[0] = 2 * k;
            z.RTI[1] = 2 * k + 1;
        }
        EXPECT_EQ(t->zeitplan_berechnen(), KEIN_FEHLER);
    }
    namen_von_gruppen_176(*t);
    t->Wird_ausgewertet = 1;
    runde_spielen(*t, 0);
    t->Akt_Runde = 0;
    return t;
}
