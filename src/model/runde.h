#pragma once

#include "model/grenzen.h"
#include "model/gruppe.h"
#include "model/rueint.h"
#include "model/spielraster.h"

#include <array>
#include <string_view>
#include <type_traits>

class Archiv;
struct Turnier;
class Tabellen;
struct tab_sort_params;

// The turn order of a round's groups: each group once per match day. At most
// 176 groups x 35 match days; the buffer leaves room for twice that.
inline constexpr int MAX_GRUPPENFOLGE = 12320;
using Gruppenfolge = std::array<int, MAX_GRUPPENFOLGE>;

// One round: its groups and its game grid of 200 time slots by 50 courts.
// Only the first Anzahl_Gruppen groups, the first
// Zeitlich_unterschiedliche_Spiele_pro_Runde slots and the tournament's
// AnzFelder courts are in use; the rest keep what they held.
struct Runde {
    std::array<Gruppe, MAX_GRUPPEN> Gruppen;
    int Anzahl_Gruppen = 0;
    Spielraster Spiele;
    int Zeitlich_unterschiedliche_Spiele_pro_Runde = 0;  // time slots in use
    std::array<int, MAX_TERMINE> Spielbeginn = ohne_beginn();  // minute of the day; -1 not set
    int TagSpielbeginn = 0;      // day of the first slot (0 = the first day)
    int Fertig_ausgewertet = 0;  // the round has been closed
    int KOTB_Vorrunde = 0;       // pair tournament: a preliminary round
    int KOTB_Zwischenrunde = 0;  // pair tournament: an intermediate round
    int AnzTeamsHalle1 = 0;      // two halls: teams that play in hall 1

    void init();
    // init() without touching the grid's cells: for a round whose cells are
    // known to be as RuEint::init leaves them, the same state for a tenth
    // of the writes.
    void init_ausser_raster();
    // The counts to 0; nothing to release.
    void exit();
    // Every cell reset, no slot in use.
    void spiele_loeschen();
    void kotb_flags_loeschen();
    bool is_kotb_hauptrunde() const { return KOTB_Vorrunde == 0 && KOTB_Zwischenrunde == 0; }

    // ---- standings (results/tabellen_berechnen.cpp)
    // Adds this round's rows, results and Buchholz scores to the set (reset by
    // the caller), with the tournament's priorities written into p; copies p
    // into every table and sorts. Nothing without tournament, set or settings,
    // or when this is none of the tournament's rounds. KEIN_FEHLER, or
    // txt::KEIN_SPEICHER with the set left empty.
    [[nodiscard]] int tabellen_berechnen(const Turnier* t, Tabellen* tabellen, tab_sort_params* p) const;
    // The same with fresh settings for this round.
    [[nodiscard]] int standardtabellen_berechnen(const Turnier* t, Tabellen* tabellen) const;

    // Groups in use, bounded to the capacity.
    int anz_gruppen() const;
    // Time slots in use, bounded to the capacity.
    int anz_termine() const;
    // Groups with more than one team; max_groesse := the largest group size
    // (-1 when the round has no group). (runde_spielgruppen.cpp)
    int get_anz_spielgruppen(int& max_groesse) const;
    // Games of the round: knock-out games without byes; counted game cells in
    // the Swiss kind and the pair tournament; else the round robins of the
    // groups, doubled for one group whose grid holds more games than that.
    // (runde_spiele.cpp)
    int get_anz_spiele(const Turnier& t) const;

    // ---- grid operations shared by the schedulers (schedule/rundenraster.cpp)
    // The cell of a slot and court the caller has bounded to the grid
    // (0..199 / 0..49); the test build checks the bounds.
    RuEint& zelle_an(int termin, int feld)
    {
        return Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)];
    }
    const RuEint& zelle_an(int termin, int feld) const
    {
        return Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)];
    }
    // The cell, or nullptr outside 0..199 / 0..49.
    RuEint* get_rueint(int termin, int feld);
    const RuEint* get_rueint(int termin, int feld) const;
    // The k-th group (from 0) with more than one team at or after erste_gruppe; -1 none.
    int find_spielgruppe(int erste_gruppe, int k) const;
    // 1 when the position plays (first two team entries) on one of the first
    // felder courts of the slot.
    int spielt_im_termin(int position, int felder, int termin) const;
    // Exchanges the whole cells of two slots on all 50 courts.
    void termine_tauschen(int a, int b);
    // Per slot in use: games onto the free courts to their left, order kept.
    void spiele_nach_links_schieben(const Turnier& t);
    // Per slot in use: games before empty cells, by group, position sum,
    // smaller position, referee; at most 1000 exchanges per slot.
    void spiele_im_termin_sortieren(const Turnier& t);
    // Stable: by the knock-out game placed at each cell's own slot and court.
    static void spielliste_nach_ko_index_sortieren(const Turnier& t, RuEint* liste, int anzahl);

    // The ">>Runde>>" section; the tournament supplies the courts in use.
    void schreiben(const Turnier& t, Archiv& ar) const;
    // Called after ">>Runde>>"; reads up to "<<Runde<<" or the end of the
    // input. The cells are placed with the tournament's AnzFelder.
    // termine (when given) is raised to cover every slot a cell was read into.
    void lesen(const Turnier& t, Archiv& ar, int* termine = nullptr);
    void zeile_lesen(std::string_view key, std::string_view wert);

    // ---- group schedule (schedule/gruppenfolge.cpp, schedule/gruppenrunde.cpp)
    // The order in which the groups of this round (index runde of t) take
    // their match days; anzahl 0 when no group has two teams.
    void dhondt_gruppenfolge(int runde, const Turnier& t, Gruppenfolge& folge, int& anzahl) const;
    // One game of the group between positions a and b, or with gruppe
    // LEERFELD one cell left empty, in the first slot with a free cell on
    // courts 0 .. felder - 1 (for a game: where neither a nor b plays);
    // KEIN_FEHLER, or the message id when a or b is bad or no slot fits.
    [[nodiscard]] int paarung_einplanen(int gruppe, int a, int b, int felder);

    // ---- referees, game lists and round operations (schedule/schiedsgericht.cpp, schedule/spielliste.cpp)
    // Draws every referee of this round (index runde of t) anew: KEIN_FEHLER,
    // or txt::KEIN_SPEICHER with the round's referees left cleared.
    [[nodiscard]] int schiedsgericht_einteilen(const Turnier& t, int runde);
    // Fixed courts: each game's referee comes from the game before on its court.
    [[nodiscard]] int schiedsgericht_feste_felder(const Turnier& t, int runde);
    // Cells among the used slots and courts whose referee is the team; 0 outside 0..175.
    int count_schiedsgerichte(const Turnier* t, int team) const;
    // The round's games as a list of at most max copies for output (see spielliste.cpp);
    // *anzahl := the number of games, at most max.
    void get_spielliste(const Turnier* t, int runde, RuEint* liste, int max, int* anzahl) const;
    // Random set scores 0..24 into every game, as many sets as the round allows.
    void zufallsergebnisse_eintragen(const Turnier* t);
    // Among the groups with more than one team: (1, 0) when the smallest has
    // two teams and the largest more, else (0, 1).
    void zweier_und_groessere_gruppen(int& gemischt, int& nicht_gemischt) const;

    bool operator==(const Runde&) const = default;

private:
    static constexpr std::array<int, MAX_TERMINE> ohne_beginn()
    {
        std::array<int, MAX_TERMINE> a{};
        a.fill(-1);
        return a;
    }
};

static_assert(std::is_trivially_copyable_v<Runde>);
static_assert(sizeof(Runde) == 956156);
