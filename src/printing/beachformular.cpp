// The pages of the beach-volleyball score sheet and every block on them
// except the set block.
#include "printing/beachformular.h"

#include "model/ascii.h"
#include "model/druckparameter.h"
#include "model/hilfen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/spielformular.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <array>

namespace {

// One row of the game header, top and bottom.
struct Zeile {
    int o;
    int u;
    int mitte() const { return (o + u) / 2; }
};

} // namespace

// Draws one page of the sheet into rect: seite 1 holds set 3, remarks, team lists and the result
// block, any other page the game header with sets 1 and 2; both get the heading and the footer.
void draw_beachformular(Zeichenkontext& k, const Turnier& t, int runde, int, int feld, int ko_index, int seite,
                        const RuEint& spiel, const Druckparameter&, const Rect& rect)
{
    Surface& dc = k.dc();
    std::string team_a;
    std::string team_b;
    // The names go to the header and to the result block, which leaves room to write in a team
    // whose name is empty.
    formular_teamnamen(t, runde, spiel, ko_index, team_a, team_b);

    StiftWahl rahmen(dc, k.get_rahmenstift());
    // Vertical positions are shares of a design height of 210 units, so the layout scales with
    // rect; e.g. H = 2100 gives a header row hk of about 220 and a footer about 100 tall.
    const int top = rect.t + 15;
    const int H = rect.b - top;
    const int W = rect.r - rect.l;
    const int x0 = rect.l + 12;
    const int x1 = rect.r - 12;
    const int yf = rect.b - skaliere(H, 10, 210);
    const int yt = top + skaliere(H, 25, 210);
    const int hk = skaliere(H, 22, 210);
    // A set block is 70/20 = 3.5 header rows tall, and the label column lw takes 75 of 260 width
    // units.
    const int sb = skaliere(hk, 70, 20);
    const int lw = skaliere(x1 - x0, 75, 260);

    draw_bb_titel(k, {x0, top + skaliere(H, 5, 210), x1, yt});
    if (seite != 1) {
        draw_bb_kopf(k, {x0, yt, x1, yt + hk}, lw, t, feld, ko_index, team_a, team_b);
        // Set 1 hangs under the header and set 2 stands on the footer; the dotted line runs
        // through the middle of the gap between them.
        const int ende_1 = yt + hk + sb;
        const int beginn_2 = yf - sb;
        draw_bb_satz(k, x0, yt + hk, x1, ende_1, lw, 1);
        draw_bb_satz(k, x0, beginn_2, x1, yf, lw, 2);
        StiftWahl punktiert(dc, Zeichenkontext::pen_punktiert);
        const int y = mittelwert(ende_1, beginn_2);
        k.draw_linie(x0, y, x1, y);
    } else {
        draw_bb_satz(k, x0, yt, x1, yt + sb, lw, 3);
        // w2 is half the page width: the remarks box fills it, and the result block starts a
        // twentieth of it further right.
        const int w2 = skaliere(W, 50, 100);
        const int yr = yt + sb + 10;
        const int rh = skaliere(H, 34, 210);
        draw_bemerkungen(k, {x0, yr, x0 + w2, yr + rh});
        draw_bb_teams(k, {x0, yr + rh + skaliere(rh, 1, 15), x0 + skaliere(static_cast<int>(0.5 * W), 115, 140), yf});
        // The result block stands on the footer, 75 of 210 height units tall, beside the team
        // block.
        draw_bb_ergebnis(k, {x0 + w2 + skaliere(w2, 1, 20), yf - skaliere(H, 75, 210), x1, yf}, team_a, team_b);
    }
    draw_bb_fusszeile(k, t, {x0, yf, x1, rect.b});
}

void draw_bb_fusszeile(Zeichenkontext& k, const Turnier& t, const Rect& r)
{
    FontWahl font(k.dc(), k.get_font(0, 1, 0));
    const std::string titel = t.get_titel();
    // The tournament title takes the left half of the footer, ending 5 short of its middle.
    k.draw_text(r.l, r.t + 3, mittelwert(r.l, r.r) - 5, r.b - 3, titel.c_str(), 0);
}

void draw_bb_titel(Zeichenkontext& k, const Rect& r)
{
    FontWahl font(k.dc(), k.get_font_ko_titel());
    k.draw_text_id_mitte(r.l, r.t + 3, r.r, r.b - 3, txt::BB_TITEL);
}

// Game header: three rows of labels and tick boxes in three column groups (labels, match-up, date
// and time), with game and court numbers, the tournament title, both team names beside circles,
// and the grid.
void draw_bb_kopf(Zeichenkontext& k, const Rect& r, int w, const Turnier& t, int feld, int ko_index,
                  const std::string& team_a, const std::string& team_b)
{
    Surface& dc = k.dc();
    const int x0 = r.l;
    const int y0 = r.t;
    const int x1 = r.r;
    const int y1 = r.b - 8;

    // Three rows of 1.3 u with gaps of u.
    const double u = (y1 - y0) / 5.9;
    // 5.9 is three rows of 1.3 plus two gaps of 1; row 2 is measured up from y1 and row 1 sits 2.3
    // u above it, so each row is 1.3 u tall and each gap u.
    const int z2o = static_cast<int>(y1 - 1.3 * u);
    const std::array<Zeile, 3> zeilen{{
        {y0, static_cast<int>(y0 + 1.3 * u)},
        {static_cast<int>(z2o - 2.3 * u), static_cast<int>(y1 - 2.3 * u)},
        {z2o, y1},
    }};

    // Columns: labels, match-up, date and time.
    const int W = x1 - x0;
    // The label group is w wide from x0; the match-up group runs L1..R1 and the date group L2..x1,
    // their widths and gaps given in 260ths of W.
    const int R0 = x0 + w;
    const int L2 = x1 - skaliere(W, 80, 260);
    const int L1 = R0 + skaliere(W, 7, 260);
    const int R1 = L2 - skaliere(W, 19, 260);
    // xa and xb cut the label group into three cells; q1..q3 cut the match-up group into quarters
    // for row 2's four kinds.
    const int xa = x0 + skaliere(w, 25, 75);
    const int xb = mittelwert(xa, R0);
    const int q1 = L1 + skaliere(R1 - L1, 1, 4);
    const int q2 = L1 + skaliere(R1 - L1, 2, 4);
    const int q3 = L1 + skaliere(R1 - L1, 3, 4);
    const int g = L1 - R0;
    const int cm = mittelwert(L2, x1);
    // The date cell ends and the time cell begins half a gap g either side of the date group's
    // middle.
    const int datum_ende = cm - g / 2;
    const int xz = cm + g / 2;

    // Only a double-out tournament supplies game info; without it code is -1, no box is crossed
    // and no game number is printed.
    const Spielinfo* si = t.is_double_out() ? t.get_spielinfo(ko_index) : nullptr;
    const int code = si ? si->Spielcode : -1;

    {
        FontWahl font(dc, k.get_font(0, 1, 0));
        struct Beschriftung {
            int zeile;
            int x0;
            int x1;
            int id;
        };
        // Each entry: row, cell left and right, text id; the text starts 18 right of the cell's
        // left edge.
        const Beschriftung beschriftungen[] = {
            {0, x0, xa, txt::BB_SPIEL_NR},       {0, xa, xb, txt::BB_MAENNER},     {0, xb, R0, txt::BB_FRAUEN},
            {1, x0, xa, txt::BB_HAUPTFELD},      {1, xa, xb, txt::HALBFINALE},  {1, xb, R0, txt::FINALE},
            {2, x0, xb, txt::BB_QUALIFIKATION},  {2, xb, R0, txt::FELD},        {0, L1, R1, txt::BB_WETTBEWERB},
            {2, L1, q1, txt::BB_WINNER},         {2, q1, q2, txt::BB_LOOSER},      {2, q2, q3, txt::BB_BIS_15},
            {2, q3, R1, txt::BB_BIS_21},         {2, L2, datum_ende, txt::BB_DATUM}, {2, xz, x1, txt::ZEIT},
        };
        for (const Beschriftung& b : beschriftungen) {
            const Zeile& z = zeilen[static_cast<std::size_t>(b.zeile)];
            k.draw_text_id(b.x0 + 18, z.o, b.x1, z.u, b.id);
        }
        k.draw_text(L1 + 18, zeilen[1].o, R1, zeilen[1].u, BB_A_B, 0);
        k.draw_text(L2 + 18, zeilen[1].o, x1, zeilen[1].u, BB_A_B, 0);

        if (si) {
            const std::string nummer = ascii::zahl_text(static_cast<long long>(si->IndSI) + 1);
            k.draw_text_mitte(mittelwert(x0, xa), zeilen[0].o, xa, zeilen[0].u, nummer.c_str());
        }
        if (feld >= 0) {
            // Courts print from 1 after Feldoffset; e.g. feld 2 with Feldoffset 10 prints 13. A
            // negative feld leaves the cell empty.
            const std::string nummer = ascii::zahl_text(static_cast<long long>(feld) + t.Feldoffset + 1);
            k.draw_text_mitte(mittelwert(xb, R0), zeilen[2].o, R0, zeilen[2].u, nummer.c_str());
        }
    }
    {
        // The row is cut to its box at the line under it: a title whose
        // descenders would reach the line takes the largest smaller size
        // that holds it above the line, whole where one does, rather than
        // lose the feet of its "p", "g" or "J".
        const std::string titel = t.get_titel();
        // The title box fills row 0 from a sixth of the way past the match-up label to x1.
        const Rect box{L1 + 18 + skaliere(x1 - L1 - 18, 1, 6), zeilen[0].o, x1, zeilen[0].u};
        // Left, top, right and bottom clearance: only the line under the row needs room, as wide
        // as the thin pen's margin.
        const Linien linien{0, 0, 0, k.linienrand(Zeichenkontext::pen_duenn)};
        const Font* gross = k.get_font(2, 1, 1);
        const Font* klein = k.get_font(0, 1, 1);
        const Font* ganz = k.ganz_passende({gross, klein}, box, titel, Align::Left, linien);
        FontWahl font(dc, ganz ? ganz : k.erste_passende({gross, klein}, [&] {
            return k.passt(box, titel, Align::Left, linien, Zeichenkontext::Richtung::Hoch);
        }));
        k.draw_text(box.l, box.t, box.r, box.b, titel.c_str(), 0);
    }

    // Boxes, right-aligned in their cells; a double-out game crosses its kind.
    const int bh = static_cast<int>(0.8 * 1.3 * u);
    const int bw = static_cast<int>(0.7 * bh);
    struct Kasten {
        int zeile;
        int ende;
        int code;  // crossed for a game of this kind; 0 never
    };
    // Each entry: row, right end of its cell, and the Spielcode that crosses it.
    const Kasten kaesten[] = {
        {0, xb, 0},  {0, R0, 0},  {1, xa, 0},  {1, xb, SPIELCODE_HALBFINALE}, {1, R0, SPIELCODE_FINALE},
        {2, xa, 0},  {2, q1, SPIELCODE_WINNER}, {2, q2, SPIELCODE_LOOSER}, {2, q3, 0}, {2, R1, 0},
    };
    for (const Kasten& kasten : kaesten) {
        const Zeile& z = zeilen[static_cast<std::size_t>(kasten.zeile)];
        // A box stands 45 plus a quarter box width left of its cell's end, in row 2 a further
        // fifth of a box in.
        const int rechts =
            kasten.ende - static_cast<int>(45 + 0.25 * bw) - (kasten.zeile == 2 ? static_cast<int>(0.2 * bw) : 0);
        const int oben = z.mitte() - bh / 2;
        // A box is crossed only with game info, a non-zero box code and an equal Spielcode; e.g.
        // SPIELCODE_FINALE crosses the box ending at R0 in row 1.
        k.draw_rahmen_kreuz(rechts - bw, oben, rechts, oben + bh, si && kasten.code != 0 && code == kasten.code);
    }

    // The match-up: "gegen" between the teams, a circle for each team's mark.
    {
        FontWahl font(dc, k.get_font(0, 1, 1));
        k.draw_text_id_mitte(R1, zeilen[1].o, L2, zeilen[1].u, txt::BB_GEGEN);
    }
    {
        FontWahl font(dc, k.get_font(1, 1, 0));
        // The circle's diameter is 0.75 of the band from row 0's bottom to row 1's bottom, which
        // is 2.3 u tall.
        const int kreis = static_cast<int>(0.75 * 2.3 * u);
        const int band_o = zeilen[0].u;
        const int band_u = zeilen[1].u;
        const int mitte = mittelwert(band_o, band_u);
        // Each name right of its circle, whose outline the page's frame pen
        // draws, between the lines above and below the band and left of
        // the line at R1: a name that stands clear of the circle where it
        // is centred stays there; any other is centred in the room right of
        // the circle, in the band's size down to the labels', so that it
        // names its own team only.
        const int rand = k.linienrand(k.get_rahmenstift());
        const int strich = k.linienrand(Zeichenkontext::pen_duenn);
        struct Seite {
            int L;
            int rechts;
            int linie_rechts;
            const std::string& name;
        };
        for (const Seite& seite : {Seite{L1, R1, strich, team_a}, Seite{L2, x1, 0, team_b}}) {
            // frei is the first x clear of the circle, which starts 1.4 diameters right of L and
            // is one diameter wide, plus the frame pen's margin.
            const int frei = seite.L + static_cast<int>(1.4 * kreis) + kreis + rand;
            const Rect box{seite.L + static_cast<int>(1.5 * kreis), band_o, seite.rechts, band_u};
            // The left clearance makes passt refuse a centred name that would reach the circle;
            // only the match-up side has a line at its right, at R1.
            const Linien linien{frei - box.l, strich, seite.linie_rechts, strich};
            if (k.bleibt_ganz(seite.name, box.breite()) && k.passt(box, seite.name, Align::Center, linien)) {
                k.draw_text_mitte_rect(box, seite.name.c_str());
                continue;
            }
            // Otherwise name_zeichnen places the name in the room right of the circle, trying the
            // band's size, then the labels' size.
            Zeichenkontext::Namensfeld feld;
            feld.box = {frei, band_o, seite.rechts, band_u};
            feld.linien = {0, strich, seite.linie_rechts, strich};
            feld.groessen = {k.get_font(1, 1, 0), k.get_font(0, 1, 0)};
            k.name_zeichnen(seite.name, feld);
        }
        for (int L : {L1, L2}) {
            const int links = L + static_cast<int>(1.4 * kreis);
            // Each circle is centred on the band's middle, its left edge 1.4 diameters right of L1
            // and L2.
            k.draw_ellipse(links, mitte - kreis / 2, links + kreis, mitte - kreis / 2 + kreis);
        }
    }

    StiftWahl stift(dc, Zeichenkontext::pen_duenn);
    const std::array<std::array<int, 2>, 3> spalten{{{x0, R0}, {L1, R1}, {L2, x1}}};
    for (int s = 0; s < 3; ++s)
        for (int z = 0; z < 3; ++z) {
            const Zeile& zeile = zeilen[static_cast<std::size_t>(z)];
            const auto& spalte = spalten[static_cast<std::size_t>(s)];
            // Each group gets a left edge and a bottom line per row, except the date group's left
            // edge in row 0, where the title runs, and its bottom in row 2, split below into date
            // and time.
            if (!(s == 2 && z == 0)) k.draw_linie(spalte[0], zeile.o, spalte[0], zeile.u);
            if (!(s == 2 && z == 2)) k.draw_linie(spalte[0], zeile.u, spalte[1], zeile.u);
        }
    k.draw_linie(R1, zeilen[0].u, L2, zeilen[0].u);
    k.draw_linie(R1, zeilen[1].o, R1, zeilen[1].u);
    k.draw_linie(L2, zeilen[2].u, datum_ende, zeilen[2].u);
    k.draw_linie(xz, zeilen[2].u, x1, zeilen[2].u);
    k.draw_linie(xz, zeilen[2].o, xz, zeilen[2].u);
    // xa divides only rows 0 and 1, since the qualification label in row 2 spans x0..xb.
    for (const Zeile& z : {zeilen[0], zeilen[1]}) k.draw_linie(xa, z.o, xa, z.u);
    for (const Zeile& z : zeilen) k.draw_linie(xb, z.o, xb, z.u);
    for (int x : {q1, q2, q3}) k.draw_linie(x, zeilen[2].o, x, zeilen[2].u);
}

void draw_bemerkungen(Zeichenkontext& k, const Rect& r)
{
    {
        FontWahl font(k.dc(), k.get_font(0, 1, 1));
        // The label sits in the top seventh of the box, which is framed 6 in from top and bottom.
        k.draw_text_id(r.l + 5, r.t + 7, r.r, r.t + skaliere(r.b - r.t - 12, 1, 7) + 6, txt::BB_BEMERKUNGEN);
    }
    StiftWahl stift(k.dc(), Zeichenkontext::pen_duenn);
    k.draw_rahmen(r.l, r.t + 6, r.r, r.b - 6);
}

void draw_bb_teams(Zeichenkontext& k, const Rect& r)
{
    // e ends the team header at 12/55 of the block; below it two player lists stand side by side,
    // split at m.
    const int e = r.t + skaliere(r.b - r.t - 10, 12, 55) + 5;
    const int m = mittelwert(r.l, r.r);
    draw_bb_teamkopf(k, {r.l, r.t + 5, r.r, e});
    draw_bb_spielerliste(k, {r.l, e, m, r.b - 5});
    draw_bb_spielerliste(k, {m, e, r.r, r.b - 5});
    StiftWahl stift(k.dc(), k.get_rahmenstift());
    k.draw_rahmen(r.l, r.t + 5, r.r, r.b - 5);
    k.draw_linie(m, e, m, r.b - 5);
    k.draw_linie(r.l, e, r.r, e);
}

void draw_bb_teamkopf(Zeichenkontext& k, const Rect& r)
{
    Surface& dc = k.dc();
    const int a = r.l;
    const int b = r.t;
    const int c = r.r;
    const int d = r.b;
    {
        FontWahl font(dc, k.get_font(1, 1, 1));
        k.draw_text_id_mitte(a, b + 5, c, d - 5, txt::TEAMS);
    }
    StiftWahl stift(dc, Zeichenkontext::pen_duenn);
    FontWahl font(dc, k.get_font(0, 1, 0));
    // f is the circle diameter, 36/50 of the row height, and g = e - f the width of each A/B cell,
    // so cell and circle together take 19/115 of the width at either end.
    const int e = skaliere(c - a, 19, 115);
    const int f = skaliere(d - b, 36, 50);
    const int g = e - f;
    k.draw_text_mitte(a, b, a + g, d, BB_A_B);
    k.draw_text_mitte(c - g, b, c, d, BB_A_B);
    const int oben = mittelwert(b, d) - f / 2;
    k.draw_ellipse(a + g, oben, a + g + f, oben + f);
    k.draw_ellipse(c - g - f, oben, c - g, oben + f);
}

void draw_bb_spielerliste(Zeichenkontext& k, const Rect& r)
{
    Surface& dc = k.dc();
    const int a = r.l;
    const int b = r.t;
    const int c = r.r;
    const int d = r.b;
    // The number column is 13/50 of the width and the heading 7/43 of the height; the rest splits
    // into thirds, the last for the captain's signature, where the number column's line stops.
    const int xn = a + skaliere(c - a, 13, 50);
    const int yh = b + skaliere(d - b, 7, 43);
    const int drittel_1 = yh + (d - yh) / 3;
    const int drittel_2 = yh + 2 * (d - yh) / 3;
    {
        FontWahl font(dc, k.get_font(1, 1, 0));
        k.draw_text_id_mitte(a, b, xn, yh, txt::BB_NR);
        k.draw_text_id(xn + 16, b, c, yh, txt::BB_NAME_SPIELER);
    }
    StiftWahl stift(dc, Zeichenkontext::pen_duenn);
    {
        FontWahl font(dc, k.get_font(0, 1, 0));
        k.draw_text_id(a + 16, drittel_2, c, mittelwert(drittel_2, d), txt::BB_UNTERSCHRIFT_KAPITAEN);
    }
    for (int y : {yh, drittel_1, drittel_2}) k.draw_linie(a, y, c, y);
    k.draw_linie(xn, b, xn, drittel_2);
}

// Result block: referee and scorer rows in the top third, the team names under a centred result
// label, a seven-column score table with three set rows and a total, and winner and result lines
// at the bottom.
void draw_bb_ergebnis(Zeichenkontext& k, const Rect& r, const std::string& team_a, const std::string& team_b)
{
    Surface& dc = k.dc();
    const int a = r.l;
    const int b = r.t + 5;
    const int c = r.r;
    const int d = r.b - 5;

    // Columns.
    const int xm = mittelwert(a, c);
    const int xl = a + skaliere(xm - a, 40, 100);
    const int g = skaliere(xm - xl, 36, 100);
    const int i = skaliere(g, 1, 9);
    // xr mirrors xl about the middle, so the eight edges give seven columns symmetric around the
    // duration column on xm, the inner ones g wide.
    const int xr = c + a - xl;
    const std::array<int, 8> spalten{a, xl, xl + g, xl + 2 * g, xr - 2 * g, xr - g, xr, c};

    // Rows.
    const int yo = b + skaliere(d - b, 1, 3);
    // yo ends the top third; y14 and y34 mark its quarters and ymid splits the two referee lines.
    const int y14 = b + skaliere(yo - b, 1, 4);
    const int y34 = b + skaliere(yo - b, 3, 4);
    const int ymid = mittelwert(y14, y34);
    const int yn = yo + skaliere(d - yo, 9, 30);
    const int yc = yo + skaliere(yn - yo, 1, 3);
    const int yw = d - skaliere(d - yn, 20, 100);
    const int ys = yn + skaliere(yw - yn, 18, 100);
    const int ytot = yw - skaliere(yw - yn, 23, 100);
    // Three set rows between ys and ytot, then the total row down to yw.
    const std::array<int, 4> satzzeilen{ys, ys + skaliere(ytot - ys, 1, 3), ys + skaliere(ytot - ys, 2, 3), ytot};

    {
        FontWahl font(dc, k.get_font(0, 1, 1));
        k.draw_text_id(a + i, b, xl, y14, txt::BB_SCHIEDSRICHTER);
        k.draw_text_id(xl + i, b, xm, y14, txt::NAME);
        k.draw_text_id(xm + i, b, c, y14, txt::BB_UNTERSCHRIFT);
        k.draw_text_id(a + i, y34, xl, yo, txt::BB_SCHREIBER);
        k.draw_text_id_mitte(xm - g, yo, xm + g, yc, txt::BB_ERGEBNIS);
        k.draw_text_id(a + i, yw, xm, d, txt::BB_SIEGER);
        k.draw_text_id(xm + i, yw, c, d, txt::BB_ERGEBNISZEILE);
    }
    {
        FontWahl font(dc, k.get_font_sizesmall());
        k.draw_text(a + i, y14, xl, ymid, "1.", 0);
        k.draw_text(a + i, ymid, xl, y34, "2.", 0);
        // An unknown team leaves room to write it in.
        if (team_a.empty()) k.draw_text_id_mitte(a, yo, xm - g, yc, txt::WORT_TEAM);
        if (team_b.empty()) k.draw_text_id_mitte(xm + g, yo, c, yc, txt::WORT_TEAM);
        const int kopf[7] = {txt::BB_AUSZEITEN, txt::BB_SV, txt::PUNKTE,      txt::BB_DAUER,
                             txt::PUNKTE,       txt::BB_SV, txt::BB_AUSZEITEN};
        for (int s = 0; s < 7; ++s)
            k.draw_text_id_mitte(spalten[static_cast<std::size_t>(s)], yn, spalten[static_cast<std::size_t>(s + 1)], ys,
                                 kopf[s]);
    }
    {
        // Each name in its half, clear of the frame beside it, of the line
        // at xm and of the line under the row, in the row's size down to
        // the labels'.
        const int rand = k.linienrand(k.get_rahmenstift());
        const int strich = k.linienrand(Zeichenkontext::pen_duenn);
        // The box is already i inside each line, so i comes off each margin, never below 0; e.g. a
        // margin of 5 with i = 3 leaves 2.
        const auto rest = [i](int reicht) { return std::max(reicht - i, 0); };
        Zeichenkontext::Namensfeld feld;
        feld.groessen = {k.get_font(1, 1, 0), k.get_font(0, 1, 0)};
        if (!team_a.empty()) {
            feld.box = {a + i, yc, xm - i, yn};
            // Team A has the frame at its left and the line at xm at its right; team B the
            // reverse.
            feld.linien = {rest(rand), 0, rest(strich), strich};
            k.name_zeichnen(team_a, feld);
        }
        if (!team_b.empty()) {
            feld.box = {xm + i, yc, c - i, yn};
            feld.linien = {rest(strich), 0, rest(rand), strich};
            k.name_zeichnen(team_b, feld);
        }
    }
    {
        FontWahl font(dc, k.get_font_sizemini());
        const char* const saetze[3] = {"1", "2", "3"};
        for (int s = 0; s < 3; ++s)
            k.draw_text(a + i, satzzeilen[static_cast<std::size_t>(s)], xl, satzzeilen[static_cast<std::size_t>(s + 1)],
                        saetze[s], 0);
        k.draw_text_id(a + i, ytot, xl, yw, txt::BB_TOTAL);
    }

    {
        StiftWahl stift(dc, k.get_rahmenstift());
        k.draw_rahmen(a, b, c, d);
        // The outer frame and the lines at y14, yo and yw take the frame pen, every other line the
        // thin pen.
        for (int y : {y14, yo, yw}) k.draw_linie(a, y, c, y);
    }
    StiftWahl stift(dc, Zeichenkontext::pen_duenn);
    for (int y : {ymid, y34, yn, ys, satzzeilen[1], satzzeilen[2], ytot}) k.draw_linie(a, y, c, y);
    // xm leaves a gap for the result label between yo and yc and does not cross the score table.
    k.draw_linie(xm, b, xm, yo);
    k.draw_linie(xm, yc, xm, yn);
    k.draw_linie(xl, b, xl, yo);
    k.draw_linie(xm, yw, xm, d);
    for (int s = 1; s < 7; ++s)
        k.draw_linie(spalten[static_cast<std::size_t>(s)], yn, spalten[static_cast<std::size_t>(s)], yw);
}
