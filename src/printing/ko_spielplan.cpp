// The double-out on screen: its time plan of placed and open games, the row
// buttons that hide played rows, and the hints under the tabs.

#include "model/grenzen.h"
#include "model/hilfen.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/bildschirm.h"
#include "printing/spielkasten.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <array>
#include <cstdio>

void draw_spielrect_ko(Bildschirm& b, const spielrect& zelle)
{
    if (zelle.ko_spiel >= 0) draw_spielkasten(b.k, b.t, zelle.rect, zelle.ko_spiel);
}

void draw_hinweis_mausbedienung(Zeichenkontext& k, const Rect& knopf, int rechts)
{
    FontWahl font(k.dc(), k.get_font_klein());
    const std::string text = lade_text(txt::HINWEIS_MAUSBEDIENUNG);
    k.draw_text(knopf.r + 26, knopf.t - 10, rechts, knopf.b + 10, text.c_str(), 0);
}

void draw_hinweis_zeilenweise(Zeichenkontext& k, const Rect& r) { k.draw_text_id_mitte_rect(r, txt::HINWEIS_ZEILENWEISE); }

namespace {

// The smallest n >= 1 with anzahl <= n x c (c > 0).
int zeilen_fuer(int anzahl, int c) { return std::max(1, (anzahl + c - 1) / c); }

} // namespace

void draw_ko_spielplan(Bildschirm& b)
{
    Zeichenkontext& k = b.k;
    Surface& dc = k.dc();
    const Turnier& t = b.t;
    Rect band;
    const Rect bereich = ausdehnung_berechnen(b, band);
    draw_titel_und_knoepfe(b, band);
    b.v.spielrects_loeschen();
    const int runde = t.offene_runde();
    const int c = std::min(t.AnzFelder, SPIELRECT_FELDER);
    if (runde < 0 || c <= 0) return;

    const int s = t.runden[static_cast<std::size_t>(runde)].anz_termine();
    const int anz = std::clamp(t.AnzSpielInfos, 0, MAX_SPIELINFOS);
    const int p = t.get_anz_ko_spiele_angesetzt();
    const int o = anz - p - t.get_anz_ko_freispiele();
    const int n = zeilen_fuer(p, c);
    const int h = std::clamp(t.IntPar[intpar::KO_ZEILEN_VERSTECKT], 0, n - 1);
    const int rp = std::max(n - h, 1);
    const int ro = zeilen_fuer(o, c);

    FontWahl font(dc, k.get_passenden_font(1, 0, 2, nullptr, nullptr, nullptr));
    Extent probe = dc.textExtent("17:00");
    Rect rumpf = bereich;
    if (t.is_spielplan_einspaltig()) {
        rumpf.l += 5;
        rumpf.r -= 30;
    } else {
        rumpf.l += probe.cx / 2;
        rumpf.r -= probe.cx / 2;
    }
    rumpf.b -= 20;

    Rect& knopf = b.v.spalten_knopf;
    knopf.l = static_cast<int>(0.2 * probe.cx);
    knopf.r = static_cast<int>(knopf.l + 4.75 * probe.cx);
    knopf.t = static_cast<int>(band.b + 0.5 * probe.cy);
    knopf.b = static_cast<int>(knopf.t + 1.3 * probe.cy);
    rumpf.t = static_cast<int>(knopf.b + 0.5 * probe.cy);
    if (p <= 0) {
        draw_hinweis_mausbedienung(k, knopf, rumpf.r);
    } else {
        b.v.ko_minus_knopf = Rect{knopf.r + 15, knopf.t, knopf.r + 45, knopf.b};
        b.v.ko_plus_knopf = Rect{knopf.r + 45, knopf.t, knopf.r + 75, knopf.b};
        draw_ko_zeilenknoepfe(b);
        draw_hinweis_mausbedienung(k, b.v.ko_plus_knopf, rumpf.r);
    }
    if (t.is_spielplan_einspaltig()) {
        draw_hinweis_zeilenweise(k, rumpf);
        return;
    }

    const int w = rumpf.breite();
    const auto x_von = [&](int m) { return rumpf.l + skaliere(w, m, c); };
    probe = dc.textExtent("17:00");
    const int kopf = static_cast<int>(1.6 * probe.cy);
    FontWahl fett(dc, k.get_passenden_font(3, 1, 1, nullptr, nullptr, nullptr));

    const double a = rp + 0.5 + 0.35;
    const double bb = ro + 0.8 + 0.5;
    const int trenn = static_cast<int>(rumpf.t + rumpf.hoehe() * a / (a + bb));
    const int luecke = static_cast<int>(0.6 * probe.cy);
    if (p <= 0) return;

    const int sichtbar = std::max(s - h, 0);
    const int bh = kaufm_runden((trenn - rumpf.t - kopf - luecke * sichtbar - luecke) / (0.5 + sichtbar)) - 1;
    const int lh = static_cast<int>(0.5 * bh);
    {
        const std::string oben = lade_text(txt::KO_BEENDETE_SPIELE);
        const std::string unten = lade_text(txt::KO_NICHT_ANGESETZTE_SPIELE);
        k.draw_text(rumpf.l, rumpf.t, rumpf.r, rumpf.t + lh, oben.c_str(), 0);
        k.draw_text(rumpf.l, trenn, rumpf.r, trenn + lh, unten.c_str(), 0);
    }
    const int kopf_oben = rumpf.t + lh;
    {
        FontWahl klein(dc, k.get_passenden_font(1, 0, 2, nullptr, nullptr, nullptr));
        const std::string feld = lade_text(txt::FELD);
        for (int m = 0; m < c; ++m) {
            char text[300];
            std::snprintf(text, sizeof text, "%s %d", feld.c_str(), m + t.Feldoffset + 1);
            k.draw_text_mitte(x_von(m), kopf_oben, x_von(m + 1), kopf_oben + kopf, text);
        }
    }
    const int einzug = (x_von(1) - x_von(0)) / 30;

    std::array<spielrect, KO_SPIELRECTS> zellen{};
    for (auto& z : zellen) z.init();
    const int oben = kopf_oben + kopf;
    int offen = 0;
    for (int i = 0; i < anz; ++i) {
        const Spielinfo* si = t.get_spielinfo(i);
        if (!si) continue;
        if (si->is_angesetzt()) {
            if (si->IndSpieltag < h || si->IndFeld >= c || si->IndSpieltag >= SPIELRECT_TERMINE) continue;
            spielrect& z = zellen[static_cast<std::size_t>(i)];
            z.ind_feld = si->IndFeld;
            z.ind_spielnr = si->IndSpieltag;
            z.ko_spiel = i;
            const int y = oben + (si->IndSpieltag - h) * (luecke + bh);
            z.rect = Rect{x_von(si->IndFeld) + einzug, y, x_von(si->IndFeld + 1) - einzug, y + bh};
        } else if (!si->is_freispiel()) {
            ++offen;
        }
    }
    const int k_zeilen = std::min((offen + c - 1) / c, 200);
    // With no open game the lower block keeps its label and shows no box.
    if (k_zeilen > 0) {
        const int unten = trenn + lh;
        const int bh2 = (rumpf.b - unten - (k_zeilen - 1) * luecke) / k_zeilen;
        int pos = 0;
        for (int i = 0; i < anz && pos < k_zeilen * c; ++i) {
            const Spielinfo* si = t.get_spielinfo(i);
            if (!si || si->is_angesetzt() || si->is_freispiel()) continue;
            const int spalte = pos % c;
            const int zeile = pos / c;
            spielrect& z = zellen[static_cast<std::size_t>(i)];
            z.ko_spiel = i;
            const int y = unten + zeile * (luecke + bh2);
            z.rect = Rect{x_von(spalte) + einzug, y, x_von(spalte + 1) - einzug, y + bh2};
            ++pos;
        }
    }
    for (const spielrect& z : zellen) {
        if (z.ko_spiel < 0) continue;
        k.trefferzelle_eintragen(z);
        draw_spielrect_ko(b, z);
    }
}
