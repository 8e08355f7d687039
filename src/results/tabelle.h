#pragma once

#include "model/grenzen.h"
#include "model/tab_sort_params.h"

#include <algorithm>
#include <type_traits>
#include <vector>

struct RuEint;
struct Turnier;
class Tabelle;

// Rows of one standings table at most: every team (person) of a tournament.
inline constexpr int MAX_TABELLENZEILEN = MAX_TEAMS;

// One row of a standings table: 17 ints, a plain value record.
struct tab_team {
    // What the row stands for: a running position of the round in a standard
    // tournament (its game cells name positions), a team or person index in
    // the Swiss system and the pair tournament.
    int RI = -1;
    int Punkte_plus = 0;   // points won
    int Punkte_minus = 0;  // points the opponents got in the same games
    int Tore_plus = 0;     // balls scored
    int Tore_minus = 0;    // balls conceded
    int Saetze_plus = 0;   // sets won (set modes 4 and 5 only)
    int Saetze_minus = 0;  // sets lost (set modes 4 and 5 only)
    int Saetze_unentschieden = 0;  // drawn sets (set mode 2 only)
    int Buchholz = 0;      // Swiss system and pair tournament only
    int Schl = 0;          // #Schl: games on bad courts (pair tournament)
    // The row's index in the order the rows were added: its index into the
    // table's head-to-head matrices, whatever order the rows are in now.
    int Startindex = -1;
    int Gewonnen = 0;      // #Gewonnen: games with more points than the opponent
    int Dopp = -1;         // #Dopp: penalty for repeated encounters
    // The row's game in the previous round (time slot, court, index among the
    // game's persons) and the sum of the slots of its games in the earlier
    // rounds; filled together with #Dopp, never read by the ranking.
    int SpTgLR = -1;
    int FeldLR = -1;
    int IndInSpLR = -1;
    int Zeitsumme = -1;

    void init() { *this = tab_team{}; }

    // 1 when this row ranks before b under the settings, else 0. A row that is
    // equal to b in everything is ranked by the lower RI, and the table's
    // zufall flag is set. 0 when b, p or tab is missing.
    int kommt_vor(const tab_team* b, const tab_sort_params* p, Tabelle* tab) const;
    // The same with what the sort works out once for all its comparisons:
    // both rows' draw keys for p.Runde (looked at only with p.dopp_und_los)
    // and the criteria of p that count, in their order.
    int kommt_vor(const tab_team& b, int los, int los_b, const tab_sort_params& p, const int* kriterien,
                  int anz_kriterien, Tabelle& tab) const;
    // The settings cannot tell the two rows apart before the direct comparison
    // (criterion 8). A list without criterion 8 never makes two rows equal in
    // this sense; with the #Dopp/draw switch the draw keys must be equal, too.
    bool gleich_bis_direktvergleich(const tab_team& b, const tab_sort_params& p) const;

    bool operator==(const tab_team&) const = default;
};

static_assert(std::is_trivially_copyable_v<tab_team>);
static_assert(sizeof(tab_team) == 17 * 4);

// -1 when x > y, 1 when x < y, 0 when equal: the larger value ranks first.
int tab_vergleich(int x, int y);
// The same for the quotients a/b and c/d (a zero divisor gives 999999.99; two
// such quotients are ordered by their numerators).
int tab_quotient_vergleich(int a, int b, int c, int d);
// The draw key of a team index for variants 1..8; any other variant (and a
// negative index) gives the index itself. Lower keys rank first.
int losschluessel(int variante, int team);

// The standings table of one group, or of all teams or persons of a Swiss or
// pair tournament: one row per team and the head-to-head data that the direct
// comparison needs. Whoever needs standings resets a table, adds the teams,
// enters every game with a result and sorts.
//
// The head-to-head matrices are indexed by the order in which the rows were
// added and grow with the rows (a table of four rows holds three 4 x 4
// matrices, not 176 x 176). Growing may throw std::bad_alloc.
class Tabelle {
public:
    Tabelle() { reset(); }

    // No rows, matrices cleared, every direct comparison allowed, zufall 0,
    // settings initialised. The memory is kept for the next filling.
    void reset();
    // Every direct comparison allowed again.
    void direktvergleich_freigeben();
    // A row for t (t >= 0) while fewer than MAX_TABELLENZEILEN rows are in use;
    // otherwise nothing. Its start index is its add order.
    void add_team(int t);
    // Room for n rows (at most MAX_TABELLENZEILEN) at once, so that filling
    // the table does not grow the matrices step by step.
    void reservieren(int n) { platz_fuer(std::min(n, MAX_TABELLENZEILEN)); }
    // Index of the first row whose RI is t; -1 when none.
    int find_team(int t) const;

    // Enters one game of round runde under that round's scoring rules: 1 when
    // entered; 0 when game or tournament is missing, the round is out of range,
    // or the two teams are not two different rows of this table. The pair
    // tournament hands over to kotb_spiel_eintragen.
    int spiel_eintragen(int runde, const RuEint* spiel, const Turnier* t);
    // A pair-tournament game set by set between the persons on the two sides
    // of each set; persons without a row are skipped. 0 for a missing game or
    // tournament, a bad round or a cell marked Leer; else 1.
    int kotb_spiel_eintragen(int runde, const RuEint* spiel, const Turnier* t);
    // One game's Buchholz contributions, set by set: the opponents' points won
    // are added, the partners' subtracted. Runs after every game is entered.
    // 0 for a cell marked Leer (or a missing game or tournament); else 1.
    int buchholz_eintragen(int runde, const RuEint* spiel, const Turnier* t);

    // Ranks the rows under the table's own settings (sortierparameter).
    void sortieren();

    // Cycle removal: the direct comparison is switched off between every two
    // rows of each circle of rows that have beaten one another and are equal
    // up to the direct comparison (see tabelle_sortieren.cpp).
    void zyklen_entfernen();
    // Row x (current index) has beaten row y: more games won against it, or
    // as many and more balls scored against it. false for invalid or equal rows.
    bool hat_direkt_gewonnen(int x, int y) const;
    // Rows x and y (current indexes) are equal up to the direct comparison
    // under the table's settings.
    bool gleich_bis_direktvergleich(int x, int y) const;

    int anz_teams() const { return static_cast<int>(zeilen_.size()); }
    // Row i (current order); nullptr outside the rows in use.
    const tab_team* zeile(int i) const { return ist_index(i) ? &zeilen_[static_cast<std::size_t>(i)] : nullptr; }
    tab_team* zeile(int i) { return ist_index(i) ? &zeilen_[static_cast<std::size_t>(i)] : nullptr; }

    // The head-to-head matrices by start index; 0 (for the flag: 1) outside
    // the rows in use.
    int get_baelle(int x, int y) const;
    int get_gewinnt(int x, int y) const;
    int is_direkter_vergleich_ok(int x, int y) const;
    // Switches the direct comparison off (0) or on between start indexes x and y.
    void set_direkter_vergleich_ok(int x, int y, int ok);

    // Set to 1 when the sort had to order two rows by RI because they were
    // equal in everything; the round end warns about it.
    int zufall = 0;
    // The table's own settings, copied in before the sort.
    tab_sort_params sortierparameter;

private:
    // Matrix indexes of rows in use.
    bool ist_index(int x) const { return x >= 0 && x < anz_teams(); }
    static constexpr int BAELLE = 0;
    static constexpr int GEWINNT = 1;
    static constexpr int DV_OK = 2;
    int& m(int matrix, int x, int y) { return matrizen_[feld(matrix, x, y)]; }
    int m(int matrix, int x, int y) const { return matrizen_[feld(matrix, x, y)]; }
    std::size_t feld(int matrix, int x, int y) const
    {
        const std::size_t k = static_cast<std::size_t>(kapazitaet_);
        return static_cast<std::size_t>(matrix) * k * k + static_cast<std::size_t>(x) * k +
               static_cast<std::size_t>(y);
    }
    // Room for n rows (at most MAX_TABELLENZEILEN) in the matrices, contents kept.
    void platz_fuer(int n);
    // Games won and balls scored of start index x against y, compared: -1 x
    // ranks first, 1 y ranks first, 0 equal.
    int kopf_an_kopf(int x, int y) const;
    // No row has won a game or a ball against another: kopf_an_kopf is 0 for
    // every pair.
    bool ohne_kopf_an_kopf() const;
    friend struct tab_team;

    std::vector<tab_team> zeilen_;
    int kapazitaet_ = 0;  // rows the matrices hold
    // baelle, gewinnt and direkter_vergleich_ok, each kapazitaet_ x kapazitaet_.
    std::vector<int> matrizen_;
};
