#pragma once

#include "model/doppel.h"

#include <string>

struct Turnier;

// The decisions of the new-tournament dialog, without widgets: what its OK
// checks and builds, in order, and what its run function completes after OK.

// The dialog's fields as the user left them (Windows-1252 texts).
struct NewDlgFelder {
    std::string turniername;  // 1001
    std::string anz_felder;   // 1002
    std::string anz_teams;    // 1003 (disabled after an import, but still read)
    std::string stunde;       // 1004
    std::string minute;       // 1005
    std::string spieldauer;   // 1006
};

// What an import left in the dialog. About 200 KB: on the heap.
struct NewDlgImport {
    int anzahl = 0;       // pairs read from a participant file
    int namensliste = 0;  // 1 after a file of plain team names
    Teilnehmerliste doppel{};
};

// Tournament names hold 1 to this many characters.
inline constexpr std::size_t TURNIERNAME_MAX = 50;

// OK on the dialog's copy: stores each field in its turn and stops at the
// first rule that fails, returning the id of the message to show (the dialog
// stays open; the copy keeps what the earlier steps stored). KEIN_FEHLER when
// everything passed and the system and schedule (or the knock-out set-up)
// are built: the dialog closes with OK.
int NewDlg_ok_regeln(const NewDlgFelder& felder, const NewDlgImport& import, Turnier& kopie);

// After the copy came back on OK: the one-column schedule from 5 courts on,
// and teams named "1".."n" (unless they are pairs or came from a names list)
// and seeded 1..n (unless they are pairs).
void NewDlg_nach_ok(Turnier& t, const NewDlgImport& import);
