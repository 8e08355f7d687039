#pragma once

#include "model/grenzen.h"

#include <array>
#include <memory>

// The complete round robin of one group size n (2 .. 35): which two places of
// the group meet in which game of which of its rounds. A "round" here is one
// match day of the group, not a round of the tournament. Places are 0-based
// places of the group; side 0 of a game is named first (home), side 1 second.
//
// Invariant after a successful build: rounds 0 .. anz_runden - 1 hold
// spiele_pro_runde games each, every place plays at most once per round (for
// odd n exactly one sits out), every unordered pair of places meets exactly
// once; all other entries are -1.
class Paarungstabelle {
public:
    Paarungstabelle() { clear(); }

    // The counts 0 and every entry -1.
    void clear();
    // Builds the table for n places; 1 on success, 0 when n lies outside
    // 2 .. 35 (the table then stays as it was) or a fixed table fails its check.
    int erzeugen(int n);
    // 1 when the table satisfies the invariant, else 0.
    int pruefen() const;

    // The k-th game (from 0) in round order, counting only games with both
    // places set; (-1, -1) when n < 2 or there is no k-th game.
    void get_paarung(int k, int& a, int& b) const;
    // One entry; outside the games and rounds in use the read gives (-1, -1)
    // and the write does nothing.
    void get_paar(int spiel, int runde, int& a, int& b) const;
    void set_paar(int spiel, int runde, int a, int b);

    int get_anz_teams() const { return anz_teams; }
    int get_spiele_pro_runde() const { return spiele_pro_runde; }
    int get_anz_runden() const { return anz_runden; }

private:
    // The games in round order, so that get_paarung is one look-up; rebuilt
    // whenever an entry changes.
    void folge_aufbauen();

    int anz_teams = 0;
    int spiele_pro_runde = 0;
    int anz_runden = 0;
    // [round][game][side]
    std::array<std::array<std::array<int, 2>, MAX_GRUPPENGROESSE>, MAX_GRUPPENGROESSE> paar;

    struct Spiel {
        int a;
        int b;
    };
    int anz_folge = 0;
    std::array<Spiel, MAX_GRUPPENGROESSE * MAX_GRUPPENGROESSE> folge;
};

// One table per group size 0 .. 35 (only 2 .. 35 are ever built), made on
// demand by the scheduler and shared by all groups of a size.
struct Paarungstabellen {
    std::array<std::unique_ptr<Paarungstabelle>, MAX_GRUPPENGROESSE + 1> nach_groesse;

    // The table of size n, or nullptr when none was made.
    const Paarungstabelle* fuer(int n) const
    {
        if (n < 0 || n > MAX_GRUPPENGROESSE) return nullptr;
        return nach_groesse[static_cast<std::size_t>(n)].get();
    }
};
