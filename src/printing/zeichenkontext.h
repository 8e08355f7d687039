#pragma once

#include "printing/fonttabelle.h"
#include "printing/kurzformen.h"
#include "printing/surface.h"
#include "printing/trefferzellen.h"

#include <array>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class Rueckfragen;
struct KoLayout;
struct Turnier;

// Geometry on integer points, angles in radians, with the constants written
// out as the layouts were made with them.
namespace geometrie {
inline constexpr double PI = 3.1415926;
inline constexpr double PI_HALBE = 1.5707963;
inline constexpr double PI_DREIHALBE = 4.7123889;
inline constexpr double ZWEI_PI = 6.2831852;
inline constexpr double PI_VIERTEL = 0.78539815;
} // namespace geometrie

double punkt_abstand(Point p, Point q);
// Direction from p to q in [0, 2 pi); straight down (y grows) is pi/2, and
// equal points give 3 pi/2.
double punkt_winkel(Point p, Point q);
// The point r away from p in that direction, rounded half up.
Point punkt_polar(Point p, double winkel, double r);

// How far the lines that bound a box reach into it on each side: what of
// the box their pens cover, 0 where no line bounds it.
struct Linien {
    int l = 0;
    int t = 0;
    int r = 0;
    int b = 0;
};

// What of a box the lines of an outline cover, rand to either side of
// each line: a box inside the outline whose edge lies nearer a line than
// that has as much of it within.
Linien im_rahmen(const Rect& box, const Rect& rahmen, int rand);

// What every painter draws with, for one paint of the screen or one print
// job: the surface, the view's font table, the tournament (read only), the
// sink of hit cells and the sink of messages. Painters never open a box:
// whatever they have to say goes to the message sink, which shows it when
// the paint is over.
class Zeichenkontext {
public:
    // The hit cells are dropped on paper, whatever sink is given.
    Zeichenkontext(Surface& dc, Fonttabelle& fonts, const Turnier* turnier, Trefferzellen* treffer,
                   Rueckfragen& meldungen);

    Surface& dc() const { return dc_; }
    Fonttabelle& fonts() const { return fonts_; }
    const Turnier* get_turnier() const { return turnier_; }
    Rueckfragen& meldungen() const { return meldungen_; }
    bool printing() const { return dc_.printing(); }
    int einheit_x() const { return fonts_.einheit_x; }
    int einheit_y() const { return fonts_.einheit_y; }

    // ---- the page being printed, set by the print driver for each page
    // The page number counted from 1.
    int get_aktuelle_seite() const { return aktuelle_seite_; }
    void set_aktuelle_seite(int seite) { aktuelle_seite_ = seite; }
    // The usable area of the page.
    const Rect& get_druck_rect() const { return druck_rect_; }
    void set_druck_rect(const Rect& r) { druck_rect_ = r; }
    // The page is wider than high; painters lay out by this flag alone.
    bool is_querformat() const { return querformat_ != 0; }
    void set_querformat(int quer) { querformat_ = quer != 0 ? 1 : 0; }

    // The only way a painter records a hit cell: a knock-out cell when the
    // cell names a knock-out game, else a grid cell; nothing while printing.
    void trefferzelle_eintragen(const spielrect& zelle) const;
    bool hat_trefferzellen() const { return treffer_ != nullptr; }

    // The view's knock-out chart layout, whose zoom buttons the clicks read.
    // Like the hit cells it is written by screen paints only: on paper a
    // chart lays out into a layout of its own, so a print never moves the
    // buttons under the mouse.
    void set_ko_layout(KoLayout* layout) { ko_layout_ = printing() ? nullptr : layout; }
    KoLayout* get_ko_layout() const { return ko_layout_; }
    // ---- what the page painters measure and leave for the rows they call:
    // the standings' column widths and size class, the result rows' size
    // class, and the size classes of the knock-out game box.
    int tabellen_mass1 = 0;  // a points column
    int tabellen_mass2 = 0;  // a balls column
    int fontklasse_tabelle = 0;
    int fontklasse_ergebnis = 0;
    int fontklasse_ko_team = 1;
    int fontklasse_ko_nummer = 1;
    int fontklasse_ko_sr = 1;
    // The font of the names in the schedule page's cells, where the page
    // chose one smaller than the cell font; none otherwise.
    const Font* font_planzelle = nullptr;

    // ---- pens and brush of the view
    static constexpr Pen pen_duenn = Pen::Thin;
    static constexpr Pen pen_rahmen = Pen::Frame;
    static constexpr Pen pen_druckrahmen = Pen::PrintFrame;
    static constexpr Pen pen_punktiert = Pen::Dotted;
    static constexpr Brush brush_schwarz = Brush::Black;
    // The frame pen of the device: the paper frame when printing.
    Pen get_rahmenstift() const { return printing() ? pen_druckrahmen : pen_rahmen; }
    // How far the frame pen of the device reaches to either side of its line.
    int get_rahmenstift_rand() const { return printing() ? 8 : 1; }

    // ---- font table
    const FontParameter& get_fontparameter() const { return fonts_.get_fontparameter(); }
    std::uint32_t get_charset() const { return fonts_.get_charset(); }
    // Measures the device's 18 entries and its heading font, then sets the
    // size classes and the layout units of the device. An entry whose font
    // this context measured before gets that measurement again unmeasured:
    // the same font on the same surface measures the same.
    void fontinfos_ausmessen();
    const Font* get_font(int size, int face, int style) const;
    // The largest class, from size down, whose estimate of the text fits the
    // box; class 0 when none does. Without a box or text the font of size.
    const Font* get_passenden_font(int size, int face, int style, const Rect* box, const char* text,
                                   int* gewaehlt) const;
    // A column of texts measured for real: the largest class, from size
    // down, in which the widest of them is no wider than breite, and how wide
    // it is there; class 0 when none is (passt false), with its width there,
    // which is the room the column needs.
    struct Spaltenmass {
        int klasse = 0;
        int breite = 0;
        bool passt = false;
    };
    Spaltenmass spaltenmass(int size, int face, int style, int breite, const std::vector<std::string>& texte);
    // The sizes a painter steps down through where its texts do not fit:
    // the fonts given, largest first, and between two of them the first
    // one's face, weight and pitch at each whole point in between, so that
    // a step down takes the largest size that fits, not the next one of the
    // table. Null fonts and fonts the surface cannot make are left out.
    std::vector<const Font*> stufen(std::initializer_list<const Font*> fonts);
    // The first of those sizes in which passt_hier holds, asked with each
    // selected in turn; the last where none does (null where there is none).
    // With nur_gegebene, only the fonts given: for cells whose names the text
    // rule shortens, where the next size of the table may show a name whole
    // that a size in between would shorten.
    const Font* erste_passende(std::initializer_list<const Font*> fonts, const std::function<bool()>& passt_hier,
                               bool nur_gegebene = false);
    // The same where each of the texts must fit its box (passt) with the
    // alignment, within the lines that bound it.
    struct TextInBox {
        std::string text;
        Rect box;
        Linien linien{};
    };
    const Font* erste_passende(std::initializer_list<const Font*> fonts, const std::vector<TextInBox>& texte,
                               Align align);
    // The largest of those sizes in which the text rule draws text in the
    // box as it stands, and passt holds with the alignment and the lines;
    // null where none does, so that the caller shortens it in a size of
    // its own.
    const Font* ganz_passende(std::initializer_list<const Font*> fonts, const Rect& box, std::string_view text,
                              Align align, const Linien& linien = {});
    const Font* get_ueberschrift_font() const;
    const Font* get_font_kopf(const Rect* box = nullptr, const char* text = nullptr) const;
    const Font* get_font_text(const Rect* box = nullptr, const char* text = nullptr) const;
    const Font* get_font_zelle(const Rect* box = nullptr, const char* text = nullptr) const;
    const Font* get_font_klein() const;
    const Font* get_font_ko_titel() const;
    const Font* get_font_ko_runde() const;
    const Font* get_font_ko_fett() const;
    const Font* get_font_ko_text() const;
    const Font* get_font_sizesmall() const;
    const Font* get_font_sizemini() const;
    // Height of the first measured entry of the device; 8 when none is.
    int get_fonthoehe() const;
    // Half the font height on paper, 6 on screen.
    int get_rand() const;

    // ---- primitives. Alignment codes: 0 left, 2 right, anything else centred.
    void move_to(int x, int y);
    void line_to(int x, int y);
    void draw_linie(int x0, int y0, int x1, int y1);
    void draw_rahmen(int x0, int y0, int x1, int y1);
    void draw_rahmen_rect(const Rect& r);
    void draw_rahmen_kreuz(int x0, int y0, int x1, int y1, bool kreuz);
    void draw_ellipse(int x0, int y0, int x1, int y1);
    void invert_rect(int x0, int y0, int x1, int y1);
    // One line, vertically centred, shortened in the middle with "..." when
    // it does not fit; with split cut at '+' into at most ten stacked lines.
    void draw_text_basis(int x0, int y0, int x1, int y1, const char* text, int align, bool split);
    void draw_text(int x0, int y0, int x1, int y1, const char* text, int align);
    // Whether the text rule draws zeile as it stands in a box breite wide
    // with the alignment, in the selected font: where it is no wider than
    // the box, or up to 5 units wider and its glyphs' ink still within the
    // box's sides by TINTENSPIEL. Any other line it shortens, as it would
    // be cut at the box.
    bool bleibt_ganz(std::string_view zeile, int breite, Align align = Align::Center) const;
    // Whether the text rule, drawing text in a box breite wide in the
    // selected font, keeps every number of it whole and in its order.
    bool regel_behaelt_zahlen(const std::string& text, int breite, Align align = Align::Center) const;
    // The line the text rule draws of text in a box breite wide in the
    // selected font; wenige: the text is too wide for a box of fewer than
    // seven of its characters, where the rule keeps little more than its two
    // ends, or it has up to 8 bytes, which the rule draws as they are.
    std::string regel_text(const std::string& text, int breite, bool& wenige, Align align = Align::Center) const;
    // ---- whether a text fits its box: the one test every painter that
    // chooses a size, a layout or a shortening by it asks.
    // How far a line of the pen reaches to either side of its middle on
    // this device, in whole units: half its width, rounded up.
    int linienrand(Pen pen) const;
    // Lines of the pen on every side of a box, or on its top and bottom.
    Linien rundum(Pen pen) const;
    // By how much ink may pass a box's inner edge: the unit by which the
    // outline's box is rounded out to whole units.
    static constexpr int TINTENSPIEL = 1;
    // Whether the line the text rule draws of text in the box, in the
    // selected font and the alignment, keeps its ink inside the box's
    // inner edge (the box less what its lines cover), by TINTENSPIEL at
    // most. A line whose advance and height lie inside settles it
    // unmeasured; otherwise the outline of its glyphs does, which the
    // surface measures once for each text and font. Richtung: across and
    // down; down only (Hoch), for the rows of a list, whose width its
    // painter settles otherwise; across only (Quer), for a text that is
    // shortened to its box, whatever its size.
    enum class Richtung { Beide, Hoch, Quer };
    bool passt(const Rect& box, std::string_view text, Align align, const Linien& linien = {},
               Richtung richtung = Richtung::Beide) const;
    bool passt(const Rect& box, std::string_view text, int align, const Linien& linien = {},
               Richtung richtung = Richtung::Beide) const;
    // How far the frame reaches into the rows of a list, as its rows ask
    // passt down: its pen's reach, the unit of slack by which passt lets ink
    // pass an inner edge, and a unit besides. A row's ink keeps a gap from
    // the frame so: where it only kept inside, a capital's bar could lie on
    // the line ("Ieam" for "Team").
    int listenrand() const { return linienrand(get_rahmenstift()) + 2 * TINTENSPIEL + 1; }
    // The lines with a blank of the selected font added on the sides where
    // a "-" between two names stands beside the text, so that a reader sees
    // where one name ends.
    Linien mit_leer(Linien linien, bool links, bool rechts) const;
    // The text as the text rule draws it in the box, where that keeps clear
    // of the box's lines across; else the widest shortening the rule makes
    // of it for a narrower box that does, or for a text of up to 8 bytes,
    // which the rule leaves as it is, the widest by kuerzen that does. The
    // box's edges may lie on its lines, whose pens would cover the text.
    std::string eingepasst(const Rect& box, const std::string& text, Align align, const Linien& linien) const;
    // The box moved across, by no more than it must, so that the text, a
    // number that may not be shortened, keeps clear of the box's lines
    // where it would run under one; the box itself where it fits.
    Rect abgerueckt(const Rect& box, std::string_view text, Align align, const Linien& linien) const;
    void draw_text_rect(const Rect& r, const char* text, int align);
    void draw_text_rect(const Rect& r, const char* text, Align align);
    void draw_text_mitte(int x0, int y0, int x1, int y1, const char* text);
    void draw_text_mitte_rect(const Rect& r, const char* text);
    void draw_text_id(int x0, int y0, int x1, int y1, int id);
    void draw_text_id_mitte(int x0, int y0, int x1, int y1, int id);
    void draw_text_id_mitte_rect(const Rect& r, int id);
    // Any verkuerzen but exactly 1.0 ends the arrow 0.7 head lengths short.
    void draw_pfeil(int x0, int y0, int x1, int y1, double verkuerzen);
    void draw_pfeilspitzen(int x, int y, int dx, int dy);
    void draw_pfeife(int x0, int y0, int x1, int y1);
    void draw_streichpunkte(int x0, int y0, int x1, int y1);
    void draw_zahl_kasten(int n, int x0, int y0, int x1, int y1);
    // y0 is not used: the captions stand just above y.
    void draw_unterschriften(int x0, int y0, int x1, int y, const char* name1, const char* name2,
                             const char* name3);
    void draw_fusstext(const char* text, int x0, int y0, int x1, int y1, int align);
    // The text that text_aus makes of wort, with wort shortened in its
    // middle with "..." until the whole is no wider than breite in the
    // selected font: the rest of the text, such as the number after a
    // court word or a date after a place, stays whole. With nothing of wort
    // left, the text of "..."; so too where fewer than kleinster_anfang
    // bytes of each end would be left.
    std::string wort_kuerzen(const std::string& wort, int breite,
                             const std::function<std::string(const std::string&)>& text_aus,
                             std::size_t kleinster_anfang = 1) const;
    void draw_fusszeile(int x0, int y0, int x1, int y1, int align);
    // A text of up to 8 bytes, which the text rule draws as it is, too wide
    // for breite in the selected font by more than the rule allows: the
    // widest shortening by kuerzen that fits, so that the surface does not
    // cut it where a column is narrower than even a short name. Any other
    // text as it is.
    std::string kurzform(const std::string& text, int breite, Align align = Align::Center) const;
    // text itself where it fits breite in the selected font, with the text
    // rule's slack; else its start, as many characters as fit, with "..."
    // after it: a number is kept whole or left out whole, and blanks before
    // the "..." go. Empty where not even one character fits so.
    std::string anfang_kuerzen(const std::string& text, int breite, Align align = Align::Center) const;

    // ---- a team's or referee's name in a box: the one service of every
    // painter that prints one. A reader must know which team it names.
    struct Namensfeld {
        Rect box;
        Align align = Align::Center;
        // The lines around the box, which the name's ink keeps clear of.
        Linien linien{};
        // Beside a "-" between two names: the side on which the name keeps,
        // past the lines, a blank of the size it is drawn in, so that a
        // reader sees where one name ends and the other begins.
        bool leer_links = false;
        bool leer_rechts = false;
        // Down as well as across, or across only where the painter settles
        // the rows' height itself (a list's rows).
        Richtung richtung = Richtung::Beide;
        // The box's own size first, down to the smallest size the printout
        // uses elsewhere (a null font: the one selected). With nur_gegebene
        // only these; else every whole point between them as well.
        std::vector<const Font*> groessen;
        bool nur_gegebene = false;
        // The size a shortening takes first, one of those: a painter that
        // shortens in its smallest size says so. The largest where none is
        // given.
        const Font* kuerzen_ab = nullptr;
        // The words around the name in its line ("f\xFCr " on a receipt),
        // which stay as they are; with worte_weichen, those before it, all
        // but the marks they begin with, give way to the "..." before the
        // name's end where no line that keeps them names its team only with
        // a single "..." and no stub: "(...Altweiler Nord)" for "(Unterschrift
        // Volleyballgemeinschaft Altweiler Nord)".
        std::string davor;
        std::string danach;
        bool worte_weichen = false;
        // Where no shortening tells the name apart: the room the whole name
        // may take in the smallest size, with its lines.
        std::optional<Rect> weit;
        Linien weit_linien{};
        // The names it must read apart from; every other team of the
        // tournament where none are given (a matrix gives its group).
        const std::vector<std::string>* andere = nullptr;
    };
    struct Namenszeile {
        std::string text;
        const Font* font = nullptr;
        Rect box;
    };
    // The name whole in the largest size that holds it, down to the
    // smallest; else a shortening that names this team only as a reader
    // takes it (the text rule's where it does, a blank it left out between
    // a number and the "..." put back, else the one the matrix heads'
    // search finds, its numbers whole), in the largest size that holds one;
    // else, where none reads apart, the name whole in the smallest size in
    // the wide room; else as the text rule shortens it in the box's own
    // size. The words around it are part of the line.
    Namenszeile name_einpassen(const std::string& name, const Namensfeld& feld);
    // The same, drawn.
    void name_zeichnen(const std::string& name, const Namensfeld& feld);
    // Whether a name's shortening names no other team of andere (every
    // other team of the tournament where null): a text without "..."
    // names itself only.
    bool liest_sich_eindeutig(const std::string& kurz, const std::string& name,
                              const std::vector<std::string>* andere = nullptr);
    // The names of the tournament's teams (its players in a pair
    // tournament), byes left out, each once.
    const std::vector<std::string>& teamnamen();
    // A layout settled once for a whole printed list, by a key its painter
    // makes of the list: every page of it takes the same, and asking every
    // column of the list again on each page would cost the square of its
    // pages. Kept for the context's life, which is one print job.
    std::unordered_map<std::string, std::array<int, 3>>& listenlayouts() { return listenlayouts_; }

    // ---- page titles
    // Splits an area into the title box at its top and the body below,
    // both inset by 4 units, the box as high as 1.3 heading-font lines.
    void seitenkopf_layout(const Rect& bereich, Rect& titel, Rect& inhalt) const;
    // The title centred in its box with the heading font.
    void draw_seitenkopf(const Rect& titel, const char* text);
    // A heading in the rectangle with the heading font; alignment codes as above.
    void draw_ueberschrift(const Rect& r, const char* text, int align);

private:
    // The line the text rule draws of zeile, up to its first 255 bytes, in
    // a box breite wide: zeile itself, or its shortening written into kurz
    // (255 + 3 bytes).
    std::string_view regel_kuerzen(std::string_view zeile, int breite, Align align, char* kurz) const;
    bool small_font() const;
    // The font selected, kept where a pointer to it stays good.
    const Font* gewaehlte_schrift();
    // An equal font kept so, one for all equal ones.
    const Font* gemerkte_schrift(const Font& f);
    // Whether a drawing within the box of the two points, grown by rand on
    // every side, can reach what the device shows.
    bool erreichbar(Point a, Point b, int rand) const;
    int eintrag(int size, int face, int style) const;

    Surface& dc_;
    Fonttabelle& fonts_;
    const Turnier* turnier_;
    Trefferzellen* treffer_;
    Rueckfragen& meldungen_;
    KoLayout* ko_layout_ = nullptr;
    Point position_{};
    // The font and extent of each entry fontinfos_ausmessen measured.
    struct Messung {
        Font font;
        int cx = 0;
        int cy = 0;
    };
    std::array<std::optional<Messung>, 19> messungen_{};
    // The sizes between the table's that stufen made, kept where a painter's
    // pointer to one stays good for the context's life.
    std::deque<Font> zwischengroessen_;
    // The tournament's team names, made once; and each name placed, by its
    // request, so that a name printed in many rows alike is searched once.
    std::optional<std::vector<std::string>> teamnamen_;
    std::unordered_map<std::string, Namenszeile> namenszeilen_;
    // By name, what the searches learnt of the name against the
    // tournament's other teams; a request that gives its own names to read
    // apart from searches afresh.
    std::unordered_map<std::string, std::unique_ptr<Suchbudget>> suchbudgets_;
    std::unordered_map<std::string, std::array<int, 3>> listenlayouts_;
    int aktuelle_seite_ = 0;
    Rect druck_rect_{};
    int querformat_ = 0;
};

// The first h bytes of text, "..." and as many of its last ones, or more
// where a number ends it, which stays whole: cut, it would read as another.
// A number too long for that, the shortened text longer than the text
// itself, gives way like any other end. The text itself where that would
// leave nothing out.
std::string kuerzen(const std::string& text, std::size_t h);

// Selects a font when there is one, for the lifetime of the scope; the
// previous font comes back only when one was selected.
class FontWahl {
public:
    FontWahl(Surface& dc, const Font* font) : dc_(dc)
    {
        if (font) vorher_ = dc.selectFont(*font);
    }
    ~FontWahl()
    {
        if (vorher_) dc_.selectFont(*vorher_);
    }
    FontWahl(const FontWahl&) = delete;
    FontWahl& operator=(const FontWahl&) = delete;

private:
    Surface& dc_;
    std::optional<Font> vorher_;
};

// Selects a pen or a brush for the lifetime of the scope.
template <typename Werkzeug, Werkzeug (Surface::*waehlen)(Werkzeug)>
class Werkzeugwahl {
public:
    Werkzeugwahl(Surface& dc, Werkzeug w) : dc_(dc), vorher_((dc.*waehlen)(w)) {}
    ~Werkzeugwahl() { (dc_.*waehlen)(vorher_); }
    Werkzeugwahl(const Werkzeugwahl&) = delete;
    Werkzeugwahl& operator=(const Werkzeugwahl&) = delete;

private:
    Surface& dc_;
    Werkzeug vorher_;
};

using StiftWahl = Werkzeugwahl<Pen, &Surface::selectPen>;
using PinselWahl = Werkzeugwahl<Brush, &Surface::selectBrush>;
