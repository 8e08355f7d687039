#pragma once

// Pair tournament: the rotation tables of the preliminary rounds and the
// division of the persons into groups of fixed sizes.

#include <array>

// Rounds a rotation table can hold.
inline constexpr int KOTB_MAX_TABELLENRUNDEN = 10;
// Entries of a rotation table: rounds x persons of a group.
inline constexpr int KOTB_TABELLENGROESSE = 1500;
// Most groups of a division (six groups of two-person sides for 120 persons).
inline constexpr int KOTB_MAX_GRUPPEN = 6;

using KotbGruppengroessen = std::array<int, KOTB_MAX_GRUPPEN>;
// The persons of one game in position order; unused positions -1.
using KotbSpielpersonen = std::array<int, 6>;

// The rotation rounds of one group of N persons in sides of a (k = 2a per
// game, G = N / k games per round). The person at position c of game g in
// round r is entry r * N + c * G + g; -1 where nothing is stored.
struct KotbPaarungstabelle {
    int anz_spieler = 0;
    int teamgroesse = 0;
    int anz_runden = 0;
    std::array<int, KOTB_MAX_TABELLENRUNDEN> spiele_in_runde{};
    std::array<int, KOTB_TABELLENGROESSE> tabelle{};

    KotbPaarungstabelle() { clear(); }

    // Clears, then builds the rounds known for (n, a); 0 rounds for any other group.
    void erzeugen(int n, int a);
    // No rounds, every entry -1.
    void clear();
    // anzahl := k and the k persons of the game; 0 for a round outside 0..9
    // or an entry outside the table, else 1.
    int get_spiel(int runde, int spiel, KotbSpielpersonen& personen, int& anzahl) const;

private:
    int spiele_pro_runde() const;
    int personen_pro_spiel() const { return 2 * teamgroesse; }
    // Appends a round that takes from block c the person c * G + ((o_c + g) mod G).
    void versatzrunde_anhaengen(const std::array<int, 6>& versatz);
    void verschiebungsrunde_anhaengen(int s);
    // Appends a round whose game g is the persons g * k .. g * k + k - 1.
    void gerade_runde_anhaengen();
    void eintragen(int spiel, int position, int person);
};

// The persons of one game of the rotation table for (n, a); 0 when there is none.
int kotb_spieler_eines_spiels(int a, int n, int runde, int spiel, KotbSpielpersonen& personen, int& anzahl);
// n / 2a for sides of 2 or 3, else 0.
int kotb_spiele_pro_runde(int a, int n);
// The group sizes, larger groups first; the number of groups, or 0 when the
// persons cannot be divided into that many groups.
int kotb_gruppengroessen(int n, int a, int vorrunden, int gruppen, KotbGruppengroessen& groessen);
// The group count the persons and preliminary rounds call for.
int kotb_gruppenzahl(int n, int a, int vorrunden);
// The group count used: the raw count corrected where its division is
// missing or leaves a last group too small for four rounds.
int kotb_anzahl_gruppen(int n, int a, int vorrunden);
// The group whose range of person indexes holds the person; -1 when none.
int kotb_gruppe_von_spieler(int spieler, int gruppen, const KotbGruppengroessen& groessen);
