#pragma once

#include "model/grenzen.h"

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

// What a print job prints: a list of print items, each saying what to draw
// (its kind), for which round and which part of the data, and where: on
// which page and on which run of the page's four quarters. A quarter is a
// column of a landscape page and a row of a portrait page.

// The kinds of print items (printinfo::dp).
inline constexpr int PI_SPIELPLAN = 1;
inline constexpr int PI_TABELLEN = 2;
inline constexpr int PI_GRUPPENEINTEILUNG = 3;
inline constexpr int PI_ERGEBNISLISTE = 4;
inline constexpr int PI_SPIELBERICHTSBOEGEN = 5;
inline constexpr int PI_TURNIERMODUS = 6;
inline constexpr int PI_ERGEBNISMATRIX = 7;
inline constexpr int PI_ENDSTAND = 8;
inline constexpr int PI_ZEITPLAN_TEAM = 9;
inline constexpr int PI_ZEITPLAN_PAARTURNIER = 10;
inline constexpr int PI_GRUPPENERGEBNISSE = 11;
inline constexpr int PI_FELDNUMMERN = 12;
inline constexpr int PI_QUITTUNG_STARTGELD = 13;
inline constexpr int PI_QUITTUNG_KAUTIONRUECKGABE = 14;
inline constexpr int PI_LEERE_SEITE = 15;
inline constexpr int PI_GESAMTZEITPLAN = 16;
inline constexpr int PI_ANZ_ARTEN = 16;

// One print item. All fields are ints in this order; -1 means "none".
struct printinfo {
    int seite = -1;      // page index from 0; -1 = not placed, never printed
    int dp = -1;         // kind, PI_*
    int Runde = -1;      // round index; -1 for items of no round
    int team = -1;       // team or player (time plans, receipts)
    int anzahl = 1;      // receipts side by side in the item
    int eg = -1;         // first of a range of groups or places
    int lg = -1;         // last of that range
    int frei = -1;       // not used
    int zeile = -1;      // row of this page within a tiled tournament-mode chart or result matrix
    int spalte = -1;     // column of this page within that chart or matrix
    int seiten_v = -1;   // pages down of a tiled chart or matrix; on a small table inside a results page 1 = small
    int seiten_h = -1;   // pages across of a tiled chart or matrix; on results by group 1 = with small tables
    int viertel_von = -1;  // first quarter taken, 0..3
    int viertel_bis = -1;  // last quarter taken, 0..3
    int feld_von = -1;   // first court (schedule part, court sign)
    int feld_bis = -1;   // last court
    int esp = -1;        // first of a range of games (running index in the round) or time slots
    int lsp = -1;        // last of that range
    int pro_seite = 0;   // score sheets per page
    int teil = -1;       // index of this part of a schedule split into parts
    int teile = -1;      // number of parts of that schedule
    int bogenseite = -1;  // page of a score sheet, 0 or 1 (the beach form has two)
    int tabellen_pro_zeile = 1;  // standings tables side by side
    int tabellentitel = 0;  // small table inside a results page: 1 = titled "Tabelle", not the group's name
    int einzelspiel = 0;    // 1 when the item prints the one game requested from the view

    void init() { *this = printinfo{}; }

    int get_eg() const { return eg; }
    void set_eg(int wert) { eg = wert; }
    int get_lg() const { return lg; }
    void set_lg(int wert) { lg = wert; }
    void get_seiten(int& runter, int& quer) const
    {
        runter = seiten_v;
        quer = seiten_h;
    }
    void set_seiten(int runter, int quer)
    {
        seiten_v = runter;
        seiten_h = quer;
    }
    void get_seitenposition(int& z, int& s) const
    {
        z = zeile;
        s = spalte;
    }
    void set_seitenposition(int z, int s)
    {
        zeile = z;
        spalte = s;
    }
    int get_pro_seite() const { return pro_seite; }
    void set_pro_seite(int wert) { pro_seite = wert; }
    void set_tabelle_klein(bool an) { seiten_v = an ? 1 : -1; }
    bool is_tabelle_klein() const { return seiten_v == 1; }
    void set_mit_tabellen(bool an) { seiten_h = an ? 1 : -1; }

    bool operator==(const printinfo&) const = default;
};

static_assert(std::is_trivially_copyable_v<printinfo>);
static_assert(sizeof(printinfo) == 25 * sizeof(int));

// Room the list has from the start; a plan that needs more grows it.
inline constexpr int PRINTINFO_ANFANGSPLATZ = 500;

// The most items a job of a tournament the program can hold asks for. Score
// sheets dominate: one item a game on each of the beach form's two pages, and
// the most games a round holds are five full groups of the largest size among
// the most teams. Every other printout of a round takes at most one item for
// each team or group, as does each printout of the whole tournament. Only a
// damaged file asks for more; the plan stops there and says what it left out.
constexpr int max_spiele_je_runde()
{
    const int volle = MAX_TEAMS / MAX_GRUPPENGROESSE;
    const int rest = MAX_TEAMS % MAX_GRUPPENGROESSE;
    return volle * (MAX_GRUPPENGROESSE * (MAX_GRUPPENGROESSE - 1) / 2) + rest * (rest - 1) / 2;
}
inline constexpr int MAX_PRINTINFOS = MAX_RUNDEN * (2 * max_spiele_je_runde() + 6 * MAX_TEAMS) + 8 * MAX_TEAMS;
static_assert(max_spiele_je_runde() == 2975);

// Which pages of a plan hold which quarters, grown as items are placed.
// Finds the first run of n free quarters as a search over every page from
// the first would, remembering for each n the first page that may still hold
// one: quarters are only ever taken, so a page without such a run never gets
// one again, and a plan of any size is placed in time linear in its items.
class Seitenbelegung {
public:
    // The page of the first run of n free quarters and its first and last
    // quarter; -1 (and -1, -1) for n outside 1..4.
    int suchen(int n, int& von, int& bis);
    // Quarters von..bis of the page taken; pages below 0 and quarters outside
    // 0..3 take nothing.
    void belegen(int seite, int von, int bis);

private:
    std::vector<unsigned char> seiten_;  // one bit a quarter taken
    std::array<std::size_t, 5> erste_{};  // for each n the first page that may hold a run of n
};

// The print items of one print job, in the order they were produced.
struct printinfo_liste {
    int anz = 0;  // items in use
    // At least the room of the start, reset entries after the first anz.
    std::vector<printinfo> items = std::vector<printinfo>(PRINTINFO_ANFANGSPLATZ);

    // No items, the room of the start, every entry reset.
    void init();
    // The items in use: anz, within the entries there are.
    int genutzt() const;
    // The highest page of the items in use plus 1; 0 when none is placed.
    int get_anz_seiten() const;
    // The page of the first run of n free quarters, with its first and last
    // quarter; -1 (and -1, -1) when there is none, as for n outside 1..4.
    // Every entry takes room, not only the first anz: while a plan is made
    // the count is not stored yet, and entries not in use are reset and take
    // none.
    int freien_platz_suchen(int n, int& von, int& bis) const;

    bool operator==(const printinfo_liste&) const = default;
};

// The items that print one list split over pages, item first: the others
// of its kind and round, each taking as many quarters of its page, whose
// places or games differ from item's. Without a list, item alone.
std::vector<const printinfo*> teile_der_liste(const printinfo_liste* liste, const printinfo& item);
