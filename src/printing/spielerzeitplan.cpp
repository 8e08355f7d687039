// The time plan of one player of a pair tournament over the rounds planned
// in advance: a row per round and slot, in one column or two.
#include "model/druckparameter.h"
#include "model/hilfen.h"
#include "model/team_rd_info.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/tagesdrucke.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Rows one column holds on an item of q quarters.
int zeilen_pro_spalte_max(int q)
{
    if (q <= 1) return 12;
    if (q <= 3) return 25;
    return 50;
}

// Where the columns of a row end, measured from its left, and the size
// classes of the times and courts.
struct Spalten {
    int zeit_breite = 0;   // the time's box ends here
    int zeit_spalte = 0;   // the court's column starts here
    int feld_breite = 0;   // the court's box ends this far into its column
    int zeit_klasse = -1;  // -1: each time in the size its box fits by estimate
    int feld_klasse = 1;
};

// The plan's columns are shares of the body's width. A column too narrow for
// its texts in the plan's size takes a smaller one, and where even the
// smallest is too wide, the room its texts need, which the names beside
// them give up: a time or a court cut short would read as another one. The
// names keep at least half a row (zeilenbreite): a court word too long even
// for the rest is shortened rather than push the opponents off the page.
Spalten spalten(Zeichenkontext& k, const Turnier& t, int spieler, int runden, int termine, bool mit_zeit, int W,
                int zeilenbreite, int zeilenhoehe, team_rd_info& info)
{
    const int abstand = skaliere(W, 1, 60);
    Spalten sp;
    sp.zeit_breite = skaliere(W, 8, 120);
    sp.feld_breite = skaliere(W, t.AnzFelder > 9 ? 13 : 11, 120);
    sp.zeit_spalte = sp.feld_breite;

    std::vector<std::string> zeiten;
    std::vector<std::string> felder;
    for (int j = 0; j < runden; ++j) {
        t.get_team_rd_info(spieler, j, info);
        for (int s = 0; s < termine; ++s) {
            if (mit_zeit) zeiten.push_back(t.get_termin_text(j, s));
            const team_rd_sptg_info& d = info.info[static_cast<std::size_t>(s)];
            if (d.leer == 0) felder.push_back(t.get_feldname(d.feld));
        }
    }
    Surface& dc = k.dc();
    // The times keep the size their boxes are given by estimate while each
    // really fits in it.
    bool zeiten_passen = true;
    for (const std::string& zeit : zeiten) {
        const Rect box{0, 0, sp.zeit_breite - abstand, zeilenhoehe};
        FontWahl font(dc, k.get_passenden_font(1, 0, 0, &box, zeit.c_str(), nullptr));
        zeiten_passen = zeiten_passen && dc.textExtent(zeit).cx <= box.r;
    }
    if (!zeiten_passen) {
        const Zeichenkontext::Spaltenmass z = k.spaltenmass(1, 0, 0, sp.zeit_breite - abstand, zeiten);
        sp.zeit_klasse = z.klasse;
        if (!z.passt) {
            const int breite = std::min(abstand + z.breite, std::max(sp.zeit_breite, zeilenbreite / 4));
            sp.zeit_spalte += breite - sp.zeit_breite;
            sp.zeit_breite = breite;
        }
    }
    const Zeichenkontext::Spaltenmass f = k.spaltenmass(1, 0, 0, sp.feld_breite - abstand, felder);
    sp.feld_klasse = f.klasse;
    // A gap on either side, so a court never runs into the names after it.
    if (!f.passt) {
        const int vor_dem_feld = mit_zeit ? sp.zeit_spalte : 0;
        sp.feld_breite =
            std::min(2 * abstand + f.breite, std::max(sp.feld_breite, zeilenbreite / 2 - vor_dem_feld - abstand));
    }
    return sp;
}

// The names of the other persons, in the plan's size as the text rule
// draws them, where it keeps every number of them. Else in the smaller size
// the times and courts take, and where even that is too wide, each name
// gives way alike before its number: shortened as one line, the list would
// lose the numbers in its middle.
void gegner_zeichnen(Zeichenkontext& k, int x0, int y0, int x1, int y1, const std::string& liste)
{
    Surface& dc = k.dc();
    const int breite = x1 - x0;
    if (k.regel_behaelt_zahlen(liste, breite)) {
        k.draw_text(x0, y0, x1, y1, liste.c_str(), 0);
        return;
    }
    const Zeichenkontext::Spaltenmass m = k.spaltenmass(1, 0, 0, breite + 5, {liste});
    FontWahl kleiner(dc, k.get_font(m.klasse, 0, 0));
    std::vector<std::string> namen;
    for (std::size_t a = 0;;) {
        const std::size_t e = liste.find(", ", a);
        namen.push_back(liste.substr(a, e == std::string::npos ? std::string::npos : e - a));
        if (e == std::string::npos) break;
        a = e + 2;
    }
    std::size_t laengste = 0;
    for (const std::string& n : namen) laengste = std::max(laengste, n.size());
    std::string zeile = liste;
    for (std::size_t h = laengste / 2; !m.passt && h >= 1; --h) {
        zeile.clear();
        for (std::size_t i = 0; i < namen.size(); ++i) {
            // A short name, such as one with a number, stays whole while the
            // longer ones give way.
            const std::string kurz = kuerzen(namen[i], h);
            zeile += (i ? ", " : "") + (kurz.size() < namen[i].size() ? kurz : namen[i]);
        }
        if (dc.textExtent(zeile).cx - breite <= 5) break;
    }
    k.draw_text(x0, y0, x1, y1, zeile.c_str(), 0);
}

} // namespace

void druck_spielerzeitplan(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste&,
                           const Druckparameter& dp, const Rect& rect)
{
    if (!t.is_kotb()) return;
    const int spieler = item.team;
    if (spieler < 0 || spieler >= MAX_TEAMS) return;

    Rect titel, inhalt;
    k.seitenkopf_layout(rect, titel, inhalt);
    const std::string text = t.get_titel() + " / " + lade_text(txt::TERMINE) + " " +
                             std::string(t.teams[static_cast<std::size_t>(spieler)].get_name());
    k.draw_seitenkopf(titel, text.c_str());

    const int runden = std::min(t.get_kotb_anz_vorab_geplante_runden(), MAX_RUNDEN);
    const int termine = t.runden[0].anz_termine();
    const int zeilen = runden >= 1 && termine >= 1 ? runden * termine : 0;

    Surface& dc = k.dc();
    StiftWahl stift(dc, Zeichenkontext::pen_duenn);
    // Without a row there is nothing to divide the body by: its outline alone.
    if (zeilen == 0) {
        k.draw_rahmen(inhalt.l, inhalt.t, inhalt.r, inhalt.b);
        return;
    }

    const int q = item.viertel_bis - item.viertel_von + 1;
    const bool zwei_spalten = q < 4 && zeilen > zeilen_pro_spalte_max(q);
    const int pro_spalte = zwei_spalten ? (zeilen + 1) / 2 : zeilen;

    const int W = inhalt.breite();
    const int mitte = (inhalt.l + inhalt.r) / 2;
    const int rand = skaliere(W, 1, 40);
    const int zh = inhalt.hoehe() / pro_spalte;
    const int feld_breite_plan = skaliere(W, t.AnzFelder > 9 ? 13 : 11, 120);
    const int pfeife_breite = skaliere(W, 1, 10);
    const int abstand = skaliere(W, 1, 60);
    const bool mit_zeit = dp.DP_Zeit_anzeigen != 0;
    const bool sr_anzeigen = t.get_sr_anzeigen();
    const int lang = zwei_spalten ? 0 : 1;

    const auto info = std::make_unique<team_rd_info>();
    const int zeilenbreite = zwei_spalten ? std::min(mitte - rand - inhalt.l, inhalt.r - mitte) : W;
    const Spalten sp = spalten(k, t, spieler, runden, termine, mit_zeit, W, zeilenbreite, zh, *info);
    const int zeit_breite = sp.zeit_breite;
    const int feld_breite = sp.feld_breite;
    bool erste_frei = false;
    bool letzte_frei = false;
    {
        FontWahl font(dc, k.get_font(1, 0, 0));
        int zeile = 0;
        for (int j = 0; j < runden; ++j) {
            t.get_team_rd_info(spieler, j, *info);
            for (int s = 0; s < termine; ++s, ++zeile) {
                const int spalte = zeile / pro_spalte;
                const int x0 = spalte == 0 ? inhalt.l : mitte;
                const int x_rechts = spalte == 0 && zwei_spalten ? mitte - rand : inhalt.r;
                const int y0 = inhalt.t + (zeile % pro_spalte) * zh;
                const int y1 = y0 + zh;

                int x = x0;
                if (mit_zeit) {
                    const std::string zeit = t.get_termin_text(j, s);
                    // A twentieth of the body is narrower than a time in the
                    // plan's font: the time takes the size, and where needed
                    // the room, the column's measure found for it.
                    const Rect box{x0 + abstand, y0, x0 + zeit_breite, y1};
                    FontWahl passend(dc, sp.zeit_klasse < 0 ? k.get_passenden_font(1, 0, 0, &box, zeit.c_str(), nullptr)
                                                            : k.get_font(sp.zeit_klasse, 0, 0));
                    k.draw_text(x0 + abstand, y0, x0 + zeit_breite, y1, zeit.c_str(), 0);
                    x = x0 + sp.zeit_spalte;
                }
                const team_rd_sptg_info& d = info->info[static_cast<std::size_t>(s)];
                const bool frei = d.leer != 0;
                if (zeile == 0) erste_frei = frei;
                if (zeile == zeilen - 1) letzte_frei = frei;
                if (frei) continue;

                const std::string feld = t.get_feldname(d.feld);
                {
                    FontWahl feldfont(dc, k.get_font(sp.feld_klasse, 0, 0));
                    k.draw_text(x + abstand, y0, x + feld_breite, y1, feld.c_str(), 0);
                }
                const int x_rest = x + feld_breite + abstand;
                if (sr_anzeigen && d.ref != 0) k.draw_pfeife(x_rest, y0, x_rest + pfeife_breite, y1);
                if (d.anz_gegner > 0)
                    gegner_zeichnen(k, x_rest, y0, x_rechts - abstand, y1, d.get_gegner_liste(t, lang));
            }
        }
    }

    // The footer takes a free row: the last or else the first of one
    // column, or the place below the shorter second column.
    const int fx0 = mitte + feld_breite_plan / 2;
    const int fx1 = inhalt.r - feld_breite_plan / 6;
    const int unten = static_cast<int>(inhalt.b - 0.8 * zh);
    const int oben = static_cast<int>(inhalt.t + 0.8 * zh);
    if (!zwei_spalten) {
        if (letzte_frei)
            k.draw_fusszeile(fx0, unten, fx1, inhalt.b, 2);
        else if (erste_frei)
            k.draw_fusszeile(fx0, inhalt.t, fx1, oben, 2);
    } else if (letzte_frei && zeilen % 2 == 1) {
        k.draw_fusszeile(fx0, unten, fx1, inhalt.b, 2);
    }

    k.draw_rahmen(inhalt.l, inhalt.t, inhalt.r, inhalt.b);
    if (zwei_spalten) {
        StiftWahl punktiert(dc, Zeichenkontext::pen_punktiert);
        k.draw_linie(mitte, inhalt.t, mitte, inhalt.b);
    }
}
