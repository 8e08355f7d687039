// The overall time plan: one row per round start, round end and break.
#include "model/druckparameter.h"
#include "model/hilfen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "printing/tagesdrucke.h"
#include "printing/zeichenkontext.h"
#include "printing/zeitplan_ereignisse.h"

#include <string>

namespace {

std::string zeittext(const ZeitplanEreignis& e)
{
    if (e.is_pause()) return format_uhrzeit(e.von) + " - " + format_uhrzeit(e.bis);
    return format_uhrzeit(e.von);
}

std::string rundentext(int id, int runde)
{
    char text[256];
    lade_text(id, text, sizeof text);
    ersetze_platzhalter_int(text, runde + 1, 0);
    return text;
}

std::string beschriftung(const ZeitplanEreignis& e, int zeile, int zeilen)
{
    if (e.is_pause()) return lade_text(txt::ZEITPLAN_PAUSE);
    if (e.is_rundenbeginn())
        return zeile == 0 ? lade_text(txt::ZEITPLAN_TURNIERBEGINN) : rundentext(txt::ZEITPLAN_BEGINN_RUNDE, e.runde);
    if (e.is_rundenende())
        return zeile == zeilen - 1 ? lade_text(txt::ZEITPLAN_TURNIERENDE)
                                   : rundentext(txt::ZEITPLAN_ENDE_RUNDE, e.runde);
    return {};
}

} // namespace

void druck_gesamtzeitplan(Zeichenkontext& k, const Turnier& t, printinfo&, const printinfo_liste&,
                          const Druckparameter& dp, const Rect& rect)
{
    Rect titel, inhalt;
    k.seitenkopf_layout(rect, titel, inhalt);
    const std::string text = lade_text(txt::GESAMTZEITPLAN) + " " + t.get_titel();
    k.draw_seitenkopf(titel, text.c_str());
    draw_gesamtzeitplan(k, inhalt, t, dp);
}

void draw_gesamtzeitplan(Zeichenkontext& k, const Rect& rect, const Turnier& t, const Druckparameter& dp)
{
    // The start times are computed afresh, so the plan never shows stale
    // ones; a painter only reads the tournament, so this happens on a copy.
    // The time plan reads no game cell: the kept scratch record without its
    // cells serves, instead of 11.7 MB faulted in at every page.
    Probeturnier leihe;
    Turnier* kopie = leihe.kopie_ausser_raster_von(t);
    if (!kopie) {
        speichermangel_melden(k);
        return;
    }
    // The computation reports no failure of its own: every value is bounded there.
    static_cast<void>(kopie->zeitplan_berechnen());
    const ZeitplanEreignisse ereignisse(kopie);
    const int n = ereignisse.anz;
    if (n <= 0) return;

    Rect r = rect;
    r.t += skaliere(rect.hoehe(), 1, 50);
    const int W = r.breite();
    const int H = r.hoehe();

    const int groesse = dp.DP_Small_Font != 0 ? 0 : n > 20 ? 0 : n > 12 ? 1 : 2;
    Surface& dc = k.dc();
    FontWahl font(dc, k.get_font(groesse, 1, 0));
    StiftWahl stift(dc, k.get_rahmenstift());

    const int zeit_links = r.l + skaliere(W, 5, 100);
    const int zeit_rechts = r.l + skaliere(W, 27, 100) - skaliere(W, 5, 100);
    for (int i = 0; i < n; ++i) {
        const ZeitplanEreignis& e = ereignisse[i];
        const int y0 = r.t + skaliere(H, i, n);
        const int y1 = r.t + skaliere(H, i + 1, n);
        const std::string zeit = zeittext(e);
        const std::string label = beschriftung(e, i, n);
        if (!zeit.empty()) k.draw_text(zeit_links, y0, zeit_rechts, y1, zeit.c_str(), 0);
        if (!label.empty()) k.draw_text(zeit_rechts, y0, r.r - 10, y1, label.c_str(), 0);
    }
    k.draw_rahmen(r.l, r.t, r.r, r.b);
}
