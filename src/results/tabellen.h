#pragma once

#include "model/grenzen.h"
#include "results/tabelle.h"

#include <array>
#include <memory>
#include <string>

// The standings tables of one round: one table per group, indexed like the
// round's groups (the Swiss system and the pair tournament fill table 0 with
// every team or person), and the digits the points and balls columns need.
//
// Whoever needs standings makes a set on the heap (tabellen_neu), lets
// Turnier::tabellen_berechnen fill it, reads the rows and drops it. Every
// table exists after a reset; an empty table holds no matrices, so a set
// costs little until its tables get rows.
class Tabellen {
public:
    static constexpr int ANZ_TABELLEN = MAX_GRUPPEN;

    Tabellen() { reset(); }
    ~Tabellen() { freigeben(); }
    Tabellen(const Tabellen&) = delete;
    Tabellen& operator=(const Tabellen&) = delete;

    // Creates every missing table (one that cannot be allocated stays
    // missing), empties every table, both widths 1.
    void reset();
    // Deletes every table.
    void freigeben();
    // Both widths 1.
    void reset_stellen();
    // Sorts every existing table by its own settings.
    void sortieren();

    // Offers a game cell to the tables 0, 1, ... (at most as many as the
    // tournament has teams) and stops at the first that takes it; 1 when one
    // took it.
    int spiel_eintragen(int runde, const RuEint* spiel, const Turnier* t);
    // The same walk for the game's Buchholz contributions.
    int buchholz_eintragen(int runde, const RuEint* spiel, const Turnier* t);

    // RI of the row at that place of that table; -1 when an index is
    // negative, the table does not exist or the place is not below its rows.
    int get_team(int tabelle, int platz) const;
    // The table, nullptr when it does not exist or the index is out of range.
    Tabelle* get_tabelle(int tabelle);
    const Tabelle* get_tabelle(int tabelle) const;

    // The largest points value (won or conceded) and the largest balls value
    // over all rows of all tables; 0 when there are none.
    void get_maxwerte(int& punkte, int& baelle) const;
    // Digits of the largest points value (1..3) and balls value (1..4).
    void stellen_berechnen();
    int get_stellen_punkte() const { return stellen_punkte_; }
    int get_stellen_baelle() const { return stellen_baelle_; }
    // Sample texts to measure the points and balls columns on a device.
    void get_breitenmuster(int breit, std::string& punkte, std::string& baelle) const;

private:
    std::array<std::unique_ptr<Tabelle>, ANZ_TABELLEN> tabellen_;
    int stellen_punkte_ = 1;
    int stellen_baelle_ = 1;
};

// A new set on the heap; nullptr and fehler = txt::KEIN_SPEICHER when memory
// is short, else fehler = KEIN_FEHLER.
std::unique_ptr<Tabellen> tabellen_neu(int& fehler);
