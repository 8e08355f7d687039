// The block of one set on the beach-volleyball score sheet: a blank form
// for the scorer, every size taken from the block's rectangle.
#include "model/ascii.h"
#include "model/hilfen.h"
#include "model/texte.h"
#include "printing/beachformular.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Points a set can reach on the form and columns of a service grid; neither
// depends on the set's target score.
constexpr int PUNKTZELLEN = 35;
constexpr int AUFSCHLAGSPALTEN = 25;
constexpr int SEITENWECHSEL = 9;

} // namespace

void draw_kreis(Zeichenkontext& k, int x, int y, int r) { k.draw_ellipse(x - r, y - r, x + r, y + r); }

void draw_bb_satz(Zeichenkontext& k, int x0, int y0, int x1, int y1, int w, int satz)
{
    const int e = skaliere(y1 - y0 - 80, 10, 60);
    const int oben = y0 + 40;
    const int unten = y1 - 40;
    const int f = (mittelwert(oben, unten) - oben - e) / 3;
    draw_bb_satzkopf(k, x0 + w, oben, x1, unten, e, f, satz);
    draw_bb_punkte(k, x0, oben, x0 + w, unten, f);
}

void draw_bb_satzkopf(Zeichenkontext& k, int a, int b, int c, int d, int e, int f, int satz)
{
    Surface& dc = k.dc();
    const int ym = mittelwert(b, d);
    const int l = skaliere(c - a, 150, 185);
    const int xs = a + l;
    const int xp = a + skaliere(l, 24, 25);
    const int xm = mittelwert(c, xs);

    StiftWahl stift(dc, Zeichenkontext::pen_duenn);
    {
        FontWahl font(dc, k.get_font(1, 1, 0));
        const int h = (c - xs) / 2 - 12;
        k.draw_text_id_mitte(xm - h, b, xm + h, b + f, txt::BB_SEITENWECHSEL);
    }

    // The running score of both teams, one cell per point.
    {
        FontWahl font(dc, k.get_font(0, 1, 0));
        for (int oben : {ym - e, ym}) {
            for (int j = 1; j <= PUNKTZELLEN; ++j) {
                const std::string zahl = ascii::zahl_text(j);
                k.draw_text_mitte(a + skaliere(xp - a, j - 1, PUNKTZELLEN), oben, a + skaliere(xp - a, j, PUNKTZELLEN),
                                  oben + e, zahl.c_str());
            }
        }
    }

    // Set, start and end boxes above the first team's grid.
    const int yt = ym - e - 2 * f;
    const auto spalte = [&](int s) { return a + skaliere(xs - a, s, AUFSCHLAGSPALTEN); };
    {
        struct Feld {
            int von;
            int bis;
            int text_bis;
        };
        const Feld felder[3] = {{0, 3, 3}, {8, 14, 12}, {18, 24, 22}};
        {
            FontWahl font(dc, k.get_font(0, 1, 1));
            const std::string text = lade_text(txt::SATZ) + " " + ascii::zahl_text(satz);
            k.draw_text_mitte(spalte(felder[0].von), b, spalte(felder[0].text_bis), yt, text.c_str());
        }
        {
            FontWahl font(dc, k.get_font(0, 1, 0));
            k.draw_text_id_mitte(spalte(felder[1].von), b, spalte(felder[1].text_bis), yt, txt::BB_BEGINN);
            k.draw_text_id_mitte(spalte(felder[2].von), b, spalte(felder[2].text_bis), yt, txt::BB_ENDE);
        }
        for (const Feld& feld : felder) {
            k.draw_linie(spalte(feld.von), yt, spalte(feld.von), b);
            k.draw_linie(spalte(feld.bis), yt, spalte(feld.bis), b);
            k.draw_linie(spalte(feld.von), b, spalte(feld.bis), b);
        }
    }

    // Service grids of both teams, each cell numbered in its upper right part.
    {
        FontWahl font(dc, k.get_font_sizemini());
        for (int oben : {yt, ym + e}) {
            const int unten = oben + 2 * f;
            const int mitte = mittelwert(oben, unten);
            for (const auto& [zo, zu] : {std::array<int, 2>{oben, mitte}, std::array<int, 2>{mitte, unten}}) {
                for (int j = 0; j < AUFSCHLAGSPALTEN; ++j) {
                    const int x0 = spalte(j);
                    const int x1 = spalte(j + 1);
                    const std::string zahl = ascii::zahl_text(j + 1);
                    k.draw_text_mitte(x0 + skaliere(x1 - x0, 22, 50), zo, x1, zu - skaliere(zu - zo, 22, 50),
                                      zahl.c_str());
                }
            }
            for (int j = 0; j <= AUFSCHLAGSPALTEN; ++j) k.draw_linie(spalte(j), oben, spalte(j), unten);
            for (int y : {oben, mitte, unten}) k.draw_linie(a, y, xs, y);
        }
    }
    k.draw_linie(a, ym, xp, ym);

    // The column for the score at each change of ends.
    const int t = skaliere(c - a, 13, 190);
    const int sl = static_cast<int>(xm - 0.5 * t);
    const int sr = static_cast<int>(xm + 0.5 * t);
    const int so = b + f;
    const int hoehe = static_cast<int>(4.8 * f);
    const int su = so + hoehe;
    const int v = skaliere(hoehe, 1, SEITENWECHSEL);
    int g = skaliere(v, 100, 600);
    if (g % 2 != 0) ++g;
    const int s = skaliere(t, 6, 135);
    const int von = so + g / 2;
    const int spanne = su - g / 2 - von;
    for (int i = 0; i < SEITENWECHSEL; ++i) {
        const int ko = von + skaliere(spanne, i, SEITENWECHSEL) + g / 2;
        const int ku = von + skaliere(spanne, i + 1, SEITENWECHSEL) - g / 2;
        k.draw_rahmen(sl + s, ko, sr - s, ku);
        k.draw_linie(xm, ko, xm, ku);
    }
    k.draw_rahmen(sl, so, sr, su);
}

void draw_bb_punkte(Zeichenkontext& k, int a, int b, int c, int d, int f)
{
    const int ym = mittelwert(b, d);
    const int kk = static_cast<int>(0.3 * f);
    const int p = skaliere(c - a, 12, 76);
    draw_bb_aufschlag(k, a, b, c - p, ym - kk, c, f, 1, 3);
    draw_bb_aufschlag(k, a, ym + kk, c - p, d, c, f, 2, 4);

    Surface& dc = k.dc();
    StiftWahl stift(dc, k.get_rahmenstift());
    FontWahl font(dc, k.get_font(0, 1, 1));
    k.draw_text_id_mitte(c - p, ym - kk, c, ym + kk, txt::BB_PUNKTE_GROSS);
    k.draw_rahmen(c - p, ym - kk, c, ym + kk);
    k.draw_linie(a, ym - kk, a, ym + kk);
}

void draw_bb_aufschlag(Zeichenkontext& k, int a, int b, int c, int d, int r, int f, int i1, int i2)
{
    Surface& dc = k.dc();
    const int W = c - a;
    const int H = d - b;
    const bool erstes_team = i1 == 1;

    // Columns: service order, team and player, four sanctions.
    const int xa = a + skaliere(W, 14, 65);
    const int xb = c - skaliere(W, 33, 65);
    const int xt = mittelwert(xa, xb);
    const std::array<int, 5> sk{xb, xb + skaliere(c - xb, 9, 40), xb + skaliere(c - xb, 18, 40),
                                xb + skaliere(c - xb, 27, 40), c};

    // Rows: caption, two player rows, delay penalties and time-outs.
    const int q = std::min(f, skaliere(H, 18, 100));
    const int y1 = b + q;
    const int y3 = y1 + 2 * f;
    const int y2 = mittelwert(y1, y3);
    const int yq = mittelwert(y2, y1);
    const int z = static_cast<int>(0.3 * (d - y3));
    const int yb2 = d - z;
    const int yb1 = d - 2 * z;

    StiftWahl stift(dc, Zeichenkontext::pen_duenn);
    {
        FontWahl font(dc, k.get_font(0, 1, 1));
        const std::string z1 = roemische_zahl(i1);
        const std::string z2 = roemische_zahl(i2);
        k.draw_text_mitte(a, y1, xa, y2, z1.c_str());
        k.draw_text_mitte(a, y2, xa, y3, z2.c_str());
    }
    {
        const int ym = mittelwert(b, y1);
        {
            // The caption's two lines between the frame above and below
            // and the line at its right take one size, the largest that
            // keeps the "g" of its second line off the frame under it.
            const int rand = k.linienrand(k.get_rahmenstift());
            const int strich = k.linienrand(Zeichenkontext::pen_duenn);
            const std::vector<Zeichenkontext::TextInBox> zeilen{
                {lade_text(txt::BB_AUFSCHLAG), {a, b, xa, ym}, {rand, rand, strich, 0}},
                {lade_text(txt::BB_REIHENFOLGE), {a, ym, xa, y1}, {rand, 0, strich, rand}},
            };
            FontWahl font(dc, k.erste_passende({k.get_font_sizesmall(), k.get_font_sizemini()}, zeilen, Align::Center));
            for (const Zeichenkontext::TextInBox& z : zeilen) k.draw_text_mitte_rect(z.box, z.text.c_str());
        }
        FontWahl font(dc, k.get_font_sizesmall());
        k.draw_text_id_mitte(xa, b, xt, ym, txt::WORT_TEAM);
        k.draw_text_id_mitte(xt, b, xb, ym, txt::WORT_SPIELER);
        k.draw_text_id_mitte(xb, b, c, ym, txt::BB_SANKTIONEN);
        k.draw_text_id_mitte(xt, y3, c, yb1, txt::BB_VERZOEGERUNG);
        k.draw_text_id_mitte(a, yb1 - 10, xt, yb2, txt::BB_AUSZEITEN);
    }
    const int yc = y1 + skaliere(y3 - y1, 30, 50);
    const int rr = skaliere(xt - xa, 40, 100);
    {
        FontWahl font(dc, k.get_font_sizemini());
        const int oben[4] = {txt::BB_VERWARNUNG, txt::BB_BESTRAFUNG, txt::BB_DISQUALIFIKATION, txt::BB_HERAUSSTELLUNG};
        const int unten[4] = {txt::BB_VERWARNUNG, txt::BB_BESTRAFUNG, txt::BB_BESTRAFUNG, txt::BB_BESTRAFUNG};
        for (std::size_t s = 0; s < 4; ++s) {
            k.draw_text_id_mitte(sk[s], y1, sk[s + 1], yq, oben[s]);
            k.draw_text_id_mitte(sk[s], yb1, sk[s + 1], yb2, unten[s]);
            k.draw_text_mitte(sk[s], yq, sk[s + 1], y2, ":");
            k.draw_text_mitte(sk[s], y2, sk[s + 1], y3, ":");
            k.draw_text_mitte(sk[s], yb2, sk[s + 1], d, ":");
        }
        k.draw_text_mitte(a, yb2, xa, d, ":");
        k.draw_text_mitte(xa, yb2, xt, d, ":");
        if (erstes_team)
            k.draw_text_id_mitte(c, yb1, r, yb2, txt::BB_TEAMFARBE);
        else
            k.draw_text_id_mitte(c, y1, r, yq, txt::BB_TEAMFARBE);
        k.draw_text_mitte(xa + 3, y1 + 3, xt - 3, yc - rr, BB_A_B);
    }

    for (int x : {xa, xt, xb}) k.draw_linie(x, b, x, y3);
    for (int x : sk) k.draw_linie(x, y1, x, y3);
    k.draw_linie(xa, yb2, xa, d);
    for (int x : sk) k.draw_linie(x, yb1, x, d);
    k.draw_linie(a, y2, xa, y2);
    k.draw_linie(xt, y2, c, y2);
    k.draw_linie(xt, yb1, c, yb1);
    k.draw_linie(a, yb2, xt, yb2);
    k.draw_linie(xb, yb2, c, yb2);
    k.draw_linie(xb, yq, c, yq);

    draw_kreis(k, mittelwert(xa, xt), yc, rr);
    k.draw_linie(c, erstes_team ? yb2 : y1, r, erstes_team ? yb2 : y1);

    StiftWahl rahmen(dc, k.get_rahmenstift());
    k.draw_rahmen(a, b, c, d);
    k.draw_linie(a, y1, c, y1);
    k.draw_linie(a, y3, c, y3);
    k.draw_linie(xt, y3, xt, d);
    if (erstes_team) {
        k.draw_linie(c, yb1, r, yb1);
        k.draw_linie(r, yb1, r, d);
    } else {
        k.draw_linie(c, yq, r, yq);
        k.draw_linie(r, b, r, yq);
    }
}
