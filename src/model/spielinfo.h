#pragma once

#include <string_view>
#include <type_traits>

class Archiv;
struct Turnier;
struct Zeitinfo;

// One game of the double-out knock-out. Games are named by their index into
// the tournament's knock-out game infos.
struct Spielinfo {
    int IndSI = -1;        // own index (the tournament reset sets it)
    int IndTeam0 = -1;     // team of side 0, -1 while not known
    int IndTeam1 = -1;     // team of side 1
    int DestWinner = -1;   // game the winner moves on to
    int DestLoser = -1;    // game the loser moves on to
    int SourceSpiel0 = -1; // game whose winner or loser fills side 0
    int SourceSpiel1 = -1;
    int SourceWinner0 = 0; // 1: side 0 is the winner of its source game, 0: the loser
    int SourceWinner1 = 0;
    int IndFeld = -1;      // court, -1 not placed
    int IndSpieltag = -1;  // time slot, -1 not placed
    int MinFeld = 0;       // lowest court the game may use
    int MaxFeld = 999;     // highest court the game may use
    int Spielcode = -1;    // 1 first round, 2 winners, 3 losers, 4 semi-final, 5 final, 6 third place
    int Freispiel = 0;     // a game against a bye, not played
    int Termin = 0;        // the game has a fixed start time
    int Stunde = 0;
    int Minute = 0;

    void init();
    void exit() {}

    // Each side has a team or a source game.
    bool has_seiten() const;
    bool has_teams() const { return IndTeam0 >= 0 && IndTeam1 >= 0; }
    bool is_angesetzt() const { return has_teams() && IndFeld >= 0; }
    bool is_freispiel() const { return Freispiel != 0; }

    // Writes into zeit what the game's start says (fixed time, or the
    // tournament's start for slot 0; the slot when placed); leaves the rest.
    // Nothing when either pointer is missing.
    void get_startzeit(const Turnier* t, Zeitinfo* zeit) const;

    // The ">>Spielinfo>>" section.
    void schreiben(Archiv& ar) const;
    // Called after ">>Spielinfo>>"; reads up to its end marker or the end of the input.
    void lesen(Archiv& ar);
    void zeile_lesen(std::string_view key, std::string_view wert);

    bool operator==(const Spielinfo&) const = default;
};

static_assert(std::is_trivially_copyable_v<Spielinfo>);
static_assert(sizeof(Spielinfo) == 18 * 4);
