/*
 * Draws the double-elimination chart. draw_doppel_ko fits a KoLayout to the tile being printed or
 * to the whole rectangle and hands it to Bracket. Bracket reads the tournament and draws the
 * title, the games of the outer columns, the semifinals, final and third-place game of the start
 * level, the legend, the placings and the connecting lines, plus the zoom buttons on screen.
 * draw_ko_spielinfo fills the band of a game with its result, time or referee and serves every
 * game kind. draw_ko_pfeile draws a zoom button's arrows, and ko_ausdehnung_turnierplan enlarges
 * the plan area of 16- and 24-team charts.
 */
#include "printing/doppel_ko.h"

#include "model/rueint.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/kachel.h"
#include "printing/ko_layout.h"
#include "printing/seitentexte.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// The Spielcode values drawn at the start level: 4 as a semifinal, 5 as the final and 6 as the
// game for third place; a start-level game with any other code is not drawn.
constexpr int CODE_HALBFINALE = 4;
constexpr int CODE_FINALE = 5;
constexpr int CODE_PLATZ3 = 6;

std::string zahl_text(int n) { return std::to_string(n); }

// True for a rectangle without width or height; such zoom buttons are skipped.
bool leer(const Rect& r) { return r.r <= r.l || r.b <= r.t; }

// What the chart shows of one game: its sides, whether it is decided and
// which side won.
struct Spielstand {
    bool entschieden = false;
    int sieger = -1;
    int verlierer = -1;

    Spielstand(const Turnier& t, int spiel) { entschieden = t.ko_sieger_verlierer(spiel, sieger, verlierer) != 0; }
    bool gewinnt(const Spielinfo& si, int seite) const
    {
        // A side wins only in a decided game whose winner is that side's team: side 0 compares
        // with IndTeam0, any other value with IndTeam1.
        return entschieden && sieger >= 0 && sieger == (seite == 0 ? si.IndTeam0 : si.IndTeam1);
    }
};

// The name of a team that won or lost the game, as its side names it.
std::string seitenname_von(const Turnier& t, const Spielinfo& si, int spiel, int team)
{
    // Only a team equal to IndTeam1 gives side 1's name; any other team, a negative index
    // included, gives side 0's.
    if (team >= 0 && team == si.IndTeam1) return t.get_ko_seitenname(spiel, 1);
    return t.get_ko_seitenname(spiel, 0);
}

bool hat_schiedsrichter(const Turnier& t, const Druckparameter& dp, int spiel)
{
    const RuEint* zelle = t.get_ko_rueint(spiel);
    // This decides whether finale draws an info band for an undecided game: it needs the game's
    // cell, referees shown in the print parameters and a referee index of 0 or more.
    return zelle && dp.DP_SR_anzeigen != 0 && zelle->R_I_SR >= 0;
}

// Draws one chart from a finished layout. It keeps references to the context, tournament,
// parameters and layout, which must outlive it, and caches their measures.
class Bracket {
public:
    Bracket(Zeichenkontext& k, const Turnier& t, const Druckparameter& dp, const KoLayout& ko)
        : k_(k), dc_(k.dc()), t_(t), dp_(dp), ko_(ko), c_(ko.dy_nummer), tt_(ko.dy_text), nb_(ko.dx_nummer),
          h_(ko.mitte_y), start_sh_(ko.level[static_cast<std::size_t>(ko.Startlevel)].sh),
          font_text_(k.get_font_ko_text()), font_fett_(k.get_font_ko_fett())
    {
    }

    void zeichnen();

private:
    const Font* font_seite(const Spielstand& stand, const Spielinfo& si, int seite) const
    {
        return stand.gewinnt(si, seite) ? font_fett_ : font_text_;
    }
    void text(const Font* font, int x0, int y0, int x1, int y1, const std::string& s)
    {
        FontWahl wahl(dc_, font);
        k_.draw_text_mitte(x0, y0, x1, y1, s.c_str());
    }
    // A side's name, whole in the column's size or a smaller one, else
    // shortened so that it names its team only.
    void name(const Font* font, int x0, int y0, int x1, int y1, const std::string& s)
    {
        Zeichenkontext::Namensfeld feld;
        feld.box = {x0, y0, x1, y1};
        // The smaller fallback size is bold too when the given font is the bold one.
        feld.groessen = {font, k_.get_font(0, 1, font == font_fett_ ? 1 : 0)};
        k_.name_zeichnen(s, feld);
    }
    void titel();
    void aussen_texte(int l, const KoSlot& slot);
    void aussen_linien(int l, const KoSlot& slot);
    void halbfinale(const KoLevel& lv, const KoSlot& slot, const Spielinfo& si);
    void finale(const KoLevel& lv, const KoSlot& slot, const Spielinfo& si);
    void legende();
    void platzierungen();
    void zoomknoepfe();

    Zeichenkontext& k_;
    Surface& dc_;
    const Turnier& t_;
    const Druckparameter& dp_;
    const KoLayout& ko_;
    const int c_;   // height of a number box
    const int tt_;  // height of a name line
    const int nb_;  // width of a number box
    const int h_;   // the centre line
    // Height of the start level's box, against which the semifinal arrows and final lines are
    // placed.
    const int start_sh_;
    // Open or losing sides use the text font; a winning side uses the bold one.
    const Font* font_text_;
    const Font* font_fett_;
};

void Bracket::titel()
{
    text(k_.get_font_ko_titel(), ko_.rc_titel.l, ko_.rc_titel.t, ko_.rc_titel.r, ko_.rc_titel.b,
         lade_text(txt::DOPPEL_KO_SYSTEM));
    text(k_.get_font_ko_titel(), ko_.rc_teams.l, ko_.rc_teams.t, ko_.rc_teams.r, ko_.rc_teams.b,
         zahl_text(t_.AnzTeams) + " " + lade_text(txt::TEAMS));
    const Font* runde = k_.get_font_ko_runde();
    const Rect& g = ko_.rc_gewinnerrunde;
    const Rect& v = ko_.rc_verliererrunde;
    text(runde, g.l, g.t, g.r, g.b, lade_text(txt::GEWINNERRUNDE));
    text(runde, v.l, v.t, v.r, v.b, lade_text(txt::VERLIERERRUNDE));
}

// Number, names and info of a game in a bracket column: the number box at
// the column's end towards the middle, the names above their lines.
void Bracket::aussen_texte(int l, const KoSlot& slot)
{
    const KoLevel& lv = ko_.level[static_cast<std::size_t>(l)];
    const int g = slot.IndSpiel;
    const Spielinfo* si = t_.get_spielinfo(g);
    // nx0 is the box's left edge: right minus nb_ for IstLinks columns, Left for the others. A
    // negative game index draws no number, and without Spielinfo only the number is drawn.
    const int nx0 = lv.IstLinks ? lv.right - nb_ : lv.Left;
    if (g >= 0) text(font_text_, nx0, slot.cen - c_ / 2, nx0 + nb_, slot.cen + c_ / 2, zahl_text(g + 1));
    if (!si) return;

    // The names take the column minus the number box and sit a line above the Top and Bot lines;
    // the info band between them is split 1.75 box widths from its left.
    const int ax0 = lv.IstLinks ? lv.Left : lv.Left + nb_;
    const int ax1 = lv.IstLinks ? lv.right - nb_ : lv.right;
    const Spielstand stand(t_, g);
    name(font_seite(stand, *si, 0), ax0, slot.Top - tt_, ax1, slot.Top, t_.get_ko_seitenname(g, 0));
    name(font_seite(stand, *si, 1), ax0, slot.Bot - tt_, ax1, slot.Bot, t_.get_ko_seitenname(g, 1));
    draw_ko_spielinfo(k_, t_, dp_, ko_, slot, *si, ax0, ax0 + static_cast<int>(1.75 * nb_), slot.Top + 2, ax1,
                      slot.Bot - tt_ - 2, stand.entschieden, font_text_);
}

// Lines of a side-column game: one under each name and a closing line at the inner end.
void Bracket::aussen_linien(int l, const KoSlot& slot)
{
    const KoLevel& lv = ko_.level[static_cast<std::size_t>(l)];
    k_.draw_linie(lv.Left, slot.Top, lv.right, slot.Top);
    k_.draw_linie(lv.Left, slot.Bot, lv.right, slot.Bot);
    const int innen = lv.IstLinks ? lv.right : lv.Left;
    k_.draw_linie(innen, slot.Top, innen, slot.Bot);

    const int x0 = lv.IstLinks ? lv.right - nb_ : lv.Left;
    const int y0 = slot.cen - c_ / 2;
    const int y1 = slot.cen + c_ / 2;
    // When the number box would take 80% or more of the slot's height, a single vertical line
    // replaces it. Example c_=20 in a slot 24 tall: 20 >= 19.2, so a line.
    if (y1 - y0 >= 0.8 * (slot.Bot - slot.Top))
        k_.draw_linie(x0, slot.Bot, x0, slot.Top);
    else
        k_.draw_rahmen(x0, y0, x0 + nb_, y1);
}

// A start-level semifinal: the number box hangs on the game line at mid column, with one side's
// name on each side of it, and an arrow runs from the box to the start box on the centre line.
void Bracket::halbfinale(const KoLevel& lv, const KoSlot& slot, const Spielinfo& si)
{
    const int g = slot.IndSpiel;
    const int L = lv.Left;
    const int R = lv.right;
    const int xm = (L + R) / 2;
    const int hw = static_cast<int>(0.65 * nb_);
    const int y = slot.cen;
    const int d = y > h_ ? -1 : 1;  // the box opens towards the centre line
    const Spielstand stand(t_, g);

    text(font_text_, xm - hw, y, xm + hw, y + d * c_, zahl_text(g + 1));
    k_.draw_linie(xm - hw, y, xm - hw, y + d * c_);
    k_.draw_linie(xm + hw, y, xm + hw, y + d * c_);
    k_.draw_linie(xm - hw, y + d * c_, xm + hw, y + d * c_);

    name(font_seite(stand, si, 0), L, y - tt_, xm - hw, y, t_.get_ko_seitenname(g, 0));
    k_.draw_linie(L, y, xm - hw, y);
    name(font_seite(stand, si, 1), xm + hw, y - tt_, R, y, t_.get_ko_seitenname(g, 1));
    k_.draw_linie(xm + hw, y, R, y);

    // The arrow ends at the start box's edge: h_ - start_sh_/2 from above, h_ + start_sh_/2 from
    // below.
    draw_pfeil_ganz(k_, xm, y + d * c_, xm, static_cast<int>(h_ - 0.5 * d * start_sh_));

    const int rand = static_cast<int>(0.125 * (R - L));
    const int x0 = L + rand;
    const int x1 = R - rand;
    int ya = 0;
    // The info band of the upper semifinal lies 2.4 lines above its line, clear of the names; the
    // lower one's lies 1.3 lines below. Both sit an eighth of the column in from each end.
    if (y < h_) {
        const int unten = static_cast<int>(y - 1.4 * tt_);
        ya = unten - tt_;
    } else {
        ya = static_cast<int>(y + 1.3 * tt_);
    }
    draw_ko_spielinfo(k_, t_, dp_, ko_, slot, si, x0, x0 + static_cast<int>(0.15 * (R - L)), ya, x1, ya + tt_,
                      stand.entschieden, font_text_);
}

// Final and third place: two side lines about the centre line, the place
// of the winner beside the column and that of the loser inside the box.
void Bracket::finale(const KoLevel& lv, const KoSlot& slot, const Spielinfo& si)
{
    const int g = slot.IndSpiel;
    const bool ist_finale = si.Spielcode == CODE_FINALE;
    const int L = lv.Left;
    const int R = lv.right;
    const int xs = ko_.get_start_mitte();
    const int hw = static_cast<int>(0.65 * nb_);
    const int yT = static_cast<int>(h_ - 0.5 * start_sh_);
    const int yB = static_cast<int>(h_ + 0.5 * start_sh_);
    // The final takes the left part of the start column up to the box at its middle; the
    // third-place game takes the right part.
    const int x0 = ist_finale ? L : xs + hw;
    const int x1 = ist_finale ? xs - hw : R;
    const Spielstand stand(t_, g);

    name(font_seite(stand, si, 0), x0, yT - tt_, x1, yT, t_.get_ko_seitenname(g, 0));
    name(font_seite(stand, si, 1), x0, yB - tt_, x1, yB, t_.get_ko_seitenname(g, 1));
    k_.draw_linie(x0, yT, x1, yT);
    k_.draw_linie(x0, yB, x1, yB);
    // The side lines are joined at the outer end: the left for the final, the right for the third
    // place.
    const int verbindung = ist_finale ? x0 : x1;
    k_.draw_linie(verbindung, yT, verbindung, yB);

    const int nummer = g + 1;
    const int platz_sieger = ist_finale ? 1 : 3;
    // The column dx_level wide beside the chart holds the winner, left for the final and right for
    // the third place, with the winner's place under the line; before a result it names the winner
    // by game number.
    const int ba = ist_finale ? L - ko_.dx_level : R;
    const int bb = ist_finale ? L : R + ko_.dx_level;
    if (stand.entschieden)
        name(font_fett_, ba, h_ - tt_, bb, h_, seitenname_von(t_, si, g, stand.sieger));
    else
        text(font_text_, ba, h_ - tt_, bb, h_, text_und_zahl(txt::SIEGER, nummer, " #"));
    text(font_text_, ba, h_, bb, h_ + tt_, text_und_zahl(txt::PLATZ, platz_sieger));
    k_.draw_linie(ba, h_, bb, h_);

    // The game number sits in a square of nb_ on the centre line, half a box in from the outer
    // end.
    const int mx = ist_finale ? static_cast<int>(L + 0.5 * nb_) : static_cast<int>(R - 0.5 * nb_);
    const Rect kasten{mx - nb_ / 2, h_ - nb_ / 2, mx - nb_ / 2 + nb_, h_ - nb_ / 2 + nb_};
    text(font_text_, kasten.l, kasten.t, kasten.r, kasten.b, zahl_text(nummer));
    k_.draw_rahmen_rect(kasten);

    int y = 0;
    // With a referee or a result, the info band takes the middle between the lines and the loser's
    // place goes 2.8 lines below the lower line; otherwise the loser's place sits inside the box
    // above the lower line.
    if (hat_schiedsrichter(t_, dp_, g) || stand.entschieden) {
        const int ym = (yT + yB) / 2;
        const int halb = static_cast<int>(0.6 * tt_);
        draw_ko_spielinfo(k_, t_, dp_, ko_, slot, si, x0, x0 + static_cast<int>(2.85 * nb_), ym - halb, x1, ym + halb,
                          stand.entschieden, font_text_);
        y = static_cast<int>(yB + 2.8 * tt_);
    } else {
        y = static_cast<int>(yB - 0.275 * (yB - yT)) - nb_;
    }
    const int la = x0 + static_cast<int>(0.1 * (x1 - x0));
    const int lb = x0 + static_cast<int>(0.9 * (x1 - x0));
    // The loser's place is the next one, 2 or 4, and its name stands a line above that text,
    // within the middle 80% of the part.
    text(font_text_, la, y - tt_, lb, y, text_und_zahl(txt::PLATZ, platz_sieger + 1));
    const int oben = static_cast<int>(y - 1.05 * tt_);
    const std::string verlierer =
        stand.entschieden ? seitenname_von(t_, si, g, stand.verlierer) : text_und_zahl(txt::VERLIERER, nummer, " #");
    name(font_text_, la, oben - tt_, lb, oben, verlierer);
}

// Legend under the start level in three thirds near the chart's bottom. Game numbers count back
// from AnzSpielInfos: final n, semifinals n-3 and n-2, third place n-1. With n=30 that gives 30,
// 27 and 28, and 29.
void Bracket::legende()
{
    const KoLevel& lv = ko_.level[static_cast<std::size_t>(ko_.Startlevel)];
    const int L0 = lv.Left;
    const int R0 = lv.right;
    const int breite = R0 - L0;
    const int yL = static_cast<int>(ko_.rc_baum.b - 2.5 * tt_);
    const int hl = static_cast<int>(1.1 * tt_);
    const int a = static_cast<int>(L0 + 0.33 * breite);
    const int b = static_cast<int>(R0 - 0.33 * breite);
    const int n = t_.AnzSpielInfos;
    const std::string spiel = lade_text(txt::SPIEL);
    char puffer[300];

    text(font_text_, L0, yL - hl, a, yL, lade_text(txt::FINALE));
    std::snprintf(puffer, sizeof puffer, "(%s %d)", spiel.c_str(), n);
    text(font_text_, L0, yL, a, yL + hl, puffer);

    text(font_text_, a, yL - hl, b, yL, lade_text(txt::HALBFINALE));
    std::snprintf(puffer, sizeof puffer, "(%s %d%s%d)", spiel.c_str(), n - 3, lade_text(txt::PLAETZE_UND).c_str(),
                  n - 2);
    text(font_text_, a, yL, b, yL + hl, puffer);

    text(font_text_, b, yL - hl, R0, yL, lade_text(txt::PLATZ_3));
    std::snprintf(puffer, sizeof puffer, "(%s %d)", spiel.c_str(), n - 1);
    text(font_text_, b, yL, R0, yL + hl, puffer);
}

// The places the first columns of the loser bracket play for.
void Bracket::platzierungen()
{
    // Labels the columns after the start level with the places played for: four columns for 16
    // teams, five for 24, none for other sizes. The loop stops at the first level past Maxlevel or
    // one that is not valid.
    static constexpr int PLAETZE[] = {5, 7, 9, 13, 17};
    int anzahl = 0;
    if (t_.is_ko_16_teams()) anzahl = 4;
    if (t_.is_ko_24_teams()) anzahl = 5;
    for (int i = 0; i < anzahl; ++i) {
        const int l = ko_.Startlevel + 1 + i;
        if (l > ko_.Maxlevel || !KoLayout::level_gueltig(l)) break;
        const KoLevel& lv = ko_.level[static_cast<std::size_t>(l)];
        text(font_text_, lv.Left, ko_.rc_baum.b, lv.right, ko_.rc_gesamt.b, text_und_zahl(txt::PLATZ, PLAETZE[i]));
    }
}

void Bracket::zoomknoepfe()
{
    // A button's index in rc_zoom is the arrow kind passed to draw_ko_pfeile.
    for (int i = 0; i < static_cast<int>(ko_.rc_zoom.size()); ++i) {
        const Rect& r = ko_.rc_zoom[static_cast<std::size_t>(i)];
        if (leer(r)) continue;
        draw_ko_pfeile(k_, i, r);
        k_.draw_rahmen_rect(r);
    }
}

void Bracket::zeichnen()
{
    // One thin pen serves the whole chart; text() and name() only switch fonts.
    StiftWahl stift(dc_, Zeichenkontext::pen_duenn);
    titel();

    // Levels are clamped to the array's range; slots visits either the start level alone or every
    // other level, as its second argument says.
    const int von = std::max(ko_.Minlevel, 0);
    const int bis = std::min(ko_.Maxlevel, KO_ANZ_LEVEL - 1);
    const auto slots = [&](auto&& tun, bool start) {
        for (int l = von; l <= bis; ++l) {
            if ((l == ko_.Startlevel) != start) continue;
            const KoLevel& lv = ko_.level[static_cast<std::size_t>(l)];
            for (int i = 0; i < lv.anz; ++i) tun(l, lv.spiele[static_cast<std::size_t>(i)]);
        }
    };

    // Outer-column texts come first, then the start-level games, legend and placings, then the
    // outer lines; zoom buttons are drawn only on screen.
    slots([&](int l, const KoSlot& slot) { aussen_texte(l, slot); }, false);
    slots(
        [&](int l, const KoSlot& slot) {
            const Spielinfo* si = t_.get_spielinfo(slot.IndSpiel);
            // A slot without Spielinfo, or whose code is none of the three, draws nothing.
            if (!si) return;
            const KoLevel& lv = ko_.level[static_cast<std::size_t>(l)];
            if (si->Spielcode == CODE_HALBFINALE) halbfinale(lv, slot, *si);
            if (si->Spielcode == CODE_FINALE || si->Spielcode == CODE_PLATZ3) finale(lv, slot, *si);
        },
        true);
    legende();
    platzierungen();
    slots([&](int l, const KoSlot& slot) { aussen_linien(l, slot); }, false);
    if (!k_.printing()) zoomknoepfe();
}

} // namespace

void draw_pfeil_ganz(Zeichenkontext& k, int x0, int y0, int x1, int y1) { k.draw_pfeil(x0, y0, x1, y1, 1.0); }

void draw_doppel_ko(Zeichenkontext& k, const Rect& rect, const Turnier& t, const Druckparameter& dp,
                    const printinfo& item)
{
    // When kachel_rect returns a tile, the clip follows it and the layout is fitted to that tile
    // instead of the whole rectangle.
    const std::optional<Rect> kachel = kachel_rect(k.printing(), rect, item);
    KachelClip clip(k.dc(), rect, kachel.has_value());

    // A layout held by the context is reused and refilled; otherwise a local one lives for this
    // call only.
    std::unique_ptr<KoLayout> eigenes;
    KoLayout* ko = k.get_ko_layout();
    if (!ko) {
        eigenes = std::make_unique<KoLayout>();
        ko = eigenes.get();
    }
    doppel_ko_layout(k, kachel.value_or(rect), t, *ko);
    Bracket(k, t, dp, *ko).zeichnen();
}

void draw_ko_spielinfo(Zeichenkontext& k, const Turnier& t, const Druckparameter& dp, const KoLayout& layout,
                       const KoSlot& slot, const Spielinfo& si, int x0, int x_trenn, int y_a, int x1, int y_b,
                       bool entschieden, const Font* font)
{
    // The band's corners may come in either order. Nothing is drawn when the band is lower than a
    // text line or is_freispiel holds for the game.
    if (y_b < y_a) std::swap(y_a, y_b);
    const int tt = layout.dy_text;
    const int nb = layout.dx_nummer;
    if (y_b - y_a < tt || si.is_freispiel()) return;

    const int g = slot.IndSpiel;
    const int xl = x_trenn + 2;
    const int xr = x1 - 2;
    // A game without a cell reads a default RuEint, which supplies the referee index and the
    // result texts.
    const RuEint ohne_zelle{};
    const RuEint* gefunden = t.get_ko_rueint(g);
    const RuEint& zelle = gefunden ? *gefunden : ohne_zelle;
    const bool halbfinale = si.Spielcode == CODE_HALBFINALE;

    enum class Zeit { keine, gestapelt, nebeneinander };
    Zeit layout_zeit = Zeit::keine;
    // The time goes above the text in slots taller than 4.1 lines, except for semifinals; it goes
    // beside the text when the part right of the separator is wider than 3.5 boxes; otherwise no
    // time is shown.
    if (slot.Bot - slot.Top > 4.1 * tt && !halbfinale)
        layout_zeit = Zeit::gestapelt;
    else if (xr - xl > 3.5 * nb)
        layout_zeit = Zeit::nebeneinander;

    std::string text;
    bool schiedsrichter = false;
    // A decided game shows its result only (the side texts are discarded); an undecided one shows
    // the referee when referees are shown, plus the time.
    if (entschieden) {
        std::string seite0;
        std::string seite1;
        zelle.get_spieltexte_ohne_abstand(t, 0, seite0, seite1, text);
    } else if (zelle.R_I_SR >= 0 && dp.DP_SR_anzeigen != 0) {
        text = t.get_ko_schiedsgericht(g);
        schiedsrichter = true;
    }
    std::string zeit;
    if (!entschieden && layout_zeit != Zeit::keine) zeit = t.get_ko_termin_text(g);
    const bool mit_zeit = !zeit.empty();
    const bool gestapelt = mit_zeit && layout_zeit == Zeit::gestapelt;
    // Stacking shrinks the band to 1.2 lines around its middle and moves the text down by 0.55 of
    // it. Example y 100..140, tt=10: band 114..126, o=6, text at 120..132; with a referee the time
    // is left-aligned at 108..120.
    if (gestapelt) {
        const int h = static_cast<int>(1.2 * tt);
        y_a = (y_a + y_b) / 2 - h / 2;
        y_b = y_a + h;
    }
    if (text.empty() && !mit_zeit) return;
    FontWahl wahl(k.dc(), font);

    if (mit_zeit && layout_zeit == Zeit::nebeneinander) {
        // Beside the text, the time ends at x_trenn, except for a semifinal with nothing else to
        // show, where it runs to x1.
        const int ende = !schiedsrichter && text.empty() && halbfinale ? x1 : x_trenn - 1;
        k.draw_text_mitte(x0 + 1, y_a, ende, y_b, zeit.c_str());
    }
    // The text starts right of the separator when a time is shown, else at x0.
    const int xt = mit_zeit ? xl : x0;
    if (gestapelt) {
        const int o = static_cast<int>(0.55 * (y_b - y_a));
        if (schiedsrichter)
            k.draw_text(xl, y_a - o, xr, y_b - o, zeit.c_str(), 0);
        else
            k.draw_text_mitte(xl, y_a, xr, y_b, zeit.c_str());
        y_a += o;
        y_b += o;
    }
    if (text.empty()) return;
    if (schiedsrichter) {
        // A referee gets a whistle one line wide, then the name in the band's font or a smaller
        // one.
        k.draw_pfeife(xt, y_a, xt + tt - 1, y_b);
        Zeichenkontext::Namensfeld feld;
        feld.box = {xt + tt + 1, y_a, xr, y_b};
        feld.groessen = {font, k.get_font(0, 1, 0)};
        k.name_zeichnen(text, feld);
    } else {
        k.draw_text_mitte(xt, y_a, xr, y_b, text.c_str());
    }
}

// Zoom button arrows. Kinds 0 and 1 draw a horizontal or vertical pair of lines from the edges
// with heads at their inner ends, and 2 draws both. Kinds 3 and 4 draw one line with heads at both
// outer ends, and 5 draws both. Any other kind draws nothing.
void draw_ko_pfeile(Zeichenkontext& k, int art, const Rect& r)
{
    const int a = (r.l + r.r) / 2;
    const int m = (r.t + r.b) / 2;
    const int w = r.r - r.l;
    const int h = r.b - r.t;
    if (art == 0 || art == 2) {
        const int dx = static_cast<int>(0.1 * w);
        k.draw_linie(r.l, m, a - dx, m);
        k.draw_pfeilspitzen(a - dx, m, 1, 0);
        k.draw_linie(r.r, m, a + dx, m);
        k.draw_pfeilspitzen(a + dx, m, -1, 0);
    }
    if (art == 1 || art == 2) {
        const int dy = static_cast<int>(0.15 * h);
        k.draw_linie(a, r.t, a, m - dy);
        k.draw_pfeilspitzen(a, m - dy, 0, -1);
        k.draw_linie(a, r.b, a, m + dy);
        k.draw_pfeilspitzen(a, m + dy, 0, 1);
    }
    if (art == 3 || art == 5) {
        const int dx = static_cast<int>(0.1 * w);
        k.draw_linie(r.l + dx, m, r.r - dx, m);
        k.draw_pfeilspitzen(r.l + dx, m, -1, 0);
        k.draw_pfeilspitzen(r.r - dx, m, 1, 0);
    }
    if (art == 4 || art == 5) {
        const int dy = static_cast<int>(0.175 * h);
        k.draw_linie(a, r.t + dy, a, r.b - dy);
        k.draw_pfeilspitzen(a, r.t + dy, 0, 1);
        k.draw_pfeilspitzen(a, r.b - dy, 0, -1);
    }
}

// For 16- and 24-team charts the area grows to 1.5 times its width and 1.75 or 2.5 times its
// height, each scaled by the zoom percent; other tournaments keep rect. A zoom of 0 or less counts
// as 100, and the result stays within 45..300. Example 800x600 at zoom 100 with 16 teams: 1200 by
// 1050, or 525 high at zoom 50 in y.
void ko_ausdehnung_turnierplan(const Zeichenkontext&, const Turnier& t, Rect& rect)
{
    double faktor_y = 0.0;
    if (t.is_ko_16_teams())
        faktor_y = 1.75;
    else if (t.is_ko_24_teams())
        faktor_y = 2.5;
    else
        return;
    // The record's zoom stays as it is: a paint only reads the tournament.
    const auto geprueft = [](int zoom) { return std::clamp(zoom <= 0 ? 100 : zoom, 45, 300); };
    const double zx = geprueft(t.get_zoom_x());
    const double zy = geprueft(t.get_zoom_y());
    const double w = rect.breite();
    const double h = rect.hoehe();
    rect.r = static_cast<int>(rect.l + 1.5 * w * (zx * 0.01));
    rect.b = static_cast<int>(rect.t + faktor_y * h * (zy * 0.01));
}
