// The view's state, the extents of the view modes, the title band and the tabs.

#include "model/grenzen.h"
#include "model/hilfen.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/bildschirm.h"
#include "printing/doppel_ko.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <cstdio>

// ---------------------------------------------------------------- the state

Ansichtszustand::Ansichtszustand(std::int64_t jetzt) : zeit_kontextmenue(jetzt)
{
    // Steps run in this order: the geometry is reset so its mode reads -1 until the first layout,
    // the captions are loaded, the knock-out layout and the selection are cleared, and every cell
    // is emptied. Every tab rectangle is then marked off with KNOPF_AUS until the title band is
    // drawn.
    geometrie.zuruecksetzen();
    tab_texte_laden();
    ko_layout.init();
    auswahl.init();
    spielrects_loeschen();
    tab_rect.fill(KNOPF_AUS);
}

// A cell is stored at its own date and court indexes, so a later cell with the same pair replaces
// the earlier one.
void Ansichtszustand::spielzelle(const spielrect& zelle)
{
    // Only a cell the grid can hold; a cell beyond it is nowhere to click.
    if (zelle.ind_spielnr < 0 || zelle.ind_spielnr >= SPIELRECT_TERMINE || zelle.ind_feld < 0 ||
        zelle.ind_feld >= SPIELRECT_FELDER)
        return;
    spielrects[static_cast<std::size_t>(zelle.ind_spielnr)][static_cast<std::size_t>(zelle.ind_feld)] = zelle;
}

// Cells land at their knock-out game number, and anz_ko_spielrects becomes one past the highest
// number stored, not the count of cells filled: cells 0 and 4 alone give 5.
void Ansichtszustand::ko_spielzelle(const spielrect& zelle)
{
    if (zelle.ko_spiel < 0 || zelle.ko_spiel >= KO_SPIELRECTS) return;
    ko_spielrects[static_cast<std::size_t>(zelle.ko_spiel)] = zelle;
    anz_ko_spielrects = std::max(anz_ko_spielrects, zelle.ko_spiel + 1);
}

// Called by the constructor and before cells are painted again, so no cell from an earlier layout
// stays clickable.
void Ansichtszustand::spielrects_loeschen()
{
    for (auto& zeile : spielrects)
        for (auto& z : zeile) z.init();
    for (auto& z : ko_spielrects) z.init();
    anz_ko_spielrects = 0;
}

namespace {
// The test is strict on every side, so a point on a shared border hits neither neighbour. With l =
// 10 and r = 20, x = 10 misses and x = 11 hits.
bool echt_innen(const Rect& r, Point p) { return r.l < p.x && p.x < r.r && r.t < p.y && p.y < r.b; }
} // namespace

SpielRef Ansichtszustand::treffertest(Point p, const Turnier* t)
{
    // The selection is cleared first, so a miss or a null tournament returns an empty selection.
    auswahl.init();
    if (!t) return auswahl;
    if (t->is_double_out()) {
        // All KO_SPIELRECTS slots are scanned, not only the first anz_ko_spielrects; only valid
        // cells count, and the first one holding the point wins.
        for (int i = 0; i < KO_SPIELRECTS; ++i) {
            const spielrect& z = ko_spielrects[static_cast<std::size_t>(i)];
            if (z.is_gueltig() && z.ko_spiel >= 0 && echt_innen(z.rect, p)) {
                auswahl.indsi = z.ko_spiel;
                auswahl.indsrko = i;
                break;
            }
        }
        return auswahl;
    }
    int termin = -1;
    int feld = -1;
    find_spielrect(p, termin, feld);
    // find_spielrect sets both indexes or neither, so feld is also non-negative here.
    if (termin >= 0) {
        const spielrect& z = spielrects[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)];
        auswahl.indsrspieltag = z.ind_spielnr;
        auswahl.indsrfeld = z.ind_feld;
    }
    return auswahl;
}

// The scan runs date by date, then court by court, and stops at the first valid cell that strictly
// holds the point.
void Ansichtszustand::find_spielrect(Point p, int& termin, int& feld) const
{
    termin = -1;
    feld = -1;
    for (int i = 0; i < SPIELRECT_TERMINE; ++i)
        for (int j = 0; j < SPIELRECT_FELDER; ++j) {
            const spielrect& z = spielrects[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            if (z.is_gueltig() && echt_innen(z.rect, p)) {
                termin = i;
                feld = j;
                return;
            }
        }
}

void Ansichtszustand::tab_texte_laden()
{
    // The ids are in caption order (results last), not in tab_rect order; TAB_TEXT maps a tab
    // index to its slot here.
    static constexpr int ids[ANZ_TABS] = {txt::SPIELPLAN,    txt::GRUPPENEINTEILUNG, txt::TABELLEN,
                                          txt::ENDSTAND,     txt::TURNIERMODUS,      txt::ERGEBNISSE};
    // Each caption is cut to at most 255 characters.
    for (int i = 0; i < ANZ_TABS; ++i) tab_texte[static_cast<std::size_t>(i)] = lade_text(ids[i]).substr(0, 255);
}

void Ansichtszustand::geometrie_erfassen(const Rect& client, const Rect& fenster, const Turnier* t)
{
    // The reset comes first, so a null tournament leaves the mode at -1 while the rectangles are
    // still recorded.
    geometrie.zuruecksetzen();
    geometrie.client = client;
    geometrie.fenster = fenster;
    if (t) geometrie.modus = t->Fenstermodus;
}

void Ansichtszustand::bildschirmfonts_erzeugen(Surface& dc, Rueckfragen& meldungen)
{
    // Every font entry is reset before the fonts are made again, so no entry from an earlier
    // screen surface survives.
    for (auto& f : fonts.fontinfos) f.init();
    fontinfos_erzeugen(fonts, dc, meldungen);
    fontinfo_ueberschrift_erzeugen(fonts, dc, meldungen);
}

// ---------------------------------------------------------------- rounds and modes

int effektiver_modus(const Turnier& t)
{
    const int r = t.offene_runde();
    // Example: a standard tournament in FENSTER_SPIELERGEBNISSE whose open round shows results by
    // group draws as FENSTER_ERGEBNISSE_NACH_GRUPPEN. With no open round (r < 0) the stored mode
    // is kept.
    if (t.Fenstermodus == FENSTER_SPIELERGEBNISSE && t.is_standardturnier() && r >= 0 && t.ergebnisse_nach_gruppen(r))
        return FENSTER_ERGEBNISSE_NACH_GRUPPEN;
    return t.Fenstermodus;
}

// ---------------------------------------------------------------- extents

namespace {

// Only raises an edge, never lowers it; every extent below is built from it and so can only
// enlarge the rectangle.
void mindestens(int& kante, int wert) { kante = std::max(kante, wert); }

int felder(const Turnier& t) { return t.anz_felder(); }

int termine(const Turnier& t, int runde)
{
    const Runde* rd = t.get_runde(runde);
    return rd ? rd->anz_termine() : 0;
}

// The widening of a schedule by its courts.
double breitenfaktor(int f)
{
    // The factor grows with the court count up to 9 courts. Any other count, 10 or more as well as
    // zero or less, takes 4.0.
    switch (f) {
    case 1:
    case 2:
    case 3: return 1.0;
    case 4: return 1.3;
    case 5: return 1.67;
    case 6: return 2.0;
    case 7: return 2.3;
    case 8: return 2.67;
    case 9: return 3.0;
    default: return 4.0;
    }
}

void verbreitern(Rect& a, int f)
{
    const double x = breitenfaktor(f);
    // The right edge is stretched to the left edge plus the factor times the current width.
    // Example: width 800 and 5 courts give at least l + 1336.
    if (x > 1.0) mindestens(a.r, static_cast<int>(a.l + x * a.breite()));
}

int spiele(const Turnier& t, int runde)
{
    const Runde* rd = t.get_runde(runde);
    return rd ? rd->get_anz_spiele(t) : 0;
}

} // namespace

void ausdehnung_spielplan(const Turnier& t, int runde, int fh, Rect& a)
{
    if (runde < 0) return;
    // The single-column check comes before the double-out check, so a single-column double-out
    // goes through the row-wise extent.
    if (t.is_spielplan_einspaltig()) {
        ausdehnung_spielplan_zeilenweise(t, runde, fh, a);
        return;
    }
    if (t.is_double_out()) {
        ko_ausdehnung_spielplan(t, runde, fh, a);
        return;
    }
    const int s = termine(t, runde);
    const int f = felder(t);
    verbreitern(a, f);
    // Width is 230 units per court, or 170 for KOTB. Example: 4 courts need at least l + 920.
    mindestens(a.r, a.l + f * (t.is_kotb() ? 170 : 230));
    // The row height per date is 86, or for KOTB 36 per team of a side plus 61; two per side gives
    // 133. Example: 10 dates, row height 86 and fh 16 reach t + 860 + 32 + 120 = 1012.
    const int g = t.is_kotb() ? t.Teams_pro_Team * 36 + 61 : 86;
    mindestens(a.b, a.t + s * g + 2 * fh + 120);
}

void ausdehnung_spielplan_zeilenweise(const Turnier& t, int runde, int fh, Rect& a)
{
    if (runde < 0) return;
    if (t.is_double_out()) {
        ko_ausdehnung_zeilenweise(t, runde, a);
        return;
    }
    // Each game (dates times courts) takes 30 units, or 32 per team of a side for KOTB.
    const int d = t.is_kotb() ? t.Teams_pro_Team * 32 : 30;
    mindestens(a.b, a.t + termine(t, runde) * felder(t) * d + 2 * fh + 100);
}

void ausdehnung_tabellen(const Turnier& t, int runde, Rect& a)
{
    const Runde* rd = t.get_runde(runde);
    if (runde < 0 || !rd) return;
    int spalten = t.get_tabellen_pro_zeile(runde);
    int m = 0;
    int p = rd->get_anz_spielgruppen(m);
    // A double-out counts as one group holding all teams.
    if (t.is_double_out()) {
        m = t.AnzTeams;
        p = 1;
    }
    // Groups of two or fewer teams are always laid out in one column, and the column count is at
    // least 1 so the division below never divides by zero.
    if (m <= 2) spalten = 1;
    spalten = std::max(spalten, 1);
    // d is the rows per column: each group takes its teams, one gap row and one header row if
    // headers are printed. Example: 4 groups of 5 with headers in 2 columns give 4 * 7 / 2 = 14
    // rows of 26 units.
    int d = p * (m + 1 + (t.druckparameter.DP_Tab_Header != 0 ? 1 : 0)) / spalten;
    if (t.is_kotb() || t.is_schweizer_system()) d = t.AnzTeams;
    mindestens(a.r, a.l + spalten * 350);
    // Groups beyond those get_anz_spielgruppen counts each add one more row of 26.
    mindestens(a.b, a.t + d * 26 + 26 * std::max(0, rd->anz_gruppen() - p));
}

void ausdehnung_gruppen(const Turnier& t, int runde, Rect& a)
{
    const Runde* rd = t.get_runde(runde);
    if (runde < 0 || !rd || !t.is_standardturnier()) return;
    // Tiles are 260 wide, and their count comes from the current width less a 40 margin, at least
    // 1. Example: width 840 gives 3 columns.
    const int k = std::max(1, (a.breite() - 40) / 260);
    int m = 0;
    const int p = rd->get_anz_spielgruppen(m);
    mindestens(a.r, a.l + k * 260);
    mindestens(a.b, a.t + (p * (m + 1) / k) * 26 + (p / k) * 26);
}

void ausdehnung_ergebnisse(const Turnier& t, int runde, Rect& a)
{
    if (runde < 0) return;
    if (t.is_kotb()) {
        ausdehnung_kotb_liste(t, runde, a);
        return;
    }
    if (t.is_double_out()) {
        ko_ausdehnung_liste(t, runde, a);
        return;
    }
    // With at most two sets each game takes 9 units instead of 18, since 18 is divided by 2.
    const int e = t.get_max_saetze(runde) < 3 ? 2 : 1;
    mindestens(a.b, a.t + spiele(t, runde) * 18 / e);
}

void ausdehnung_gruppenergebnisse(const Turnier& t, int runde, Rect& a)
{
    const Runde* rd = t.get_runde(runde);
    if (runde < 0 || !rd) return;
    if (t.is_kotb() || t.is_double_out()) {
        ausdehnung_ergebnisse(t, runde, a);
        return;
    }
    int zeilen = 0;
    // Each result row of each group takes 22 units.
    for (int g = 0; g < rd->anz_gruppen(); ++g) zeilen += t.get_ergebniszeilen_gruppe(runde, g);
    mindestens(a.b, a.t + 22 * zeilen);
}

void ausdehnung_kotb_liste(const Turnier& t, int runde, Rect& a)
{
    if (runde < 0) return;
    // Each game takes 20 units per team of a side, times the KOTB set count.
    mindestens(a.b, a.t + spiele(t, runde) * (t.Teams_pro_Team * 20) * t.AnzSaeKOTB);
}

void ausdehnung_turnierplan(const Turnier& t, int runde, Rect& a)
{
    if (runde < 0 || !t.is_standardturnier()) return;
    mindestens(a.r, a.l + t.AnzRunden * 130);
    mindestens(a.b, a.t + t.AnzTeams * 38);
}

void ausdehnung_endstand(const Turnier& t, int runde, Rect& a)
{
    if (runde < 0) return;
    mindestens(a.b, a.t + t.AnzTeams * 26 + 78);
}

void ko_ausdehnung_spielplan(const Turnier& t, int runde, int fh, Rect& a)
{
    const int c = felder(t);
    if (runde < 0 || c <= 0) return;
    // The hidden-row count is read from the file as it stands; the row buttons
    // never go past one row more than the games fill, so that bound keeps every
    // count a user can reach.
    const int anz = t.anz_spielinfos();
    const int versteckt = std::clamp(t.get_ko_ausgeblendete_zeilen(), 0, MAX_SPIELINFOS + 1);
    // The rows still open are the games not hidden, not yet scheduled and not byes.
    const int offen = anz - versteckt - t.get_anz_ko_spiele_angesetzt() - t.get_anz_ko_freispiele();
    // A positive count is rounded up to whole rows of c games: 10 open on 4 courts give 3 rows. A
    // count of zero or less is divided with truncation toward zero, so -5 on 4 courts gives -1.
    const int zeilen = offen > 0 ? (offen + c - 1) / c : offen / c;
    verbreitern(a, c);
    mindestens(a.r, a.l + 220 * c);
    // Each row, the dates plus the open rows plus one, is 12 font heights tall.
    mindestens(a.b, a.t + (termine(t, runde) + zeilen + 1) * 12 * fh);
}

void ko_ausdehnung_liste(const Turnier& t, int runde, Rect& a)
{
    if (runde < 0) return;
    mindestens(a.b, a.t + 20 * t.AnzSpielInfos);
}

// The rectangle is left as it is.
void ko_ausdehnung_zeilenweise(const Turnier&, int, Rect&) {}

// ---------------------------------------------------------------- title band and tabs

void titelband_berechnen(const Rect& c, const Rect& o, Rect& a, Rect& band)
{
    // The band ends 20 units inside the client area, or 50 units short of the outer width from the
    // area's left edge, whichever comes first.
    const int rechts = std::min(c.r - 20, a.l + o.breite() - 50);
    const int w = rechts - a.l;
    const int h = c.hoehe();
    int hoehe = 0;
    int einzug = 0;
    // A tall area (narrower than high) gets a band of h/20 with an indent of w/8 on each side;
    // otherwise h/15 and w/4, never lower than 35. Example: w 1000 and h 600 give height 40 and
    // indent 250, and the area then starts 48 below its old top.
    if (w < h) {
        hoehe = h / 20;
        einzug = w / 8;
    } else {
        hoehe = h / 15;
        einzug = w / 4;
    }
    hoehe = std::max(hoehe, 35);
    band = Rect{a.l + einzug, a.t + 4, rechts - einzug, a.t + hoehe};
    a.t = a.t + hoehe + 8;
}

std::string bildschirm_titel(const Turnier& t)
{
    const std::string titel = t.get_titel();
    // A double-out shows the title alone; any other tournament adds the round word and Akt_Runde
    // counted from 1. snprintf cuts the result to 599 characters.
    if (t.is_double_out()) return titel;
    char buf[600];
    std::snprintf(buf, sizeof buf, "%s, %s %d", titel.c_str(), lade_text(txt::RUNDE).c_str(), t.Akt_Runde + 1);
    return buf;
}

// size() counts bytes, so a title with multibyte characters reaches the limit in fewer characters.
bool titel_zu_lang(const std::string& titel) { return titel.size() > 55; }

Tableiste tableiste_berechnen(const Turnier& t, const Rect& c, const Rect& o, const Rect& band, int titelbreite)
{
    Tableiste l;
    const int wc = c.breite();
    const int rechts = std::min(c.l + o.breite() - 45, c.l + wc - 5);
    // The title box is 6 % wider than the measured title but never wider than 45 % of the client
    // width, and 3 units taller than the band above and below.
    const int tb = std::min(static_cast<int>(1.06 * titelbreite), static_cast<int>(0.45 * wc));
    const int x0 = c.l + skaliere(wc, 1, 100);
    l.titel = Rect{x0, band.t - 3, x0 + tb, band.b + 3};

    const bool endstand = t.endstand_verfuegbar();
    // A sixth slot exists only while final standings are available.
    l.anz_slots = endstand ? 6 : 5;
    const int links = l.titel.r + skaliere(wc, 1, 60);
    const int ende = rechts - skaliere(wc, 1, 60);
    const int luecke = skaliere(wc, 1, 85);
    // The span between links and ende, less the gaps, is shared evenly by the slots; each right
    // edge is truncated to an int, and the next slot starts one gap further on.
    const double breite = (static_cast<double>(ende - links + 1) - (l.anz_slots - 1) * luecke) / l.anz_slots;
    int x = links;
    for (int i = 0; i < l.anz_slots; ++i) {
        const int r = static_cast<int>(x + breite);
        l.plaetze[static_cast<std::size_t>(i)] = Rect{x, band.t, r, band.b};
        x = r + luecke;
    }

    int slot = 0;
    // Tabs fill the slots from the left in the order offered below, which differs from the
    // tab_rect order. An offer that is off takes no slot, and any slots left keep tab -1.
    const auto anbieten = [&](bool an, int tab) {
        if (an && slot < l.anz_slots) l.tab[static_cast<std::size_t>(slot++)] = tab;
    };
    anbieten(true, TAB_SPIELPLAN);
    anbieten(t.has_tabellen(), TAB_TABELLEN);
    anbieten(t.has_ergebnisliste(), TAB_ERGEBNISSE);
    anbieten(t.has_gruppeneinteilung(), TAB_GRUPPENEINTEILUNG);
    anbieten(t.has_turniermodus(), TAB_TURNIERMODUS);
    anbieten(endstand, TAB_ENDSTAND);
    return l;
}

namespace {

// The mode a tab switches to, by tab_rect index.
constexpr int TAB_MODUS[ANZ_TABS] = {FENSTER_SPIELPLAN,       FENSTER_GRUPPENEINTEILUNG, FENSTER_SPIELERGEBNISSE,
                                     FENSTER_TABELLEN,        FENSTER_ENDSTAND,          FENSTER_TURNIERMODUS};
// The caption of a tab, by tab_rect index, in tab_texte.
constexpr int TAB_TEXT[ANZ_TABS] = {0, 1, 5, 2, 3, 4};

} // namespace

Rect ausdehnung_berechnen(Bildschirm& b, Rect& band)
{
    // The extent starts at the client rectangle and is enlarged only while bildschirm_layout is
    // set.
    Rect a = b.v.geometrie.client;
    const int r = b.t.offene_runde();
    const int fh = b.k.get_fonthoehe();
    if (b.v.bildschirm_layout) {
        switch (b.modus) {
        case FENSTER_SPIELPLAN: ausdehnung_spielplan(b.t, r, fh, a); break;
        case FENSTER_TABELLEN: ausdehnung_tabellen(b.t, r, a); break;
        case FENSTER_GRUPPENEINTEILUNG:
            ausdehnung_gruppen(b.t, r, a);
            ausdehnung_kacheln(b, r, a);
            break;
        case FENSTER_SPIELERGEBNISSE: ausdehnung_ergebnisse(b.t, r, a); break;
        case FENSTER_TURNIERMODUS:
            if (b.t.is_double_out()) {
                // The double-out's plan extent takes no round, so the open round is checked here.
                if (r >= 0) ko_ausdehnung_turnierplan(b.k, b.t, a);
            } else {
                ausdehnung_turnierplan(b.t, r, a);
            }
            break;
        case FENSTER_ENDSTAND: ausdehnung_endstand(b.t, r, a); break;
        case FENSTER_ERGEBNISSE_NACH_GRUPPEN: ausdehnung_gruppenergebnisse(b.t, r, a); break;
        default: break;
        }
    }
    // The extent is stored before the title band is cut off its top. The returned rectangle starts
    // below the band, while ausdehnung includes it.
    b.v.ausdehnung = a;
    titelband_berechnen(b.v.geometrie.client, b.v.geometrie.fenster, a, band);
    return a;
}

Extent scrollgroesse_berechnen(Bildschirm& b)
{
    // Without the screen layout the scroll size is the client area, and the extent is not computed
    // again.
    if (!b.v.bildschirm_layout) return Extent{b.v.geometrie.client.breite(), b.v.geometrie.client.hoehe()};
    Rect band;
    ausdehnung_berechnen(b, band);
    return Extent{b.v.ausdehnung.breite(), b.v.ausdehnung.hoehe() + 5};
}

void draw_knopf(Zeichenkontext& k, const Rect& r, const char* text, bool aktiv, bool titel)
{
    // Buttons are inset 5 units at top and bottom; the title, the active tab and other tabs each
    // get their own fill.
    const Rect innen{r.l, r.t + 5, r.r, r.b - 5};
    if (titel)
        k.dc().fillRectRgb(innen, 100, 250, 120);
    else if (aktiv)
        k.dc().fillRectRgb(innen, 250, 100, 100);
    else
        k.dc().fillRectRgb(innen, 30, 230, 255);
    k.draw_rahmen_rect(innen);
    k.draw_text_mitte_rect(innen, text);
}

void draw_titel_und_knoepfe(Bildschirm& b, const Rect& band)
{
    Zeichenkontext& k = b.k;
    Surface& dc = k.dc();
    const std::string titel = bildschirm_titel(b.t);
    // Titles over 55 bytes take the small bold font. The width is measured in its own scope, so
    // the font choice ends before the layout is computed.
    const Font* font = titel_zu_lang(titel) ? k.get_font(0, 1, 1) : k.get_ueberschrift_font();
    int titelbreite = 0;
    {
        FontWahl wahl(dc, font);
        titelbreite = dc.textExtent(titel).cx;
    }
    const Rect& c = b.v.geometrie.client;
    const Tableiste l = tableiste_berechnen(b.t, c, b.v.geometrie.fenster, band, titelbreite);

    // Every tab rectangle is first set to -5 so only tabs given a slot below get a real rectangle;
    // the standings tab is set to KNOPF_AUS while standings are unavailable.
    b.v.tab_rect.fill(Rect{-5, -5, -5, -5});
    if (!b.t.endstand_verfuegbar()) b.v.tab_rect[TAB_ENDSTAND] = KNOPF_AUS;

    {
        StiftWahl stift(dc, k.get_rahmenstift());
        FontWahl wahl(dc, font);
        draw_knopf(k, l.titel, titel.c_str(), false, true);
    }
    FontWahl wahl(dc, k.get_font(0, 1, 0));
    StiftWahl stift(dc, k.get_rahmenstift());
    for (int s = 0; s < l.anz_slots; ++s) {
        const int tab = l.tab[static_cast<std::size_t>(s)];
        if (tab < 0) continue;
        const Rect& r = l.plaetze[static_cast<std::size_t>(s)];
        b.v.tab_rect[static_cast<std::size_t>(tab)] = r;
        bool aktiv = b.modus == TAB_MODUS[tab];
        // The results tab is active in both result modes, since effektiver_modus can turn the
        // results into results by group.
        if (tab == TAB_ERGEBNISSE) aktiv = b.modus == FENSTER_SPIELERGEBNISSE || b.modus == FENSTER_ERGEBNISSE_NACH_GRUPPEN;
        draw_knopf(k, r, b.v.tab_texte[static_cast<std::size_t>(TAB_TEXT[tab])].c_str(), aktiv, false);
    }
}

void draw_ko_zeilenknoepfe(Bildschirm& b)
{
    // The row buttons are drawn only for a double-out with more scheduled knock-out games than
    // courts, at the rectangles kept in ko_plus_knopf and ko_minus_knopf.
    if (!b.t.is_double_out() || !(b.t.AnzFelder < b.t.get_anz_ko_spiele_angesetzt())) return;
    Zeichenkontext& k = b.k;
    StiftWahl stift(k.dc(), Zeichenkontext::pen_duenn);
    FontWahl font(k.dc(), k.get_font_klein());
    k.draw_text_mitte_rect(b.v.ko_plus_knopf, " + ");
    k.draw_rahmen_rect(b.v.ko_plus_knopf);
    k.draw_text_mitte_rect(b.v.ko_minus_knopf, " - ");
    k.draw_rahmen_rect(b.v.ko_minus_knopf);
}
