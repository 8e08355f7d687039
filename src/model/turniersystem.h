#pragma once

#include "model/grenzen.h"
#include "model/grosser_speicher.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

class Archiv;
struct Turnier;

// The kind of a tournament (Turniersystem::Modus). Every value other than 2, 3
// and 4 runs as a standard tournament, so a damaged file still opens.
inline constexpr int MODUS_STANDARD = 1;
inline constexpr int MODUS_SCHWEIZER_SYSTEM = 2;
inline constexpr int MODUS_KOTB = 3;
inline constexpr int MODUS_DOUBLE_OUT = 4;

// The four kinds as one value, for the one switch per operation that differs
// by kind (ablauf/): every Modus other than 2, 3 and 4 is `standard`.
enum class Turnierart { standard, schweizer_system, kotb, double_out };

// What a level of a round is, judged from its group sizes (LevelInfo::typ);
// 0 = not typed yet.
inline constexpr int LEVEL_FINALE = 1;             // one group of two
inline constexpr int LEVEL_HALBFINALE = 2;         // two groups of two
inline constexpr int LEVEL_VIERTELFINALE = 3;      // four groups of two
inline constexpr int LEVEL_ACHTELFINALE = 4;       // eight groups of two
inline constexpr int LEVEL_UEBERKREUZ = 5;         // other pairs, or threes followed by at least as many pairs
inline constexpr int LEVEL_JEDER_GEGEN_JEDEN = 6;  // one group of all teams
inline constexpr int LEVEL_EINZELTEAMS = 7;        // groups of one team ("X")
inline constexpr int LEVEL_GRUPPEN = 8;            // anything else

// How rounds, levels and systems are named (systems/bezeichnungen.h).
struct BezeichnungsOptionen;

// One level of a round: the groups that play for one range of places.
struct LevelInfo {
    static constexpr int MAX_GROESSEN = 9;

    int typ;
    int anz_groessen;  // distinct sizes met; may exceed MAX_GROESSEN, only the first nine are kept
    std::array<int, MAX_GROESSEN> groesse;  // in order of first appearance
    std::array<int, MAX_GROESSEN> anzahl;   // groups of each recorded size
    int platz_von;  // running positions of the level's first and last place in the round
    int platz_bis;
    int reserve;

    LevelInfo() { init(); }
    void init();

    int get_anz_groessen() const { return anz_groessen; }
    int get_groesse(int i) const;  // 0 outside 0..8
    int get_anzahl(int i) const;   // 0 outside 0..8
    void set_anz_groessen(int n) { anz_groessen = n; }
    void set_groesse(int i, int s);  // ignored outside 0..8
    void set_anzahl(int i, int n);   // ignored outside 0..8

    // Counts one group of size s into the level.
    void gruppe_zaehlen(int s);
    // Sets typ from the recorded sizes; anz_teams is the tournament's team count.
    void typ_bestimmen(int anz_teams);

    // ---- names (systems/bezeichnungen.cpp)
    // Teams that play on the level.
    int get_anz_teams() const;
    // "Finale", "Halbfinale", "3 5ergr." ...; empty for single teams.
    std::string get_bezeichnung(const BezeichnungsOptionen& optionen) const;

    bool operator==(const LevelInfo&) const = default;
};

// One round of the summary.
struct TsRunde {
    int anzahl_gruppen;
    std::array<int, MAX_GRUPPEN> gruppengroesse;  // in group order
    int anzahl_level;
    std::array<int, MAX_LEVEL> level_start;  // first group of each level; -1 where there is none
    std::array<LevelInfo, MAX_LEVEL> level;

    TsRunde() { init(); }
    void init();

    // The first level that is not made of single teams; -1 when there is none.
    int get_erster_spiel_level() const;

    bool operator==(const TsRunde&) const = default;
};

// The round summary of a tournament system, filled from a built tournament.
struct TsUebersicht {
    int anz_runden;
    int anz_teams;
    std::array<TsRunde, MAX_RUNDEN> runde;
    int doppelrundig;  // 1 when the notation begins with "2x"

    TsUebersicht() { init(); }
    void init();

    // ---- names (systems/bezeichnungen.cpp)
    // The name of the round's first level that is not single teams; empty
    // outside the rounds. optionen.runde holds the round during the call.
    std::string get_runden_bezeichnung(int runde, BezeichnungsOptionen& optionen) const;
    // The name of the whole system, from level 0 of round 0.
    std::string get_bezeichnung(const BezeichnungsOptionen& optionen) const;

    bool operator==(const TsUebersicht&) const = default;
};

// Court sizes of one pair-tournament round: at most one court per two teams.
using KotbFeldgroessen = std::array<int, MAX_TEAMS / 2>;

// The non-negative solution of a*x + b*y = c with x as large as possible;
// x = y = 0 when there is none or when a or b is not positive.
void felder_aufteilen(int a, int b, int c, int& x, int& y);

// One tournament system: the kind, the mode notation, a description and what
// the catalogue learned when it tried the system. Copied byte for byte:
// choosing a system copies a list entry over the tournament's system.
struct Turniersystem {
    std::array<char, 256> Beschreibung;
    std::array<char, 1024> Formal;
    int AnzSpieleBerechnet;  // 0 = the system could not be built
    int Modus;
    TsUebersicht uebersicht;
    int knotencode;  // node code the catalogue built the entry from; -1 = none

    Turniersystem() { init(); }
    void init();
    void exit() {}

    bool is_schweizer_system() const { return Modus == MODUS_SCHWEIZER_SYSTEM; }
    bool is_kotb() const { return Modus == MODUS_KOTB; }
    bool is_double_out() const { return Modus == MODUS_DOUBLE_OUT; }
    bool is_standardturnier() const { return !is_schweizer_system() && !is_kotb() && !is_double_out(); }
    Turnierart get_art() const
    {
        switch (Modus) {
        case MODUS_SCHWEIZER_SYSTEM: return Turnierart::schweizer_system;
        case MODUS_KOTB: return Turnierart::kotb;
        case MODUS_DOUBLE_OUT: return Turnierart::double_out;
        default: return Turnierart::standard;
        }
    }

    std::string_view get_beschreibung() const;
    std::string_view get_formal() const;
    void set_beschreibung(std::string_view text);
    void set_formal(std::string_view text);

    // ---- names (systems/bezeichnungen.cpp)
    std::string get_runden_bezeichnung(int runde, BezeichnungsOptionen& optionen) const;
    // The description, or the summary's name when there is none.
    std::string get_bezeichnung(const BezeichnungsOptionen& optionen) const;
    // The name and its length for a caller's buffer of more than 250
    // characters; empty and 0 for a smaller one.
    std::string get_bezeichnung_mit_laenge(const BezeichnungsOptionen& optionen, int kapazitaet, int& laenge) const;

    // The ">>Turniersystem>>" section of the tournament file. The summary and
    // knotencode are not stored.
    void schreiben(Archiv& ar) const;
    // Reads after the begin marker up to "<<Turniersystem<<" or the end of the input.
    void lesen(Archiv& ar);
    // One key and value of the section; unknown keys are ignored.
    void zeile_lesen(std::string_view key, std::string_view wert);

    // ---- courts of a pair-tournament round, games of a Swiss round (kotb_felder.cpp)
    // The court sizes of one pair-tournament round for anz_teams teams: courts
    // of 4 first, then of 6 (courts of 2 for one person per side); anzahl 0
    // when the teams cannot be split.
    static void kotb_felder_verteilen(const Turnier& t, KotbFeldgroessen& groessen, int anz_teams, int& anzahl);
    static int kotb_anz_felder(const Turnier& t, int anz_teams);
    // anz_teams / 2: an odd team sits out.
    static int schweizer_spiele_pro_runde(const Turnier& t, int anz_teams);

    // ---- catalogue (ablauf/ts_auswahl.cpp)
    // Replaces this system by the first catalogue entry of turnier for
    // anz_teams, untried; by a fresh system with this Modus when there is none.
    void standard_setzen(Turnier& turnier, int anz_teams);

    bool operator==(const Turniersystem&) const = default;
};

// A list of systems, as the catalogue and the automatic choice fill it. About
// 11.7 MB: make it with ts_liste_erzeugen, never on the stack.
struct TsListe {
    static constexpr int KAPAZITAET = 55;

    int anzahl;  // entries in use
    std::array<Turniersystem, KAPAZITAET> eintraege;

    TsListe() : anzahl(0) {}
    // Its storage: see model/grosser_speicher.h.
    static void* operator new(std::size_t groesse) { return grossen_speicher_holen(groesse); }
    static void operator delete(void* p, std::size_t groesse) noexcept { grossen_speicher_freigeben(p, groesse); }

    // The entries in order, as the catalogue's filling takes them.
    std::array<Turniersystem*, KAPAZITAET> zeiger();

    bool operator==(const TsListe&) const = default;
};

// A fresh list on the heap; null when the memory cannot be had.
std::unique_ptr<TsListe> ts_liste_erzeugen();

static_assert(std::is_trivially_copyable_v<LevelInfo>);
static_assert(std::is_trivially_copyable_v<TsRunde>);
static_assert(std::is_trivially_copyable_v<TsUebersicht>);
static_assert(std::is_trivially_copyable_v<Turniersystem>);
static_assert(std::is_trivially_copyable_v<TsListe>);
// Ints and chars only: a member that became a pointer or a container changes these.
static_assert(sizeof(LevelInfo) == 23 * 4);
static_assert(sizeof(TsRunde) == (2 + 2 * 176) * 4 + 176 * sizeof(LevelInfo));
static_assert(sizeof(TsUebersicht) == 3 * 4 + 12 * sizeof(TsRunde));
static_assert(sizeof(Turniersystem) == 256 + 1024 + 3 * 4 + sizeof(TsUebersicht));
