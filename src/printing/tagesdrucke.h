#pragma once

#include "printing/printinfo.h"
#include "printing/surface.h"

#include <string>

// The printouts that frame a tournament day: court signs, receipts, the
// overall time plan, the group assignment, the time plans of a team and of a
// player, and the final standings. Each page painter draws its item into the
// rectangle the page loop cut for it and restores every font and pen it
// selected.

class Tabellen;
class Zeichenkontext;
struct Druckparameter;
struct Turnier;

// ---- page painters, in the form of the painter table
void druck_feldnummer(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste& liste,
                      const Druckparameter& dp, const Rect& rect);
void druck_quittungen_startgeld(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste& liste,
                                const Druckparameter& dp, const Rect& rect);
void druck_quittungen_kautionrueckgabe(Zeichenkontext& k, const Turnier& t, printinfo& item,
                                       const printinfo_liste& liste, const Druckparameter& dp, const Rect& rect);
void druck_gesamtzeitplan(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste& liste,
                          const Druckparameter& dp, const Rect& rect);
void druck_gruppeneinteilung(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste& liste,
                             const Druckparameter& dp, const Rect& rect);
// Nothing for a double-out, which has no round grid of groups.
void druck_teamzeitplan(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste& liste,
                        const Druckparameter& dp, const Rect& rect);
// Only for the pair tournament.
void druck_spielerzeitplan(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste& liste,
                           const Druckparameter& dp, const Rect& rect);
void druck_endstand(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste& liste,
                    const Druckparameter& dp, const Rect& rect);

// Tells the painting's messages that memory ran short; the item stays as
// far as it was drawn.
void speichermangel_melden(Zeichenkontext& k);

// ---- parts of the pages
// Whether the line the text rule draws of a page title that ends with a
// team's name, in the selected font in a box breite wide, cuts into the
// name so that it could be the title of another team's plan.
bool titel_nennt_andere(Zeichenkontext& k, const std::string& text, const std::string& name, int breite);
// Where it could: the plan says whose it is, the words before the name and
// the name whole, or shortened so that it names that team only, in the size
// of every title down to the plans' own.
void titelname_zeichnen(Zeichenkontext& k, const Rect& titel, const std::string& davor, const std::string& name);
// The rows of the overall time plan, from the start times as the time plan
// gives them now: they are computed on a copy, the tournament stays as it is.
void draw_gesamtzeitplan(Zeichenkontext& k, const Rect& rect, const Turnier& t, const Druckparameter& dp);
// One group box: its long name in a band at the top, sized for a group of
// basis_teams teams, then its places.
void draw_gruppe(Zeichenkontext& k, const Turnier& t, int runde, int gruppe, int x0, int y0, int x1, int y1,
                 const Druckparameter& dp, int basis_teams);
// Places item.eg .. item.lg of the item's round, from the standings tables
// of that round; the screen's final standings draw it too. Printed, the
// list's pages (the items of its kind in liste) take one size and one
// number of columns, the largest that every page's rows fit.
void draw_endstand_liste(Zeichenkontext& k, const Rect& rect, const Turnier& t, const Druckparameter& dp,
                         const printinfo& item, const Tabellen& tabellen, const printinfo_liste* liste = nullptr);
// The final places of a double-out: the winner in a double-height row, a
// bye's row left empty. The item is not read.
void draw_ko_endstand(Zeichenkontext& k, const printinfo& item, const Rect& rect, const Turnier& t);
