#pragma once

// Capacities of the tournament record. Counts read from files are clamped to
// them; indexes are checked against them where they are used.
inline constexpr int MAX_TEAMS = 176;           // teams (persons in the pair tournament)
inline constexpr int MAX_FELDER = 50;           // courts
inline constexpr int MAX_RUNDEN = 12;           // rounds
inline constexpr int MAX_GRUPPEN = 176;         // groups per round
inline constexpr int MAX_LEVEL = 176;           // levels per round (0 .. 175)
inline constexpr int MAX_GRUPPENGROESSE = 35;   // places per group
inline constexpr int MAX_TERMINE = 200;         // time slots per round
inline constexpr int MAX_SPIELINFOS = 60;       // knock-out games
inline constexpr int ANZ_INTPAR = 300;          // option array
inline constexpr int ANZ_SAETZE = 5;            // set scores per game cell
inline constexpr int ANZ_RTI = 6;               // team entries per game cell
inline constexpr int ANZ_PAUSEN = 8;            // breaks of the time plan
