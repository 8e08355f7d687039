#include "printing/gruppenergebnisse.h"

#include "model/druckparameter.h"
#include "model/hilfen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/listenzeilen.h"
#include "printing/seitentexte.h"
#include "printing/tabellen_seite.h"
#include "printing/zeichenkontext.h"
#include "results/tabellen.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace {

// The share of a game line the result takes, in percent, by the most sets.
int ergebnisanteil(int saetze)
{
    switch (saetze) {
    case 1: return 8;
    case 2: return 16;
    case 3: return 24;
    case 4: return 30;
    default: return 36;
    }
}

} // namespace

Rect rect_setzen(Rect& r, int l, int t, int rechts, int b)
{
    r = {l, t, rechts, b};
    return r;
}

void druck_gruppenergebnisse(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste&,
                             const Druckparameter& dp, const Rect& rect)
{
    draw_gruppenergebnisse(k, t, rect, dp, item);
}

void draw_gruppenergebnisse_bereich(Zeichenkontext& k, const Turnier& t, const Rect& rect, const Druckparameter& dp,
                                    const printinfo& item)
{
    draw_gruppenergebnisse(k, t, rect, dp, item);
}

void draw_gruppenergebnisse(Zeichenkontext& k, const Turnier& t, Rect rect, const Druckparameter& dp,
                            const printinfo& item)
{
    Surface& dc = k.dc();
    const int runde = item.Runde;
    if (k.printing()) {
        Rect kopf;
        Rect inhalt;
        k.seitenkopf_layout(rect, kopf, inhalt);
        k.draw_seitenkopf(kopf, titel_mit_runde(t, txt::ERGEBNISSE, runde).c_str());
        rect = inhalt;
    }
    const int d = static_cast<int>(rect.breite() * 0.0175);
    if (!k.printing()) {
        rect.l += d;
        rect.r -= d;
    }
    const Rect innen{rect.l + d, rect.t + static_cast<int>(rect.hoehe() * 0.01), rect.r - d,
                     rect.b - static_cast<int>(rect.hoehe() * 0.01)};

    const Runde* rd = t.get_runde(runde);
    if (!rd) return;
    const bool mit_tabellen = t.ergebnisse_mit_tabellen(runde);
    std::unique_ptr<Tabellen> tabellen;
    if (mit_tabellen) {
        tabellen = seitentabellen(k, t, runde);
        if (!tabellen) return;
    }

    const int erste = std::max(item.eg, 0);
    const int letzte = std::min(item.lg, rd->anz_gruppen() - 1);
    int summe = 0;
    for (int g = erste; g <= letzte; ++g) summe += t.get_ergebniszeilen_gruppe(runde, g);
    const int u = innen.hoehe() / std::max(summe, 1);

    const Font* zeilenfont = k.get_font(k.fontklasse_ergebnis, 0, 0);
    int y = innen.t;
    bool erste_gruppe = true;
    for (int g = erste; g <= letzte; ++g) {
        const int zeilen = t.get_ergebniszeilen_gruppe(runde, g);
        if (zeilen <= 0) continue;
        const int n = rd->Gruppen[static_cast<std::size_t>(g)].groesse();
        const int kopf = static_cast<int>(1.3 * u);
        const int abstand = static_cast<int>(0.35 * u);
        const int spiele = n * (n - 1) / 2;
        const int band_unten = y + zeilen * u;
        const std::string name = t.get_gruppenname(runde, g, false);

        int spiele_oben;
        int spiele_unten = band_unten - abstand;
        if (n > 2) {
            FontWahl font(dc, k.get_font(2, 1, 2));
            k.draw_text_mitte(innen.l, static_cast<int>(y + 0.7 * abstand), innen.r, y + abstand + kopf, name.c_str());
            spiele_oben = static_cast<int>(y + kopf + 1.2 * abstand);
        } else {
            spiele_oben = y + abstand;
            const int namensende = static_cast<int>(innen.l + 0.18 * innen.breite());
            {
                FontWahl font(dc, k.get_font(1, 1, 1));
                k.draw_text(innen.l, spiele_oben, namensende, spiele_unten, name.c_str(), 0);
            }
            FontWahl font(dc, zeilenfont);
            draw_gruppenspiele(k, t, runde, g, 0, 0, static_cast<int>(namensende + 0.0125 * innen.breite()),
                               spiele_oben, innen.r, spiele_unten);
        }
        if (n > 2) {
            int tabelle_oben = 0;
            const int tabelle_unten = spiele_unten;
            if (mit_tabellen) {
                const int einheit = (spiele_unten - spiele_oben) / (n + spiele + 3);
                spiele_unten = spiele_oben + spiele * einheit;
                tabelle_oben = static_cast<int>(spiele_unten + 0.4 * u);
            }
            {
                FontWahl font(dc, zeilenfont);
                draw_gruppenspiele(k, t, runde, g, 0, spiele - 1, innen.l, spiele_oben, innen.r, spiele_unten);
            }
            if (mit_tabellen) {
                printinfo klein = item;
                klein.dp = PI_TABELLEN;
                klein.set_eg(g);
                klein.set_lg(g);
                klein.set_tabelle_klein(true);
                klein.tabellentitel = 1;
                draw_tabellen(k, {innen.l, tabelle_oben, innen.r - d, tabelle_unten}, t, dp, klein, *tabellen);
            }
        }
        if (!erste_gruppe) {
            StiftWahl stift(dc, Zeichenkontext::pen_punktiert);
            k.draw_linie(innen.l, y, innen.r, y);
        }
        erste_gruppe = false;
        y = band_unten;
    }

    StiftWahl stift(dc, k.get_rahmenstift());
    k.draw_rahmen_rect(rect);
}

void draw_gruppenspiele(Zeichenkontext& k, const Turnier& t, int runde, int gruppe, int erstes, int letztes, int x0,
                        int y0, int x1, int y1)
{
    const Runde* rd = t.get_runde(runde);
    if (!rd || gruppe < 0 || letztes < erstes) return;
    std::array<int, MAX_GRUPPENGROESSE> positionen{};
    const int n = std::clamp(t.get_gruppengroesse(runde, gruppe), 0, MAX_GRUPPENGROESSE);
    for (int p = 0; p < n; ++p) positionen[static_cast<std::size_t>(p)] = t.gruppe_zu_position(runde, gruppe, p);
    const auto dabei = [&](int wert) {
        return wert >= 0 && std::find(positionen.begin(), positionen.begin() + n, wert) != positionen.begin() + n;
    };

    const int felder = t.anz_felder();
    const int anzahl = letztes - erstes + 1;
    int i = 0;
    int oben = y0;
    for (int termin = 0; termin < rd->anz_termine(); ++termin)
        for (int feld = 0; feld < felder; ++feld) {
            const RuEint& z = rd->Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)];
            if (!dabei(z.RTI[0]) && !dabei(z.RTI[1])) continue;
            const int nr = i++;
            if (nr < erstes || nr > letztes) continue;
            const int unten = y0 + skaliere(y1 - y0, nr - erstes + 1, anzahl);
            spielrect zelle;
            zelle.ind_feld = feld;
            zelle.ind_spielnr = termin;
            rect_setzen(zelle.rect, x0, oben, x1, unten);
            k.trefferzelle_eintragen(zelle);
            draw_spielergebnis(k, t, runde, termin, feld, x0, oben, x1, unten, erstes == letztes);
            oben = unten;
        }
}

namespace {

// The second name of a game, left-aligned right of the "-" whose ink is
// strich: its box moves right where its ink would come nearer the "-" than
// a blank of the size it is drawn in, so that a reader sees where the first
// name ends.
Zeichenkontext::Namenszeile rechts_vom_strich(Zeichenkontext& k, const std::string& name, Rect box, const Rect& strich,
                                              const Font* kleinste)
{
    Zeichenkontext::Namenszeile z = listenname(k, name, box, Align::Left, {}, kleinste);
    // A smaller size taken for the narrower box may leave less white again.
    for (int i = 0; i < 3 && strich.r > strich.l; ++i) {
        FontWahl font(k.dc(), z.font);
        const Rect tinte = k.dc().textInk(z.box, z.text, Align::Left);
        const int fehlt = strich.r + k.dc().textExtent(" ").cx - tinte.l;
        if (tinte.r <= tinte.l || fehlt <= 0) break;
        box.l += fehlt;
        z = listenname(k, name, box, Align::Left, {}, kleinste);
    }
    return z;
}

} // namespace

void draw_spielergebnis(Zeichenkontext& k, const Turnier& t, int runde, int termin, int feld, int x0, int y0, int x1,
                        int y1, bool einzel)
{
    const Runde* rd = t.get_runde(runde);
    const RuEint* zelle = rd ? rd->get_rueint(termin, feld) : nullptr;
    if (!zelle) return;
    std::string a;
    std::string b;
    std::string ergebnis;
    zelle->get_spieltexte(t, runde, a, b, ergebnis, 1);
    const int rand = static_cast<int>(0.1 * (y1 - y0));
    y0 += rand;
    y1 -= rand;
    const int u = k.dc().textExtent("_").cx;
    const int breite = x1 - x0 - 2 * u;
    int w = ergebnisanteil(t.get_max_saetze(runde));
    if (k.printing()) w = static_cast<int>(w * 0.96);
    if (einzel) w = static_cast<int>(w * 1.25);
    const int teamanteil = (100 - w - 4 - 2) / 2;
    int tw = skaliere(breite, teamanteil, 100);
    const int dw = skaliere(breite, 4, 100);
    // A score wider than its column takes the room it needs from the two
    // names, which are shortened instead: a score cut short reads as another.
    // Each name keeps a quarter of its share, shortened but still there; a
    // score wider than that leaves is shortened visibly in turn.
    if (!ergebnis.empty()) {
        const int fehlt = k.dc().textExtent(ergebnis).cx - (breite - 2 * tw - dw);
        if (fehlt > 0) tw = std::max(tw / 4, tw - (fehlt + 1) / 2);
    }
    const int xd = x0 + u + tw;
    k.draw_text_mitte(xd, y0, xd + dw, y1, "-");
    // The small tables beside the games may take the small size.
    listenname_zeichnen(k, a, {xd - tw, y0, xd - u, y1}, Align::Left, {}, k.get_font_sizesmall());
    const Rect strich = k.dc().textInk({xd, y0, xd + dw, y1}, "-", Align::Center);
    listenname_zeichnen(k, rechts_vom_strich(k, b, {xd + dw, y0, xd + dw + tw - u, y1}, strich, k.get_font_sizesmall()),
                        Align::Left);
    k.draw_text(xd + dw + tw, y0, x1 - u, y1, ergebnis.c_str(), 0);
}
