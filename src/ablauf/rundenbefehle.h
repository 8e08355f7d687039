#pragma once

// The round commands' engine side: starting result entry and ending the open
// round, and the rules that offer them. The questions these commands ask
// first, and the backup before a round end, are the caller's.

struct Turnier;

// Result entry has not begun: "Ergebniseingabe beginnen" is offered, and the
// parameters, the time plan and the team count may still change.
bool vor_ergebniseingabe(const Turnier& t);

// "Ergebniseingabe beginnen" once its question was answered Yes: the
// tournament runs, round 1 is the open round and the schedule is shown.
void ergebniseingabe_beginnen(Turnier& t);

// "Runde beenden" is offered for the open round: result entry has begun, the
// round is not the last one, runde_beenden_moeglich holds for it (the round
// before is closed and every game has its result), and it is not closed yet.
bool runde_beenden_anbieten(const Turnier& t);
