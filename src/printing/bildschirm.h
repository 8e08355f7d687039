#pragma once

#include "model/spielref.h"
#include "printing/druckseite.h"
#include "printing/fonttabelle.h"
#include "printing/ko_layout.h"
#include "printing/surface.h"
#include "printing/trefferzellen.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Positionstabelle;
class Tabellen;
class Rueckfragen;
class Zeichenkontext;
struct Turnier;

// What the view shows on screen, without any window: its hit cells and
// buttons, the extent of the picture, the state its painters leave for one
// another and its fonts. The widget keeps one of these (on the heap: the
// grid of hit cells alone is some 300 KB) and hands it to the painters.

inline constexpr int SPIELRECT_TERMINE = 200;
inline constexpr int SPIELRECT_FELDER = 50;
inline constexpr int KO_SPIELRECTS = 60;

// The window the view was last laid out for: its mode, the client rectangle
// (the viewport) and the outer rectangle (with frame and scroll bars).
struct Fenstergeometrie {
    int modus = -1;
    Rect client{};
    Rect fenster{};

    void zuruecksetzen() { *this = Fenstergeometrie{}; }
};

// Indexes of tab_rect, the order the clicks are tested in.
inline constexpr int TAB_SPIELPLAN = 0;
inline constexpr int TAB_GRUPPENEINTEILUNG = 1;
inline constexpr int TAB_ERGEBNISSE = 2;
inline constexpr int TAB_TABELLEN = 3;
inline constexpr int TAB_ENDSTAND = 4;
inline constexpr int TAB_TURNIERMODUS = 5;
inline constexpr int ANZ_TABS = 6;

inline constexpr Rect KNOPF_AUS{-1, -1, -1, -1};

class Ansichtszustand final : public Trefferzellen {
public:
    // jetzt: the time of construction in whole seconds.
    explicit Ansichtszustand(std::int64_t jetzt);

    std::int64_t zeit_kontextmenue;
    SpielRef auswahl;
    int klick_ignorieren = 0;
    KoLayout ko_layout;
    Fenstergeometrie geometrie;
    int erstes_zeichnen = 1;
    Rect ausdehnung{-1, -1, -1, -1};
    int bildschirm_layout = 0;

    // left by the schedule painter for its cells
    int sr_zeile = 0;
    int strich_zeile = 0;
    int sr_hoehe = 0;

    std::array<Rect, ANZ_TABS> tab_rect{};
    Rect spalten_knopf = KNOPF_AUS;
    Rect ko_plus_knopf = KNOPF_AUS;
    Rect ko_minus_knopf = KNOPF_AUS;

    std::array<std::array<spielrect, SPIELRECT_FELDER>, SPIELRECT_TERMINE> spielrects{};
    std::array<spielrect, KO_SPIELRECTS> ko_spielrects{};
    int anz_ko_spielrects = 0;

    Fonttabelle fonts;
    // Captions in tab_rect's order of texts: schedule, group assignment,
    // tables, final standings, tournament mode, results.
    std::array<std::string, ANZ_TABS> tab_texte;

    // ---- the sink of the screen painters
    void spielzelle(const spielrect& zelle) override;
    void ko_spielzelle(const spielrect& zelle) override;

    // Every grid and knock-out cell reset.
    void spielrects_loeschen();
    // The game under the point (logical units), strictly inside its cell;
    // a double-out searches only its knock-out cells. Sets auswahl.
    SpielRef treffertest(Point p, const Turnier* t);
    // The grid cell under the point; (-1, -1) when none.
    void find_spielrect(Point p, int& termin, int& feld) const;
    void tab_texte_laden();
    // The client and outer rectangles of the window and the tournament's mode.
    void geometrie_erfassen(const Rect& client, const Rect& fenster, const Turnier* t);
    // The 18 screen fonts and the screen heading font, made on a screen surface.
    void bildschirmfonts_erzeugen(Surface& dc, Rueckfragen& meldungen);
};

// ---------------------------------------------------------------- rounds and modes

// The mode the view draws: the results of a standard round that shows them
// group by group are drawn as results by group.
int effektiver_modus(const Turnier& t);

// ---------------------------------------------------------------- extents

// Each only enlarges the rectangle's right or bottom edge; runde -1 leaves
// it as it is. fh is the font height of the screen.
void ausdehnung_spielplan(const Turnier& t, int runde, int fh, Rect& a);
void ausdehnung_spielplan_zeilenweise(const Turnier& t, int runde, int fh, Rect& a);
void ausdehnung_tabellen(const Turnier& t, int runde, Rect& a);
void ausdehnung_gruppen(const Turnier& t, int runde, Rect& a);
void ausdehnung_ergebnisse(const Turnier& t, int runde, Rect& a);
void ausdehnung_gruppenergebnisse(const Turnier& t, int runde, Rect& a);
void ausdehnung_kotb_liste(const Turnier& t, int runde, Rect& a);
void ausdehnung_turnierplan(const Turnier& t, int runde, Rect& a);
void ausdehnung_endstand(const Turnier& t, int runde, Rect& a);
void ko_ausdehnung_spielplan(const Turnier& t, int runde, int fh, Rect& a);
void ko_ausdehnung_liste(const Turnier& t, int runde, Rect& a);
void ko_ausdehnung_zeilenweise(const Turnier& t, int runde, Rect& a);

// The title band cut off the top of the area (client rectangle c, outer
// rectangle o of the window); the area then starts below it.
void titelband_berechnen(const Rect& c, const Rect& o, Rect& a, Rect& band);

// Where the tabs lie: the title box and the slots of the tab row, and which
// tab (tab_rect index) each slot shows; -1 an empty slot.
struct Tableiste {
    Rect titel{};
    int anz_slots = 0;
    std::array<Rect, ANZ_TABS> plaetze{};
    std::array<int, ANZ_TABS> tab{-1, -1, -1, -1, -1, -1};
};
Tableiste tableiste_berechnen(const Turnier& t, const Rect& c, const Rect& o, const Rect& band, int titelbreite);

// The title of the band.
std::string bildschirm_titel(const Turnier& t);
// A title this long takes the small bold font instead of the heading font.
bool titel_zu_lang(const std::string& titel);

// ---------------------------------------------------------------- painting

// One screen paint: the context, the view's state, the tournament and the
// mode it is drawn in.
// The standings a view keeps from one paint to the next: made at the first
// paint that shows them and kept until the view empties the store, which it
// does whenever it is laid out anew (results, schedule or presentation
// changed). A paint without a store makes them for itself.
class Bildschirmtabellen {
public:
    Bildschirmtabellen();
    ~Bildschirmtabellen();
    Bildschirmtabellen(const Bildschirmtabellen&) = delete;
    Bildschirmtabellen& operator=(const Bildschirmtabellen&) = delete;

    void leeren();
    // The standings of the round, made now unless kept from an earlier
    // paint of the same tournament and round; none when they cannot be made.
    Tabellen* fuer(const Turnier& t, int runde);
    // How often standings were made: each time is a whole computation.
    int berechnungen() const { return berechnungen_; }

private:
    std::unique_ptr<Tabellen> tabellen_;
    const Turnier* turnier_ = nullptr;
    int runde_ = -1;
    int berechnungen_ = 0;
};

struct Bildschirm {
    Zeichenkontext& k;
    Ansichtszustand& v;
    const Turnier& t;
    int modus;
    // The shown round's positions, resolved once for all cells of a paint.
    const Positionstabelle* positionen = nullptr;
    // The view's kept standings, if it keeps them.
    Bildschirmtabellen* tabellen = nullptr;
};

// The extent of the mode and its title band; remembers the extent.
Rect ausdehnung_berechnen(Bildschirm& b, Rect& band);
// The scroll size: the extent (one row of 5 units more) while a mode is
// shown, else the client area.
Extent scrollgroesse_berechnen(Bildschirm& b);
void draw_titel_und_knoepfe(Bildschirm& b, const Rect& band);
void draw_knopf(Zeichenkontext& k, const Rect& r, const char* text, bool aktiv, bool titel);
void draw_ko_zeilenknoepfe(Bildschirm& b);

// The screen dispatch: resets every hit cell and the buttons, then draws
// the kind the mode shows with the view's painter of the table (the
// program's painters unless one is given).
void draw_bildschirm(Bildschirm& b, const Malertabelle& tabelle = seitenmaler());

// The view's painters of the kinds that draw a printout's painter below
// the tabs, for the open round.
void draw_tabellen_bildschirm(Bildschirm& b);
void draw_ergebnisse_bildschirm(Bildschirm& b);
void draw_gruppenergebnisse_bildschirm(Bildschirm& b);
void draw_turniermodus_bildschirm(Bildschirm& b);
void draw_endstand_bildschirm(Bildschirm& b);

// mode 1
void draw_spielplan(Bildschirm& b);
void draw_spielplan_zeilenweise(Bildschirm& b, const Rect& a, int runde);
void draw_spielrect(Bildschirm& b, const spielrect& zelle, int runde);
void draw_spielrect_kotb(Bildschirm& b, const spielrect& zelle, int runde);
void draw_spaltenknopf(Bildschirm& b, const Rect& r);
void draw_symbol_zeilen(Zeichenkontext& k, const Rect& r);
void draw_symbol_spalten(Zeichenkontext& k, const Rect& r);

// the double-out
void draw_ko_spielplan(Bildschirm& b);
void draw_spielrect_ko(Bildschirm& b, const spielrect& zelle);
void draw_hinweis_mausbedienung(Zeichenkontext& k, const Rect& knopf, int rechts);
void draw_hinweis_zeilenweise(Zeichenkontext& k, const Rect& r);

// The size class of the results list and of the results by group.
int fontklasse_ergebnisliste(const Turnier& t, int runde);
int fontklasse_gruppenergebnisse(const Turnier& t, int runde);

// ---------------------------------------------------------------- group tiles

struct Gruppenkachel {
    int x = -1;
    int y = -1;
    int breite = -1;
    int hoehe = -1;
    int Runde = -1;
    int Gruppe = -1;
    std::array<int, 20> px{};
    std::array<int, 20> py{};

    void init();
    void setzen(int x, int y, int breite, int hoehe);
};

struct Gruppenkacheln {
    std::vector<Gruppenkachel> kacheln;
    int anzahl = -1;
    int runde = -1;
    int x = -1;
    int y = -1;
    int breite = -1;
    int hoehe = -1;

    void init();
    void anordnen(int x, int y, int breite, int hoehe, const Turnier& t, int runde);
    // Rows and columns of the last arrangement.
    int zeilen = 0;
    int spalten = 0;
};

// The rows and columns of n tiles holding that many teams, in a rectangle
// wider than high (quer) or not.
void kachelraster(int n, int teams, bool quer, int& zeilen, int& spalten);
// Enlarges the extent of the group assignment (its bottom only) until every
// tile gives each of its places a row as high as a name's line.
void ausdehnung_kacheln(Bildschirm& b, int runde, Rect& a);

void draw_gruppeneinteilung(Bildschirm& b);
void draw_gruppenkachel(Bildschirm& b, const Gruppenkachel& kachel);
