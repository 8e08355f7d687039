#include "printing/ergebnismatrix.h"

#include "model/ascii.h"

#include "model/druckparameter.h"
#include "model/grenzen.h"
#include "model/hilfen.h"
#include "model/positionen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/kurzformen.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

// Which of the heads or labels drawn do not tell their names apart: two
// that read alike although their names differ, and one that stands for
// another name of the matrix too ("Beachf...nd Ost" for "Beachfreunde
// S\xFC" "dstrand Ost" and "Beachfreunde Nordstrand Ost"), also one whose
// column or row a share of the matrix on another page draws (alle: every
// team of the group).
std::vector<bool> nicht_unterschieden(Zeichenkontext& k, const std::vector<std::string>& namen,
                                      const std::vector<std::string>& alle, const std::vector<Kopf>& koepfe,
                                      Align align)
{
    std::vector<std::string> gezeigt(koepfe.size());
    for (std::size_t i = 0; i < koepfe.size(); ++i) {
        FontWahl wahl(k.dc(), koepfe[i].font);
        bool wenige = false;
        gezeigt[i] = k.regel_text(koepfe[i].text, koepfe[i].box.breite(), wenige, align);
    }
    std::vector<bool> gleich(koepfe.size(), false);
    for (std::size_t i = 0; i < gezeigt.size(); ++i) {
        // Without a "..." a text stands for itself only.
        const bool gekuerzt = gezeigt[i].find("...") != std::string::npos;
        for (std::size_t j = 0; j < gezeigt.size(); ++j)
            if (j != i && namen[i] != namen[j] && gezeigt[i] == gezeigt[j]) gleich[i] = true;
        if (gekuerzt)
            for (const std::string& anderer : alle)
                if (anderer != namen[i] && steht_fuer(gezeigt[i], anderer)) gleich[i] = true;
    }
    return gleich;
}

// How near a text that must tell its name apart may come to its lines:
// half as near as the others, half the frame pen (16 units on paper and 3
// on screen) and half of u.
int halber_rand(const Zeichenkontext& k, int u) { return (k.printing() ? 16 : 3) / 2 + u / 2; }

// How far a line of the pen reaches into the boxes beside it as the texts
// there must keep clear of it: its pen's reach, the unit of slack by which
// passt lets ink pass an inner edge, and a unit besides, so that ink keeps
// a gap from the line, as a list's rows do from their frame.
int mit_abstand(const Zeichenkontext& k, Pen pen)
{
    return k.linienrand(pen) + 2 * Zeichenkontext::TINTENSPIEL + 1;
}

// A size (none: the one selected) and a box a text may take. With
// linien, the box runs to the middle of the lines around it, from which the
// text's ink keeps the gap they give as the one test of fit asks it.
struct Versuch {
    const Font* font;
    Rect box;
    std::optional<Linien> linien{};
};

// The tries of a head or a label: in turn in its box, in more room and in
// the smallest size; last, for a head, where none of those holds a form
// that tells its name apart, in the smallest size in all the room its lines
// leave. A label's name column leaves little more room than its third try,
// and the search there would mostly be spent in vain.
struct Versuche {
    std::array<Versuch, 3> zuerst;
    std::optional<Versuch> zuletzt;
};

// The one test of fit of the heads and labels that must tell their names
// apart, for whole names and shortenings alike: whether the text rule draws
// a text, in the font of a try, which is selected while it is asked, in the
// try's box as it stands, so that the rule does not shorten again what the
// search chose. Each text is measured once a font. In a box that runs to
// the middle of its lines, the room is what their reach and the gap from
// them leave of it: a text may be wider than that room by the rule's few
// units, as any other than its box, and its ink keeps the gap. The search
// builds none wider, whose ink it would measure in vain.
class Passprobe {
public:
    Passprobe(const Zeichenkontext& k, const Versuch& v, Suchbudget& budget, Align align)
        : k_(k), box_(v.box), breite_(v.box.breite()),
          raum_(v.linien ? breite_ - v.linien->l - v.linien->r : breite_), align_(align), linien_(v.linien),
          masse_(budget.masse(v.font))
    {
    }
    int breite_von(std::string_view text) const
    {
        const auto [it, neu] = masse_.try_emplace(std::string(text), 0);
        if (neu) it->second = k_.dc().textExtent(text).cx;
        return it->second;
    }
    bool operator()(std::string_view text) const
    {
        const int w = breite_von(text);
        if (linien_)
            return w - raum_ <= 5 && k_.bleibt_ganz(text, breite_, align_) &&
                   k_.passt(box_, text, align_, *linien_, Zeichenkontext::Richtung::Quer);
        return w <= breite_ || (w - breite_ <= 5 && k_.bleibt_ganz(text, breite_, align_));
    }
    // No text wider than this passes: the search builds none wider.
    int hoechstens() const { return raum_ + 5; }

private:
    const Zeichenkontext& k_;
    Rect box_;
    int breite_;
    int raum_;
    Align align_;
    std::optional<Linien> linien_;
    std::unordered_map<std::string, int>& masse_;
};

// Where texts drawn do not tell their names apart from every team of the
// matrix (alle), each of them is drawn whole where one of its first tries
// (versuche_von) holds its whole name: in the first that holds it and every
// other name of its length drawn whole, so that names of one width take one
// size in a row or a column, even where a font draws some a few units
// narrower ("TSV Jahn 11 Gie\xDF" "en" beside "TSV Jahn 12 Gie\xDF" "en").
// Where none holds the whole name, the first try that holds a shortening
// telling its name from the others without a stub, or else one with a stub.
// Where none of the first tries holds either, the last, whole or shortened
// so. Where not even that is found, it stays as it is.
void auseinanderhalten(Zeichenkontext& k, const std::vector<std::string>& namen, const std::vector<std::string>& alle,
                       std::vector<Kopf>& texte, Align align,
                       const std::function<Versuche(std::size_t)>& versuche_von)
{
    Surface& dc = k.dc();
    const std::vector<bool> gleich = nicht_unterschieden(k, namen, alle, texte, align);
    // By text: its tries, what the searches for its name learnt in them,
    // and the first that holds its whole name.
    struct Text {
        std::size_t i;
        Versuche versuche;
        std::unique_ptr<Suchbudget> budget;
        std::size_t ganz;
    };
    std::vector<Text> zu_aendern;
    // By the length of a name drawn whole: the try all of that length take.
    std::unordered_map<std::size_t, std::size_t> ganz_in;
    for (std::size_t i = 0; i < gleich.size(); ++i) {
        if (!gleich[i]) continue;
        Text t{i, versuche_von(i), std::make_unique<Suchbudget>(), 0};
        for (; t.ganz < t.versuche.zuerst.size(); ++t.ganz) {
            const Versuch& v = t.versuche.zuerst[t.ganz];
            FontWahl wahl(dc, v.font);
            if (Passprobe(k, v, *t.budget, align)(namen[i])) break;
        }
        if (t.ganz < t.versuche.zuerst.size()) {
            std::size_t& in = ganz_in[namen[i].size()];
            in = std::max(in, t.ganz);
        }
        zu_aendern.push_back(std::move(t));
    }
    for (Text& t : zu_aendern) {
        const std::string& name = namen[t.i];
        if (t.ganz < t.versuche.zuerst.size()) {
            // A later try holds what an earlier one holds: the same size
            // in more room, or a smaller size.
            const Versuch& v = t.versuche.zuerst[ganz_in[name.size()]];
            FontWahl wahl(dc, v.font);
            const Versuch& ganz = Passprobe(k, v, *t.budget, align)(name) ? v : t.versuche.zuerst[t.ganz];
            texte[t.i] = {name, ganz.font, ganz.box};
            continue;
        }
        std::vector<std::string> andere;
        for (const std::string& n : alle)
            if (n != name && std::find(andere.begin(), andere.end(), n) == andere.end()) andere.push_back(n);
        Suchbudget& budget = *t.budget;
        std::optional<Kopf> mit_stummel;
        const auto versuchen = [&](const Versuch& v) {
            FontWahl wahl(dc, v.font);
            const Passprobe passt(k, v, budget, align);
            Unterscheidung kurz = unterscheidende_kurzform(
                name, andere, passt.hoechstens(), [&](std::string_view s) { return passt.breite_von(s); },
                [&](std::string_view s) { return passt(s); }, budget);
            if (budget.erschoepft()) {
                mit_stummel.reset();
                return true;
            }
            if (kurz.text.empty()) return false;
            if (!kurz.stummel) {
                texte[t.i] = {std::move(kurz.text), v.font, v.box};
                mit_stummel.reset();
                return true;
            }
            if (!mit_stummel) mit_stummel = Kopf{std::move(kurz.text), v.font, v.box};
            return false;
        };
        bool fertig = false;
        for (const Versuch& v : t.versuche.zuerst)
            if ((fertig = versuchen(v))) break;
        if (mit_stummel) {
            texte[t.i] = *mit_stummel;
            continue;
        }
        if (fertig || !t.versuche.zuletzt) continue;
        // None of the first tries holds a form that tells the name apart:
        // the last, the whole name where it holds it.
        const Versuch& v = *t.versuche.zuletzt;
        {
            FontWahl wahl(dc, v.font);
            if (Passprobe(k, v, budget, align)(name)) {
                texte[t.i] = {name, v.font, v.box};
                continue;
            }
        }
        versuchen(v);
        if (mit_stummel) texte[t.i] = *mit_stummel;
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
// draws it, but for a head that stands for another name of the row too.
std::vector<Kopf> spaltenkoepfe(Zeichenkontext& k, const std::vector<std::string>& namen,
                                const std::vector<std::string>& alle, const std::vector<int>& x, int oben, int unten,
                                int u, const Font* kleiner)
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
    // Whether a head, in the selected font, fits its box and the text rule
    // draws it so that it stands for its name: each of its numbers whole or
    // left out whole ("SG... 1" of "SG 1 Nord 1"), none cut ("V...2" of
    // "VC Gera 112").
    const auto ganz = [&](const Kopf& kopf, const std::string& name) {
        bool wenige = false;
        return k.passt(kopf.box, kopf.text, 1) &&
               kurzform_von(k.regel_text(kopf.text, kopf.box.breite(), wenige), name);
    };
    for (std::size_t i = 0; i < koepfe.size(); ++i) {
        const std::string& name = namen[i];
        Kopf& kopf = koepfe[i];
        const int breite = kopf.box.breite();
        if (!eigene_regel || dc.textExtent(name).cx - breite <= 5) {
            kopf.text = k.kurzform(name, breite);
            if (ganz(kopf, name)) continue;
        }
        // Where even the shortest form that keeps the number passes its
        // box in the smaller size ("T...12"), or the rule would cut it
        // ("V...2" of "VC Gera 112"), the smallest size; a name whose
        // number the rule cuts keeps fewer of its first characters beside
        // it, down to none ("...112").
        for (const Font* font : {kleiner, k.get_font_sizemini()}) {
            FontWahl wahl(dc, font);
            kopf.font = font;
            kopf.text = k.anfang_kuerzen(name, breite);
            if (kopf.text.empty() || (kopf.text != name && !name.empty() && name.back() >= '0' && name.back() <= '9'))
                kopf.text = k.kurzform(name, breite);
            if (ganz(kopf, name)) break;
            std::size_t ziffern = 0;
            while (ziffern < name.size() && ascii::ist_ziffer(name[name.size() - 1 - ziffern])) ++ziffern;
            if (ziffern == 0 || k.regel_behaelt_zahlen(kopf.text, breite)) continue;
            const std::string_view zahl = std::string_view(name).substr(name.size() - ziffern);
            for (std::size_t h = name.size() / 2 + 1; h-- > 0;) {
                const Kopf kurz{kuerzen(name, h), font, kopf.box};
                if (kurz.text.ends_with(zahl) && ganz(kurz, name)) {
                    kopf.text = kurz.text;
                    break;
                }
            }
            if (ganz(kopf, name)) break;
        }
    }
    // Where heads still read alike, names that start alike ("TSV Neustadt"
    // and "TSV Neuburg" both as "TSV N...") or differ only in a number inside
    // them ("Team 1 Nord" and "Team 10 Nord" both as "Team..."), or a head
    // stands for another name of the matrix too ("TSV N..." beside "TSV
    // Nord", also where a share of the matrix on another page draws "TSV
    // Nord"), each of them shows what tells its name from the matrix's
    // others: its end ("...stadt"), its start and end ("TSV...stadt"), or a
    // part from the middle ("...1 N..."). Where no part that fits its box
    // does, it comes half as near to its column's lines as the other heads,
    // then takes the smallest size, and last runs to the lines of the band,
    // its ink keeping a gap from them ("...001..." in a column of 24).
    const int rand = halber_rand(k, u);
    const int seite = mit_abstand(k, k.get_rahmenstift());
    const Linien linien{seite, k.linienrand(k.get_rahmenstift()), seite, k.linienrand(k.get_rahmenstift())};
    auseinanderhalten(k, namen, alle, koepfe, Align::Center, [&](std::size_t i) {
        const Rect spalte{x[i] + rand, oben, x[i + 1] - rand, unten};
        return Versuche{{{{kleiner, koepfe[i].box}, {kleiner, spalte}, {k.get_font_sizemini(), spalte}}},
                        Versuch{k.get_font_sizemini(), {x[i], oben, x[i + 1], unten}, linien}};
    });
    return koepfe;
}

// The names of the rows, in the selected font, left-aligned between l and
// r, each in its row between the lines at y: as the text rule draws them,
// unless two read alike although their names differ ("Beachclub
// Sonnenschein Nord" and "Beachclub Seestern Nord" both as "Beachc...n
// Nord", "TSV Jahn 11 Gie\xDF" "en" and "TSV Jahn 12 Gie\xDF" "en" both as
// "TSV Ja...Gie\xDF" "en"), or one stands for another team of the group too.
// Those tell their names apart as the heads do, in the same size, then half
// as near to the lines, then in the smallest size.
std::vector<Kopf> zeilennamen(Zeichenkontext& k, const std::vector<std::string>& namen,
                              const std::vector<std::string>& alle, const std::vector<int>& y, int l, int r, int u)
{
    std::vector<Kopf> zeilen(namen.size());
    for (std::size_t i = 0; i < namen.size(); ++i) zeilen[i] = {namen[i], nullptr, {l + u, y[i], r - u, y[i + 1]}};
    const int rand = halber_rand(k, u);
    auseinanderhalten(k, namen, alle, zeilen, Align::Left, [&](std::size_t i) {
        const Rect breiter{l + rand, y[i], r - rand, y[i + 1]};
        return Versuche{{{{nullptr, zeilen[i].box}, {nullptr, breiter}, {k.get_font_sizemini(), breiter}}}, {}};
    });
    return zeilen;
}

} // namespace

Matrixausschnitt matrixausschnitt(const printinfo& item, int n)
{
    Matrixausschnitt a;
    a.zeile_bis = a.spalte_bis = n - 1;
    int runter = 0;
    int quer = 0;
    item.get_seiten(runter, quer);
    int zeile = 0;
    int spalte = 0;
    item.get_seitenposition(zeile, spalte);
    if (runter < 1 || quer < 1 || runter > n || quer > n || zeile < 0 || spalte < 0 || zeile >= runter ||
        spalte >= quer)
        return a;
    a.zeile_von = skaliere(n, zeile, runter);
    a.zeile_bis = skaliere(n, zeile + 1, runter) - 1;
    a.spalte_von = skaliere(n, spalte, quer);
    a.spalte_bis = skaliere(n, spalte + 1, quer) - 1;
    return a;
}

namespace {

bool ist_matrixteil(const printinfo& item)
{
    int runter = 0;
    int quer = 0;
    item.get_seiten(runter, quer);
    return runter >= 1 && quer >= 1;
}

// Where one group's matrix lies in its rectangle: the group's size, the
// places of the rows and columns drawn, the margins, the width of "1" in
// the text font, and the lines of the columns (x) and rows (y), the name
// column and the header band before the first.
struct Matrixgitter {
    int n = 0;
    Matrixausschnitt a;
    int dx = 0;
    int dy = 0;
    int u = 0;
    std::vector<int> x;
    std::vector<int> y;
    int X(int i) const { return x[static_cast<std::size_t>(i)]; }
    int Y(int i) const { return y[static_cast<std::size_t>(i)]; }
    int spalten() const { return static_cast<int>(x.size()) - 1; }
    int zeilen() const { return static_cast<int>(y.size()) - 1; }
};

// The text font of a group of n: the smallest size for more than 7 teams.
const Font* matrix_textfont(const Zeichenkontext& k, bool klein, int n)
{
    return k.get_font(klein || n > 7 ? 0 : 1, 1, 0);
}

Matrixgitter matrixgitter(Zeichenkontext& k, const Rect& rect, bool klein, int n, const printinfo& item)
{
    Surface& dc = k.dc();
    FontWahl textfont(dc, matrix_textfont(k, klein, n));
    Matrixgitter g;
    g.n = n;
    g.a = matrixausschnitt(item, n);
    g.dx = static_cast<int>(0.5 * k.get_fonthoehe());
    g.dy = static_cast<int>(0.8 * k.get_fonthoehe());
    if (n >= 13) {
        g.dx = static_cast<int>(g.dx * 0.6);
        g.dy = static_cast<int>(g.dy * 0.6);
    }
    g.u = dc.textExtent("1").cx;
    const Extent muster = dc.textExtent(n <= 12 ? "123456789012345" : "1234567890");
    const int x0 = rect.l + g.dx + muster.cx + 3 * g.u;
    const int y0 = rect.t + g.dy + muster.cy + 3 * g.u;
    const int spalten = g.a.spalte_bis - g.a.spalte_von + 1;
    const int zeilen = g.a.zeile_bis - g.a.zeile_von + 1;
    g.x.resize(static_cast<std::size_t>(spalten) + 1);
    g.y.resize(static_cast<std::size_t>(zeilen) + 1);
    for (int i = 0; i <= spalten; ++i) g.x[static_cast<std::size_t>(i)] = x0 + skaliere(rect.r - g.dx - x0, i, spalten);
    for (int i = 0; i <= zeilen; ++i) g.y[static_cast<std::size_t>(i)] = y0 + skaliere(rect.b - g.dy - y0, i, zeilen);
    return g;
}

// The labels of a group's rows and the heads of its columns that the grid
// of its matrix in rect draws, in the text font, which is selected while
// they are made; and, where asked (pruefen), whether each reads apart from
// every team of the group.
struct Beschriftung {
    std::vector<Kopf> zeilen;
    std::vector<Kopf> koepfe;
    bool unterschieden = true;
};

Beschriftung matrixbeschriftung(Zeichenkontext& k, const Turnier& t, int runde, int gruppe, const Matrixgitter& g,
                                const Rect& rect, bool klein, bool pruefen)
{
    FontWahl textfont(k.dc(), matrix_textfont(k, klein, g.n));
    const Matrixausschnitt& a = g.a;
    std::vector<std::string> namen;
    for (int i = a.zeile_von; i <= a.zeile_bis; ++i) namen.push_back(t.get_teamname_gruppenplatz(runde, gruppe, i));
    std::vector<std::string> spaltennamen;
    for (int j = a.spalte_von; j <= a.spalte_bis; ++j)
        spaltennamen.push_back(t.get_teamname_gruppenplatz(runde, gruppe, j));
    // A share of the matrix tells its heads and labels from every team of
    // the group: its reader has the other shares beside it.
    std::vector<std::string> alle;
    for (int i = 0; i < g.n; ++i) alle.push_back(t.get_teamname_gruppenplatz(runde, gruppe, i));
    Beschriftung b;
    b.zeilen = zeilennamen(k, namen, alle, g.y, rect.l + g.dx, g.X(0), g.u);
    b.koepfe = spaltenkoepfe(k, spaltennamen, alle, g.x, rect.t + g.dy + g.u, g.Y(0) - g.u, g.u,
                             klein || g.n > 7 ? k.get_font_sizesmall() : k.get_font(0, 1, 0));
    if (!pruefen) return b;
    const auto liest_gleich = [](const std::vector<bool>& v) { return std::find(v.begin(), v.end(), true) != v.end(); };
    b.unterschieden = !liest_gleich(nicht_unterschieden(k, namen, alle, b.zeilen, Align::Left)) &&
                      !liest_gleich(nicht_unterschieden(k, spaltennamen, alle, b.koepfe, Align::Center));
    return b;
}

// The game of a cell of the block drawn, with its two sides' set scores as
// the cell shows them.
struct Zellergebnis {
    int zeile;
    int spalte;
    const int* heim;
    const int* gast;
};

// The scores of a group's matrix: the sets' places in a cell, and every
// finished game of the group in the cells of the block drawn, in the order
// of the round's grid, each also mirrored but in the first round of a
// double round robin.
struct Matrixsaetze {
    int saetze = 0;
    int spalten = 0;
    int zeilen = 0;
    Satzplaetze plaetze;
    bool hinrunde = false;
    std::vector<Zellergebnis> zellen;
};

Matrixsaetze matrixsaetze(const Turnier& t, int runde, int gruppe, const Matrixgitter& g)
{
    Matrixsaetze m;
    const Runde* rd = t.get_runde(runde);
    if (!rd) return m;
    const int n = g.n;
    const auto positionen = std::make_unique<Positionstabelle>(rd);
    std::array<int, MAX_GRUPPENGROESSE> position{};
    for (int i = 0; i < n; ++i) position[static_cast<std::size_t>(i)] = positionen->position_von(gruppe, i);
    const auto platz_von = [&](int wert) {
        if (wert < 0) return -1;
        const auto it = std::find(position.begin(), position.begin() + n, wert);
        return it == position.begin() + n ? -1 : static_cast<int>(it - position.begin());
    };
    m.saetze = std::clamp(t.get_max_saetze(runde), 0, ANZ_SAETZE);
    Turnier::get_satzraster(n, m.saetze, m.spalten, m.zeilen);
    m.plaetze = satzplaetze(m.saetze, m.spalten, m.zeilen);
    m.hinrunde = t.Doppelrundig != 0 && runde == 0;

    const Matrixausschnitt& a = g.a;
    const auto zelle = [&](int zeile, int spalte, const int* heim, const int* gast) {
        if (zeile >= a.zeile_von && zeile <= a.zeile_bis && spalte >= a.spalte_von && spalte <= a.spalte_bis)
            m.zellen.push_back({zeile - a.zeile_von, spalte - a.spalte_von, heim, gast});
    };
    const int felder = t.anz_felder();
    for (int termin = 0; termin < rd->anz_termine(); ++termin)
        for (int feld = 0; feld < felder; ++feld) {
            const RuEint& z = rd->Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)];
            if (!z.is_spiel() || !z.has_ergebnis()) continue;
            const int i = platz_von(z.RTI[0]);
            const int j = platz_von(z.RTI[1]);
            if (i < 0 || j < 0) continue;
            zelle(i, j, z.SatzH.data(), z.SatzV.data());
            if (!m.hinrunde) zelle(j, i, z.SatzV.data(), z.SatzH.data());
        }
    return m;
}

// The number as a cell writes it, three places wide where the cell holds a
// set of 100 or more.
std::string satzzahl(int wert, bool dreistellig)
{
    char zahl[16];
    std::snprintf(zahl, sizeof zahl, dreistellig ? "%3d" : "%2d", wert);
    return zahl;
}

bool dreistellig(const int* heim, const int* gast, int anz)
{
    bool d = false;
    for (int s = 0; s < anz; ++s) d |= heim[s] >= 100 || gast[s] >= 100;
    return d;
}

// Where a cell draws a set's two numbers, right-aligned, and the ":"
// between them: the set's place in the cell's grid of spalten by zeilen,
// parted by a tenth of its width.
struct Satzboxen {
    Rect heim;
    Rect gast;
    Rect doppelpunkt;
};

Satzboxen satzboxen(const Rect& zelle, int spalte, int zeile, int spalten, int zeilen)
{
    const int b = zelle.breite();
    const int h = zelle.hoehe();
    const int l = zelle.l + skaliere(b, spalte, spalten);
    const int r = zelle.l + skaliere(b, spalte + 1, spalten);
    const int o = zelle.t + skaliere(h, zeile, zeilen);
    const int u = zelle.t + skaliere(h, zeile + 1, zeilen);
    const int d = skaliere(r - l, 5, 100);
    const int m = (l + r) / 2;
    return {{l + d, o, m - 2 * d, u}, {m + d, o, r - d, u}, {m - d, o, m + d, u}};
}

// Every score text the matrix shows, each once.
std::vector<std::string> satztexte(const Matrixsaetze& m)
{
    std::vector<std::string> texte;
    for (const Zellergebnis& zelle : m.zellen) {
        const bool d = dreistellig(zelle.heim, zelle.gast, m.plaetze.anz);
        for (int satz = 0; satz < m.plaetze.anz; ++satz) {
            if (zelle.heim[satz] < 0 || zelle.gast[satz] < 0) continue;
            for (const int wert : {zelle.heim[satz], zelle.gast[satz]}) {
                std::string text = satzzahl(wert, d);
                if (std::find(texte.begin(), texte.end(), text) == texte.end()) texte.push_back(std::move(text));
            }
        }
    }
    return texte;
}

// Whether every score of the matrix fits (passt) in the selected font the
// boxes draw_matrixsaetze gives its numbers, in the narrowest and the
// lowest of the cells, clear of the lines around them: the frame round the
// matrix, the thin lines between its cells, and the dotted line that parts
// the sets of the first round of a double round robin. All cells share one
// font, so the cells next to the frame decide for all. The ":" between the
// numbers, a tenth of the set's width, holds its dots wherever they fit,
// and lies within the height of the digits beside it.
//
// Besides, each number keeps a gap from the line beside it, as a list's
// rows keep it from their frame, so that a figure does not read as part of
// the line: asked where the numbers stand, column by column and row by row,
// of the line that bounds each there, the frame at the outer cells, the
// thin line between two cells, or the dotted line. Where the numbers keep
// that gap, the first test decides as it did.
//
// The boxes and the texts do not depend on the font: they are found once a
// matrix, each box once however many cells share its size and lines.
class Satzprobe {
public:
    Satzprobe(const Zeichenkontext& k, const Matrixgitter& g, const Matrixsaetze& m) : texte_(satztexte(m))
    {
        if (texte_.empty()) return;
        using Richtung = Zeichenkontext::Richtung;
        const bool punktiert_da = m.hinrunde && m.saetze > 1;
        const int rahmen = k.linienrand(k.get_rahmenstift());
        const int punktiert = punktiert_da ? k.linienrand(Zeichenkontext::pen_punktiert) : 0;
        for (int s = 0; s < m.spalten; ++s)
            for (int z = 0; z < m.zeilen; ++z) {
                int links = INT_MAX;
                int rechts = INT_MAX;
                int hoehe = INT_MAX;
                int abstand = INT_MAX;
                for (int j = 0; j < g.spalten(); ++j) {
                    const Satzboxen b =
                        satzboxen({g.X(j), g.Y(0), g.X(j + 1), g.Y(1)}, s, z, m.spalten, m.zeilen);
                    links = std::min(links, b.heim.breite());
                    rechts = std::min(rechts, b.gast.breite());
                    abstand = std::min({abstand, b.heim.l - g.X(j), g.X(j + 1) - b.gast.r});
                }
                for (int i = 0; i < g.zeilen(); ++i)
                    hoehe = std::min(
                        hoehe, satzboxen({g.X(0), g.Y(i), g.X(1), g.Y(i + 1)}, s, z, m.spalten, m.zeilen)
                                   .heim.hoehe());
                // The frame at the sides of the outer cells, and above the
                // first set and below the last of the cells at the top and
                // the bottom; the dotted line between the sets of a cell.
                const int seite = std::max(rahmen - abstand, 0);
                const int oben = z == 0 ? rahmen : punktiert;
                const int unten = z == m.zeilen - 1 ? rahmen : punktiert;
                aufnehmen({{0, 0, links, hoehe}, {seite, oben, 0, unten}, Richtung::Beide});
                aufnehmen({{0, 0, rechts, hoehe}, {0, oben, seite, unten}, Richtung::Beide});
            }

        // The gaps. The dotted line runs across between the two sets of a
        // cell above each other, down between two columns of sets.
        const int rahmen_frei = mit_abstand(k, k.get_rahmenstift());
        const int duenn_frei = mit_abstand(k, Zeichenkontext::pen_duenn);
        const int punktiert_frei = mit_abstand(k, Zeichenkontext::pen_punktiert);
        const bool punktiert_quer = punktiert_da && m.spalten == 1 && m.zeilen == 2;
        const bool punktiert_hoch = punktiert_da && m.spalten == 2;
        const int spalten = g.spalten();
        const int zeilen = g.zeilen();
        for (int s = 0; s < m.spalten; ++s)
            for (int j = 0; j < spalten; ++j) {
                const Satzboxen b = satzboxen({g.X(j), g.Y(0), g.X(j + 1), g.Y(1)}, s, 0, m.spalten, m.zeilen);
                const int xm = mittelwert_aufgerundet(g.X(j), g.X(j + 1));
                int links = 0;
                if (s == 0)
                    links = (j == 0 ? rahmen_frei : duenn_frei) - (b.heim.l - g.X(j));
                else if (punktiert_hoch)
                    links = punktiert_frei - (b.heim.l - xm);
                int rechts = 0;
                if (s == m.spalten - 1)
                    rechts = (j == spalten - 1 ? rahmen_frei : duenn_frei) - (g.X(j + 1) - b.gast.r);
                else if (punktiert_hoch)
                    rechts = punktiert_frei - (xm - b.gast.r);
                aufnehmen({{0, 0, b.heim.breite(), 1}, {std::max(links, 0), 0, 0, 0}, Richtung::Quer});
                aufnehmen({{0, 0, b.gast.breite(), 1}, {0, 0, std::max(rechts, 0), 0}, Richtung::Quer});
            }
        for (int z = 0; z < m.zeilen; ++z)
            for (int i = 0; i < zeilen; ++i) {
                const Satzboxen b = satzboxen({g.X(0), g.Y(i), g.X(1), g.Y(i + 1)}, 0, z, m.spalten, m.zeilen);
                const int ym = mittelwert_aufgerundet(g.Y(i), g.Y(i + 1));
                int oben = 0;
                if (z == 0)
                    oben = (i == 0 ? rahmen_frei : duenn_frei) - (b.heim.t - g.Y(i));
                else if (punktiert_quer)
                    oben = punktiert_frei - (b.heim.t - ym);
                int unten = 0;
                if (z == m.zeilen - 1)
                    unten = (i == zeilen - 1 ? rahmen_frei : duenn_frei) - (g.Y(i + 1) - b.heim.b);
                else if (punktiert_quer)
                    unten = punktiert_frei - (ym - b.heim.b);
                aufnehmen({{0, 0, b.heim.breite(), b.heim.hoehe()}, {0, std::max(oben, 0), 0, std::max(unten, 0)},
                           Richtung::Hoch});
            }
    }

    // In the selected font.
    bool passen(const Zeichenkontext& k) const
    {
        for (const Probe& p : proben_)
            for (const std::string& text : texte_)
                if (!k.passt(p.box, text, Align::Right, p.linien, p.richtung)) return false;
        return true;
    }

private:
    struct Probe {
        Rect box;
        Linien linien;
        Zeichenkontext::Richtung richtung;
    };
    void aufnehmen(const Probe& p)
    {
        const auto gleich = [&](const Probe& q) {
            return q.box.r == p.box.r && q.box.b == p.box.b && q.linien.l == p.linien.l && q.linien.t == p.linien.t &&
                   q.linien.r == p.linien.r && q.linien.b == p.linien.b && q.richtung == p.richtung;
        };
        if (std::none_of(proben_.begin(), proben_.end(), gleich)) proben_.push_back(p);
    }

    std::vector<std::string> texte_;
    std::vector<Probe> proben_;
};

// The score font of a group of n: the size class for the first cell, or
// the smallest where the smaller size is chosen or the group is large; and
// the body font of that class, as wide a size as the score font is high.
struct Satzschrift {
    const Font* font;
    const Font* text;
};

Satzschrift matrix_satzfont(Zeichenkontext& k, bool klein, const Matrixgitter& g)
{
    int klasse = 0;
    if (!klein && g.n < 13) {
        const Rect erste{g.X(0), g.Y(0), g.X(1), g.Y(1)};
        k.get_passenden_font(2, 0, 0, &erste, "123 : 456", &klasse);
    }
    return {k.get_font(klasse, 0, 0), k.get_font(klasse, 1, 0)};
}

// The score font where the matrix's own is too large for its cells: on
// paper the largest smaller size that holds every score, in the score
// font's face while there is one; where none is, the largest size of the
// body font that does, whose digits are narrower than the score font's
// (a group of 4 in a third of a page across holds "25" at 7 pt in it, not
// in the score font's face), down to the two small print sizes. The screen
// has no smaller sizes.
const Font* satzfont_waehlen(Zeichenkontext& k, const Satzschrift& schrift, const Matrixgitter& g,
                             const Matrixsaetze& m)
{
    if (!k.printing()) return schrift.font;
    const Satzprobe probe(k, g, m);
    const auto passen = [&] { return probe.passen(k); };
    const Font* klein = k.get_font_sizesmall();
    const Font* kleinste = k.get_font_sizemini();
    const Font* gewaehlt = k.erste_passende({schrift.font, klein, kleinste}, passen);
    if (gewaehlt != klein && gewaehlt != kleinste) return gewaehlt;
    return k.erste_passende({schrift.text, klein, kleinste}, passen);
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
    // A lone matrix across stands in the left half of the page. Where its
    // scores do not fit there in their size, where a label or head there
    // reads like another team's even in the smallest size, and on the pages
    // of a matrix spread over several, it takes the whole width, which the
    // half beside it leaves empty.
    if (n == 1 && spalten == 2) {
        int g = std::max(item.eg, 0);
        while (!spielt(g)) ++g;
        const int teams = std::min(rd->Gruppen[static_cast<std::size_t>(g)].groesse(), MAX_GRUPPENGROESSE);
        const bool klein = dp.DP_Small_Font != 0;
        const Rect halb_rect{bereich.l, bereich.t, bereich.l + skaliere(bereich.breite(), 1, 2), bereich.b};
        const Matrixgitter halb = matrixgitter(k, halb_rect, klein, teams, item);
        FontWahl satzfont(k.dc(), matrix_satzfont(k, klein, halb).font);
        if (ist_matrixteil(item) || !Satzprobe(k, halb, matrixsaetze(t, item.Runde, g, halb)).passen(k) ||
            !matrixbeschriftung(k, t, item.Runde, g, halb, halb_rect, klein, true).unterschieden)
            spalten = 1;
    }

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
    const Matrixgitter g = matrixgitter(k, rect, klein, n, item);
    const Matrixausschnitt& a = g.a;
    const int dx = g.dx;
    const int dy = g.dy;
    const int u = g.u;
    const int spalten = g.spalten();
    const int zeilen = g.zeilen();
    const auto X = [&](int i) { return g.X(i); };
    const auto Y = [&](int i) { return g.Y(i); };
    const Satzschrift satzfont = matrix_satzfont(k, klein, g);

    FontWahl textfont(dc, matrix_textfont(k, klein, n));
    {
        StiftWahl stift(dc, k.get_rahmenstift());
        k.draw_rahmen(l + dx, t0 + dy, X(spalten), Y(zeilen));
        k.draw_linie(l + dx, Y(0), X(spalten), Y(0));
        k.draw_linie(X(0), t0 + dy, X(0), Y(zeilen));
        for (int i = 1; i < std::max(zeilen, spalten); ++i) {
            if (i < zeilen) k.draw_linie(l + dx, Y(i), X(0), Y(i));
            if (i < spalten) k.draw_linie(X(i), t0 + dy, X(i), Y(0));
        }
    }
    StiftWahl stift(dc, Zeichenkontext::pen_duenn);
    for (int i = 1; i < std::max(zeilen, spalten); ++i) {
        if (i < zeilen) k.draw_linie(X(0), Y(i), X(spalten), Y(i));
        if (i < spalten) k.draw_linie(X(i), Y(0), X(i), Y(zeilen));
    }

    const std::string gruppenname = t.get_gruppenname(runde, gruppe, false);
    for (int p = std::max(a.zeile_von, a.spalte_von); p <= std::min(a.zeile_bis, a.spalte_bis); ++p) {
        const int xl = X(p - a.spalte_von) + 11;
        const int yo = Y(p - a.zeile_von) + 11;
        const int xr = X(p - a.spalte_von + 1) - 11;
        const int yu = Y(p - a.zeile_von + 1) - 11;
        k.draw_rahmen_kreuz(xl, yo, xr, yu, n > 9);
        if (n <= 9) k.draw_text_mitte(xl, yo, xr, yu, gruppenname.c_str());
    }
    k.draw_text_mitte(l + dx + u, t0 + dy + u, X(0) - u, Y(0) - u, gruppenname.c_str());
    const Beschriftung beschriftung = matrixbeschriftung(k, t, runde, gruppe, g, rect, klein, false);
    const std::vector<Kopf>& zeilenkoepfe = beschriftung.zeilen;
    const std::vector<Kopf>& koepfe = beschriftung.koepfe;
    // Each row's name, then its column's head, as far as each goes.
    for (std::size_t i = 0; i < std::max(zeilenkoepfe.size(), koepfe.size()); ++i) {
        if (i < zeilenkoepfe.size()) {
            FontWahl wahl(dc, zeilenkoepfe[i].font);
            k.draw_text_rect(zeilenkoepfe[i].box, zeilenkoepfe[i].text.c_str(), 0);
        }
        if (i >= koepfe.size()) continue;
        FontWahl wahl(dc, koepfe[i].font);
        k.draw_text_mitte_rect(koepfe[i].box, koepfe[i].text.c_str());
    }

    const Matrixsaetze m = matrixsaetze(t, runde, gruppe, g);
    {
        FontWahl font(dc, satzfont_waehlen(k, satzfont, g, m));
        for (const Zellergebnis& z : m.zellen)
            draw_matrixsaetze(k, X(z.spalte), Y(z.zeile), X(z.spalte + 1), Y(z.zeile + 1), z.heim, z.gast,
                              m.plaetze.anz, m.plaetze.spalte.data(), m.plaetze.zeile.data(), m.spalten, m.zeilen);
    }

    // The first round of a double round robin shows each pairing's two games
    // in their own cells; a dotted line parts the sets.
    if (m.hinrunde && m.saetze > 1) {
        StiftWahl punktiert(dc, Zeichenkontext::pen_punktiert);
        for (int i = 0; i < zeilen; ++i)
            for (int j = 0; j < spalten; ++j) {
                if (a.zeile_von + i == a.spalte_von + j) continue;
                if (m.spalten == 1 && m.zeilen == 2) {
                    const int ym = mittelwert_aufgerundet(Y(i), Y(i + 1));
                    k.draw_linie(X(j), ym, X(j + 1), ym);
                } else if (m.spalten == 2) {
                    const int xm = mittelwert_aufgerundet(X(j), X(j + 1));
                    k.draw_linie(xm, Y(i), xm, Y(i + 1));
                }
            }
    }
}

void draw_matrixsaetze(Zeichenkontext& k, int x0, int y0, int x1, int y1, const int* heim, const int* gast, int anz,
                       const int* spalte, const int* zeile, int spalten, int zeilen)
{
    const bool drei = dreistellig(heim, gast, anz);
    for (int s = 0; s < anz; ++s) {
        if (heim[s] < 0 || gast[s] < 0) continue;
        const Satzboxen b = satzboxen({x0, y0, x1, y1}, spalte[s], zeile[s], spalten, zeilen);
        k.draw_text_mitte_rect(b.doppelpunkt, ":");
        k.draw_text_rect(b.heim, satzzahl(heim[s], drei).c_str(), 2);
        k.draw_text_rect(b.gast, satzzahl(gast[s], drei).c_str(), 2);
    }
}
