#pragma once

#include <vector>

struct Turnier;

// The decisions of the team chooser, without widgets. Its list shows the
// teams that are no byes, in team order; each entry stands for its team's
// index, so whoever asks gets team indexes back even when byes come first.

// Modes: exactly two teams (the pair tournament's deletion), a referee (a
// team or the organiser); every other mode picks one team.
inline constexpr int TEAMAUSWAHL_ZWEI = 1;
inline constexpr int TEAMAUSWAHL_EIN_TEAM = 2;
inline constexpr int TEAMAUSWAHL_SCHIEDSGERICHT = 3;

// More selected entries than this are not looked at.
inline constexpr int TEAMAUSWAHL_MAX_GELESEN = 5;

// The team index of each entry.
std::vector<int> TeamAuswahl_eintraege(const Turnier& t);

// The entry of a team; -1 when the team is not listed (a bye, or no team).
int TeamAuswahl_eintrag_von_team(const std::vector<int>& eintraege, int team);

// The entry selected on opening: none in mode 1; in mode 3 the preselected
// team's entry, or the organiser's (after the teams) when there is none;
// otherwise the first entry.
int TeamAuswahl_anfangseintrag(int modus, const std::vector<int>& eintraege, int vorauswahl_team);

// OK with the selected entries in list order (the organiser's entry is the
// one after the teams). Mode 1 needs exactly two of them, else
// GENAU_ZWEI_TEAMS; the results are then their two teams. Other modes: the
// team of the first selected entry; the organiser or nothing selected gives
// -1. KEIN_FEHLER or the message id.
int TeamAuswahl_ok(int modus, const std::vector<int>& eintraege, const std::vector<int>& gewaehlt, int& erster,
                   int& zweiter);
