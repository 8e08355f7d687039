#include "printing/tabellen_seite.h"

#include "model/druckparameter.h"
#include "model/fehler.h"
#include "model/hilfen.h"
#include "model/positionen.h"
#include "model/rueckfragen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/gruppenergebnisse.h"
#include "printing/listenzeilen.h"
#include "printing/seitentexte.h"
#include "printing/zeichenkontext.h"
#include "results/tabellen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

Tabellenquelle quelle_ = tabellen_neu;

// The size below the size classes, taken by tables that do not fit their
// cell in any class.
constexpr int KLEINE_TABELLENSCHRIFT = -1;

// The font of the table rows in the style.
const Font* tabellenschrift(const Zeichenkontext& k, const Druckparameter& dp, int style)
{
    if (k.fontklasse_tabelle == KLEINE_TABELLENSCHRIFT) return k.get_font_sizesmall();
    return k.get_font(dp.DP_Small_Font != 0 ? 0 : k.fontklasse_tabelle, 0, style);
}

// Width of a value column by its kind.
int spaltenbreite(const Zeichenkontext& k, Tabellenspalte art)
{
    switch (art) {
    case SPALTE_PLUSPUNKTE: return static_cast<int>(0.85 * k.tabellen_mass1);
    case SPALTE_BUCHHOLZ: return k.tabellen_mass1;
    case SPALTE_SAETZE: return static_cast<int>(1.2 * k.tabellen_mass1);
    case SPALTE_BAELLE: return k.tabellen_mass2;
    case SPALTE_PUNKTE: return k.tabellen_mass1;
    case SPALTE_BALLDIFFERENZ: return static_cast<int>(0.65 * k.tabellen_mass2);
    default: return 0;
    }
}

int spaltentitel(Tabellenspalte art)
{
    switch (art) {
    case SPALTE_PLUSPUNKTE:
    case SPALTE_PUNKTE: return txt::PUNKTE;
    case SPALTE_BUCHHOLZ: return txt::BUCHHOLZ;
    case SPALTE_SAETZE: return txt::SAETZE;
    case SPALTE_BAELLE: return txt::BAELLE;
    case SPALTE_BALLDIFFERENZ: return txt::DIFFERENZ;
    default: return 0;
    }
}

// "+  3": the sign, then the blanks of the width, then the digits.
std::string differenz_text(int d, int breite)
{
    return (d >= 0 ? "+" : "-") + format_int_breite(d >= 0 ? d : -d, breite);
}

// The place of table row r.
std::string platznummer(int r)
{
    char platz[16];
    std::snprintf(platz, sizeof platz, "%2d.", r + 1);
    return platz;
}

// The place column is made for two digits; a table of a hundred rows and
// more needs the room of its widest place, which the text rule would not
// shorten but cut.
int breiteste_platznummer(Surface& dc, int von, int bis)
{
    int breite = 0;
    for (int r = von; r <= bis; ++r) breite = std::max(breite, dc.textExtent(platznummer(r)).cx);
    return breite;
}

// Whether a table breite wide in the current size leaves room for names
// of eight characters beside its place and value columns.
bool namensraum(Zeichenkontext& k, const Druckparameter& dp, const Tabellenspalten& arten, int anz_spalten,
                int breite)
{
    int spalten = static_cast<int>(0.5 * k.tabellen_mass1);
    for (int i = 0; i < anz_spalten; ++i) spalten += spaltenbreite(k, arten[static_cast<std::size_t>(i)]);
    FontWahl font(k.dc(), tabellenschrift(k, dp, 1));
    return breite - spalten >= k.dc().textExtent("00000000").cx;
}

struct Spaltenkante {
    int l;
    int r;
};

// How far a table's rows keep off the line above the first and the frame
// below the last, beyond the edges the table gives them.
struct Zeilenrand {
    int oben = 0;
    int unten = 0;
};

// What a table's rows would need to hold their texts: how far the ink of
// the first row comes into its line's gap and the last row's into the
// frame's, beyond the rows' edges where they lie now; vergebens where a
// text does not fit its row otherwise, which moving the rows does not mend,
// or, begrenzt, where they would move farther than the gap reaches past
// the line's pen.
struct Zeilenbedarf {
    bool begrenzt = false;
    Zeilenrand rand;
    bool vergebens = false;
};

// A number right-aligned in its box, moved clear of the line at the box's
// right where it would run under it: a table's last column ends at its
// frame.
void wert(Zeichenkontext& k, const Rect& box, const std::string& text, int rechter_rand)
{
    k.draw_text_rect(k.abgerueckt(box, text, Align::Right, {0, 0, rechter_rand, 0}), text.c_str(), 2);
}

// A pair of numbers about a centred separator.
void zahlenpaar(Zeichenkontext& k, const Spaltenkante& s, int y0, int y1, int links, int rechts, int stellen,
                const char* trenner, int g, int halb, int rechter_rand)
{
    const int mitte = mittelwert_aufgerundet(s.l, s.r);
    k.draw_text_mitte(mitte - halb, y0, mitte + halb, y1, trenner);
    k.draw_text(s.l + g, y0, mitte - halb - g, y1, format_int_breite(links, stellen).c_str(), 2);
    wert(k, {mitte + halb + g, y0, s.r - g, y1}, format_int_breite(rechts, stellen), rechter_rand);
}

bool tabelle(Zeichenkontext& k, const Druckparameter& dp, int x0, int y0, int x1, int y1, const Turnier& t,
             int runde, const Runde& rd, int gruppe, Tabellen& tabellen, int von, int bis, const printinfo* item,
             bool nur_pruefen, const Zeilenrand& abruecken, Zeilenbedarf* bedarf,
             const Positionstabelle* positionen);

} // namespace

Tabellenquelle tabellenquelle_setzen(Tabellenquelle quelle)
{
    const Tabellenquelle vorher = quelle_;
    quelle_ = quelle ? quelle : tabellen_neu;
    return vorher;
}

std::unique_ptr<Tabellen> seitentabellen(Zeichenkontext& k, const Turnier& t, int runde)
{
    int fehler = KEIN_FEHLER;
    std::unique_ptr<Tabellen> tabellen = quelle_(fehler);
    // A set that cannot be filled for want of memory is as good as none.
    if (tabellen && t.tabellen_berechnen(runde, tabellen.get()) == txt::KEIN_SPEICHER) tabellen.reset();
    if (!tabellen) {
        Nachricht n;
        n.id = txt::KEIN_SPEICHER;
        n.text = lade_text(n.id);
        k.meldungen().meldung(n);
    }
    return tabellen;
}

void druck_tabellen(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste&,
                    const Druckparameter& dp, const Rect& rect)
{
    const bool mehrere = t.is_standardturnier() && item.eg != item.lg;
    const std::string titel = titel_mit_runde(t, mehrere ? txt::TABELLEN : txt::TABELLE, item.Runde);
    Rect kopf;
    Rect inhalt;
    k.seitenkopf_layout(rect, kopf, inhalt);
    k.draw_seitenkopf(kopf, titel.c_str());
    const std::unique_ptr<Tabellen> tabellen = seitentabellen(k, t, item.Runde);
    if (!tabellen) return;
    draw_tabellen(k, inhalt, t, dp, item, *tabellen);
}

void draw_tabellen(Zeichenkontext& k, const Rect& rect, const Turnier& t, const Druckparameter& dp,
                   const printinfo& item, Tabellen& tabellen)
{
    const Runde* rd = t.get_runde(item.Runde);
    if (!rd) return;
    Surface& dc = k.dc();
    const bool standard = t.is_standardturnier();
    const auto spielt = [&](int g) { return rd->Gruppen[static_cast<std::size_t>(g)].groesse() >= 2; };

    int n = 0;
    for (int g = std::max(item.eg, 0); g <= item.lg && g < rd->anz_gruppen(); ++g)
        if (spielt(g)) ++n;
    int spalten = 1;
    int zeilen = 1;
    if (standard) {
        spalten = std::max(item.tabellen_pro_zeile, 1);
        while (zeilen * spalten < n) ++zeilen;
    }
    const auto x = [&](int j) { return rect.l + skaliere(rect.breite(), j, spalten); };
    const auto y = [&](int i) { return rect.t + skaliere(rect.hoehe(), i, zeilen); };

    std::string punkte;
    std::string baelle;
    tabellen.get_breitenmuster(k.printing() ? 1 : 0, punkte, baelle);
    Tabellenspalten arten{};
    int anz_spalten = 0;
    t.get_tabellenspalten(item.Runde, arten, anz_spalten);
    // Each table in its cell, drawn or only asked whether its rows hold
    // their texts.
    std::unique_ptr<Positionstabelle> positionen;
    if (standard) positionen = std::make_unique<Positionstabelle>(rd);
    // Asked what the rows need, every table is asked, so that they all
    // move alike.
    const auto jede_tabelle = [&](bool nur_pruefen, const Zeilenrand& abruecken, Zeilenbedarf* bedarf) {
        if (!standard)
            return tabelle(k, dp, x(0), y(0), x(1), y(1), t, item.Runde, *rd, 0, tabellen, item.eg, item.lg, nullptr,
                           nur_pruefen, abruecken, bedarf, nullptr);
        int spalte = 0;
        int zeile = 0;
        bool alle = true;
        for (int g = 0; g < rd->anz_gruppen(); ++g) {
            if (!spielt(g) || g < item.eg || g > item.lg) continue;
            if (!tabelle(k, dp, x(spalte), y(zeile), x(spalte + 1), y(zeile + 1), t, item.Runde, *rd, g, tabellen, -1,
                         -1, &item, nur_pruefen, abruecken, bedarf, positionen.get())) {
                alle = false;
                if (!bedarf || bedarf->vergebens) return false;
            }
            if (++spalte >= spalten) {
                spalte = 0;
                ++zeile;
            }
        }
        return alle;
    };
    // A table whose value columns leave its names no room takes a smaller
    // size, down to the one below the size classes. So does one whose rows
    // are lower than their texts, unless it is only the first row's ink
    // that comes into the gap below the line above it, or the last row's
    // into the frame's: the rows move off the line and the frame, by no
    // more than they must, and the table keeps its size. They move no
    // farther than the gap reaches past the line's pen, so that a table
    // keeps the size it read whole in before its texts kept that gap, but
    // in the smallest class as far as they must: the size below it is no
    // longer of fixed pitch, and its narrower columns leave the header
    // labels no room.
    const int zellbreite = x(1) - x(0) - 2 * k.get_rand();
    Zeilenrand abruecken;
    for (int klasse = spalten > 2 ? 0 : 1;; klasse = klasse > 0 ? klasse - 1 : KLEINE_TABELLENSCHRIFT) {
        k.fontklasse_tabelle = klasse;
        FontWahl font(dc, tabellenschrift(k, dp, 0));
        const int blanks = dc.textExtent("  ").cx;
        k.tabellen_mass1 = dc.textExtent(punkte).cx + blanks;
        k.tabellen_mass2 = dc.textExtent(baelle).cx + blanks;
        if (klasse != KLEINE_TABELLENSCHRIFT && !namensraum(k, dp, arten, anz_spalten, zellbreite)) continue;
        // Rows that move are a little lower: a text may need a unit more.
        bool passen = false;
        Zeilenrand versuch;
        for (int mal = 0; mal < 3 && !passen; ++mal) {
            Zeilenbedarf bedarf;
            bedarf.begrenzt = klasse > 0;
            passen = jede_tabelle(true, versuch, &bedarf);
            if (passen || bedarf.vergebens || (bedarf.rand.oben == 0 && bedarf.rand.unten == 0)) break;
            versuch.oben += bedarf.rand.oben;
            versuch.unten += bedarf.rand.unten;
        }
        if (passen) abruecken = versuch;
        if (passen || klasse == KLEINE_TABELLENSCHRIFT) break;
    }
    jede_tabelle(false, abruecken, nullptr);
}

void draw_tabelle_einzeln(Zeichenkontext& k, const Druckparameter& dp, int x0, int y0, int x1, int y1,
                          const Turnier& t, int runde, const Runde& rd, int gruppe, Tabellen& tabellen, int von,
                          int bis)
{
    draw_tabelle(k, dp, x0, y0, x1, y1, t, runde, rd, gruppe, tabellen, von, bis, nullptr);
}

namespace {

// Draws the table, or with nur_pruefen only tells whether the texts of
// every row fit its row in the size chosen, clear of the line above the
// first and the frame below the last, and where bedarf is given, adds to it
// what the rows need. The rows keep off that line and the frame by
// abruecken. The round's positions may be given, where a page of tables
// has them.
bool tabelle(Zeichenkontext& k, const Druckparameter& dp, int x0, int y0, int x1, int y1, const Turnier& t,
             int runde, const Runde& rd, int gruppe, Tabellen& tabellen, int von, int bis, const printinfo* item,
             bool nur_pruefen, const Zeilenrand& abruecken, Zeilenbedarf* bedarf,
             const Positionstabelle* positionen)
{
    const Tabelle* tab = tabellen.get_tabelle(gruppe);
    if (!tab) return true;
    Surface& dc = k.dc();
    const int m = k.get_rand();
    x0 += m;
    y0 += m;
    x1 -= m;
    y1 -= m;
    if (von < 0) {
        von = 0;
        bis = tab->anz_teams() - 1;
    }
    const int n = bis - von + 1;
    if (n <= 0) return true;
    tabellen.stellen_berechnen();
    const int sp = tabellen.get_stellen_punkte();
    const int sb = tabellen.get_stellen_baelle();
    const bool standard = t.is_standardturnier();

    Tabellenspalten arten{};
    int anz_spalten = 0;
    t.get_tabellenspalten(runde, arten, anz_spalten);
    std::array<Spaltenkante, MAX_TABELLENSPALTEN> kanten{};
    int rechts = x1;
    for (int i = anz_spalten - 1; i >= 0; --i) {
        const int links = rechts - spaltenbreite(k, arten[static_cast<std::size_t>(i)]);
        kanten[static_cast<std::size_t>(i)] = {links, rechts};
        rechts = links;
    }
    const int namensende = rechts;

    const bool kopfband = n > 2 && dp.DP_Tab_Header != 0;
    const int titelende = y0 + skaliere(y1 - y0, 1, kopfband ? n + 2 : n + 1) + 7;
    const int kopfhoehe = static_cast<int>(0.75 * (titelende - y0));
    const int kopf_oben = standard ? titelende : y0;
    const int start = kopf_oben + (kopfband ? kopfhoehe : 0);

    const Pen rahmenstift = item && item->is_tabelle_klein() ? Zeichenkontext::pen_duenn : k.get_rahmenstift();
    // Every text of the table keeps a gap from the frame and the lines.
    const int rahmen = zeilenabstand(k, rahmenstift);
    const int strich = zeilenabstand(k, Zeichenkontext::pen_duenn);
    const int rest = y1 - abruecken.unten - (start + abruecken.oben);
    const auto zeile_oben = [&](int z) { return start + abruecken.oben + skaliere(rest, z, n); };
    std::unique_ptr<Positionstabelle> eigene;
    if (standard && !positionen) {
        eigene = std::make_unique<Positionstabelle>(&rd);
        positionen = eigene.get();
    }
    const auto zeilenname = [&](const tab_team& zeile) {
        if (!standard) return teamname(t, zeile.RI);
        int gr = -1;
        int platz = 0;
        positionen->platz_von(zeile.RI, gr, platz);
        return t.get_teamname_gruppenplatz(runde, gruppe, platz);
    };
    if (nur_pruefen) {
        // Every text of a row is a name, a place or made of digits and
        // signs, which all share the row's height.
        FontWahl font(dc, tabellenschrift(k, dp, 1));
        // How far the gaps reach past the pens of the line and the frame.
        const int luecke_oben = strich - k.linienrand(Zeichenkontext::pen_duenn);
        const int luecke_unten = rahmen - k.linienrand(rahmenstift);
        bool passen = true;
        for (int r = von; r <= bis; ++r) {
            const int z = r - von;
            const Rect zeile{x0, zeile_oben(z), x1, zeile_oben(z + 1)};
            const Linien linien{0, z == 0 ? std::max(strich - abruecken.oben, 0) : 0, 0,
                                z == n - 1 ? std::max(rahmen - abruecken.unten, 0) : 0};
            const tab_team* tz = tab->zeile(r);
            for (const std::string& text : {platznummer(r), std::string("0123456789:+-"),
                                            n > 2 && tz ? zeilenname(*tz) : std::string()}) {
                if (k.passt(zeile, text, Align::Left, linien, Zeichenkontext::Richtung::Hoch)) continue;
                if (!bedarf) return false;
                passen = false;
                const Rect tinte = dc.textInk(zeile, text, Align::Left);
                const int oben = zeile.t + linien.t - Zeichenkontext::TINTENSPIEL - tinte.t;
                const int unten = tinte.b - (zeile.b - linien.b + Zeichenkontext::TINTENSPIEL);
                const bool zu_weit = bedarf->begrenzt && (abruecken.oben + oben > luecke_oben ||
                                                          abruecken.unten + unten > luecke_unten);
                if ((oben > 0 && z > 0) || (unten > 0 && z < n - 1) || zu_weit) {
                    bedarf->vergebens = true;
                    return false;
                }
                bedarf->rand.oben = std::max(bedarf->rand.oben, oben);
                bedarf->rand.unten = std::max(bedarf->rand.unten, unten);
            }
        }
        return passen;
    }

    if (standard) {
        const std::string titel = item && item->tabellentitel == 1 ? lade_text(txt::TABELLE)
                                                                    : t.get_gruppenname(runde, gruppe, false);
        FontWahl font(dc, k.erste_passende({k.get_font(1, 1, 1), k.get_font(0, 1, 1), k.get_font_sizesmall()},
                                           {{titel, Rect{x0, y0, x1, titelende}, {rahmen, rahmen, rahmen, strich}}},
                                           Align::Center));
        k.draw_text_mitte(x0, y0, x1, titelende, titel.c_str());
    }

    int platzende = x0 + static_cast<int>(0.5 * k.tabellen_mass1);
    {
        FontWahl font(dc, tabellenschrift(k, dp, 1));
        const int g = static_cast<int>(0.4 * dc.textExtent(" ").cx);
        const int s = static_cast<int>(0.6 * dc.textExtent("-").cx);
        // The screen shows what the page lets pass by a few units: there the
        // place column also takes a unit either side for its glyphs' edges.
        const int glyphrand = k.printing() ? 0 : 1;
        // Every place whole in its column and clear of the frame.
        const auto plaetze_passen = [&](int ende) {
            for (int r = von; r <= bis; ++r)
                if (!k.passt({x0 + g, 0, ende - g, 1}, platznummer(r), Align::Center, {std::max(rahmen - g, 0), 0, 0, 0},
                             Zeichenkontext::Richtung::Quer))
                    return false;
            return true;
        };
        if ((n == 1 || n > 2) && !plaetze_passen(platzende)) {
            int ende = std::max(platzende, x0 + 2 * (g + glyphrand) + breiteste_platznummer(dc, von, bis));
            while (ende < namensende && !plaetze_passen(ende)) ++ende;
            platzende = ende;
        }
        if (!k.printing() && (n == 1 || n > 2)) {
            const int noetig = x0 + g + 1 + dc.textExtent(platznummer(bis)).cx + 1 + g;
            if (noetig > platzende + 2) platzende = std::max(platzende, std::min(namensende, noetig));
        }
        for (int r = von; r <= bis; ++r) {
            const int z = r - von;
            const int oben = zeile_oben(z);
            const int unten = zeile_oben(z + 1);
            const tab_team* zeile = tab->zeile(r);
            if (n > 2 && zeile) {
                for (int i = 0; i < anz_spalten; ++i) {
                    const Spaltenkante& sk = kanten[static_cast<std::size_t>(i)];
                    const int rr = std::max((i == anz_spalten - 1 ? rahmen : strich) - g, 0);
                    const Rect box{sk.l + g, oben, sk.r - g, unten};
                    switch (arten[static_cast<std::size_t>(i)]) {
                    case SPALTE_PUNKTE:
                        zahlenpaar(k, sk, oben, unten, zeile->Punkte_plus, zeile->Punkte_minus, sp, ":", g, s, rr);
                        break;
                    case SPALTE_BAELLE:
                        zahlenpaar(k, sk, oben, unten, zeile->Tore_plus, zeile->Tore_minus, sb, "-", g, s, rr);
                        break;
                    case SPALTE_SAETZE:
                        zahlenpaar(k, sk, oben, unten, zeile->Saetze_plus, zeile->Saetze_minus, sp, "-", g, s, rr);
                        break;
                    case SPALTE_BUCHHOLZ:
                        wert(k, box, format_int_breite(zeile->Buchholz, sp + 1), rr);
                        break;
                    case SPALTE_PLUSPUNKTE:
                        wert(k, box, zeile->Punkte_plus > 0 ? format_int_breite(zeile->Punkte_plus, sp + 2) : "0", rr);
                        break;
                    case SPALTE_BALLDIFFERENZ:
                        wert(k, box, differenz_text(zeile->Tore_plus - zeile->Tore_minus, sb + 1), rr);
                        break;
                    default: break;
                    }
                }
                const int linie = anz_spalten > 0 ? strich : rahmen;
                listenname_zeichnen(k, zeilenname(*zeile), {platzende + g, oben, namensende - g, unten}, Align::Left,
                                    {0, 0, std::max(linie - g, 0), 0},
                                    k.fontklasse_tabelle == KLEINE_TABELLENSCHRIFT ? nullptr : k.get_font_sizesmall());
            }
            if (n == 1 || n > 2) k.draw_text_mitte(x0 + g, oben, platzende - g, unten, platznummer(r).c_str());
        }
        if (n == 2) {
            int termin = -1;
            int feld = -1;
            t.find_gruppenspiel(runde, gruppe, 0, termin, feld);
            if (feld >= 0) draw_spielergebnis(k, t, runde, termin, feld, x0 + g, start, x1 - g, y1, false);
        }
    }

    {
        StiftWahl stift(dc, rahmenstift);
        k.draw_rahmen(x0, y0, x1, y1);
    }
    StiftWahl stift(dc, Zeichenkontext::pen_duenn);
    k.draw_linie(x0, start, x1, start);
    if (kopfband) k.draw_linie(x0, kopf_oben, x1, kopf_oben);
    if (n > 2)
        for (int i = 0; i < anz_spalten; ++i) {
            const int xl = kanten[static_cast<std::size_t>(i)].l;
            k.draw_linie(xl, kopfband ? kopf_oben : start, xl, y1);
        }

    if (n > 2) {
        const int kopf_unten = kopf_oben + (kopfband ? kopfhoehe : 0);
        // A head whose ink its band does not hold, or a column's title wider
        // than its column, takes a smaller size. Without a header band its
        // texts have no room and are clipped away.
        const auto kopfschrift = [&](int id, int l, int r, bool erste, bool letzte) {
            if (!kopfband) return k.get_font(0, 1, 0);
            return k.erste_passende({k.get_font(0, 1, 0), k.get_font_sizesmall(), k.get_font_sizemini()},
                                    {{lade_text(id), Rect{l, kopf_oben, r, kopf_unten},
                                      {erste ? rahmen : strich, standard ? strich : rahmen, letzte ? rahmen : strich,
                                       strich}}},
                                    Align::Center);
        };
        {
            FontWahl font(dc, kopfschrift(txt::NAME, x0, namensende, true, anz_spalten == 0));
            k.draw_text_id_mitte(x0, kopf_oben, namensende, kopf_unten, txt::NAME);
        }
        for (int i = 0; i < anz_spalten; ++i) {
            const Spaltenkante& sk = kanten[static_cast<std::size_t>(i)];
            const int titel = spaltentitel(arten[static_cast<std::size_t>(i)]);
            FontWahl font(dc, kopfschrift(titel, sk.l, sk.r, false, i == anz_spalten - 1));
            k.draw_text_id_mitte(sk.l, kopf_oben, sk.r, kopf_unten, titel);
        }
    }
    return true;
}

} // namespace

void draw_tabelle(Zeichenkontext& k, const Druckparameter& dp, int x0, int y0, int x1, int y1, const Turnier& t,
                  int runde, const Runde& rd, int gruppe, Tabellen& tabellen, int von, int bis,
                  const printinfo* item)
{
    tabelle(k, dp, x0, y0, x1, y1, t, runde, rd, gruppe, tabellen, von, bis, item, false, {}, nullptr, nullptr);
}
