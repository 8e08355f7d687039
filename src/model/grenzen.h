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

// Ranges of values the organiser sets. The dialogs keep their entries within
// them, and a file's values are brought into them on reading: every value the
// program stores reads back as written.
inline constexpr int MAX_VERLAENGERN = 10;       // extra time slots of the first round
inline constexpr int MAX_TEAMS_PRO_SEITE = 3;    // persons per side of a pair-tournament game
inline constexpr int MAX_SAETZE_KOTB = 3;        // sets of a pair-tournament game
inline constexpr int MAX_ERSTES_FELD = 10000;    // number of the first court
// Start round of the Swiss option, 1-based as the dialog shows it: a start
// past the last round plans every round in advance, so one past the most
// rounds a tournament can have is the last that means anything.
inline constexpr int MAX_SCHWEIZER_AB_RUNDE = MAX_RUNDEN + 1;
