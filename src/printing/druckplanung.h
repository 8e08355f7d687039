#pragma once

#include "model/druckparameter.h"
#include "printing/printinfo.h"

#include <array>
#include <vector>

struct Druckauftrag;
struct Turnier;

// The page planner: turns the print choices of a tournament into the print
// items of one job. Each item is placed with the first-fit search the moment
// it is made, so the order of making is the layout: earlier items sit on
// earlier pages, and a small later item fills a gap on an earlier page. The
// sizes are estimates of the room a printout needs; the painters fit their
// drawing into the quarters they get.

// One planning run. The settings are the job's own copy: a single-game
// request narrows it and a round may switch its results list on, and none of
// that reaches the tournament.
struct Druckplanung {
    const Turnier& turnier;
    Druckparameter dp;
    printinfo_liste& liste;
    int querformat = 0;  // the paper is wider than high
    int anz = 0;         // items made so far; the list's own count is set at the end
    // Only counts what the job asks for, with no limit, and leaves the list alone.
    bool nur_zaehlen = false;
    // Items made of each kind, by round + 1 (0 for items of no round).
    std::array<std::array<int, MAX_RUNDEN + 1>, PI_ANZ_ARTEN + 1> je_art{};
    Seitenbelegung belegung;

    Druckplanung(const Turnier& t, printinfo_liste& l, int quer);

    bool voll() const { return !nur_zaehlen && anz >= MAX_PRINTINFOS; }
    // Items the list can still take.
    int platz() const { return nur_zaehlen ? MAX_PRINTINFOS : MAX_PRINTINFOS - anz; }
    // Places the item on the first run of that many free quarters and counts
    // it; an item that finds none keeps page -1 and still counts. Nothing
    // when the list is full.
    void platzieren(printinfo item, int viertel);
};

// A printout of which a plan that reached the most items a list holds has
// only some items, or none.
struct Auslassung {
    int art;    // PI_*
    int runde;  // -1 for the printouts of the whole tournament
    bool teilweise;
    bool operator==(const Auslassung&) const = default;
};

// Fills the list with the items of a print job of the tournament's chosen
// printouts, or of the requested game's score sheet while the request is
// active; landscape when the paper is wider than high. On return the list
// holds its count of items; the tournament is only read. The printouts left
// out, empty unless the job asks for more items than any tournament the
// program holds can.
std::vector<Auslassung> druckseiten_planen(const Turnier& t, printinfo_liste& liste, int querformat,
                                           const Druckauftrag& auftrag);

// The steps of a plan, in the order the plan takes them. Each checks its own
// choice and that the tournament's kind offers the printout, and makes items
// only while the list is not full.
void druckseiten_leere_seite(Druckplanung& p);
void druckseiten_spielplan(Druckplanung& p, int runde);
void druckseiten_gruppenergebnisse(Druckplanung& p, int runde);
void druckseiten_tabellen(Druckplanung& p, int runde);
void druckseiten_endstand(Druckplanung& p);
void druckseiten_feldnummern(Druckplanung& p);
void druckseiten_quittungen_startgeld(Druckplanung& p);
void druckseiten_quittungen_kautionrueckgabe(Druckplanung& p);
void druckseiten_gesamtzeitplan(Druckplanung& p);

// Score sheets per page of the round: by the rows of one sheet and the size
// slider, at least 1 and never more than one page's 89 slots.
int spielformulare_pro_seite(const Turnier& t, const Layoutparameter& lp, int runde);
// Court parts of a schedule page for the courts and the size slider.
int spielplan_feldteile(int felder, int groesse, int querformat);
