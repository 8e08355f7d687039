#pragma once

#include "model/grenzen.h"

#include <array>
#include <string>

struct Turnier;

// The engine steps that creating a tournament takes, gathered in one place so
// that the new-tournament dialog calls each through exactly one function.
// Each returns KEIN_FEHLER or a message id. A step whose engine function the
// program does not have yet returns txt::FUNKTION_NICHT_FERTIG (never a
// pretended success); each such step is marked TODO in the .cpp.

namespace neues_turnier {

// Standard kind: the automatic choice of a tournament system
// (KEIN_FEHLER, or KEIN_TURNIERMODUS, PARAMETER_ZU_GROSS, KEIN_SPEICHER).
int turniersystem_automatisch_waehlen(Turnier& t);
// The complete schedule for the tournament's kind from its teams and system.
int spielplan_erzeugen(Turnier& t);
// Double-out: the set-up of the knock-out games (KO_ZU_VIELE_TEAMS above 24 teams).
int ko_turnier_vorbereiten(Turnier& t);
// Orders the teams by seed and renumbers the seeds 1..n.
int teams_nach_setzplatz_sortieren(Turnier& t);

// One pair of players of a participant file, as the import reads it.
// TODO(participant lists): stands in for the engine's pair record until the
// participant-list reader exists; then this becomes an alias of that record.
struct ImportDoppel {
    struct Spieler {
        std::array<char, 40> Spielernr{};
        std::array<char, 256> Vorname{};
        std::array<char, 256> Nachname{};
    };
    int Setznummer = -1;
    int DVV_Punkte = -1;
    int LV_Punkte = -1;
    std::array<Spieler, 2> spieler{};
};
using ImportListe = std::array<ImportDoppel, MAX_TEAMS>;

// What a participant-list import found.
struct ImportErgebnis {
    int fehler = -1;          // KEIN_FEHLER or the message id to show
    int anzahl = 0;           // pairs read in the participant format
    int abgelehnt = 0;        // non-empty lines of that format that did not parse
    int teilnehmerformat = 0; // 1: participant format into the list; 0: team names into the tournament
};

// Reads the file at the path (UTF-8): a participant file into the list, or a
// list of team names straight into the tournament's teams and AnzTeams.
ImportErgebnis teilnehmerliste_lesen(const std::string& pfad, Turnier& t, ImportListe& liste);

// What a team takes from an imported pair: its name from the two last names
// (at most 40 characters), its seed and its participant line.
std::string paar_teamname(const ImportDoppel& d);
int paar_setznummer(const ImportDoppel& d);
std::string paar_teilnehmerzeile(const ImportDoppel& d);

} // namespace neues_turnier
