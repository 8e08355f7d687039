#pragma once

// What the organiser can do to a tournament: every change a menu item, a
// context-menu item or a click on a game makes to the record, grouped as the
// menus are, each beside the rule that offers it. A command of the program's
// window asks its questions, runs its dialog, calls one of these and has the
// document tell its views what changed.
//
// An operation returns KEIN_FEHLER when it changed the tournament as asked,
// else the id of the message the caller shows (the tournament then as each
// operation says); NICHTS_GEAENDERT when it left the tournament alone and has
// nothing to say. An operation that cannot fail returns nothing. An offer
// rule says whether its command is enabled as far as the tournament decides
// it (a command whose dialog is missing is the caller's matter); each
// operation expects its rule to hold.
//
// The tournament's kind is decided here and below, never by the caller.

#include "ablauf/turnier_anlegen.h"

#include <string>

struct Turnier;

// Not a message: the operation changed nothing and has nothing to say (no
// text has the id 0).
inline constexpr int NICHTS_GEAENDERT = 0;

// ===================================================== result entry and rounds

// Result entry has not begun: "Ergebniseingabe beginnen" is offered, and the
// parameters, the time plan and the team count may still change.
bool vor_ergebniseingabe(const Turnier& t);

// "Ergebniseingabe beginnen" once its question was answered Yes: the
// tournament runs, round 1 is the open round and the schedule is shown.
void ergebniseingabe_beginnen(Turnier& t);

// "Runde beenden" is offered for the open round: result entry has begun, the
// round is not the last one, runde_beenden_moeglich holds for it (the round
// before is closed and every game has its result), and it is not closed yet,
// whatever its place: ending a closed round again would refill the next one.
bool runde_beenden_anbieten(const Turnier& t);

// "Runde beenden" once its question was answered Yes: first the backup, into
// the folder (empty: the current directory) and never over the open
// tournament's own file turnierdatei, with its message (written, or why
// not); then the round ends, whatever the backup's outcome, as the kind ends
// it (which may ask about places decided by lot and stop there).
void runde_beenden_mit_sicherung(Turnier& t, const std::string& ordner, const std::string& turnierdatei);

