// The final standings: every team with its final place.
#include "model/druckparameter.h"
#include "model/fehler.h"
#include "model/hilfen.h"
#include "model/rueckfragen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/tagesdrucke.h"
#include "printing/zeichenkontext.h"
#include "results/tabellen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

void speichermangel_melden(Zeichenkontext& k)
{
    Nachricht n;
    n.id = txt::KEIN_SPEICHER;
    n.text = lade_text(n.id);
    k.meldungen().meldung(n);
}

namespace {

// The names in the order of the final places: in the standard kind the last
// round's groups in group order, each in the order of its table; in the
// other kinds the one table.
std::vector<std::string> rangfolge(const Turnier& t, int runde, const Tabellen& tabellen)
{
    std::vector<std::string> namen;
    if (t.is_standardturnier()) {
        const Runde* rd = t.get_runde(runde);
        const int gruppen = rd ? std::min(rd->anz_gruppen(), static_cast<int>(Tabellen::ANZ_TABELLEN)) : 0;
        for (int g = 0; g < gruppen; ++g) {
            const Tabelle* tabelle = tabellen.get_tabelle(g);
            const int zeilen = tabelle ? tabelle->anz_teams() : 0;
            for (int i = 0; i < zeilen; ++i) {
                int gruppe = -1;
                int platz = 0;
                t.position_zu_gruppe(runde, tabellen.get_team(g, i), gruppe, platz);
                namen.push_back(t.get_teamname_gruppenplatz(runde, g, platz));
            }
        }
        return namen;
    }
    const Tabelle* tabelle = tabellen.get_tabelle(0);
    const int zeilen = tabelle ? tabelle->anz_teams() : 0;
    for (int i = 0; i < zeilen; ++i) {
        const int team = tabellen.get_team(0, i);
        if (team >= 0 && team < MAX_TEAMS) {
            namen.emplace_back(t.teams[static_cast<std::size_t>(team)].get_name());
        } else {
            char text[32];
            std::snprintf(text, sizeof text, "????%d????", team);
            namen.emplace_back(text);
        }
    }
    return namen;
}

} // namespace

void druck_endstand(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste&,
                    const Druckparameter& dp, const Rect& rect)
{
    Rect titel, inhalt;
    k.seitenkopf_layout(rect, titel, inhalt);
    const std::string text = lade_text(txt::ENDSTAND) + " " + t.get_titel();
    k.draw_seitenkopf(titel, text.c_str());

    if (t.is_double_out()) {
        draw_ko_endstand(k, item, inhalt, t);
        return;
    }
    int fehler = KEIN_FEHLER;
    const std::unique_ptr<Tabellen> tabellen = tabellen_neu(fehler);
    if (!tabellen) {
        speichermangel_melden(k);
        return;
    }
    tabellen->reset();
    if (t.tabellen_berechnen(item.Runde, tabellen.get()) == txt::KEIN_SPEICHER) {
        speichermangel_melden(k);
        return;
    }
    draw_endstand_liste(k, inhalt, t, dp, item, *tabellen);
}

void draw_endstand_liste(Zeichenkontext& k, const Rect& rect, const Turnier& t, const Druckparameter& dp,
                         const printinfo& item, const Tabellen& tabellen)
{
    const int W = rect.breite();
    const int H = rect.hoehe();
    Rect r = rect;
    if (W > H) {
        r.l = rect.l + skaliere(W, 15, 50);
        r.r = rect.l + skaliere(W, 35, 50);
    } else {
        r.l = rect.l + skaliere(W, 8, 30);
        r.r = rect.l + skaliere(W, 22, 30);
    }
    r.t += skaliere(H, 1, 30);

    const int n = item.lg - item.eg + 1;
    if (n <= 0) return;
    const int hoehe = r.hoehe();

    const int groesse = dp.DP_Small_Font != 0 ? 0 : n > 20 ? 1 : 2;
    Surface& dc = k.dc();
    FontWahl font(dc, k.get_font(groesse, 1, 0));
    StiftWahl stift(dc, k.get_rahmenstift());

    const std::vector<std::string> namen = rangfolge(t, item.Runde, tabellen);
    const int wn = dc.textExtent("1234").cx;
    int wm = 0;
    for (const std::string& name : namen) wm = std::max(wm, dc.textExtent(name).cx);
    const int breite = wn + wn / 5 + wm;
    const int links = (r.l + r.r) / 2 - breite / 2;
    const int rechts = links + breite;
    const int namen_links = links + wn;

    const auto zeile_oben = [&](int i) { return r.t + skaliere(hoehe, i, n); };
    int zeile = 0;
    for (int platz = 0; platz < static_cast<int>(namen.size()) && zeile < n; ++platz) {
        if (platz < item.eg || platz > item.lg) continue;
        k.draw_text(namen_links, zeile_oben(zeile), rechts, zeile_oben(zeile + 1),
                    namen[static_cast<std::size_t>(platz)].c_str(), 0);
        ++zeile;
    }
    for (int i = 0; i < n; ++i) {
        char nummer[16];
        std::snprintf(nummer, sizeof nummer, "%d.", item.eg + 1 + i);
        k.draw_text_mitte(links, zeile_oben(i), namen_links, zeile_oben(i + 1), nummer);
    }
    k.draw_rahmen(links, r.t, rechts, r.b);
}

void draw_ko_endstand(Zeichenkontext& k, const printinfo&, const Rect& rect, const Turnier& t)
{
    const Rect r{rect.l + 3, rect.t + 3, rect.r - 3, rect.b - 3};
    const auto plaetze = std::make_unique<std::array<int, MAX_TEAMS>>();
    const auto teams = std::make_unique<std::array<int, MAX_TEAMS>>();
    t.ko_endstand(*plaetze, *teams);
    const int n = t.anz_teams();
    if (n == 0) return;

    const int W = r.breite();
    const int platz_rechts = static_cast<int>(r.l + 0.08 * W);
    const int name_links = static_cast<int>(r.l + 0.12 * W);
    const int u = r.hoehe() / (n + 1);
    const int rest_oben = r.t + 2 * u;
    const int rest = r.b - rest_oben;

    Surface& dc = k.dc();
    for (int i = 0; i < n; ++i) {
        const int y0 = i == 0 ? r.t : rest_oben + skaliere(rest, i - 1, n - 1);
        const int y1 = i == 0 ? rest_oben : rest_oben + skaliere(rest, i, n - 1);
        const int platz = (*plaetze)[static_cast<std::size_t>(i)];
        const int team = (*teams)[static_cast<std::size_t>(i)];
        // A bye stands in the bracket only to fill it.
        if (team >= 0 && t.teams[static_cast<std::size_t>(team)].Freilos != 0) continue;
        FontWahl font(dc, i == 0 ? k.get_font(2, 1, 2) : k.get_font(1, 1, 0));
        if (platz >= 0) {
            char nummer[16];
            std::snprintf(nummer, sizeof nummer, "%2d.", platz + 1);
            k.draw_text(r.l, y0, platz_rechts, y1, nummer, 2);
        }
        if (team >= 0) {
            const std::string name(t.teams[static_cast<std::size_t>(team)].get_name());
            k.draw_text(name_links, y0, r.r, y1, name.c_str(), 0);
        }
    }
}
