#pragma once

#include "model/doppel.h"
#include "model/fehler.h"

#include <filesystem>

struct Turnier;

// What importing a participant list found. The new-tournament dialog shows
// the message of fehler and, by format, the counts.
struct TeilnehmerImport {
    int fehler = KEIN_FEHLER; // KEIN_FEHLER or the message id to show
    int anzahl = 0;           // pairs read (participant format) or team names read
    int abgelehnt = 0;        // non-empty participant lines that were refused
    int teilnehmerformat = 0; // 1: pairs into the list; 0: team names into the tournament
    int ersetzt = 0;          // 1: a name or pair taken holds a '?' for a character
                              // Windows-1252 cannot hold (file in UTF-8 or UTF-16)
};

// Both formats are read with Textleser: a file from a Linux editor (UTF-8,
// UTF-16 with its mark) reads as the same text a Windows-1252 file gives.

// The format of a file: true when its first line (trimmed) holds more than
// four ';' (a participant file); false for a list of team names, also when
// the first line is empty or the file cannot be opened.
bool ist_teilnehmerformat(const std::filesystem::path& pfad);

// Reads the team names of a names list into the tournament: AnzTeams becomes
// the number of lines that hold a name (the text before a NUL byte, trimmed of
// blanks, not empty; at most MAX_TEAMS), each name cut to a team name's
// length; the other fields of those teams stay as they were. KEIN_FEHLER, or
// TEILNEHMERDATEI_NICHT_GEOEFFNET (not opened, or not readable to its end)
// with the tournament untouched.
[[nodiscard]] int namensliste_lesen(Turnier& t, const std::filesystem::path& pfad, int& anzahl);

// Detects the format of the file and reads it: a participant file into the
// list (teilnehmerdatei_lesen), a names list into the tournament. Running out
// of memory gives KEIN_SPEICHER, never an exception.
TeilnehmerImport teilnehmerliste_importieren(const std::filesystem::path& pfad, Turnier& t, Teilnehmerliste& liste);
