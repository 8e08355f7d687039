#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The program's command line: "quarnel [FILE]" opens the window (with the
// file), "quarnel -p FILE" prints the file on the default printer and
// "quarnel --print-to FILE PRINTER" on the printer of that name or, for a
// name ending in ".pdf", into that PDF file. "--help" or "-h" anywhere asks
// for the usage text.
struct Programmaufruf {
    enum class Art { Fenster, Drucken, Fehler, Hilfe };
    Art art = Art::Fenster;
    QString datei;
    QString drucker;  // empty: the default printer
    bool pdf = false;
};

// The arguments without the program's name.
Programmaufruf programmaufruf_lesen(const QStringList& argumente);

// Prints the file with no window, as File/Open and the print command without
// the printer dialog would: the print selection is asked, nothing is saved.
// 0 when pages were printed, else 1.
int befehlszeile_drucken(const Programmaufruf& aufruf);

// Whether the command line as the program got it, the toolkit's options
// still in it, is answered by the usage text alone: "--help", or a wrong
// command line that stays wrong once the application object has taken off
// the toolkit's own options (such as "-platform offscreen").
bool ohne_anwendung_beantwortet(const QStringList& roh);

// The exit status of a print, of the usage text asked for (0, the text on
// stdout) or of a wrong command line (2, after the usage text on stderr);
// none when the program is to open its window. Only a print needs the
// application object.
std::optional<int> befehlszeile_ausfuehren(const QStringList& argumente);
