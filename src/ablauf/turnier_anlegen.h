#pragma once

struct Turnier;

// Fewer persons than this fill no pair-tournament system of the catalogue.
inline constexpr int KOTB_MIN_PERSONEN = 7;

// Creating a tournament in one call, for a headless caller: what the
// new-tournament dialog and the tournament-parameter dialog after it do to
// the engine once the tournament's kind (Turniersystem::Modus), its teams
// (names, seeds and, for doubles, their participant lines, already in seed
// order) and its courts are set.
//
// By kind, read once before anything changes:
// - standard: the catalogue's automatic choice, then the schedule. A failed
//   choice gives txt::KEIN_TURNIERMODUS (no system for the team count) or
//   txt::PARAMETER_ZU_GROSS (for every other reason);
// - pair tournament: below 7 persons the catalogue offers nothing, so it
//   becomes a standard tournament and is built as one; otherwise the
//   catalogue's one pair entry (7 rounds when none are set), the check that
//   the persons fill the courts (txt::KOTB_NICHT_MOEGLICH), then the schedule;
// - double-out: the knock-out set-up (byes padding the bracket; refused above
//   24 teams), the catalogue's entry (its game count over the padded teams),
//   then the bracket;
// - Swiss system: no catalogue entry, only the empty frame of its rounds.
//
// KEIN_FEHLER, or the message id to show; after a failure the tournament
// keeps what the steps before the failing one stored, as the dialog's copy
// does, and a second call starts over.
[[nodiscard]] int turnier_anlegen(Turnier& t);

// The standard kind's steps alone: the automatic choice (txt::KEIN_TURNIERMODUS
// or txt::PARAMETER_ZU_GROSS when it fails), then the schedule. The
// new-tournament dialog takes this for a standard tournament and for a pair
// tournament too small to be one; it leaves the other kinds' builds to the
// tournament-parameter dialog.
[[nodiscard]] int standardturnier_anlegen(Turnier& t);
