#pragma once

// Score sheets: the forms on which the referee team notes a game at the
// court. One page painter lays out a slot per game; every size of a sheet
// follows from its slot, so one sheet fills a page, half of it or a quarter.
// Three forms: the standard sheet (standard, Swiss and double-out games), the
// pair-tournament sheet (each set names its persons) and the two-page
// beach-volleyball protocol.

#include "printing/surface.h"

#include <string>

class Zeichenkontext;
struct Druckparameter;
struct RuEint;
struct Turnier;
struct printinfo;
struct printinfo_liste;

// The slot table of a page holds 90 slots; an item draws at most 89 games.
inline constexpr int MAX_FORMULAR_SLOTS = 90;
inline constexpr int MAX_FORMULARE = 89;

// Page painter of the score sheets: one slot per sheet, then every game of
// the item's range in its slot. A game that cannot be found leaves its slot
// empty; the games after it keep their slots.
void druck_spielformulare(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste& liste,
                          const Druckparameter& dp, const Rect& rect);

// One sheet: the pair sheet in a pair tournament, the beach form (page
// bogenseite) when the layout asks for it, else the standard sheet.
void draw_spielformular(Zeichenkontext& k, const Turnier& t, int runde, int termin, int feld, int ko_index,
                        int bogenseite, const RuEint& spiel, const Druckparameter& dp, const Rect& rect);

// The standard sheet in the slot.
void draw_standardformular(Zeichenkontext& k, const Turnier& t, int runde, int termin, int feld, int ko_index,
                           const RuEint& spiel, const Druckparameter& dp, const Rect& rect);

// The pair-tournament sheet; the slot shrinks by its own margin.
void draw_paarformular(Zeichenkontext& k, const Turnier& t, int runde, int termin, int feld, const RuEint& spiel,
                       const Druckparameter& dp, Rect rect);

// ---- texts of a sheet

// The two teams of a game as a sheet names them: the sides of a double-out
// game; in a standard round the teams at the cell's positions, or the
// origins of the places while the teams are not known; in the Swiss system
// the teams of the cell.
void formular_teamnamen(const Turnier& t, int runde, const RuEint& spiel, int ko_index, std::string& team_a,
                        std::string& team_b);

// The referee team of a game; empty when the game has none.
std::string formular_schiedsgericht(const Turnier& t, int runde, const RuEint& spiel, int ko_index);

// The referee's name right of the whistle in a sheet's head: under the
// frame and above the title band's line, in the head's size down to the
// title's.
void schiedsrichter_neben_pfeife(Zeichenkontext& k, const std::string& sr, const Rect& box, bool kompakt);

// The header line of a standard or pair sheet: court, round and (with the
// start time shown) the start time; the compact form for a narrow column.
// The court word is the tournament's unless one is given, such as the word
// shortened to fit.
std::string formular_kopftext(const Turnier& t, int runde, int termin, int feld, bool mit_zeit, bool kompakt,
                              const std::string* feldwort = nullptr);

// The header line of a double-out sheet: the court (when the game has one)
// and the game's fixed start time (with the start time shown); the court
// word as with formular_kopftext.
std::string formular_ko_kopftext(const Turnier& t, int feld, int ko_index, bool mit_zeit,
                                 const std::string* feldwort = nullptr);

// A sheet is compact in a column of a landscape page: narrower than two
// thirds of the page.
bool formular_kompakt(const Zeichenkontext& k, int breite);
