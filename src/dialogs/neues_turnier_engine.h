#pragma once

#include "exchange/teilnehmerliste.h"
#include "model/doppel.h"
#include "model/grenzen.h"

#include <array>
#include <string>

struct Turnier;

// The engine steps that creating a tournament takes, gathered in one place so
// that the new-tournament dialog calls each through exactly one function.
// Each returns KEIN_FEHLER or a message id.

namespace neues_turnier {

// The standard kind's choice and schedule are the engine's own entry,
// standardturnier_anlegen (ablauf/turnier_anlegen.h).
// Double-out: the set-up of the knock-out games (KO_ZU_VIELE_TEAMS above 24 teams).
int ko_turnier_vorbereiten(Turnier& t);
// Orders the teams by seed and renumbers the seeds 1..n.
int teams_nach_setzplatz_sortieren(Turnier& t);

// The import's records are the engine's: a pair of players, the list of
// pairs, and what the import found.
using ImportDoppel = Doppel;
using ImportListe = Teilnehmerliste;
using ImportErgebnis = TeilnehmerImport;

// Reads the file at the path (UTF-8): a participant file into the list, or a
// list of team names straight into the tournament's teams and AnzTeams.
ImportErgebnis teilnehmerliste_lesen(const std::string& pfad, Turnier& t, ImportListe& liste);

// What a team takes from an imported pair: its name from the two last names
// (the engine's pair name, at most 40 characters), its seed and its
// participant line.
std::string paar_teamname(const ImportDoppel& d);
int paar_setznummer(const ImportDoppel& d);
std::string paar_teilnehmerzeile(const ImportDoppel& d);

} // namespace neues_turnier
