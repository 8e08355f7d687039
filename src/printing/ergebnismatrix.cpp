#include "printing/ergebnismatrix.h"

#include "model/druckparameter.h"
#include "model/grenzen.h"
#include "model/hilfen.h"
#include "model/positionen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Columns and rows of the grid of matrices for n groups.
void matrixraster(bool quer, int n, int& spalten, int& zeilen)
{
    if (!quer) {
        spalten = 1;
        zeilen = n;
        return;
    }
    switch (n) {
    case 2:
        spalten = 2;
        zeilen = 1;
        break;
    case 3:
        spalten = 1;
        zeilen = 3;
        break;
    case 4:
        spalten = 2;
        zeilen = 2;
        break;
    case 5:
    case 6:
        spalten = 3;
        zeilen = 2;
        break;
    default:
        spalten = 2;
        zeilen = (n + 1) / 2;
        break;
    }
}

// Where each set stands in a cell: column by column, top to bottom. Sets
// beyond the grid's boxes get none and are not shown.
struct Satzplaetze {
    std::array<int, ANZ_SAETZE> spalte{};
    std::array<int, ANZ_SAETZE> zeile{};
    int anz = 0;
};

Satzplaetze satzplaetze(int saetze, int spalten, int zeilen)
{
    Satzplaetze p;
    for (int s = 0; s < spalten && p.anz < saetze; ++s)
        for (int z = 0; z < zeilen && p.anz < saetze; ++z) {
            p.spalte[static_cast<std::size_t>(p.anz)] = s;
            p.zeile[static_cast<std::size_t>(p.anz)] = z;
            ++p.anz;
        }
    return p;
}

// What a column head draws, in which font (none: the matrix's own) and box.
struct Kopf {
    std::string text;
    const Font* font = nullptr;
    Rect box;
};

// Which of the heads drawn read alike although their names differ.
std::vector<bool> gleich_gelesen(Zeichenkontext& k, const std::vector<std::string>& namen,
                                 const std::vector<Kopf>& koepfe)
{
    std::vector<std::string> gezeigt(koepfe.size());
    for (std::size_t i = 0; i < koepfe.size(); ++i) {
        FontWahl wahl(k.dc(), koepfe[i].font);
        bool wenige = false;
        gezeigt[i] = k.regel_text(koepfe[i].text, koepfe[i].box.breite(), wenige);
    }
    std::vector<bool> gleich(koepfe.size(), false);
    for (std::size_t i = 0; i < gezeigt.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (gezeigt[i] == gezeigt[j] && namen[i] != namen[j]) gleich[i] = gleich[j] = true;
    return gleich;
}

// How near a text that must tell its name apart may come to its lines:
// half as near as the others, half the frame pen (16 units on paper and 3
// on screen) and half of u.
int halber_rand(const Zeichenkontext& k, int u) { return (k.printing() ? 16 : 3) / 2 + u / 2; }

// A size (none: the one selected) and a box a text may take.
struct Versuch {
    const Font* font;
    Rect box;
};

// Where texts drawn read alike although their names differ, each of them
// takes the first of its tries (versuche_von) that holds its whole name, with
// the text rule's slack; where none does, the first that holds a shortening
// telling its name from the others without a stub, or else one with a stub.
// Where not even that is found, or the search's budget for the name is spent
// first, it stays as it is.
void auseinanderhalten(Zeichenkontext& k, const std::vector<std::string>& namen, std::vector<Kopf>& texte,
                       const std::function<std::array<Versuch, 3>(std::size_t)>& versuche_von)
{
    Surface& dc = k.dc();
    const std::vector<bool> gleich = gleich_gelesen(k, namen, texte);
    for (std::size_t i = 0; i < gleich.size(); ++i) {
        if (!gleich[i]) continue;
        const std::string& name = namen[i];
        std::vector<std::string> andere;
        for (const std::string& n : namen)
            if (n != name && std::find(andere.begin(), andere.end(), n) == andere.end()) andere.push_back(n);
        const std::array<Versuch, 3> versuche = versuche_von(i);
        Suchbudget budget;
        const auto ganz = std::find_if(versuche.begin(), versuche.end(), [&](const Versuch& v) {
            FontWahl wahl(dc, v.font);
            auto [it, neu] = budget.masse(v.font).try_emplace(name, 0);
            if (neu) it->second = dc.textExtent(name).cx;
            return it->second - v.box.breite() <= 5;
        });
        if (ganz != versuche.end()) {
            texte[i] = {name, ganz->font, ganz->box};
            continue;
        }
        std::optional<Kopf> mit_stummel;
        for (const Versuch& v : versuche) {
            FontWahl wahl(dc, v.font);
            Unterscheidung kurz = k.unterscheidend_kuerzen(name, v.box.breite(), andere, v.font, budget);
            if (budget.erschoepft()) {
                mit_stummel.reset();
                break;
            }
            if (kurz.text.empty()) continue;
            if (!kurz.stummel) {
                texte[i] = {std::move(kurz.text), v.font, v.box};
                mit_stummel.reset();
                break;
            }
            if (!mit_stummel) mit_stummel = Kopf{std::move(kurz.text), v.font, v.box};
        }
        if (mit_stummel) texte[i] = *mit_stummel;
    }
}

// The heads of the columns, between the lines at x (one more than the
// names) and from oben to unten, each u from its lines, in the selected font.
// Where the text rule reads two of them alike ("Team 12 \xC4\xD6\xDC\xDF"
// and "Team 24 \xC4\xD6\xDC\xDF" both as "Tea...\xD6\xDC\xDF"), or a head has
// room for a few characters only, where the rule keeps one letter of each
// end, the row's heads keep what tells them apart: a head too wide takes the
// smaller size (kleiner); where even that is too narrow, a name that ends in
// its number keeps that ("S...3"), and any other name its start, as far as
// it goes ("TSV Gr\xFC..."). A row the rule reads apart stays as the rule
// draws it.
std::vector<Kopf> spaltenkoepfe(Zeichenkontext& k, const std::vector<std::string>& namen, const std::vector<int>& x,
                                int oben, int unten, int u, const Font* kleiner)
{
    Surface& dc = k.dc();
    std::vector<Kopf> koepfe(namen.size());
    bool eigene_regel = false;
    {
        std::vector<std::string> gelesen(namen.size());
        for (std::size_t i = 0; i < namen.size(); ++i) {
            koepfe[i].box = {x[i] + u, oben, x[i + 1] - u, unten};
            bool wenige = false;
            gelesen[i] = k.regel_text(namen[i], koepfe[i].box.breite(), wenige);
            eigene_regel = eigene_regel || wenige;
            for (std::size_t j = 0; j < i && !eigene_regel; ++j)
                eigene_regel = gelesen[j] == gelesen[i] && namen[j] != namen[i];
        }
    }
    for (std::size_t i = 0; i < koepfe.size(); ++i) {
        const std::string& name = namen[i];
        Kopf& kopf = koepfe[i];
        const int breite = kopf.box.breite();
        if (!eigene_regel || dc.textExtent(name).cx - breite <= 5) {
            kopf.text = k.kurzform(name, breite);
            continue;
        }
        FontWahl wahl(dc, kleiner);
        kopf.font = kleiner;
        kopf.text = k.anfang_kuerzen(name, breite);
        if (kopf.text.empty() || (kopf.text != name && !name.empty() && name.back() >= '0' && name.back() <= '9'))
            kopf.text = k.kurzform(name, breite);
    }
    if (!eigene_regel) return koepfe;

    // Where heads still read alike, names that start alike ("TSV Neustadt"
    // and "TSV Neuburg" both as "TSV N...") or differ only in a number inside
    // them ("Team 1 Nord" and "Team 10 Nord" both as "Team..."), each of them
    // shows what tells its name from the row's others: its end ("...stadt"),
    // its start and end ("TSV...stadt"), or a part from the middle
    // ("...1 N..."). Where no part that fits its box does, it comes half as
    // near to its column's lines as the other heads, and then takes the
    // smallest size.
    const int rand = halber_rand(k, u);
    auseinanderhalten(k, namen, koepfe, [&](std::size_t i) {
        const Rect spalte{x[i] + rand, oben, x[i + 1] - rand, unten};
        return std::array<Versuch, 3>{
            {{kleiner, koepfe[i].box}, {kleiner, spalte}, {k.get_font_sizemini(), spalte}}};
    });
    return koepfe;
}

// The names of the rows, in the selected font, left-aligned between l and
// r, each in its row between the lines at y: as the text rule draws them,
// unless two read alike although their names differ ("Beachclub
// Sonnenschein Nord" and "Beachclub Seestern Nord" both as "Beachc...n
// Nord", "TSV Jahn 11 Gie\xDF" "en" and "TSV Jahn 12 Gie\xDF" "en" both as
// "TSV Ja...Gie\xDF" "en"). Those tell their names apart as the heads do, in
// the same size, then half as near to the lines, then in the smallest size.
std::vector<Kopf> zeilennamen(Zeichenkontext& k, const std::vector<std::string>& namen, const std::vector<int>& y,
                              int l, int r, int u)
{
    std::vector<Kopf> zeilen(namen.size());
    for (std::size_t i = 0; i < namen.size(); ++i) zeilen[i] = {namen[i], nullptr, {l + u, y[i], r - u, y[i + 1]}};
    const int rand = halber_rand(k, u);
    auseinanderhalten(k, namen, zeilen, [&](std::size_t i) {
        const Rect breiter{l + rand, y[i], r - rand, y[i + 1]};
        return std::array<Versuch, 3>{
            {{nullptr, zeilen[i].box}, {nullptr, breiter}, {k.get_font_sizemini(), breiter}}};
    });
    return zeilen;
}

} // namespace

void druck_ergebnismatrix(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste&,
                          const Druckparameter& dp, const Rect& rect)
{
    const std::string titel =
        t.get_titel() + " / " + lade_text(txt::RUNDE) + " " + std::to_string(item.Runde + 1);
    Rect kopf;
    Rect inhalt;
    k.seitenkopf_layout(rect, kopf, inhalt);
    k.draw_seitenkopf(kopf, titel.c_str());

    const Runde* rd = t.get_runde(item.Runde);
    if (!rd) return;
    const Rect bereich{inhalt.l + 12, inhalt.t + 36, inhalt.r - 12, inhalt.b - 12};
    const auto spielt = [&](int g) { return rd->Gruppen[static_cast<std::size_t>(g)].groesse() >= 2; };
    const int letzte = std::min(item.lg, rd->anz_gruppen() - 1);
    int n = 0;
    for (int g = std::max(item.eg, 0); g <= letzte; ++g)
        if (spielt(g)) ++n;
    if (n == 0) return;
    int spalten = 1;
    int zeilen = 1;
    matrixraster(k.is_querformat(), n, spalten, zeilen);

    int j = 0;
    int r = 0;
    for (int g = std::max(item.eg, 0); g <= letzte; ++g) {
        if (!spielt(g)) continue;
        const Rect zelle{bereich.l + skaliere(bereich.breite(), j, spalten),
                         bereich.t + skaliere(bereich.hoehe(), r, zeilen),
                         bereich.l + skaliere(bereich.breite(), j + 1, spalten),
                         bereich.t + skaliere(bereich.hoehe(), r + 1, zeilen)};
        draw_ergebnismatrix(k, zelle, t, dp, item, g);
        if (++j >= spalten) {
            j = 0;
            ++r;
        }
    }
}

void draw_ergebnismatrix(Zeichenkontext& k, const Rect& rect, const Turnier& t, const Druckparameter& dp,
                         const printinfo& item, int gruppe)
{
    if (!t.is_standardturnier() || gruppe < 0) return;
    const int runde = item.Runde;
    const Runde* rd = t.get_runde(runde);
    if (!rd || gruppe >= rd->anz_gruppen()) return;
    const int n = std::clamp(rd->Gruppen[static_cast<std::size_t>(gruppe)].groesse(), 0, MAX_GRUPPENGROESSE);
    if (n <= 0) return;
    Surface& dc = k.dc();
    const bool klein = dp.DP_Small_Font != 0;
    const int l = rect.l;
    const int t0 = rect.t;

    FontWahl textfont(dc, k.get_font(klein || n > 7 ? 0 : 1, 1, 0));
    int dx = static_cast<int>(0.5 * k.get_fonthoehe());
    int dy = static_cast<int>(0.8 * k.get_fonthoehe());
    if (n >= 13) {
        dx = static_cast<int>(dx * 0.6);
        dy = static_cast<int>(dy * 0.6);
    }
    const int u = dc.textExtent("1").cx;
    const Extent muster = dc.textExtent(n <= 12 ? "123456789012345" : "1234567890");
    const int x0 = l + dx + muster.cx + 3 * u;
    const int y0 = t0 + dy + muster.cy + 3 * u;
    std::vector<int> x(static_cast<std::size_t>(n) + 1);
    std::vector<int> y(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        x[static_cast<std::size_t>(i)] = x0 + skaliere(rect.r - dx - x0, i, n);
        y[static_cast<std::size_t>(i)] = y0 + skaliere(rect.b - dy - y0, i, n);
    }
    const auto X = [&](int i) { return x[static_cast<std::size_t>(i)]; };
    const auto Y = [&](int i) { return y[static_cast<std::size_t>(i)]; };

    int satzklasse = 0;
    if (!klein && n < 13) {
        const Rect erste{X(0), Y(0), X(1), Y(1)};
        k.get_passenden_font(2, 0, 0, &erste, "123 : 456", &satzklasse);
    }

    {
        StiftWahl stift(dc, k.get_rahmenstift());
        k.draw_rahmen(l + dx, t0 + dy, X(n), Y(n));
        k.draw_linie(l + dx, Y(0), X(n), Y(0));
        k.draw_linie(X(0), t0 + dy, X(0), Y(n));
        for (int i = 1; i < n; ++i) {
            k.draw_linie(l + dx, Y(i), X(0), Y(i));
            k.draw_linie(X(i), t0 + dy, X(i), Y(0));
        }
    }
    StiftWahl stift(dc, Zeichenkontext::pen_duenn);
    for (int i = 1; i < n; ++i) {
        k.draw_linie(X(0), Y(i), X(n), Y(i));
        k.draw_linie(X(i), Y(0), X(i), Y(n));
    }

    const std::string gruppenname = t.get_gruppenname(runde, gruppe, false);
    for (int i = 0; i < n; ++i) {
        const int xl = X(i) + 11;
        const int yo = Y(i) + 11;
        const int xr = X(i + 1) - 11;
        const int yu = Y(i + 1) - 11;
        k.draw_rahmen_kreuz(xl, yo, xr, yu, n > 9);
        if (n <= 9) k.draw_text_mitte(xl, yo, xr, yu, gruppenname.c_str());
    }
    k.draw_text_mitte(l + dx + u, t0 + dy + u, X(0) - u, Y(0) - u, gruppenname.c_str());
    std::vector<std::string> namen(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) namen[static_cast<std::size_t>(i)] = t.get_teamname_gruppenplatz(runde, gruppe, i);
    const std::vector<Kopf> zeilen = zeilennamen(k, namen, y, l + dx, X(0), u);
    const std::vector<Kopf> koepfe =
        spaltenkoepfe(k, namen, x, t0 + dy + u, Y(0) - u, u, klein || n > 7 ? k.get_font_sizesmall() : k.get_font(0, 1, 0));
    for (std::size_t i = 0; i < koepfe.size(); ++i) {
        {
            FontWahl wahl(dc, zeilen[i].font);
            k.draw_text_rect(zeilen[i].box, zeilen[i].text.c_str(), 0);
        }
        FontWahl wahl(dc, koepfe[i].font);
        k.draw_text_mitte_rect(koepfe[i].box, koepfe[i].text.c_str());
    }

    // The places' running positions, and the sets' places in a cell.
    const auto positionen = std::make_unique<Positionstabelle>(rd);
    std::array<int, MAX_GRUPPENGROESSE> position{};
    for (int i = 0; i < n; ++i) position[static_cast<std::size_t>(i)] = positionen->position_von(gruppe, i);
    const auto platz_von = [&](int wert) {
        if (wert < 0) return -1;
        const auto it = std::find(position.begin(), position.begin() + n, wert);
        return it == position.begin() + n ? -1 : static_cast<int>(it - position.begin());
    };
    const int saetze = std::clamp(t.get_max_saetze(runde), 0, ANZ_SAETZE);
    int satzspalten = 0;
    int satzzeilen = 0;
    Turnier::get_satzraster(n, saetze, satzspalten, satzzeilen);
    const Satzplaetze plaetze = satzplaetze(saetze, satzspalten, satzzeilen);
    const bool hinrunde = t.Doppelrundig != 0 && runde == 0;

    {
        FontWahl satzfont(dc, k.get_font(satzklasse, 0, 0));
        const int felder = t.anz_felder();
        for (int termin = 0; termin < rd->anz_termine(); ++termin)
            for (int feld = 0; feld < felder; ++feld) {
                const RuEint& z = rd->Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)];
                if (!z.is_spiel() || !z.has_ergebnis()) continue;
                const int i = platz_von(z.RTI[0]);
                const int j = platz_von(z.RTI[1]);
                if (i < 0 || j < 0) continue;
                draw_matrixsaetze(k, X(j), Y(i), X(j + 1), Y(i + 1), z.SatzH.data(), z.SatzV.data(), plaetze.anz,
                                  plaetze.spalte.data(), plaetze.zeile.data(), satzspalten, satzzeilen);
                if (!hinrunde)
                    draw_matrixsaetze(k, X(i), Y(j), X(i + 1), Y(j + 1), z.SatzV.data(), z.SatzH.data(), plaetze.anz,
                                      plaetze.spalte.data(), plaetze.zeile.data(), satzspalten, satzzeilen);
            }
    }

    // The first round of a double round robin shows each pairing's two games
    // in their own cells; a dotted line parts the sets.
    if (hinrunde && saetze > 1) {
        StiftWahl punktiert(dc, Zeichenkontext::pen_punktiert);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                if (i == j) continue;
                if (satzspalten == 1 && satzzeilen == 2) {
                    const int ym = mittelwert_aufgerundet(Y(i), Y(i + 1));
                    k.draw_linie(X(j), ym, X(j + 1), ym);
                } else if (satzspalten == 2) {
                    const int xm = mittelwert_aufgerundet(X(j), X(j + 1));
                    k.draw_linie(xm, Y(i), xm, Y(i + 1));
                }
            }
    }
}

void draw_matrixsaetze(Zeichenkontext& k, int x0, int y0, int x1, int y1, const int* heim, const int* gast, int anz,
                       const int* spalte, const int* zeile, int spalten, int zeilen)
{
    bool dreistellig = false;
    for (int s = 0; s < anz; ++s) dreistellig |= heim[s] >= 100 || gast[s] >= 100;
    const char* format = dreistellig ? "%3d" : "%2d";
    const int b = x1 - x0;
    const int h = y1 - y0;
    char zahl[16];
    for (int s = 0; s < anz; ++s) {
        if (heim[s] < 0 || gast[s] < 0) continue;
        const int l = x0 + skaliere(b, spalte[s], spalten);
        const int r = x0 + skaliere(b, spalte[s] + 1, spalten);
        const int o = y0 + skaliere(h, zeile[s], zeilen);
        const int u = y0 + skaliere(h, zeile[s] + 1, zeilen);
        const int d = skaliere(r - l, 5, 100);
        const int m = (l + r) / 2;
        k.draw_text_mitte(m - d, o, m + d, u, ":");
        std::snprintf(zahl, sizeof zahl, format, heim[s]);
        k.draw_text(l + d, o, m - 2 * d, u, zahl, 2);
        std::snprintf(zahl, sizeof zahl, format, gast[s]);
        k.draw_text(m + d, o, r - d, u, zahl, 2);
    }
}
