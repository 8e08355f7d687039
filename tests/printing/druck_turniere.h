#pragma once

// Tournaments for the page tests, built with the engine as the program
// builds them: a standard tournament with results, a round of many groups,
// a double-out under way, a pair tournament and a Swiss round.

#include "ablauf/turnier_anlegen.h"
#include "model/fehler.h"
#include "model/turnier.h"
#include "support/rueckfragen_recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace druck_turniere {

// n teams named by their names, or "Team 1", "Team 2", ... without.
inline std::unique_ptr<Turnier> leeres_turnier(int modus, int n, int felder, const char* name = "Pfingstturnier")
{
    auto t = std::make_unique<Turnier>();
    t->Turniername.fill('\0');
    std::string(name).copy(t->Turniername.data(), t->Turniername.size() - 1);
    t->turniersystem.Modus = modus;
    t->AnzTeams = n;
    t->AnzFelder = felder;
    for (int i = 0; i < n; ++i) {
        Team& team = t->teams[static_cast<std::size_t>(i)];
        team.set_name("Team " + std::to_string(i + 1));
        team.NrSeed = i + 1;
    }
    return t;
}

// The sets of a cell; the rest of its sets empty.
inline void saetze(RuEint& zelle, std::initializer_list<std::pair<int, int>> s)
{
    zelle.SatzH.fill(-1);
    zelle.SatzV.fill(-1);
    std::size_t k = 0;
    for (const auto& [h, g] : s) {
        zelle.SatzH[k] = h;
        zelle.SatzV[k] = g;
        ++k;
    }
}

// Each game of the round, slot by slot and court by court, with its
// running number.
inline void jedes_spiel(Turnier& t, int runde, const std::function<void(RuEint&, int)>& f)
{
    int k = 0;
    for (auto& termin : t.runden[static_cast<std::size_t>(runde)].Spiele)
        for (RuEint& z : termin)
            if (z.is_spiel()) f(z, k++);
}

inline RuEint& zelle(Turnier& t, int runde, int termin, int feld)
{
    return t.runden[static_cast<std::size_t>(runde)].Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)];
}

// 12 teams in three groups of 4 on 3 courts, then two groups of 3 above
// and two below; two sets a game, counted apart. The games of the first two
// slots of round 1 have results; every game has its referee.
inline std::unique_ptr<Turnier> standard_12()
{
    auto t = leeres_turnier(MODUS_STANDARD, 12, 3);
    t->turniersystem.set_formal("[(4,4,4)][(3,3)(3,3)]");
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(t->schiedsgerichte_bestimmen(0), KEIN_FEHLER);
    int k = 0;
    for (int termin = 0; termin < 2; ++termin)
        for (int feld = 0; feld < 3; ++feld) {
            RuEint& z = zelle(*t, 0, termin, feld);
            if (!z.is_spiel()) continue;
            saetze(z, {{25, 15 + k}, {20 - k, 25}});
            ++k;
        }
    t->Wird_ausgewertet = 1;
    return t;
}

// One round of 7 groups of 4 teams on 4 courts.
inline std::unique_ptr<Turnier> sieben_gruppen()
{
    auto t = leeres_turnier(MODUS_STANDARD, 28, 4);
    t->turniersystem.set_formal("[(4,4,4,4,4,4,4)]");
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    return t;
}

// A double-out of 16 teams on 4 courts as the build leaves it (the first
// four games on court), the next four of the first round put onto the free
// courts of the next slot, and game 1 won by side 1 with its winner moved on.
inline std::unique_ptr<Turnier> double_out_16()
{
    auto t = leeres_turnier(MODUS_DOUBLE_OUT, 16, 4);
    RecorderScope r;
    EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    for (int spiel = 4; spiel < 8; ++spiel) EXPECT_EQ(t->spiel_auf_freies_feld(spiel), KEIN_FEHLER);
    RuEint* z = t->get_ko_rueint(0);
    EXPECT_NE(z, nullptr);
    if (z) saetze(*z, {{18, 25}, {21, 25}});
    EXPECT_EQ(t->ko_ergebnisse_weitergeben(), KEIN_FEHLER);
    return t;
}

// A pair tournament of 8 persons, 2 a side, 3 sets a game, on 2 courts.
inline std::unique_ptr<Turnier> kotb_8()
{
    auto t = leeres_turnier(MODUS_KOTB, 8, 2);
    t->Teams_pro_Team = 2;
    t->AnzSaeKOTB = 3;
    RecorderScope r;
    EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    return t;
}

// A Swiss system of 8 teams on 2 courts with its first round paired
// neighbour against neighbour and the first game played.
inline std::unique_ptr<Turnier> schweizer_8()
{
    auto t = leeres_turnier(MODUS_SCHWEIZER_SYSTEM, 8, 2);
    RecorderScope r;
    EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    Runde& rd = t->runden[0];
    rd.Zeitlich_unterschiedliche_Spiele_pro_Runde = 2;
    for (int k = 0; k < 4; ++k) {
        RuEint& z = rd.Spiele[static_cast<std::size_t>(k / 2)][static_cast<std::size_t>(k % 2)];
        z.RTI[0] = 2 * k;
        z.RTI[1] = 2 * k + 1;
    }
    saetze(rd.Spiele[0][0], {{25, 19}, {25, 22}});
    EXPECT_EQ(t->zeitplan_berechnen(), KEIN_FEHLER);
    return t;
}

} // namespace druck_turniere
