// The schedule on screen: the grid of courts and time slots or the list of
// one line per game, each game a cell the mouse can find again.

#include "model/grenzen.h"
#include "model/hilfen.h"
#include "model/positionen.h"
#include "model/rueckfragen.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/bildschirm.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// Draws the open round's schedule. draw_spielplan measures a unit from a sample time text and
// places the layout toggle button. It then either hands the area to draw_spielplan_zeilenweise,
// which gives one line per game under each time, or builds a grid of courts by time slots itself.
// Each cell is a spielrect registered with the context for hit testing before draw_spielrect
// paints it; that function passes king-of-the-beach and double-out tournaments to their own
// painters. While cells are drawn, b.positionen points at a position table owned by
// draw_spielplan, and name lookups use it instead of the tournament's own mapping.
void interner_fehler(Zeichenkontext& k, const char* text) { k.meldungen().meldung(nachricht_ohne_id(text)); }

// Maps a position to its group and place, through the table draw_spielplan installs while it
// paints or else the tournament's mapping for the round; a negative group gives an empty name.
std::string name_an_position(const Bildschirm& b, int runde, int position)
{
    // If neither lookup sets the group, the -1 leads to the empty-name return.
    int gruppe = -1;
    int platz = 0;
    if (b.positionen)
        b.positionen->platz_von(position, gruppe, platz);
    else
        b.t.position_zu_gruppe(runde, position, gruppe, platz);
    if (gruppe < 0) return {};
    return b.t.get_teamname_gruppenplatz(runde, gruppe, platz);
}

std::string person(const Turnier& t, int team)
{
    // A negative index or one of MAX_TEAMS or more gives an empty string instead of indexing past
    // the team array.
    if (team < 0 || team >= MAX_TEAMS) return {};
    return std::string(t.teams[static_cast<std::size_t>(team)].get_name());
}

// The whistle and the lines of the referee strip.
void schiri_deko(Zeichenkontext& k, const Rect& r, bool eins, int i, int xs, int xr, int yb, int pfeife_rand)
{
    StiftWahl stift(k.dc(), Zeichenkontext::pen_duenn);
    // In the one-line look the referee sits right of xs: the whistle spans xs..xr, inset by
    // pfeife_rand top and bottom, and a dotted line at xs parts it from the names; the dotted pen
    // holds only inside this block.
    if (eins) {
        k.draw_pfeife(xs, r.t + pfeife_rand, xr, r.b - pfeife_rand);
        StiftWahl punkte(k.dc(), Zeichenkontext::pen_punktiert);
        k.draw_linie(xs, r.t, xs, r.b);
    } else {
        // In the grid the strip under yb is split by a line across the inner frame at yb and a
        // line down at xs, with the whistle in the box left of xs.
        k.draw_linie(r.l + i, yb, r.r - i, yb);
        k.draw_linie(xs, yb, xs, r.b - i);
        k.draw_pfeife(r.l + i, yb, xs, r.b - i);
    }
}

// A name centred between the frame's lines. The text rule draws a text a
// few units too wide as it is, which on screen is cut at the frame, first
// and last letters alike: there it is shortened to the box instead.
void zellname(Zeichenkontext& k, int x0, int y0, int x1, int y1, const std::string& name)
{
    const int breite = x1 - x0;
    // When printing, or when the name fits, it is drawn as it is; only an overflowing name on
    // screen is shortened.
    if (k.printing() || k.dc().textExtent(name).cx <= breite) {
        k.draw_text_mitte(x0, y0, x1, y1, name.c_str());
        return;
    }
    bool wenige = false;
    // Five units of slack keep the shortened text inside the frame; the flag regel_text sets is
    // not used here.
    const std::string kurz = k.regel_text(name, breite - 5, wenige);
    k.draw_text_mitte(x0, y0, x1, y1, kurz.c_str());
}

} // namespace

// Paints one cell. Round, slot and court indices are checked first because they index fixed
// arrays; a bad one posts an internal error and draws nothing, so both special painters below only
// get checked indices.
void draw_spielrect(Bildschirm& b, const spielrect& zelle, int runde)
{
    Zeichenkontext& k = b.k;
    if (runde < 0 || runde >= MAX_RUNDEN) {
        interner_fehler(k, "Internal Error in draw_spielrect: rd...");
        return;
    }
    if (zelle.ind_spielnr < 0 || zelle.ind_spielnr >= MAX_TERMINE) {
        interner_fehler(k, "Internal Error in draw_spielrect: sr->ind_spielnr...");
        return;
    }
    if (zelle.ind_feld < 0 || zelle.ind_feld >= MAX_FELDER) {
        interner_fehler(k, "Internal Error in draw_spielrect: sr->ind_feld...");
        return;
    }
    if (b.t.is_kotb()) {
        draw_spielrect_kotb(b, zelle, runde);
        return;
    }
    if (b.t.is_double_out()) {
        draw_spielrect_ko(b, zelle);
        return;
    }
    Surface& dc = k.dc();
    // The one-line look (layout 1) applies only on screen; when printing, such a cell is drawn
    // like a framed grid cell.
    const bool eins = zelle.layout == 1 && !k.printing();
    const Rect& r = zelle.rect;
    const int w = r.breite();
    const int i = 5;
    const RuEint& e = b.t.runden[static_cast<std::size_t>(runde)]
                          .Spiele[static_cast<std::size_t>(zelle.ind_spielnr)][static_cast<std::size_t>(zelle.ind_feld)];

    // A slot without a game is crossed out; only the grid look adds a frame.
    if (!e.is_spiel()) {
        StiftWahl stift(dc, eins ? Zeichenkontext::pen_duenn : k.get_rahmenstift());
        k.draw_linie(r.l + i, r.t + i, r.r - i, r.b - i);
        k.draw_linie(r.l + i, r.b - i, r.r - i, r.t + i);
        if (!eins) k.draw_rahmen(r.l + i, r.t + i, r.r - i, r.b - i);
        return;
    }

    // A negative referee index shows the organiser text; any other goes through the position
    // mapping.
    const std::string schiri = e.R_I_SR < 0 ? lade_text(txt::SR_VERANSTALTER) : name_an_position(b, runde, e.R_I_SR);
    const std::string team1 = name_an_position(b, runde, e.RTI[0]);
    const std::string team2 = name_an_position(b, runde, e.RTI[1]);
    const Font* zellfont = k.get_font_zelle();
    if (!zellfont) {
        interner_fehler(k, "Internal error: ccf NULL");
        return;
    }
    FontWahl font(dc, zellfont);

    // With a referee strip, yb is its top and ym the middle of the part above it. Example: r.t=0,
    // r.b=100, sr_hoehe=30 gives yb=70 and ym=(0+5+70)/2=37.
    const bool sr = b.v.sr_zeile != 0;
    int yb = r.b;
    int ym = (r.t + r.b) / 2;
    if (sr) {
        yb = r.b - b.v.sr_hoehe;
        ym = (r.t + i + yb) / 2;
    }
    // xs splits names from the referee, at 200/300 of the width in the one-line look and 1/6 in
    // the grid; the referee name starts at xr, 215/300. For r.l=0, w=300: xs=200, xr=215, or xs=50
    // in the grid. Without a strip the one-line names run to the right edge.
    int xs = r.l + (eins ? skaliere(w, 200, 300) : skaliere(w, 1, 6));
    int xr = r.l + skaliere(w, 215, 300);
    if (eins && !sr) xs = xr = r.r;

    if (sr) {
        FontWahl sr_font(dc, k.get_font(0, 0, 0));
        if (eins)
            k.draw_text_mitte(xr, r.t, r.r, r.b, schiri.c_str());
        else
            k.draw_text_mitte(xs, yb, r.r - i, r.b - i, schiri.c_str());
    }
    // Team1 ends 10 units left of the midpoint between r.l and xs, team2 starts 10 right of it,
    // and the dash fills the gap.
    if (eins) {
        const int mm = (r.l + xs) / 2;
        k.draw_text(r.l + 5, r.t, mm - 10, r.b, team1.c_str(), 0);
        k.draw_text(mm + 10, r.t, xs, r.b, team2.c_str(), 0);
        k.draw_text_mitte(mm - 10, r.t, mm + 10, r.b, "-");
    } else {
        // The teams share the height between the top, inset when a strip follows, and yb; the
        // optional dash at ym covers the middle tenth of the width.
        const int t0 = r.t + (sr ? i : 0);
        const int mm = (t0 + yb) / 2;
        k.draw_text_mitte(r.l, t0 + 5, r.r, mm, team1.c_str());
        k.draw_text_mitte(r.l, mm, r.r, yb - 5, team2.c_str());
        if (b.v.strich_zeile) {
            StiftWahl stift(dc, Zeichenkontext::pen_duenn);
            k.draw_linie(r.l + skaliere(w, 9, 20), ym, r.l + skaliere(w, 11, 20), ym);
        }
    }
    if (sr) schiri_deko(k, r, eins, i, xs, xr, yb, 0);
    if (!eins) {
        StiftWahl stift(dc, k.get_rahmenstift());
        k.draw_rahmen(r.l + i, r.t + i, r.r - i, r.b - i);
    }
    // On screen a game with a result is inverted, 3 units inside the cell in the one-line look and
    // along the frame in the grid.
    if (!k.printing() && e.has_ergebnis()) {
        const int inv = eins ? 3 : i;
        k.invert_rect(r.l + inv, r.t + inv, r.r - inv, r.b - inv);
    }
}

// Paints a king-of-the-beach cell, whose game holds a list of players; draw_spielrect has checked
// the indices already. The one-line look has no inset.
void draw_spielrect_kotb(Bildschirm& b, const spielrect& zelle, int runde)
{
    Zeichenkontext& k = b.k;
    Surface& dc = k.dc();
    const bool eins = zelle.layout == 1 && !k.printing();
    const Rect& r = zelle.rect;
    const int w = r.breite();
    const int i = eins ? 0 : 5;
    const RuEint& e = b.t.runden[static_cast<std::size_t>(runde)]
                          .Spiele[static_cast<std::size_t>(zelle.ind_spielnr)][static_cast<std::size_t>(zelle.ind_feld)];
    {
        StiftWahl stift(dc, k.get_rahmenstift());
        if (!eins) k.draw_rahmen(r.l + i, r.t + i, r.r - i, r.b - i);
        if (e.is_leer()) {
            k.draw_linie(r.l + i, r.t + i, r.r - i, r.b - i);
            k.draw_linie(r.l + i, r.b - i, r.r - i, r.t + i);
        }
    }
    // Neither a placeholder nor a round not yet known shows names; only the unknown round gets a
    // text, so a placeholder stays an empty box.
    const bool unbekannt = b.t.is_runde_noch_nicht_bekannt(runde) != 0;
    if (e.is_platzhalter() || unbekannt) {
        FontWahl font(dc, k.get_font(1, 1, 0));
        if (unbekannt) k.draw_text_id_mitte_rect(r, txt::NOCH_NICHT_BEKANNT);
        return;
    }
    FontWahl font(dc, k.get_font_zelle());
    const bool sr = b.v.sr_zeile != 0;
    int yb = r.b;
    if (sr) yb = r.b - b.v.sr_hoehe;
    const int n = e.anz_teams();
    // Starting at the right edge lets names use the full width when there is no referee strip.
    int xs = r.r;
    int xr = r.r;
    if (eins) {
        if (sr) {
            xs = r.l + skaliere(w, 40, 60);
            xr = r.l + skaliere(w, 43, 60);
        }
        // Players run down columns of two rows, or three from five players on, and only two
        // columns are filled. With n=4, players 0 and 1 go left, 2 and 3 right; with n=7, the
        // seventh would open a third column and is not drawn.
        const int zeilen = n >= 5 ? 3 : 2;
        const int mitte = (r.l + xs) / 2;
        for (int p = 0; p < n; ++p) {
            const int spalte = p / zeilen;
            const int zeile = p % zeilen;
            if (spalte > 1) break;
            const int x0 = spalte == 0 ? r.l + 5 : mitte;
            const int x1 = spalte == 0 ? mitte : xs;
            const int y0 = r.t + skaliere(r.hoehe(), zeile, zeilen);
            const int y1 = r.t + skaliere(r.hoehe(), zeile + 1, zeilen);
            k.draw_text(x0, y0, x1, y1, person(b.t, e.RTI[static_cast<std::size_t>(p)]).c_str(), 0);
        }
    } else if (n > 0) {
        // The n players share the height between the inset top and yb evenly, each shortened by
        // zellname when too wide.
        const int oben = r.t + i;
        for (int p = 0; p < n; ++p) {
            const int y0 = oben + skaliere(yb - oben, p, n);
            const int y1 = oben + skaliere(yb - oben, p + 1, n);
            zellname(k, r.l + i, y0, r.r - i, y1, person(b.t, e.RTI[static_cast<std::size_t>(p)]));
        }
    }
    if (sr && !e.is_leer()) {
        const std::string schiri = person(b.t, e.R_I_SR);
        // In the grid xs still held the right edge, so the strip is split at 1/6 of the width
        // here, as in draw_spielrect.
        if (!eins) xs = r.l + skaliere(w, 1, 6);
        {
            FontWahl sr_font(dc, k.get_font(0, 0, 0));
            if (eins)
                k.draw_text_mitte(xr, r.t, r.r, r.b, schiri.c_str());
            else
                k.draw_text_mitte(xs, yb, r.r - i, r.b - i, schiri.c_str());
        }
        // The whistle is inset 5 units here, against 0 in draw_spielrect.
        schiri_deko(k, r, eins, i, xs, xr, yb, 5);
    }
    if (!k.printing() && e.has_ergebnis()) {
        const int inv = eins ? 3 : i;
        k.invert_rect(r.l + inv, r.t + inv, r.r - inv, r.b - inv);
    }
}

// Icon of the one-line layout: horizontal lines filling r, fewer on boxes only a little taller
// than the font.
void draw_symbol_zeilen(Zeichenkontext& k, const Rect& r)
{
    const int fh = k.get_fonthoehe();
    const int h = r.hoehe();
    // A font height of zero would divide by zero below; an empty box needs no lines.
    if (fh <= 0 || h == 0) return;
    const double q = static_cast<double>(h) / fh;
    // A height/font ratio above 2 gives n=7, above 1.6 gives 6, above 1.3 gives 5, else 4; lines
    // are h/(n+1) apart, at least 2. Example h=36, fh=12: ratio 3, n=7, spacing 36/8, about 4.
    const int n = q > 2 ? 7 : q > 1.6 ? 6 : q > 1.3 ? 5 : 4;
    const int abstand = std::max(skaliere(h, 1, n + 1), 2);
    for (int y = r.t; y <= r.b; y += abstand) k.draw_linie(r.l, y, r.r, y);
}

// Icon of the grid layout: three columns of one or two framed boxes, with margins of 3% of the
// width and 8% of the height, at least 1 each.
void draw_symbol_spalten(Zeichenkontext& k, const Rect& r)
{
    const int fh = k.get_fonthoehe();
    const int w = r.breite();
    const int h = r.hoehe();
    if (w == 0 || h == 0 || fh <= 0) return;
    const int mx = std::max(skaliere(w, 3, 100), 1);
    const int my = std::max(skaliere(h, 8, 100), 1);
    const int zeilen = static_cast<double>(h) / fh > 1.8 ? 2 : 1;
    // Three columns between 2 mx from either edge, mx between them; rows likewise.
    const int innen_b = w - 4 * mx - 2 * mx;
    // Two rows only when the box is more than 1.8 font heights tall.
    const int innen_h = h - 4 * my - (zeilen - 1) * my;
    // The last column and row end at the far margin, so they absorb the remainder of the division.
    // Example w=100, r.l=0: mx=3, innen_b=82, columns start at 6, 36 and 66, and the third ends at
    // 94.
    for (int s = 0; s < 3; ++s) {
        const int x0 = r.l + 2 * mx + s * (innen_b / 3 + mx);
        const int x1 = s == 2 ? r.r - 2 * mx : x0 + innen_b / 3;
        for (int z = 0; z < zeilen; ++z) {
            const int y0 = r.t + 2 * my + z * (innen_h / zeilen + my);
            const int y1 = z == zeilen - 1 ? r.b - 2 * my : y0 + innen_h / zeilen;
            k.draw_rahmen(x0, y0, x1, y1);
        }
    }
}

void draw_spaltenknopf(Bildschirm& b, const Rect& r)
{
    Zeichenkontext& k = b.k;
    StiftWahl stift(k.dc(), Zeichenkontext::pen_duenn);
    const int w = r.breite();
    // The left icon ends at 30/70 of the width and the right one starts at 40/70; the gap holds
    // the arrow.
    const Rect links{r.l + 3, r.t + 3, r.l + skaliere(w, 30, 70), r.b - 3};
    const Rect rechts{r.l + skaliere(w, 40, 70), r.t + 3, r.r - 3, r.b - 3};
    // The current layout stands left, the one a click switches to right.
    if (b.t.is_spielplan_einspaltig()) {
        draw_symbol_zeilen(k, links);
        draw_symbol_spalten(k, rechts);
    } else {
        draw_symbol_spalten(k, links);
        draw_symbol_zeilen(k, rechts);
    }
    const int y = (r.t + r.b) / 2;
    const int x0 = links.r + 3;
    const int x1 = rechts.l - 3;
    // The arrow head's legs run back 0.35 font heights at 45 degrees.
    const int kopf = static_cast<int>(0.35 * k.get_fonthoehe());
    k.draw_linie(x0, y, x1, y);
    k.draw_linie(x1, y, x1 - kopf, y - kopf);
    k.draw_linie(x1, y, x1 - kopf, y + kopf);
    k.draw_rahmen_rect(r);
}

// One-line schedule: each time slot gets a band, split into one row per court, and each row is a
// layout-1 cell.
void draw_spielplan_zeilenweise(Bildschirm& b, const Rect& bereich, int runde)
{
    Zeichenkontext& k = b.k;
    Surface& dc = k.dc();
    Rect a = bereich;
    a.b -= 20;
    // Here only the print parameter decides the referee strip; the grid also checks the cell
    // height.
    b.v.sr_zeile = b.t.druckparameter.DP_SR_anzeigen != 0 ? 1 : 0;
    const int s = std::min(b.t.runden[static_cast<std::size_t>(runde)].anz_termine(), SPIELRECT_TERMINE);
    const int f = std::clamp(b.t.AnzFelder, 0, SPIELRECT_FELDER);
    // Counts are capped at SPIELRECT_TERMINE and SPIELRECT_FELDER, and a zero count draws nothing.
    if (s <= 0 || f <= 0) return;
    const int w = a.breite();
    const int h = a.hoehe();
    // The slot text ends at 8/80 of the width and the court number at 11/80; cells run from there
    // to the right edge. For w=800: 80 and 110.
    const int x1 = a.l + skaliere(w, 8, 80);
    const int x2 = a.l + skaliere(w, 11, 80);
    for (int i = 0; i < s; ++i) {
        const int y0 = a.t + skaliere(h, i, s);
        const int y1 = a.t + skaliere(h, i + 1, s);
        {
            FontWahl font(dc, k.get_font(1, 0, 0));
            k.draw_text_mitte(a.l, y0, x1, y1, b.t.get_termin_text(runde, i).c_str());
        }
        for (int j = 0; j < f; ++j) {
            const int z0 = y0 + skaliere(y1 - y0, j, f);
            const int z1 = y0 + skaliere(y1 - y0, j + 1, f);
            char nummer[16];
            // The court number shown is the index plus Feldoffset plus 1.
            std::snprintf(nummer, sizeof nummer, "%d", b.t.Feldoffset + j + 1);
            {
                FontWahl font(dc, k.get_font(1, 1, 0));
                k.draw_text_mitte(x1, z0, x2, z1, nummer);
            }
            spielrect zelle;
            zelle.ind_feld = j;
            zelle.ind_spielnr = i;
            zelle.layout = 1;
            zelle.rect = Rect{x2, z0, a.r, z1};
            // The cell is registered with the same rectangle it is painted in, so a click finds
            // this game.
            k.trefferzelle_eintragen(zelle);
            draw_spielrect(b, zelle, runde);
            // Dotted lines separate courts within a slot; thin full lines mark each slot's top and
            // bottom.
            if (j > 0) {
                StiftWahl stift(dc, Zeichenkontext::pen_punktiert);
                k.draw_linie(x1, z0, a.r, z0);
            }
        }
        StiftWahl stift(dc, Zeichenkontext::pen_duenn);
        k.draw_linie(a.l, y0, a.r, y0);
        k.draw_linie(a.l, y1, a.r, y1);
    }
    StiftWahl stift(dc, Zeichenkontext::pen_duenn);
    for (const int x : {a.l, a.r, x1, x2}) k.draw_linie(x, a.t, x, a.t + skaliere(h, s, s));
}

// The hit list is cleared after the title and buttons and before any cell is registered, so it
// holds only the cells of this paint.
void draw_spielplan(Bildschirm& b)
{
    if (b.t.is_double_out()) {
        draw_ko_spielplan(b);
        return;
    }
    Zeichenkontext& k = b.k;
    Surface& dc = k.dc();
    Rect band;
    Rect bereich = ausdehnung_berechnen(b, band);
    draw_titel_und_knoepfe(b, band);
    b.v.spielrects_loeschen();
    const int runde = b.t.offene_runde();
    const int f = std::min(b.t.AnzFelder, SPIELRECT_FELDER);
    // Without an open round or a court, only the title and buttons remain.
    if (runde < 0 || f <= 0) return;
    const int s = std::min(b.t.runden[static_cast<std::size_t>(runde)].anz_termine(), SPIELRECT_TERMINE);
    // A round with no slots still gets one row to divide the height by.
    const int zeilen = std::max(s, 1);

    // The table lives only for this call; b.positionen is reset to null before each return after
    // this point, so no lookup outlives it.
    const auto positionen = std::make_unique<Positionstabelle>(b.t.get_runde(runde));
    b.positionen = positionen.get();

    FontWahl fix(dc, k.get_font(0, 0, 0));
    // The size of a sample time in the small font is the unit for the margins and the button.
    const Extent probe = dc.textExtent("17:00");
    const int tw = probe.cx;
    const int th = probe.cy;
    const bool eins = b.t.is_spielplan_einspaltig();
    const Rect voll = bereich;
    if (eins) {
        bereich.l += 5;
        bereich.r -= 30;
    } else {
        // The grid leaves 1.6 time widths on each side, because each row's time is written at both
        // ends.
        bereich.l += static_cast<int>(1.6 * tw);
        bereich.r -= static_cast<int>(1.6 * tw);
    }
    Rect& knopf = b.v.spalten_knopf;
    // The button is 4.75 time widths wide and 1.3 lines tall, half a line under the band. Column
    // heads start half a line below it; the grid starts 2.5 lines below it, the one-line list half
    // a line.
    knopf.l = static_cast<int>(0.2 * tw);
    knopf.r = static_cast<int>(knopf.l + 4.75 * tw);
    knopf.t = static_cast<int>(band.b + 0.5 * th);
    knopf.b = static_cast<int>(knopf.t + 1.3 * th);
    const int kopf_oben = static_cast<int>(knopf.b + 0.5 * th);
    bereich.t = static_cast<int>(knopf.b + (eins ? 0.5 : 2.5) * th);
    draw_spaltenknopf(b, knopf);
    draw_hinweis_mausbedienung(k, knopf, bereich.r);

    if (eins) {
        draw_spielplan_zeilenweise(b, bereich, runde);
        b.positionen = nullptr;
        return;
    }

    const int w = bereich.breite();
    const int h = bereich.hoehe();
    const auto x_von = [&](int m) { return bereich.l + skaliere(w, m, f); };
    const auto y_von = [&](int l) { return bereich.t + skaliere(h, l, zeilen); };

    for (int l = 0; l < zeilen; ++l) {
        const int y0 = y_von(l);
        const int y1 = y_von(l + 1);
        // Rows alternate between two pale fills across the full width, time columns included.
        if (l % 2 == 0)
            dc.fillRectRgb(Rect{voll.l, y0, voll.r, y1}, 250, 250, 220);
        else
            dc.fillRectRgb(Rect{voll.l, y0, voll.r, y1}, 255, 255, 240);
        const std::string zeit = b.t.get_termin_text(runde, l);
        k.draw_text_mitte(voll.l, y0, bereich.l, y1, zeit.c_str());
        k.draw_text_mitte(bereich.r, y0, voll.r, y1, zeit.c_str());
    }
    {
        FontWahl font(dc, k.get_font(1, 1, 2));
        const std::string feldname(b.t.Feldname.data());
        for (int m = 0; m < f; ++m) {
            char text[300];
            // Court heads read Feldname and the number Feldoffset+m+1; snprintf truncates them to
            // the 300-byte buffer.
            std::snprintf(text, sizeof text, "%s %d", feldname.c_str(), b.t.Feldoffset + m + 1);
            k.draw_text_mitte(x_von(m), kopf_oben, x_von(m + 1), bereich.t, text);
        }
    }

    FontWahl zelle_font(dc, k.get_font_zelle());
    const int ch = dc.textExtent("0123456789").cy;
    const int hz = y_von(1) - y_von(0);
    // The referee strip needs a row taller than 4 digit heights; the dash needs 5.5 with a strip
    // or 3 without. Example ch=10, hz=50: a strip but no dash; hz=60 gives both. The print
    // parameter can still turn the strip off afterwards.
    b.v.sr_zeile = static_cast<int>(4.0 * ch) < hz ? 1 : 0;
    b.v.strich_zeile =
        (b.v.sr_zeile && static_cast<int>(5.5 * ch) < hz) || (!b.v.sr_zeile && static_cast<int>(3.0 * ch) < hz) ? 1 : 0;
    if (b.t.druckparameter.DP_SR_anzeigen == 0) b.v.sr_zeile = 0;
    b.v.sr_hoehe = 0;
    if (b.v.sr_zeile) {
        FontWahl sr_font(dc, k.get_font(0, 0, 0));
        // The strip is 2.1 digit heights of the small font; draw_spielrect places yb by it.
        b.v.sr_hoehe = static_cast<int>(2.1 * dc.textExtent("0123456789").cy);
    }

    for (int l = 0; l < zeilen; ++l)
        for (int m = 0; m < f; ++m) {
            spielrect zelle;
            zelle.ind_feld = m;
            zelle.ind_spielnr = l;
            zelle.layout = 0;
            zelle.rect = Rect{x_von(m), y_von(l), x_von(m + 1), y_von(l + 1)};
            k.trefferzelle_eintragen(zelle);
            draw_spielrect(b, zelle, runde);
        }
    b.positionen = nullptr;
}
