// The score sheet of a pair-tournament game: the persons of each side are
// written beside every set's boxes, since the line-up changes from set to set.
#include "model/druckparameter.h"
#include "model/fixtext.h"
#include "model/grenzen.h"
#include "model/hilfen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/spielformular.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr int PAAR_RAND = 17;
constexpr double STREICH_ANTEIL = 172.5;

std::string personenname(const Turnier& t, int person)
{
    if (person < 0 || person >= MAX_TEAMS) return {};
    return std::string(t.teams[static_cast<std::size_t>(person)].get_name());
}

// The persons of one side, each centred on its own line of the box height.
// Three lines to a small box are lower than the name font of the face, so
// each name takes the largest font that fits its line: names never run
// into each other.
void seite_schreiben(Zeichenkontext& k, const Turnier& t, int face, int x0, int x1, int oben, int unten,
                     const std::array<int, 3>& personen, int anzahl)
{
    const int hoehe = unten - oben;
    for (int j = 0; j < anzahl; ++j) {
        const int person = personen[static_cast<std::size_t>(j)];
        if (person < 0) continue;
        const std::string name = personenname(t, person);
        Zeichenkontext::Namensfeld feld;
        feld.box = {x0, oben + skaliere(hoehe, j, anzahl), x1, oben + skaliere(hoehe, j + 1, anzahl)};
        // The size the estimate gives the line first, down to the title's,
        // so that a name too long for it names its own person only.
        const Font* geschaetzt = k.get_passenden_font(2, face, 0, &feld.box, name.c_str(), nullptr);
        const Font* kleinste = k.get_font(0, face, 0);
        feld.groessen = {geschaetzt};
        if (geschaetzt && kleinste && !(*geschaetzt == *kleinste)) feld.groessen.push_back(kleinste);
        k.name_zeichnen(name, feld);
    }
}

// Signature rows: the persons in rows of two or three, then one row for the
// referee. A game of two persons puts both on one row, as a game of four
// puts two on each, so that every person signs.
void unterschriften(Zeichenkontext& k, const Turnier& t, const RuEint& spiel, int left, int right, int ys,
                    int bottom)
{
    std::array<int, ANZ_RTI> personen{};
    int p = 0;
    for (int e : spiel.RTI)
        if (e >= 0) personen[static_cast<std::size_t>(p++)] = e;

    std::array<int, 3> zeilen{};
    int m = 0;
    if (p == 2) {
        zeilen = {2, 1, 0};
        m = 2;
    } else if (p == 4) {
        zeilen = {2, 2, 1};
        m = 3;
    } else if (p == 6) {
        zeilen = {3, 3, 1};
        m = 3;
    }
    if (m == 0) return;

    const int oben = static_cast<int>(ys + 0.5 * k.einheit_y());
    const int hoehe = bottom - oben;
    const std::string sg = lade_text(txt::SCHIEDSGERICHT);
    int naechste = 0;
    for (int j = 0; j < m; ++j) {
        const int y0 = oben + skaliere(hoehe, j, m);
        const int y1 = oben + skaliere(hoehe, j + 1, m);
        const int n = zeilen[static_cast<std::size_t>(j)];
        if (j == m - 1) {
            // The one entry of the last row is always the referee.
            if (spiel.R_I_SR >= 0) k.draw_unterschriften(left, y0, right, y1, sg.c_str(), nullptr, nullptr);
            continue;
        }
        std::array<std::string, 3> namen;
        for (int i = 0; i < n; ++i)
            namen[static_cast<std::size_t>(i)] = personenname(t, personen[static_cast<std::size_t>(naechste++)]);
        k.draw_unterschriften(left, y0, right, y1, namen[0].c_str(), namen[1].c_str(),
                              n == 3 ? namen[2].c_str() : nullptr);
    }
}

} // namespace

void draw_paarformular(Zeichenkontext& k, const Turnier& t, int runde, int termin, int feld, const RuEint& spiel,
                       const Druckparameter& dp, Rect rect)
{
    Surface& dc = k.dc();
    rect.l += PAAR_RAND;
    rect.t += PAAR_RAND;
    rect.r -= PAAR_RAND;
    rect.b -= PAAR_RAND;
    const int left = rect.l;
    const int top = rect.t;
    const int right = rect.r;
    const int bottom = rect.b;
    const int W = right - left;
    const int H = bottom - top;
    // Decided on the sheet, after its margin.
    const bool kompakt = formular_kompakt(k, W);
    const bool streichpunkte = dp.DP_FoKlPu != 0;
    const bool mit_unterschriften = dp.DP_FoUnt != 0;

    const std::string sr = formular_schiedsgericht(t, runde, spiel, -1);
    const std::string kopf = formular_kopftext(t, runde, termin, feld, dp.DP_Zeit_anzeigen != 0, kompakt);

    // Vertical shares.
    const bool gross = spiel.anz_teams() > 4;
    const int saetze = std::clamp(t.AnzSaeKOTB, 1, ANZ_SAETZE);
    const double kopf_anteil = k.is_querformat() ? 60 : 100;
    const double satz_anteil = gross ? 250 : 180;
    const double streich_anteil = streichpunkte ? STREICH_ANTEIL : 0;
    const double unterschrift_anteil = mit_unterschriften ? (gross ? 425 : 325) : 0;
    const double summe = kopf_anteil + unterschrift_anteil + saetze * (satz_anteil + streich_anteil);
    const int y1 = top + skaliere(H, static_cast<int>(kopf_anteil), static_cast<int>(summe));
    const int ys = mit_unterschriften
                       ? bottom - skaliere(H, static_cast<int>(unterschrift_anteil), static_cast<int>(summe))
                       : bottom;

    // Header band.
    {
        FontWahl font(dc, k.get_font(2, kompakt ? 1 : 0, 0));
        const int hw = dc.textExtent(kopf).cx + dc.textExtent("1234").cx;
        const int rw = dc.textExtent(sr).cx + dc.textExtent("123").cx;
        int xr;
        if (k.is_querformat()) {
            xr = left + skaliere(W, 4, 7);
            if (kompakt) xr -= skaliere(W, 1, 5);
        } else {
            xr = left + skaliere(W, 38, 80);
        }
        if (left + hw > xr && hw + rw < W) xr = left + hw;
        const int xw = xr + skaliere(W, 1, 9);
        // With the referee beside it the header ends before the referee's
        // line: a court word too long for both is shortened, not written
        // over the referee.
        const bool mit_sr = !sr.empty() && dp.DP_SR_anzeigen != 0;
        const int kopf_r = mit_sr ? xr - 20 - k.get_rand() : right;
        const int platz = kopf_r - (left + 22);
        if (dc.textExtent(kopf).cx - platz <= 5) {
            k.draw_text(left + 22, top, kopf_r, y1, kopf.c_str(), 0);
        } else {
            // Shortened in the middle the header would lose the court's
            // number, which tells the sheets of one slot apart: it takes a
            // smaller size, and where even that is too wide, the court word
            // gives way before its number.
            const Zeichenkontext::Spaltenmass m = k.spaltenmass(2, kompakt ? 1 : 0, 0, platz, {kopf});
            FontWahl kleiner(dc, k.get_font(m.klasse, kompakt ? 1 : 0, 0));
            const std::string passend =
                m.passt ? kopf : k.wort_kuerzen(std::string(text_von(t.Feldname)), platz, [&](const std::string& w) {
                      return formular_kopftext(t, runde, termin, feld, dp.DP_Zeit_anzeigen != 0, kompakt, &w);
                  });
            k.draw_text(left + 22, top, kopf_r, y1, passend.c_str(), 0);
        }
        if (mit_sr) {
            k.draw_pfeife(xr, top, xw, y1);
            schiedsrichter_neben_pfeife(k, sr, {xw, top, right, y1}, kompakt);
            StiftWahl stift(dc, Zeichenkontext::pen_duenn);
            k.draw_linie(xr - 20, top, xr - 20, y1);
        }
    }

    // Title band; the names are written in the name font from here on.
    const int namensface = kompakt ? 0 : 1;
    FontWahl namensfont(dc, k.get_font(2, namensface, 0));
    const int y1t = static_cast<int>(y1 + 1.2 * dc.textExtent("1234").cy);
    {
        FontWahl font(dc, k.get_font_klein());
        const std::string titel = t.get_titel();
        k.draw_text_mitte(left + 100, y1, right - 100, y1t, titel.c_str());
        StiftWahl stift(dc, Zeichenkontext::pen_duenn);
        k.draw_linie(left, y1, right, y1);
    }

    // Row borders: the borders between the rows, then the set area's ends.
    const int A = ys - y1t;
    const int c = mittelwert_aufgerundet(left, right);
    std::array<int, ANZ_SAETZE + 1> grenzen{};
    grenzen[0] = y1t;
    double h;
    switch (saetze) {
    case 1: h = A; break;
    case 2:
        grenzen[1] = y1t + A / 2;
        h = 0.5 * A;
        break;
    case 3:
        grenzen[1] = static_cast<int>(y1t + 0.3333 * A);
        grenzen[2] = static_cast<int>(y1t + 0.6666667 * A);
        h = 0.333333 * A;
        break;
    case 4:
        grenzen[1] = static_cast<int>(y1t + 0.25 * A);
        grenzen[2] = static_cast<int>(y1t + 0.5 * A);
        grenzen[3] = static_cast<int>(y1t + 0.75 * A);
        h = 0.25 * A;
        break;
    default:
        for (int i = 0; i < saetze - 1; ++i)
            grenzen[static_cast<std::size_t>(i + 1)] = y1t + skaliere(A, i + 1, saetze);
        h = A / saetze;
        break;
    }
    grenzen[static_cast<std::size_t>(saetze)] = ys;

    // Box size.
    const double kk = streichpunkte ? h * STREICH_ANTEIL / (satz_anteil + STREICH_ANTEIL) : 0;
    int b = W / 6;
    const double r = streichpunkte ? h - kk : A / saetze;
    if (b > 0.725 * r) b = static_cast<int>(0.725 * r);

    const int ex = k.einheit_x();
    const int ey = k.einheit_y();
    for (int i = 0; i < saetze; ++i) {
        const int oben = grenzen[static_cast<std::size_t>(i)];
        const int unten = grenzen[static_cast<std::size_t>(i + 1)];
        int y = mittelwert(oben, unten);
        if (streichpunkte) y = static_cast<int>(y - 0.5 * kk);

        const int o = std::min(static_cast<int>(0.35 * b), 30);
        const int dx = static_cast<int>(36 + 0.5 * b + o);
        {
            StiftWahl stift(dc, Zeichenkontext::pen_duenn);
            k.draw_rahmen(c + dx - b / 2, y - b / 2, c + dx - b / 2 + b, y - b / 2 + b);
            k.draw_rahmen(c - dx - b / 2, y - b / 2, c - dx - b / 2 + b, y - b / 2 + b);
        }
        if (streichpunkte) {
            const int gt = static_cast<int>(y + 0.5 * b + 0.6 * ey);
            const int gb = static_cast<int>(unten - 0.4 * ey);
            const int m1 = static_cast<int>(0.35 * ex);
            const int m2 = static_cast<int>(0.75 * ex);
            k.draw_streichpunkte(c + m2, gt, right - m1, gb);
            k.draw_streichpunkte(left + m1, gt, c - m2, gb);
            StiftWahl stift(dc, Zeichenkontext::pen_punktiert);
            k.draw_linie(c, gb, c, gt);
        }
        {
            StiftWahl stift(dc, Zeichenkontext::pen_punktiert);
            if (i < saetze - 1)
                k.draw_linie(left, unten, right, unten);
            else if (mit_unterschriften)
                k.draw_linie(left, ys, right, ys);
        }
        k.draw_text_mitte(c - 32, static_cast<int>(y - 0.4 * b), c + 32, static_cast<int>(y + 0.4 * b), ":");

        std::array<int, 3> seite_a{};
        std::array<int, 3> seite_b{};
        int anz_a = 0;
        int anz_b = 0;
        t.get_kotb_satz_seiten(spiel, i, seite_a, anz_a, seite_b, anz_b);
        const double e = dx + 0.5 * b + 10;
        const int box_oben = static_cast<int>(y - 0.5 * b);
        const int box_unten = static_cast<int>(y + 0.5 * b);
        seite_schreiben(k, t, namensface, left + 10, static_cast<int>(c - e) - 10, box_oben, box_unten, seite_a,
                        anz_a);
        seite_schreiben(k, t, namensface, static_cast<int>(c + e) + 10, right - 10, box_oben, box_unten, seite_b,
                        anz_b);
    }

    {
        StiftWahl stift(dc, Zeichenkontext::pen_duenn);
        k.draw_linie(left, y1t, right, y1t);
    }
    {
        StiftWahl stift(dc, k.get_rahmenstift());
        k.draw_rahmen_rect(rect);
    }

    if (mit_unterschriften) unterschriften(k, t, spiel, left, right, ys, bottom);
}
