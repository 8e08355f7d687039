#pragma once

#include <array>
#include <string>
#include <string_view>

struct Team;

// What the doubles dialog's controls hold at OK (texts in Windows-1252).
struct DoppelEingaben {
    int setznummer = -1;  // the seed of the line as parsed at opening
    std::string dvv;      // the points edits, read as their leading integer
    std::string lv;
    // Number, first and last name of player 1, then of player 2.
    std::array<std::string, 6> spieler;
    int anwesend = 0;
    int startgeld_bezahlt = 0;
    int kaution_zurueck = 0;
};

// OK of the doubles dialog, without widgets: the team's participant line
// from the pair, its name from the two last names and its three flags.
// A line longer than the team can keep is refused with SPIELERANGABEN_ZU_LANG
// and the team stays as it was; a player text holding ';' or a line break
// (which the edits never let in) is refused with TEILNEHMERZEILE_ZU_VIELE_SPALTEN.
int doppel_dlg_ok_regeln(Team& team, const DoppelEingaben& e);
