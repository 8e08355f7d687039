#pragma once

#include "exchange/teilnehmerliste.h"

class QWidget;
struct Turnier;

// The file filter of the participant import. "Alle (*)" rather than "*.*",
// which would hide files without a dot.
extern const char* const TEILNEHMER_DATEIFILTER;

// The import behind "Teilnehmerliste importieren": the user chooses a file
// (cancelled: KEINE_TEILNEHMERDATEI), the engine reads it as a participant file into the
// list or as a list of team names into the tournament; a names list read
// without error is reported with NAMENSLISTE_GELADEN and its count here, and
// before it, for either format, IMPORT_ZEICHEN_ERSETZT when what was taken
// holds a '?' for a character Windows-1252 cannot hold.
TeilnehmerImport teilnehmerliste_importieren(QWidget* eltern, Turnier& kopie, Teilnehmerliste& liste);
