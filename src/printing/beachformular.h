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

namespace formular_txt {
inline constexpr int BB_TITEL = 41689;
inline constexpr int BB_BEMERKUNGEN = 41690;
inline constexpr int BB_TEAMS = 41691;
inline constexpr int BB_NR = 41692;
inline constexpr int BB_NAME_SPIELER = 41693;
inline constexpr int BB_UNTERSCHRIFT_KAPITAEN = 41694;
inline constexpr int BB_SPIEL_NR = 41695;
inline constexpr int BB_HAUPTFELD = 41696;
inline constexpr int BB_QUALIFIKATION = 41697;
inline constexpr int BB_WETTBEWERB = 41698;
inline constexpr int BB_WINNER = 41699;
inline constexpr int BB_LOOSER = 41700;
inline constexpr int BB_BIS_15 = 41701;
inline constexpr int BB_BIS_21 = 41702;
inline constexpr int BB_DATUM = 41703;
inline constexpr int BB_ZEIT = 41704;
inline constexpr int BB_MAENNER = 41705;
inline constexpr int BB_FRAUEN = 41706;
inline constexpr int BB_HALBFINALE = 41707;
inline constexpr int BB_FINALE = 41708;
inline constexpr int BB_FELD = 41709;
inline constexpr int BB_GEGEN = 41710;
inline constexpr int BB_SEITENWECHSEL = 41711;
inline constexpr int BB_BEGINN = 41712;
inline constexpr int BB_ENDE = 41713;
inline constexpr int BB_PUNKTE_GROSS = 41714;
inline constexpr int BB_AUFSCHLAG = 41715;
inline constexpr int BB_REIHENFOLGE = 41716;
inline constexpr int BB_TEAM = 41717;
inline constexpr int BB_SPIELER = 41718;
inline constexpr int BB_SANKTIONEN = 41719;
inline constexpr int BB_VERWARNUNG = 41720;
inline constexpr int BB_BESTRAFUNG = 41721;
inline constexpr int BB_DISQUALIFIKATION = 41722;
inline constexpr int BB_HERAUSSTELLUNG = 41723;
inline constexpr int BB_AUSZEITEN = 41724;
inline constexpr int BB_VERZOEGERUNG = 41725;
inline constexpr int BB_TEAMFARBE = 41728;
inline constexpr int BB_SCHIEDSRICHTER = 41729;
inline constexpr int BB_NAME = 41730;
inline constexpr int BB_UNTERSCHRIFT = 41731;
inline constexpr int BB_SCHREIBER = 41732;
inline constexpr int BB_ERGEBNIS = 41733;
inline constexpr int BB_SIEGER = 41734;
inline constexpr int BB_ERGEBNISZEILE = 41735;
inline constexpr int BB_SV = 41736;
inline constexpr int BB_PUNKTE = 41737;
inline constexpr int BB_DAUER = 41738;
inline constexpr int BB_TOTAL = 41739;
inline constexpr int BB_SATZ = 41841;
} // namespace formular_txt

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
