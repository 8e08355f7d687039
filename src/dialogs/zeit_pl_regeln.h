#pragma once

#include "model/grenzen.h"

#include <array>
#include <string>
#include <string_view>

struct Zeit;

// The decisions of the time-plan dialog, without widgets. Texts are the
// edits' Windows-1252 texts; numbers are read from them as the dialog's
// controls read them.

// Game durations are whole minutes from 1 to this.
inline constexpr int ZEITPL_DAUER_MAX = 270;

// The round whose durations combo entry e shows: "Alle Runden" (0) and
// "Runde 1" (1) both show the first round, "Runde n" round n - 1.
int ZeitPl_runde_von_eintrag(int eintrag);

// What the pause field shows: interval minus playing time, or -1 (an empty
// field) when that is negative or longer than any interval may be. The edits
// read numbers up to the ends of the int range while the user types; a pause
// no valid pair of durations can have is not shown (OK refuses the pair).
int ZeitPl_pause(int abstand, int spielzeit);

// Reads the interval and the playing time the edits show for the entry. Each
// value goes into its round at once, before it is tested, so a refused value
// stays in the dialog's copy (only OK hands the copy back). With "Alle
// Runden" every round then takes the first round's pair. KEIN_FEHLER or the
// id of the first failing rule's message.
int ZeitPl_dauern_lesen(Zeit& zeit, int eintrag, std::string_view abstand, std::string_view spielzeit);

// A break's check box and its four edits.
struct ZeitPlPause {
    bool an = false;
    std::string von_stunde, von_minute, bis_stunde, bis_minute;
};

// The dialog's fields as the user left them.
struct ZeitPlFelder {
    std::string abstand;    // 1004
    std::string spielzeit;  // 1066
    std::string start_stunde, start_minute;  // 1002, 1003
    std::array<ZeitPlPause, ANZ_PAUSEN> pausen;
};

// OK on the dialog's copy: the durations of the shown entry, the start time,
// then the breaks in order, each stored before it is tested. KEIN_FEHLER, or
// the id of the first failing rule's message (the dialog stays open; breaks
// after the refused one keep their old values).
int ZeitPl_ok_regeln(const ZeitPlFelder& felder, int eintrag, Zeit& zeit);

// The highest ticked break, -1 when none is ticked: the check boxes up to
// the one after it can be ticked.
int ZeitPl_hoechste_pause(const std::array<bool, ANZ_PAUSEN>& an);
