#pragma once

// The beach-volleyball score sheet: a two-page landscape protocol of blank
// boxes. Page 0 holds the title, the game header and sets 1 and 2; page 1
// set 3, the remarks, the teams and the officials with the result. Only the
// tournament title, the team names, the court and, for a double-out game,
// its number and kind come from the tournament. Rectangles are (left, top,
// right, bottom) in logical units.

#include "printing/surface.h"

#include <string>

class Zeichenkontext;
struct Druckparameter;
struct RuEint;
struct Turnier;

// The mark of a team on the form, written in by hand.
inline constexpr const char* BB_A_B = "A/B";

// Double-out game kinds a box of the header crosses.
inline constexpr int SPIELCODE_WINNER = 2;
inline constexpr int SPIELCODE_LOOSER = 3;
inline constexpr int SPIELCODE_HALBFINALE = 4;
inline constexpr int SPIELCODE_FINALE = 5;

// One page (seite 1 the second, any other the first) of the form in the rectangle.
void draw_beachformular(Zeichenkontext& k, const Turnier& t, int runde, int termin, int feld, int ko_index,
                        int seite, const RuEint& spiel, const Druckparameter& dp, const Rect& rect);

void draw_bb_fusszeile(Zeichenkontext& k, const Turnier& t, const Rect& r);
void draw_bb_titel(Zeichenkontext& k, const Rect& r);
// The game header; w is the width of the label column.
void draw_bb_kopf(Zeichenkontext& k, const Rect& r, int w, const Turnier& t, int feld, int ko_index,
                  const std::string& team_a, const std::string& team_b);
void draw_bemerkungen(Zeichenkontext& k, const Rect& r);
void draw_bb_teams(Zeichenkontext& k, const Rect& r);
void draw_bb_teamkopf(Zeichenkontext& k, const Rect& r);
void draw_bb_spielerliste(Zeichenkontext& k, const Rect& r);
void draw_bb_ergebnis(Zeichenkontext& k, const Rect& r, const std::string& team_a, const std::string& team_b);

// ---- the block of one set

// One set block: the service order and sanctions in the left part of width
// w, the running score and the change-of-ends column in the rest.
void draw_bb_satz(Zeichenkontext& k, int x0, int y0, int x1, int y1, int w, int satz);
// The score part: point rows of height e, grid rows of height f.
void draw_bb_satzkopf(Zeichenkontext& k, int a, int b, int c, int d, int e, int f, int satz);
// The left part: both teams' grids around the caption "PUNKTE".
void draw_bb_punkte(Zeichenkontext& k, int a, int b, int c, int d, int f);
// One team's service-order, sanctions and time-out grid; r is the outer
// right edge of the team-colour cell, i1 and i2 the numerals of its players.
void draw_bb_aufschlag(Zeichenkontext& k, int a, int b, int c, int d, int r, int f, int i1, int i2);
void draw_kreis(Zeichenkontext& k, int x, int y, int r);
