// The final standings: every team with its final place.
#include "model/druckparameter.h"
#include "model/fehler.h"
#include "model/hilfen.h"
#include "model/rueckfragen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/listenzeilen.h"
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

void druck_endstand(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste& liste,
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
    draw_endstand_liste(k, inhalt, t, dp, item, *tabellen, &liste);
}

namespace {

// The columns of places beside each other, each a block of the place numbers
// and the names with its outline, in one size class.
struct Endstandsatz {
    int klasse = 0;
    int spalten = 1;
    int abruecken = 0;  // the rows kept off the outline's top and bottom
};

// The most columns a list may spread over before it takes what it has.
constexpr int MAX_ENDSTANDSPALTEN = 8;

} // namespace

void draw_endstand_liste(Zeichenkontext& k, const Rect& rect, const Turnier& t, const Druckparameter& dp,
                         const printinfo& item, const Tabellen& tabellen, const printinfo_liste* liste)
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

    Surface& dc = k.dc();
    StiftWahl stift(dc, k.get_rahmenstift());

    const std::vector<std::string> namen = rangfolge(t, item.Runde, tabellen);
    // The places eg .. lg of a page: the names of its places, one a row from
    // the first; the rows after the last team keep only their numbers.
    struct Seite {
        int eg = 0;
        int n = 0;
        std::vector<std::string> zeilen;
    };
    const auto seite_von = [&](const printinfo& p) {
        Seite s{p.eg, p.lg - p.eg + 1, {}};
        for (int platz = 0; platz < static_cast<int>(namen.size()) && static_cast<int>(s.zeilen.size()) < s.n; ++platz)
            if (platz >= p.eg && platz <= p.lg) s.zeilen.push_back(namen[static_cast<std::size_t>(platz)]);
        return s;
    };
    const Seite diese = seite_von(item);
    const auto nummer = [](const Seite& s, int z) {
        char text[16];
        std::snprintf(text, sizeof text, "%d.", s.eg + 1 + z);
        return std::string(text);
    };
    const int rand = k.get_rahmenstift_rand();
    const int linie = k.linienrand(k.get_rahmenstift());
    const int zeilenrand = k.listenrand();

    // How a satz is asked of a page's rows: each row holding its texts'
    // ink, or, for the list as it is, each row's ink clear of the ink of
    // the rows beside it though it reaches past its own row.
    enum class Modus { Zeichnen, Zeilen, Tinte };
    // Draws the page's list in the satz, or only tells whether every row of
    // a page holds its texts as the mode asks; false where the columns
    // leave the names no room. Drawn as the ink rule took it, a text is
    // drawn in its row grown alike up and down where its ink reaches past
    // the row, so that the row does not cut it.
    const auto liste_legen = [&](const Endstandsatz& satz, const Seite& seite, Modus modus, bool ungeschnitten = false) {
        const int n = seite.n;
        const std::vector<std::string>& zeilen = seite.zeilen;
        FontWahl font(dc, k.get_font(satz.klasse, 1, 0));
        const int wn = dc.textExtent("1234").cx;
        int wm = 0;
        for (const std::string& name : namen) wm = std::max(wm, dc.textExtent(name).cx);
        int breite = wn + wn / 5 + wm;
        const int abstand = wn;
        if (satz.spalten > 1) {
            breite = std::min(breite, (W - (satz.spalten - 1) * abstand) / satz.spalten);
            if (breite - wn - wn / 5 < wn) return false;
        }
        const int erste_links = (r.l + r.r) / 2 - (satz.spalten * breite + (satz.spalten - 1) * abstand) / 2;
        const int pro_spalte = (n + satz.spalten - 1) / satz.spalten;
        // Row z: its place number's box and its name's.
        const auto nummernbox = [&](int z) {
            const int links = erste_links + z / pro_spalte * (breite + abstand);
            const int i = z % pro_spalte;
            const int oben = r.t + satz.abruecken;
            const int h = hoehe - 2 * satz.abruecken;
            return Rect{links, oben + skaliere(h, i, pro_spalte), links + wn, oben + skaliere(h, i + 1, pro_spalte)};
        };
        const auto namenbox = [&](int z) {
            const Rect b = nummernbox(z);
            return Rect{b.r, b.t, b.l + breite, b.b};
        };
        // Each column's outline, the frame pen reaching into its rows.
        const auto umriss = [&](int z) {
            const int links = erste_links + z / pro_spalte * (breite + abstand);
            return Rect{links, r.t, links + breite, r.b};
        };
        // A name as wide as its column keeps clear of the outline, and
        // names its own team only.
        const auto name_in = [&](int z) {
            const Rect mb = namenbox(z);
            return listenname(k, zeilen[static_cast<std::size_t>(z)], mb, Align::Left, im_rahmen(mb, umriss(z), linie),
                              satz.klasse > 0 ? k.get_font(0, 1, 0) : nullptr);
        };
        if (modus == Modus::Zeilen) {
            // Every row's texts fit it, clear of the outline across and of
            // the rows beside it; down, the first and the last keep a gap
            // from the outline. A list laid out anew has rows as high as
            // their lines, which keeps them apart.
            const bool neu = satz.spalten > 1 || satz.abruecken != 0;
            const int linienhoehe = dc.textExtent(nummer(seite, 0)).cy;
            if (neu && linienhoehe > (hoehe - 2 * satz.abruecken) / pro_spalte) return false;
            for (int z = 0; z < n; ++z) {
                const Rect nb = nummernbox(z);
                const std::string platz = nummer(seite, z);
                if (!k.passt(nb, platz, 1, im_rahmen(nb, umriss(z), linie), Zeichenkontext::Richtung::Quer))
                    return false;
                // A row that holds the font's line asks none of its texts down.
                if (zeile_haelt_linie(nb, im_rahmen(nb, umriss(z), zeilenrand), linienhoehe)) continue;
                if (!k.passt(nb, platz, 1, im_rahmen(nb, umriss(z), zeilenrand), Zeichenkontext::Richtung::Hoch))
                    return false;
                const Rect mb = namenbox(z);
                if (z < static_cast<int>(zeilen.size()) &&
                    !k.passt(mb, zeilen[static_cast<std::size_t>(z)], 0, im_rahmen(mb, umriss(z), zeilenrand),
                             Zeichenkontext::Richtung::Hoch))
                    return false;
            }
            return true;
        }
        if (modus == Modus::Tinte) {
            // The list as it is: a row's ink may reach past its row where
            // the rows beside it leave room, keeping the same gap from
            // their ink as from the outline.
            int ink_davor = 0;
            for (int z = 0; z < n; ++z) {
                const Rect nb = nummernbox(z);
                const std::string platz = nummer(seite, z);
                if (!k.passt(nb, platz, 1, im_rahmen(nb, umriss(z), linie), Zeichenkontext::Richtung::Quer))
                    return false;
                Rect tinte = dc.textInk(nb, platz, Align::Center);
                if (z < static_cast<int>(zeilen.size())) {
                    const Zeichenkontext::Namenszeile name = name_in(z);
                    FontWahl kleiner(dc, name.font);
                    const Rect t = dc.textInk(name.box, name.text, Align::Left);
                    if (t.b > t.t) tinte = tinte.b > tinte.t ? Rect{0, std::min(tinte.t, t.t), 0, std::max(tinte.b, t.b)} : t;
                }
                if (tinte.b <= tinte.t) continue;
                // The outline's reach for the first and the last row, as
                // passt takes it; between rows the gap it leaves there.
                constexpr int SPIEL = Zeichenkontext::TINTENSPIEL;
                const Linien rahmen = im_rahmen(nb, umriss(z), zeilenrand);
                if (z == 0 ? tinte.t < nb.t + rahmen.t - SPIEL : tinte.t < ink_davor + SPIEL + 1) return false;
                if (rahmen.b > 0 && tinte.b > nb.b - rahmen.b + SPIEL) return false;
                ink_davor = tinte.b;
            }
            return true;
        }
        const auto ganz = [&](const Rect& box, const std::string& text, Align align) {
            if (!ungeschnitten) return box;
            const Rect tinte = dc.textInk(box, text, align);
            const int mehr = tinte.b > tinte.t ? std::max({box.t - tinte.t, tinte.b - box.b, 0}) : 0;
            if (mehr <= Zeichenkontext::TINTENSPIEL) return box;
            return Rect{box.l, box.t - mehr, box.r, box.b + mehr};
        };
        for (int z = 0; z < static_cast<int>(zeilen.size()); ++z) {
            const Zeichenkontext::Namenszeile name = name_in(z);
            FontWahl kleiner(dc, name.font);
            k.draw_text_rect(ganz(name.box, name.text, Align::Left), name.text.c_str(), 0);
        }
        for (int z = 0; z < n; ++z) {
            const std::string platz = nummer(seite, z);
            k.draw_text_mitte_rect(ganz(nummernbox(z), platz, Align::Center), platz.c_str());
        }
        for (int spalte = 0; spalte < satz.spalten; ++spalte) {
            const int links = erste_links + spalte * (breite + abstand);
            k.draw_rahmen(links, r.t, links + breite, r.b);
        }
        return true;
    };

    // The pages of the printed list, each laid out as this one: a list
    // split over pages takes one size and one number of columns on all of
    // them. Its pages are alike in size and differ in their names only.
    std::vector<Seite> seiten{diese};
    for (const printinfo* p : teile_der_liste(liste, item))
        if (p != &item && p->lg >= p->eg) seiten.push_back(seite_von(*p));
    int meiste = 0;
    for (const Seite& s : seiten) meiste = std::max(meiste, s.n);
    const int groesse = dp.DP_Small_Font != 0 ? 0 : meiste > 20 ? 1 : 2;
    const auto ueberall = [&](const Endstandsatz& satz, Modus modus) {
        return std::all_of(seiten.begin(), seiten.end(), [&](const Seite& s) { return liste_legen(satz, s, modus); });
    };

    // As it is where every row holds its texts; else with the rows off the
    // outline, in a smaller size down to the smallest class, and where even
    // that is too large, over more columns beside each other. Only where
    // that takes a smaller size does the list keep its size as it is by
    // the ink of its rows: where more columns keep the size, they read
    // better than rows that reach into each other. Where the first or the
    // last row comes too near the outline for that, the rows move off it
    // by the whole gap they keep from it and keep their size so, each
    // holding its texts or their ink clear of each other.
    Endstandsatz satz{groesse, 1, 0};
    bool ungeschnitten = false;
    if (!ueberall(satz, Modus::Zeilen)) {
        bool gefunden = false;
        Endstandsatz anders = satz;
        for (int spalten = 1; spalten <= std::min(meiste, MAX_ENDSTANDSPALTEN) && !gefunden; ++spalten)
            for (int klasse = groesse; klasse >= 0 && !gefunden; --klasse)
                if (ueberall({klasse, spalten, rand}, Modus::Zeilen)) {
                    anders = {klasse, spalten, rand};
                    gefunden = true;
                }
        const Endstandsatz abgerueckt{groesse, 1, zeilenrand};
        if (gefunden && anders.klasse == groesse) {
            satz = anders;
        } else if (ueberall(satz, Modus::Tinte)) {
            ungeschnitten = true;
        } else if (ueberall(abgerueckt, Modus::Zeilen)) {
            satz = abgerueckt;
        } else if (ueberall(abgerueckt, Modus::Tinte)) {
            satz = abgerueckt;
            ungeschnitten = true;
        } else if (gefunden) {
            satz = anders;
        } else {
            ungeschnitten = true;
        }
    }
    liste_legen(satz, diese, Modus::Zeichnen, ungeschnitten);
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
            listenname_zeichnen(k, name, {name_links, y0, r.r, y1}, Align::Left, {}, i == 0 ? k.get_font(1, 1, 0) : nullptr);
        }
    }
}
