#pragma once

#include "printing/printinfo.h"
#include "printing/surface.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

class Namensspeicher;
class Zeichenkontext;
struct Druckparameter;
struct RuEint;
struct Turnier;

// The results of a round as a list of game rows (team A, a dash, team B,
// the result) in one to three columns. Pair-tournament games take a row per
// set, knock-out games carry their number and show the winner in bold, and
// a round shown group by group is drawn that way. Game rows are click
// targets on screen.

// The page: title, size class of the rows, the list.
void druck_ergebnisliste(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste& liste,
                         const Druckparameter& dp, const Rect& rect);
// The list of the item's games esp .. lsp; also the screen's results view.
// The item stays as it is. Printed, the list's pages (the items of its kind
// and round in liste) take one size, the largest that every page's rows fit.
void draw_ergebnisliste(Zeichenkontext& k, const Turnier& t, const Rect& rect, const Druckparameter& dp,
                        const printinfo& item, const printinfo_liste* liste = nullptr);
// What a Swiss round's list should show is open: nothing yet.
void draw_ergebnisliste_schweizer(Zeichenkontext& k, const Turnier& t, const Rect& rect, const printinfo& item);
// A pair tournament's list, set by set; printed, its pages are laid out
// alike as the results list's.
void draw_ergebnisliste_kotb(Zeichenkontext& k, const Turnier& t, const Rect& rect, const Druckparameter& dp,
                             const printinfo& item, const printinfo_liste* liste = nullptr);
// How a column's rows are laid out: their size class (-1: the page's) and
// how far they keep off the frame at its top and bottom; fest where every
// column of the list was asked and holds its rows so, which a column then
// takes without asking again.
struct Ergebniszeilensatz {
    int klasse = -1;
    int abruecken = 0;
    bool fest = false;
    bool operator==(const Ergebniszeilensatz&) const = default;
};
// One column of rows: list entries erstes .. letztes in that many rows
// between the column's edges, laid out as vorgabe or smaller where its rows
// need it; with nur_waehlen nothing is drawn. Returns the layout taken.
// A page's columns place their names in one store, which may be given.
// With pruefung given nothing is drawn either: the names the rows would
// print so that they name no team alone are counted into it.
struct Namenspruefung {
    // How many, each name and its line once.
    int mehrdeutig = 0;
    std::unordered_set<std::string> gezaehlt;
    // Each line asked once, by name and line: whether it names that team
    // alone.
    std::unordered_map<std::string, bool> gelesen;
};
Ergebniszeilensatz draw_ergebniszeilen(Zeichenkontext& k, const Turnier& t, Rect rect, int links, int rechts,
                                       const RuEint* liste, int erstes, int letztes, int zeilen, int runde,
                                       Ergebniszeilensatz vorgabe = {}, bool nur_waehlen = false,
                                       Namensspeicher* namen = nullptr, Namenspruefung* pruefung = nullptr);
// The same for a pair tournament's games, a row for each set.
Ergebniszeilensatz draw_kotb_saetze(Zeichenkontext& k, const Turnier& t, Rect rect, int links, int rechts,
                                    const RuEint* liste, int erstes, int letztes, int zeilen, int runde,
                                    Ergebniszeilensatz vorgabe = {}, bool nur_waehlen = false);

// Columns of a list of n games and the games each takes: the counts split
// evenly, then no column longer than the one before it. erste and letzte
// receive the columns' first and last game (from 0); returns the rows, the
// longest column's count.
int ergebnisspalten_verteilen(int n, int spalten, int* erste, int* letzte);
