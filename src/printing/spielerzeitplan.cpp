// The time plan of one player of a pair tournament over the rounds planned
// in advance: a row per round and slot, in one column or two.
#include "model/druckparameter.h"
#include "model/hilfen.h"
#include "model/team_rd_info.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/kurzformen.h"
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

// Whether a line of names joined by ", " shows each of them whole, or
// shortened so that it names that person only.
bool jeder_genannt(Zeichenkontext& k, const std::string& zeile, const std::vector<std::string>& namen)
{
    std::vector<std::string> teile;
    for (std::size_t a = 0;;) {
        const std::size_t e = zeile.find(", ", a);
        teile.push_back(zeile.substr(a, e == std::string::npos ? std::string::npos : e - a));
        if (e == std::string::npos) break;
        a = e + 2;
    }
    if (teile.size() != namen.size()) return false;
    for (std::size_t i = 0; i < teile.size(); ++i)
        if (teile[i] != namen[i] && !(steht_fuer(teile[i], namen[i]) && k.liest_sich_eindeutig(teile[i], namen[i])))
            return false;
    return true;
}

// The names of the other persons as the plan drew them: in the plan's size
// as the text rule draws them, where it keeps every number of them. Else in
// the smaller size the times and courts take, and where even that is too
// wide, each name gives way alike before its number: shortened as one line,
// the list would lose the numbers in its middle.
struct Gegnerzeile {
    std::string text;
    const Font* font = nullptr;  // null: the plan's size
};

Gegnerzeile gegnerzeile(Zeichenkontext& k, int breite, const std::string& liste, const std::vector<std::string>& namen)
{
    Surface& dc = k.dc();
    if (k.regel_behaelt_zahlen(liste, breite)) return {liste, nullptr};
    const Zeichenkontext::Spaltenmass m = k.spaltenmass(1, 0, 0, breite + 5, {liste});
    Gegnerzeile z{liste, k.get_font(m.klasse, 0, 0)};
    FontWahl kleiner(dc, z.font);
    std::size_t laengste = 0;
    for (const std::string& n : namen) laengste = std::max(laengste, n.size());
    for (std::size_t h = laengste / 2; !m.passt && h >= 1; --h) {
        z.text.clear();
        for (std::size_t i = 0; i < namen.size(); ++i) {
            // A short name, such as one with a number, stays whole while the
            // longer ones give way.
            const std::string kurz = kuerzen(namen[i], h);
            z.text += (i ? ", " : "") + (kurz.size() < namen[i].size() ? kurz : namen[i]);
        }
        if (dc.textExtent(z.text).cx - breite <= 5) break;
    }
    return z;
}

// The names of the other persons after each other, ", " between them, as
// the plan drew them where that shows each whole or naming its person only.
// Else the list whole in the largest size down to the small size the time
// plans' rows take; where even that is too narrow, each name in that size,
// whole or shortened so that it names that person only, in what room the
// names after it leave: the line shortened as one would leave out the
// names in its middle ("Flotte...C M\xF6we").
void gegner_zeichnen(Zeichenkontext& k, int x0, int y0, int x1, int y1, const std::vector<std::string>& namen)
{
    Surface& dc = k.dc();
    std::string liste;
    for (std::size_t i = 0; i < namen.size(); ++i) liste += (i ? ", " : "") + namen[i];
    {
        const Gegnerzeile alt = gegnerzeile(k, x1 - x0, liste, namen);
        FontWahl wahl(dc, alt.font);
        bool wenige = false;
        if (jeder_genannt(k, k.regel_text(alt.text, x1 - x0, wenige, Align::Left), namen)) {
            k.draw_text(x0, y0, x1, y1, alt.text.c_str(), 0);
            return;
        }
    }
    const Font* klein = k.get_font_sizesmall();
    if (const Font* f = k.ganz_passende({k.get_font(1, 0, 0), klein}, {x0, y0, x1, y1}, liste, Align::Left)) {
        FontWahl wahl(dc, f);
        k.draw_text(x0, y0, x1, y1, liste.c_str(), 0);
        return;
    }
    FontWahl wahl(dc, klein);
    const int trenner = dc.textExtent(", ").cx;
    std::vector<int> breiten;
    for (const std::string& n : namen) breiten.push_back(dc.textExtent(n).cx);
    int x = x0;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (i > 0) {
            k.draw_text(x, y0, x + trenner, y1, ",", 0);
            x += trenner;
        }
        // What the names after this one need: each its width, or its even
        // share of the room they leave where it is wider.
        std::vector<int> danach(breiten.begin() + static_cast<std::ptrdiff_t>(i) + 1, breiten.end());
        std::sort(danach.begin(), danach.end());
        const int rest = x1 - x - static_cast<int>(danach.size()) * trenner;
        int brauchen = 0;
        for (std::size_t j = 0; j < danach.size(); ++j)
            brauchen += std::min(danach[j], (rest - brauchen) / static_cast<int>(danach.size() + 1 - j));
        if (namen[i].empty()) continue;
        Zeichenkontext::Namensfeld feld;
        feld.box = {x, y0, x + std::max(rest - brauchen, 0), y1};
        feld.align = Align::Left;
        feld.groessen = {klein};
        const Zeichenkontext::Namenszeile z = k.name_einpassen(namen[i], feld);
        k.draw_text(z.box.l, z.box.t, z.box.r, z.box.b, z.text.c_str(), 0);
        x += std::min(dc.textExtent(z.text).cx, feld.box.breite());
    }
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
    const std::string name(t.teams[static_cast<std::size_t>(spieler)].get_name());
    const std::string vor_dem_namen = lade_text(txt::TERMINE) + " ";
    const std::string text = t.get_titel() + " / " + vor_dem_namen + name;
    bool nur_eigenes = false;
    {
        // Where the text rule cuts into the name so that the title could be
        // another player's, the tournament's title gives way to the name.
        FontWahl kopf(k.dc(), k.get_ueberschrift_font());
        nur_eigenes = titel_nennt_andere(k, text, name, titel.breite());
    }
    if (nur_eigenes)
        titelname_zeichnen(k, titel, vor_dem_namen, name);
    else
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
                    gegner_zeichnen(k, x_rest, y0, x_rechts - abstand, y1, d.get_gegner_namen(t, lang));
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
