#pragma once

// Tournaments the benchmarks share.

#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/grenzen.h"
#include "model/turnier.h"
#include "model/zufall.h"

#include <memory>
#include <string>

// Two or three sets, the wins spread over both sides.
inline void saetze(RuEint& z, int k)
{
    z.SatzH.fill(-1);
    z.SatzV.fill(-1);
    z.SatzH[0] = 25;
    z.SatzV[0] = 15 + k % 9;
    z.SatzH[1] = 18 + k % 7;
    z.SatzV[1] = 25;
    if (k % 3 != 0) {
        z.SatzH[2] = k % 2 == 0 ? 15 : 10;
        z.SatzV[2] = k % 2 == 0 ? 12 : 15;
    }
}

// 176 teams with participant lines, 50 courts, 12 rounds whose grids are full
// for `termine` time slots, every game with a referee and three sets: about
// 13 MB of file for 40 slots, 63 MB for the whole capacity of 200.
inline std::unique_ptr<Turnier> grosses_turnier(int termine)
{
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "Beach-Cup Benchmark");
    t->AnzTeams = MAX_TEAMS;
    t->AnzFelder = MAX_FELDER;
    t->AnzRunden = MAX_RUNDEN;
    t->MitRL = 1;
    for (int i = 0; i < MAX_TEAMS; ++i) {
        Team& team = t->teams[static_cast<std::size_t>(i)];
        team.set_name("Spielerin " + std::to_string(i) + " / Partnerin " + std::to_string(i));
        team.set_name_lang(std::to_string(i + 1) + ";" + std::to_string(1000 - i) + ";" + std::to_string(500 + i) +
                           ";Mustermann, Erika;Musterfrau, Anna");
        team.NrSeed = i + 1;
    }
    for (int r = 0; r < MAX_RUNDEN; ++r) {
        Runde& runde = t->runden[static_cast<std::size_t>(r)];
        runde.Anzahl_Gruppen = MAX_TEAMS / 4;
        for (int g = 0; g < runde.Anzahl_Gruppen; ++g) {
            Gruppe& gr = runde.Gruppen[static_cast<std::size_t>(g)];
            gr.Anzahl_Teams_in_Gruppe = 4;
            gr.Level = 0;
            for (int p = 0; p < 4; ++p) {
                gr.Teamindex[static_cast<std::size_t>(p)] = g * 4 + p;
                gr.R_Index_letzte_Runde[static_cast<std::size_t>(p)] = g * 4 + p;
            }
        }
        runde.Zeitlich_unterschiedliche_Spiele_pro_Runde = termine;
        for (int s = 0; s < termine; ++s) {
            runde.Spielbeginn[static_cast<std::size_t>(s)] = 600 + 30 * s;
            for (int f = 0; f < MAX_FELDER; ++f) {
                RuEint& z = runde.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
                z.RTI[0] = (s * 7 + f) % MAX_TEAMS;
                z.RTI[1] = (s * 7 + f + 1) % MAX_TEAMS;
                z.R_I_SR = (s * 7 + f + 2) % MAX_TEAMS;
                const int saetze[3][2] = {{25, 21}, {19, 25}, {15, 13}};
                for (int i = 0; i < 3; ++i) {
                    z.SatzH[static_cast<std::size_t>(i)] = saetze[i][0];
                    z.SatzV[static_cast<std::size_t>(i)] = saetze[i][1];
                }
            }
        }
    }
    text_kopieren(t->turniersystem.Formal, "[(4,4,4,4)][(4,4,4,4)]");
    return t;
}

// 176 teams on 50 courts: 44 groups of 4 in round 0, then three rounds of 44
// levels of one group of 4 each; the schedule not built yet.
inline std::unique_ptr<Turnier> turnier_176_teams_50_felder()
{
    std::string runde_0 = "[(";
    for (int g = 0; g < 44; ++g) runde_0 += g > 0 ? ",4" : "4";
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_STANDARD;
    t->turniersystem.set_formal(runde_0 + ")][(44x4)][(44x4)][(44x4)]");
    t->AnzTeams = 176;
    t->AnzFelder = 50;
    return t;
}

// 176 persons of a pair tournament in games of 4 on 44 courts, 12 rounds,
// every round planned in advance; the schedule not built yet.
inline std::unique_ptr<Turnier> paerchenturnier_176_personen()
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_KOTB;
    t->AnzTeams = 176;
    t->AnzFelder = 44;
    t->AnzRunden = 12;
    t->set_schweizer_ab_runde_aktiv(0);
    return t;
}

// 20 teams of a standard tournament on 4 courts as File/New makes them, with
// the automatic choice's system, the schedule and its referees, and random
// results in every game of every round: about 90 KB of file. nullptr when
// the build fails.
inline std::unique_ptr<Turnier> zwanzig_teams()
{
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "Beach-Cup 20");
    t->AnzTeams = 20;
    t->AnzFelder = 4;
    for (int i = 0; i < 20; ++i) t->teams[static_cast<std::size_t>(i)].set_name("Team " + std::to_string(i + 1));
    if (t->turniersystem_automatisch_waehlen() != KEIN_FEHLER || t->spielplan_erzeugen() != KEIN_FEHLER) return nullptr;
    zufall_saeen(1);
    for (int r = 0; r < t->anz_runden(); ++r) t->runden[static_cast<std::size_t>(r)].zufallsergebnisse_eintragen(t.get());
    return t;
}
