#pragma once

#include "printing/surface.h"

#include <array>
#include <type_traits>

class Zeichenkontext;
struct Turnier;

// The geometry of the double-out bracket chart: every knock-out game in a
// column ("level") at a height, the bands and headings of the chart and the
// six zoom buttons. The winner bracket lies in the levels left of the start
// level, the loser bracket right of it; the start level in the middle holds
// the semi-finals, the final and the game for third place.
//
// About 36 KB: a member of the view or on the heap, never on the stack.

// One game's place in a level.
struct KoSlot {
    int IndSpiel = -1;   // index of the knock-out game, -1 = free
    int WinnerPool = 0;  // the level lies left of the start level
    int Top = 0;         // y of the line of side 0
    int Bot = 0;         // y of the line of side 1
    int cen = 0;         // y of the game's middle

    void init() { *this = KoSlot{}; }
};

inline constexpr int KO_SLOTS_PRO_LEVEL = 60;
inline constexpr int KO_ANZ_LEVEL = 30;

// One column.
struct KoLevel {
    std::array<KoSlot, KO_SLOTS_PRO_LEVEL> spiele{};  // in the order they were added
    int anz = 0;       // slots in use
    int Left = 0;      // x extent of the column
    int right = 0;
    int IstLinks = 1;  // start level and winner bracket; 0 for the loser bracket
    int sh = 0;        // distance between the two side lines of a game in this level
    double faktsh = 0.0;  // sh relative to the start level's

    void init() { *this = KoLevel{}; }
};

struct KoLayout {
    int anz_spiele = 0;
    int Startlevel = -1;
    int Minlevel = -1;
    int Maxlevel = -1;
    std::array<KoLevel, KO_ANZ_LEVEL> level{};
    int dx_level = 0;      // width of an ordinary column
    int dx_nummer = 0;     // size of a game-number box
    int dy_nummer = 0;
    int dy_text = 0;       // height of a name line
    int dy_rand_unten = 0; // kept free below the bracket area
    double fakt_start_sh = 0.3;       // start level's sh as a share of the bracket area's height
    double fakt_start_breite = 2.75;  // start level's width in units of dx_level
    int mitte_y = 0;       // the centre line: final and third place
    Rect rc_gesamt{};
    Rect rc_gewinnerrunde{};
    Rect rc_verliererrunde{};
    Rect rc_titel{};
    Rect rc_teams{};
    Rect rc_baum{};
    std::array<Rect, 6> rc_zoom{};  // screen only: narrower, lower, smaller, wider, taller, larger

    // Every field to its default.
    void init();
    int get_anz_level() const { return Maxlevel - Minlevel + 1; }
    // Puts the game into the level: 0 when the level lies outside 0..29,
    // the index is negative or the level is full; 1 when the game is (or
    // already was) in the level.
    int add_spiel(int spiel, int level);
    // The first slot holding the game, levels from Minlevel to Maxlevel;
    // nullptr for a negative index or a game in no level.
    KoSlot* find_slot(int spiel);
    const KoSlot* find_slot(int spiel) const;
    // Horizontal middle of the start level; 0 while there is none.
    int get_start_mitte() const;
    // The games into levels: final and third place into the start level,
    // then from each semi-final outward, the winner bracket leftward and
    // the loser bracket rightward.
    void levels_berechnen(const Turnier& t);
    // Heights of every placed game, the headings and the zoom buttons, once
    // levels, columns and sh are set.
    void positionen_berechnen(const Turnier& t);

    // The level of a walk that has left the columns, as a damaged file's
    // cyclic links would make it, reads and writes nothing.
    static bool level_gueltig(int l) { return l >= 0 && l < KO_ANZ_LEVEL; }

private:
    void level_walk(const Turnier& t, int spiel, int l, int d);
    void platzieren(const Turnier& t, int spiel, int y, int l, int d);
};

static_assert(std::is_trivially_copyable_v<KoLayout>);

// Resets the layout and lays the bracket out for the chart area.
void doppel_ko_layout(Zeichenkontext& k, const Rect& rect, const Turnier& t, KoLayout& layout);
