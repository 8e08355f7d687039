// Receipts for the entry fee and for the returned deposit, one or two to an item.
#include "printing/quittungen.h"

#include "model/druckparameter.h"
#include "model/fixtext.h"
#include "model/hilfen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/seitentexte.h"
#include "printing/tagesdrucke.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The receipt size of a whole page: only smaller receipts get margins.
constexpr int QUITTUNG_GANZE_SEITE = 8;
constexpr int ZEILEN_SKALA = 820;
constexpr int ZEILE_KOPF = 150;
constexpr int ZEILE_TEXT = 100;
constexpr int ZEILE_UNTERSCHRIFT = 6;

// The text of id with its placeholders filled, cut to 255 bytes.
void text_fuellen(char (&ziel)[256], int id, const char* p0, const char* p1 = nullptr, const char* p2 = nullptr)
{
    lade_text(id, ziel, sizeof ziel);
    fuelle_platzhalter_255(ziel, p0, p1, p2);
}

void druck_quittung(Zeichenkontext& k, const Turnier& t, const printinfo& item, const Druckparameter& dp,
                    const Rect& rect, int team, Quittungsart art)
{
    if (team < 0 || team >= t.anz_teams() || t.teams[static_cast<std::size_t>(team)].Freilos != 0) return;
    QuittungLayout layout;
    Rect r = rect;
    quittung_layout(k, t, item, dp, art, team, r, layout);
    draw_quittung(k, t, item, dp, team, r, layout);
}

void druck_quittungen(Zeichenkontext& k, const Turnier& t, const printinfo& item, const Druckparameter& dp,
                      const Rect& rect, Quittungsart art)
{
    // The planner puts one or two receipts into an item: its team, and the
    // next one that gets a receipt.
    const int n = std::clamp(item.anzahl, 1, 2);
    Rect teile[2];
    quittungen_aufteilen(rect, teile, n);
    int team = item.team;
    for (int i = 0; i < n; ++i) {
        druck_quittung(k, t, item, dp, teile[i], team, art);
        team = quittungsteam_ab(t, team + 1);
    }
}

// The amount in the receipt's size as the text rule draws it, where it
// keeps every number. Else in the smaller size the place and date line
// takes, and where even that is too wide, on as many lines as it needs,
// broken between words but never between a number and its currency:
// shortened in its middle, the receipt would not say how much it is for.
void betrag_zeichnen(Zeichenkontext& k, int x0, int y0, int x1, int y1, const char* betrag)
{
    Surface& dc = k.dc();
    const int breite = x1 - x0;
    if (k.regel_behaelt_zahlen(betrag, breite)) {
        k.draw_text(x0, y0, x1, y1, betrag, 0);
        return;
    }
    const Zeichenkontext::Spaltenmass m = k.spaltenmass(1, 1, 0, breite + 5, {betrag});
    FontWahl kleiner(dc, k.get_font(m.klasse, 1, 0));
    if (m.passt) {
        k.draw_text(x0, y0, x1, y1, betrag, 0);
        return;
    }
    std::vector<std::string> teile;
    const std::string text(betrag);
    for (std::size_t a = 0; a < text.size();) {
        const std::size_t e = std::min(text.find(' ', a), text.size());
        const std::string wort = text.substr(a, e - a);
        if (!teile.empty() && !teile.back().empty() && teile.back()[0] >= '0' && teile.back()[0] <= '9' &&
            teile.back().find(' ') == std::string::npos)
            teile.back() += " " + wort;
        else
            teile.push_back(wort);
        a = e + 1;
    }
    std::vector<std::string> zeilen;
    for (const std::string& teil : teile) {
        if (!zeilen.empty() && dc.textExtent(zeilen.back() + " " + teil).cx - breite <= 5)
            zeilen.back() += " " + teil;
        else
            zeilen.push_back(teil);
    }
    const int zh = dc.textExtent(text).cy;
    // No more lines than its row holds, or they would lie over the lines
    // around it: the rest goes on the last one, which the text rule shortens.
    const std::size_t platz = static_cast<std::size_t>(std::max(1, (y1 - y0) / std::max(zh, 1)));
    while (zeilen.size() > platz) {
        const std::string rest = zeilen.back();
        zeilen.pop_back();
        zeilen.back() += " " + rest;
    }
    const int n = static_cast<int>(zeilen.size());
    const int oben = y0 + (y1 - y0 - n * zh) / 2;
    for (int i = 0; i < n; ++i)
        k.draw_text(x0, oben + i * zh, x1, oben + (i + 1) * zh, zeilen[static_cast<std::size_t>(i)].c_str(), 0);
}

} // namespace

int quittungsteam_ab(const Turnier& t, int ab)
{
    const int n = t.anz_teams();
    int team = std::max(ab, 0);
    while (team < n && t.teams[static_cast<std::size_t>(team)].Freilos != 0) ++team;
    return std::min(team, n);
}

void quittungen_aufteilen(const Rect& rect, Rect* out, int n)
{
    if (n <= 1) {
        out[0] = rect;
        return;
    }
    const int g = static_cast<int>(0.025 * rect.breite());
    const int w = (rect.breite() - g) / n;
    int x = rect.l;
    for (int i = 0; i < n; ++i) {
        out[i] = {x, rect.t, i == n - 1 ? rect.r : x + w, rect.b};
        x = out[i].r + g;
    }
}

void quittung_layout(Zeichenkontext&, const Turnier& t, const printinfo&, const Druckparameter& dp, Quittungsart art,
                     int team, Rect& rect, QuittungLayout& layout)
{
    if (dp.get_quittungsgroesse() < QUITTUNG_GANZE_SEITE) {
        const int rand = static_cast<int>(0.025 * rect.hoehe());
        rect.t += rand;
        rect.b -= rand;
    }

    // Each row is scaled on its own: the rows add up to the height only
    // because the signature row takes whatever is left.
    const int H = rect.hoehe();
    int y = rect.t;
    for (int i = 0; i < ZEILE_UNTERSCHRIFT; ++i) {
        layout.zeile_oben[static_cast<std::size_t>(i)] = y;
        y += skaliere(H, i == 0 ? ZEILE_KOPF : ZEILE_TEXT, ZEILEN_SKALA);
        layout.zeile_unten[static_cast<std::size_t>(i)] = y;
    }
    layout.zeile_oben[ZEILE_UNTERSCHRIFT] = y;
    layout.zeile_unten[ZEILE_UNTERSCHRIFT] = rect.b;

    const int rand = static_cast<int>(0.025 * rect.breite());
    layout.links = rect.l + rand;
    layout.rechts = rect.r - rand;

    const bool startgeld = art == Quittungsart::Startgeld;
    const std::string name = teamname(t, team);
    const std::string turniername(text_von(t.Turniername));
    const std::string ort = t.get_quittung_ort();
    const std::string datum = t.get_quittung_datum();
    const std::string veranstalter = t.get_veranstalter();

    text_fuellen(layout.titel, txt::QUITTUNG_TITEL, nullptr);
    const int betrag = !startgeld ? txt::QUITTUNG_KAUTIONSRUECKZAHLUNG
                       : dp.has_kaution() ? txt::QUITTUNG_STARTGELD_UND_KAUTION
                                          : txt::QUITTUNG_STARTGELD;
    const std::string waehrung = t.get_quittung_waehrung();
    const std::string startgeld_text = t.get_quittung_startgeld();
    const std::string kaution = t.get_quittung_kaution();
    text_fuellen(layout.betrag, betrag, waehrung.c_str(), startgeld_text.c_str(), kaution.c_str());
    if (startgeld)
        text_fuellen(layout.fuer, txt::QUITTUNG_FUER_TEAM, name.c_str());
    else
        text_fuellen(layout.fuer, txt::QUITTUNG_FUER_TURNIER, turniername.c_str());
    text_fuellen(layout.ort_datum, txt::QUITTUNG_ORT_DATUM, ort.c_str(), datum.c_str());
    text_fuellen(layout.dank, txt::QUITTUNG_DANK, nullptr);
    text_fuellen(layout.unterschrift, txt::QUITTUNG_UNTERSCHRIFT, startgeld ? veranstalter.c_str() : name.c_str());
}

void draw_quittung(Zeichenkontext& k, const Turnier& t, const printinfo&, const Druckparameter&, int team,
                   const Rect& rect, const QuittungLayout& layout)
{
    Surface& dc = k.dc();
    const auto oben = [&](int i) { return layout.zeile_oben[static_cast<std::size_t>(i)]; };
    const auto unten = [&](int i) { return layout.zeile_unten[static_cast<std::size_t>(i)]; };

    FontWahl font(dc, k.get_font(2, 1, 1));
    StiftWahl stift(dc, Zeichenkontext::pen_duenn);
    k.draw_text(layout.links, oben(0), layout.rechts, unten(0), layout.titel, 0);

    {
        FontWahl text(dc, k.get_font(1, 1, 0));
        betrag_zeichnen(k, layout.links, oben(1), layout.rechts, unten(1), layout.betrag);
        {
            // The line says who paid: the team's name whole in the largest
            // size down to that of the place and date line, else shortened
            // so that it names that team only.
            const Rect box{layout.links, oben(2), layout.rechts, unten(2)};
            // An entry-fee receipt's line names its team; a deposit
            // return's, the tournament.
            const std::string name = teamname(t, team);
            char fuer_team[256];
            text_fuellen(fuer_team, txt::QUITTUNG_FUER_TEAM, name.c_str());
            const std::string vorlage = lade_text(txt::QUITTUNG_FUER_TEAM);
            const std::size_t p = vorlage.find("%0");
            if (name.empty() || p == std::string::npos || std::string(layout.fuer) != fuer_team) {
                FontWahl kleiner(dc, k.ganz_passende({k.get_font(1, 1, 0), k.get_font(0, 1, 0)}, box, layout.fuer,
                                                     Align::Left));
                k.draw_text(box.l, box.t, box.r, box.b, layout.fuer, 0);
            } else {
                Zeichenkontext::Namensfeld feld;
                feld.box = box;
                feld.align = Align::Left;
                feld.groessen = {k.get_font(1, 1, 0), k.get_font(0, 1, 0)};
                feld.davor = vorlage.substr(0, p);
                feld.danach = vorlage.substr(p + 2);
                k.name_zeichnen(name, feld);
            }
        }
        k.draw_text(layout.links, oben(3), layout.rechts, unten(3), layout.dank, 0);
        const int platz = layout.rechts - layout.links;
        const int breite = dc.textExtent(layout.ort_datum).cx;
        if (breite <= platz) {
            k.draw_text(layout.links, oben(4), layout.links + static_cast<int>(1.2 * breite), unten(4),
                        layout.ort_datum, 0);
        } else {
            // In its box a fifth wider than itself the line would run into
            // the next receipt or off the paper: it takes a smaller size,
            // and where even that is too wide, the place gives way to the
            // date.
            const Zeichenkontext::Spaltenmass m = k.spaltenmass(1, 1, 0, platz, {layout.ort_datum});
            FontWahl kleiner(dc, k.get_font(m.klasse, 1, 0));
            const std::string datum = t.get_quittung_datum();
            const std::string zeile = m.passt ? std::string(layout.ort_datum)
                                              : k.wort_kuerzen(t.get_quittung_ort(), platz, [&](const std::string& ort) {
                                                    char text[256];
                                                    text_fuellen(text, txt::QUITTUNG_ORT_DATUM, ort.c_str(),
                                                                 datum.c_str());
                                                    return std::string(text);
                                                });
            k.draw_text(layout.links, oben(4), layout.rechts, unten(4), zeile.c_str(), 0);
        }
    }
    {
        FontWahl klein(dc, k.get_font_klein());
        const int hoehe = static_cast<int>(1.25 * dc.textExtent(layout.unterschrift).cy);
        const int y = oben(ZEILE_UNTERSCHRIFT);
        const Rect box{layout.links, y, layout.rechts, std::min(y + hoehe, rect.b)};
        // A deposit return is signed by its team: the caption names it.
        const std::string name = teamname(t, team);
        char von_team[256];
        text_fuellen(von_team, txt::QUITTUNG_UNTERSCHRIFT, name.c_str());
        const std::string vorlage = lade_text(txt::QUITTUNG_UNTERSCHRIFT);
        const std::size_t p = vorlage.find("%0");
        if (name.empty() || p == std::string::npos || std::string(layout.unterschrift) != von_team) {
            k.draw_text_mitte_rect(box, layout.unterschrift);
        } else {
            // The caption's own word gives way before the name where only
            // that leaves room for what tells the team apart.
            Zeichenkontext::Namensfeld feld;
            feld.box = box;
            feld.groessen = {k.get_font_klein()};
            feld.davor = vorlage.substr(0, p);
            feld.danach = vorlage.substr(p + 2);
            feld.worte_weichen = true;
            k.name_zeichnen(name, feld);
        }
    }

    draw_quittungsrahmen(k, rect.l, rect.t, rect.r, rect.b);
    StiftWahl punktiert(dc, Zeichenkontext::pen_punktiert);
    k.draw_linie(layout.links, oben(ZEILE_UNTERSCHRIFT), layout.rechts, oben(ZEILE_UNTERSCHRIFT));
}

void draw_quittungsrahmen(Zeichenkontext& k, int x0, int y0, int x1, int y1) { k.draw_rahmen(x0, y0, x1, y1); }

void druck_quittung_startgeld(Zeichenkontext& k, const Turnier& t, const printinfo& item, const Druckparameter& dp,
                              const Rect& rect, int team)
{
    druck_quittung(k, t, item, dp, rect, team, Quittungsart::Startgeld);
}

void druck_quittung_kautionrueckgabe(Zeichenkontext& k, const Turnier& t, const printinfo& item,
                                     const Druckparameter& dp, const Rect& rect, int team)
{
    druck_quittung(k, t, item, dp, rect, team, Quittungsart::Kautionrueckgabe);
}

void druck_quittungen_startgeld(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste&,
                                const Druckparameter& dp, const Rect& rect)
{
    druck_quittungen(k, t, item, dp, rect, Quittungsart::Startgeld);
}

void druck_quittungen_kautionrueckgabe(Zeichenkontext& k, const Turnier& t, printinfo& item,
                                       const printinfo_liste&, const Druckparameter& dp, const Rect& rect)
{
    druck_quittungen(k, t, item, dp, rect, Quittungsart::Kautionrueckgabe);
}
