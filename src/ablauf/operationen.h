#pragma once

// What the organiser can do to a tournament: every change a menu item, a
// context-menu item or a click on a game makes to the record outside a
// dialog, grouped as the menus are, each beside the rule that offers it. (A
// dialog that edits the record, such as the result of a game or the
// tournament parameters, works on a copy and copies it back on OK; the list
// is in src/AUFBAU.md.) A command of the program's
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
#include "model/spielref.h"

#include <string>

struct HtmlExportOptionen;
struct RuEint;
struct Spielinfo;
struct Turnier;

// Not a message: the operation changed nothing and has nothing to say (no
// text has the id 0).
inline constexpr int NICHTS_GEAENDERT = 0;

// ======================================================= tournament and teams
// (File/New: turnier_anlegen, in ablauf/turnier_anlegen.h.)

// A pair tournament adds and deletes its teams two at a time, every other
// kind one at a time.
bool teams_paarweise(const Turnier& t);

// "Team(s) hinzufügen": before result entry, while the tournament holds
// fewer teams than it can.
bool teams_hinzufuegen_angeboten(const Turnier& t);
// One team, or two in a pair tournament (the engine asks their names), on a
// scratch copy that replaces the tournament only when the schedule could be
// rebuilt: the system is taken anew for the team count. KEIN_FEHLER (the
// schedule changed; the caller says so with txt::SPIELPLAN_VERAENDERT), else
// txt::KEIN_SPEICHER or the refusal of Turnier::teams_aendern, with the
// tournament as it was.
[[nodiscard]] int teams_hinzufuegen(Turnier& t);

// "Team(s) löschen": before result entry, with more than 2 teams.
bool teams_loeschen_angeboten(const Turnier& t);
// The team erster (zweiter -1), in a pair tournament the teams erster and
// zweiter, on a scratch copy as teams_hinzufuegen.
[[nodiscard]] int teams_loeschen(Turnier& t, int erster, int zweiter);

// "Zeitplan / Spieldauer" after its dialog's OK: the start times of every
// round anew from the durations it set.
void zeitplan_uebernehmen(Turnier& t);
// "Spieltermine verschieben": the minutes the tournament runs behind its
// time plan (the dialog keeps them within -999 .. 999).
void verzoegerung_setzen(Turnier& t, int minuten);
// "Spielwertung": the scoring of a standard tournament; once result entry
// has begun its dialog only shows it.
bool spielwertung_angeboten(const Turnier& t);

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

// Results may be entered in the open round: KEIN_FEHLER, else
// txt::ERGEBNISEINGABE_NICHT_BEGONNEN or txt::ERGEBNISEINGABE_NICHT_MOEGLICH
// (the round before is not closed yet, or this one is).
[[nodiscard]] int ergebniseingabe_pruefen(const Turnier& t);

// The game a click in the result-entry views names, in the open round: in a
// double-out the knock-out game ko of the selection with the slot and court
// it is placed on, otherwise the grid cell (termin, feld) under the point
// (ko -1). -1 where there is none.
struct Ergebnisspiel {
    int runde = -1;
    int termin = -1;
    int feld = -1;
    int ko = -1;
};
Ergebnisspiel ergebnisspiel(const Turnier& t, const SpielRef& auswahl, int termin, int feld);

// A knock-out game that is neither placed on a court nor a bye game: a click
// on it places it through the knock-out game dialog instead of entering a
// result, also before result entry has begun.
bool ko_spiel_anzusetzen(const Turnier& t, const Ergebnisspiel& s);

// Not a message: the place holds no game (the caller beeps).
inline constexpr int KEIN_SPIEL = 0;

// The result of the game may be entered now: KEIN_FEHLER; else, in this
// order, the messages of ergebniseingabe_pruefen, KEIN_SPIEL, and
// txt::KO_ERGEBNIS_NICHT_EINGEBBAR when a knock-out game that the result
// decides already has its own.
[[nodiscard]] int ergebnis_eingeben_pruefen(const Turnier& t, const Ergebnisspiel& s);

// After the result dialog wrote the game's result: in a double-out the
// winner and the loser move on into the games they go to, and the game
// placed next on the same court gets its referee. KEIN_FEHLER, or the
// knock-out's message (the result stays entered).
[[nodiscard]] int ergebnis_eingetragen(Turnier& t, const Ergebnisspiel& s);

// The test function (Shift and the right mouse button), once
// ergebniseingabe_pruefen passed and its question was answered Yes: random
// set scores for every game of the open round.
void zufallsergebnisse_eintragen(Turnier& t);

// ================================================ games, courts and referees
// The commands of a game's context menu work on the game it was opened on
// (auswahl): in a double-out a knock-out game, otherwise a grid cell of the
// open round.

// The games a click or a context menu selects are knock-out games (the
// double-out's menu), not grid cells.
bool spiele_im_ko_baum(const Turnier& t);

// The selected game: in a double-out the knock-out game of indsi (si) with
// its cell, which may be none; otherwise the cell of the open round at the
// selected slot and court. true when a cell was found. The second form is
// the same lookup for a change of the cell.
bool ausgewaehltes_spiel(const Turnier& t, const SpielRef& auswahl, const RuEint*& zelle, const Spielinfo*& si);
bool ausgewaehltes_spiel(Turnier& t, const SpielRef& auswahl, RuEint*& zelle, Spielinfo*& si);

// "Schiedsgericht bestimmen": the selected game's cell is found, it has no
// result yet, its first team is set, it is no knock-out bye game, and in a
// standard tournament whose open round is not the first the round before is
// closed.
bool kann_schiedsgericht_bestimmen(const Turnier& t, const SpielRef& auswahl);
// The team that referees the selected game now, where the choice of a
// referee starts; -1 for none.
int schiedsgericht_von(const Turnier& t, const SpielRef& auswahl);
// The selected game's referee set by hand: the team, or -1 when the
// organiser referees. Nothing when the selection names no cell.
void schiedsgericht_setzen(Turnier& t, const SpielRef& auswahl, int team);

// The court to the left or right, wrapping at both ends; -1 for a court
// outside 0 .. anzahl - 1.
int feld_nachbar(int feld, int anzahl, bool links);

// "Spiel ein Feld nach links" / "... nach rechts": the game has no result
// yet and its first team is set; in a double-out the knock-out game is on a
// court (a selection without a knock-out game is not stopped here).
bool kann_spiel_feld_wechseln(const Turnier& t, const SpielRef& auswahl);
// Exchanges the game with the one on the court next to it (wrapping) in the
// same slot. KEIN_FEHLER; NICHTS_GEAENDERT when the selection names no game
// on a court.
[[nodiscard]] int spiel_feld_wechseln(Turnier& t, const SpielRef& auswahl, bool links);

// "Spiel mit vorigem Spiel vertauschen" / "... nachfolgendem ...": not in a
// double-out; the slot has one before it (vorher) or a used one after it.
bool kann_spiel_termin_tauschen(const Turnier& t, const SpielRef& auswahl, bool vorher);
// Exchanges the games of the selected court between its slot and the one
// before or after. KEIN_FEHLER (a double-out exchanges nothing);
// txt::SPIELE_NICHT_TAUSCHBAR with nothing exchanged when a team would then
// play or referee twice at once; NICHTS_GEAENDERT when the selection names
// no slot and court of the open round.
[[nodiscard]] int spiel_termin_tauschen(Turnier& t, const SpielRef& auswahl, bool vorher);

// "Spiel auf freies Feld" (double-out): a selected knock-out game, when it
// exists, has its teams, is not on a court yet and is no bye game.
bool kann_spiel_auf_freies_feld(const Turnier& t, const SpielRef& auswahl);
// Places the knock-out game on the court that is free for it first;
// KEIN_FEHLER or the knock-out's message.
[[nodiscard]] int spiel_auf_freies_feld_legen(Turnier& t, const SpielRef& auswahl);

// ==================================================================== exports
// Each writes into the folder (empty: the current directory) and gives in
// dateiname the name of the file it wrote or tried to write (Windows-1252).
// KEIN_FEHLER when the whole file was written, txt::EXPORT_NICHT_GESPEICHERT
// when it was not; the message names the file either way.

// "Exportieren als HTML-Datei" may go on to its options: in a standard
// tournament of more than one round only once the second-to-last round is
// closed. KEIN_FEHLER or txt::HTML_EXPORT_ZU_FRUEH.
[[nodiscard]] int html_export_pruefen(const Turnier& t);
// The page, under the name the options give it (exchange/html_export.h).
[[nodiscard]] int als_html_exportieren(const Turnier& t, const std::string& ordner,
                                       const HtmlExportOptionen& optionen, std::string& dateiname);

// "Endstand nach BeaVIS exportieren": once result entry has begun.
bool beavis_endstand_angeboten(const Turnier& t);
// Only a double-out has a final standing to write: any other kind gets
// txt::NUR_KO_TURNIERE and no file.
[[nodiscard]] int endstand_nach_beavis_exportieren(const Turnier& t, const std::string& ordner,
                                                   std::string& dateiname);

// "Ergebnisse nach BeaVIS exportieren": a running double-out of player pairs.
bool beavis_ergebnisse_angeboten(const Turnier& t);
[[nodiscard]] int ergebnisse_nach_beavis_exportieren(const Turnier& t, const std::string& ordner,
                                                     std::string& dateiname);

// ====================================================== what the window shows
// The view mode, the round and the layouts are kept in the record (and its
// file); each change is a change of the presentation.

// A view mode (FENSTER_...) of the View menu or of a tab; einspaltig 0 or 1
// sets the schedule's layout as well, -1 keeps it.
void ansicht_zeigen(Turnier& t, int fenstermodus, int einspaltig = -1);
// "Runde n" (1 .. AnzRunden): false, and nothing changed, when the round is
// shown already or there is no such round.
[[nodiscard]] bool runde_zeigen(Turnier& t, int n);
// The schedule in one line per game (the menu's item and the schedule's
// column button): not for the knock-out's games.
bool spielplan_einspaltig_angeboten(const Turnier& t);
// The zoom buttons of the double-out's chart, shown in its tournament mode.
bool ko_zoom_angeboten(const Turnier& t);
void ko_zoom_aendern(Turnier& t, int knopf);
// The double-out schedule's buttons that hide and show its rows, once games
// are placed on courts.
bool ko_zeilenknoepfe_angeboten(const Turnier& t);
// Hides schritt rows more (negative: fewer), within none and all of them.
// KEIN_FEHLER; NICHTS_GEAENDERT without courts.
[[nodiscard]] int ko_zeilen_ausblenden(Turnier& t, int schritt);
