#pragma once

#include <string>

class Positionstabelle;
struct Turnier;

// Texts several pages share.

// "Turnier / Spielplan Runde 2": the tournament's title, the page's word
// (a string-table id) and the round number (index + 1).
std::string titel_mit_runde(const Turnier& t, int wort, int runde);

// "Platz 3", "Sieger #4": the text of a string-table id, the separator and
// the number.
std::string text_und_zahl(int id, int n, const char* zwischen = " ");

// Whom a team value of a game cell names: in the standard kind a running
// position of the round, shown as its group place (the team, or the place's
// origin while it is open); in every other kind a team (person) index, shown
// as the team's name. Empty for a value that names nobody.
std::string zellenname(const Turnier& t, int runde, const Positionstabelle& positionen, int wert);

// The team's name; empty outside the teams.
std::string teamname(const Turnier& t, int team);
