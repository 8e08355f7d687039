#include "printing/druckplanung.h"

#include "model/druckauftrag.h"
#include "model/hilfen.h"
#include "model/positionen.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "printing/quittungen.h"
#include "printing/turniermodus.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace {

constexpr int GANZE_SEITE = 4;

bool vorrunde_offen(const Turnier& t, int runde)
{
    return runde > 0 && t.runden[static_cast<std::size_t>(runde - 1)].Fertig_ausgewertet == 0;
}

printinfo neues_item(int art, int runde)
{
    printinfo pi;
    pi.dp = art;
    pi.Runde = runde;
    return pi;
}

// Quarters of a time plan by its size setting; any setting but the three
// fixed sizes is "Automatisch", as the layout dialog shows it.
int zeitplan_viertel(int groesse, int automatisch)
{
    switch (groesse) {
    case txt::ZEITPLAN_1_SEITE: return 4;
    case txt::ZEITPLAN_HALBE_SEITE: return 2;
    case txt::ZEITPLAN_VIERTEL_SEITE: return 1;
    default: return automatisch;
    }
}

// ---------------------------------------------------------------- score sheets

struct Formularzeilen {
    int zeilen;
    int mit_unterschriften;
    int streichpunkte;  // added with points to cross out
};

// By the sets of a game, 1 to 5.
constexpr Formularzeilen formularzeilen[] = {{10, 13, 2}, {14, 17, 3}, {17, 21, 3}, {23, 28, 3}, {28, 34, 4}};
constexpr Formularzeilen formularzeilen_sonst{12, 12, 0};

int zeilen_pro_formular(int saetze, const Layoutparameter& lp)
{
    const Formularzeilen& z = saetze >= 1 && saetze <= 5 ? formularzeilen[saetze - 1] : formularzeilen_sonst;
    int zeilen = lp.DP_FoUnt != 0 ? z.mit_unterschriften : z.zeilen;
    if (lp.DP_FoKlPu != 0) zeilen += z.streichpunkte;
    return zeilen;
}

// The score-sheet page holds 90 slots and draws at most 89 games of an item.
constexpr int MAX_FORMULARE_PRO_SEITE = 89;

// The requested game's sheet (both pages of the beach form).
void einzelspiel_formulare(Druckplanung& p, const Druckauftrag& auftrag, int runde)
{
    const Turnier& t = p.turnier;
    if (!p.dp.get_spielberichtsboegen(runde) || !t.has_spielberichtsboegen()) return;
    const int spiel = t.get_laufende_spielnummer(auftrag.spiel, runde);
    const int bogenseiten = p.dp.is_beachformular() ? 2 : 1;
    for (int k = 0; k < bogenseiten; ++k) {
        printinfo pi = neues_item(PI_SPIELBERICHTSBOEGEN, runde);
        pi.bogenseite = k;
        pi.esp = spiel;
        pi.lsp = spiel;
        pi.einzelspiel = 1;
        p.platzieren(pi, GANZE_SEITE);
    }
}

// The round's games in runs of one page of sheets each.
void runden_formulare(Druckplanung& p, int runde)
{
    const Turnier& t = p.turnier;
    if (!p.dp.get_spielberichtsboegen(runde) || p.platz() < 2) return;
    if (!t.is_standardturnier() && vorrunde_offen(t, runde) && !(t.is_kotb() && t.is_kotb_runde_vorab_geplant(runde)))
        return;
    const int spiele = t.runden[static_cast<std::size_t>(runde)].get_anz_spiele(t);
    // A round without games has no sheet to print: its one run would be an empty page.
    if (spiele <= 0) return;
    const int pro = spielformulare_pro_seite(t, p.dp, runde);
    const int bogenseiten = p.dp.is_beachformular() ? 2 : 1;
    int s = 0;
    do {
        const int e = std::min(s + pro - 1, spiele - 1);
        for (int k = 0; k < bogenseiten; ++k) {
            printinfo pi = neues_item(PI_SPIELBERICHTSBOEGEN, runde);
            pi.bogenseite = k;
            pi.pro_seite = pro;
            pi.esp = s;
            pi.lsp = e;
            p.platzieren(pi, GANZE_SEITE);
        }
        s = e + 1;
    } while (s < spiele && !p.voll());
}

// ---------------------------------------------------------------- group assignment

void gruppeneinteilung(Druckplanung& p, int runde)
{
    const Turnier& t = p.turnier;
    if (!p.dp.get_gruppeneinteilung(runde) || !t.has_gruppeneinteilung()) return;
    const int gruppen = t.runden[static_cast<std::size_t>(runde)].anz_gruppen();
    const int teams = t.anz_teams();
    const int h = (gruppen + teams) / 2;
    const int teile = h > 80 ? 3 : h > 40 ? 2 : 1;
    // Groups counted from 1.
    int erste = 1;
    for (int m = 1; m <= teile && !p.voll(); ++m) {
        int letzte = skaliere(gruppen, m, teile);
        if (letzte < erste) ++letzte;
        if (letzte > gruppen || m == teile) letzte = gruppen;
        if (erste <= letzte) {
            int viertel = teile > 1 ? 4 : teams < 13 ? 1 : letzte - erste > 6 ? 4 : 2;
            if (p.querformat) viertel = std::max(viertel, 2);
            printinfo pi = neues_item(PI_GRUPPENEINTEILUNG, runde);
            pi.eg = erste - 1;
            pi.lg = letzte - 1;
            p.platzieren(pi, viertel);
        }
        erste = letzte + 1;
    }
}

// ---------------------------------------------------------------- schedule

// One rule of the court parts: when the slider is above (or below) the
// bound, the parts become the value. The rules of a court count apply in
// order, so the last that holds decides.
template <typename Wert>
struct Feldregel {
    char vergleich;  // '>', '<', or 0 for no rule
    int grenze;
    Wert wert;
};

template <typename Wert>
struct Feldzeile {
    Wert basis;
    Feldregel<Wert> regeln[4];
};

template <typename Wert>
Wert feldregeln_anwenden(const Feldzeile<Wert>& zeile, int groesse)
{
    Wert w = zeile.basis;
    for (const Feldregel<Wert>& r : zeile.regeln)
        if ((r.vergleich == '>' && groesse > r.grenze) || (r.vergleich == '<' && groesse < r.grenze)) w = r.wert;
    return w;
}

// Court parts for 1 to 10 courts, landscape and portrait.
constexpr Feldzeile<int> feldteile_quer[] = {
    {1, {}},                                     // 1
    {1, {}},                                     // 2
    {1, {}},                                     // 3
    {1, {{'>', 90, 2}}},                         // 4
    {2, {{'>', 90, 3}, {'<', 20, 1}}},           // 5
    {2, {{'>', 80, 3}, {'<', 10, 1}}},           // 6
    {2, {{'>', 70, 3}}},                         // 7
    {2, {{'>', 80, 3}, {'>', 95, 4}}},           // 8
    {3, {{'>', 80, 4}, {'<', 25, 2}}},           // 9
    {3, {{'>', 75, 4}, {'>', 95, 5}, {'<', 15, 2}}},  // 10
};
constexpr Feldzeile<int> feldteile_hoch[] = {
    {1, {}},                                     // 1
    {1, {}},                                     // 2
    {1, {}},                                     // 3
    {2, {{'<', 15, 1}}},                         // 4
    {2, {{'>', 90, 3}}},                         // 5
    {2, {{'>', 80, 3}}},                         // 6
    {3, {{'>', 90, 4}, {'<', 20, 2}}},           // 7
    {3, {{'<', 15, 2}, {'>', 90, 4}}},           // 8
    {3, {{'<', 15, 2}, {'>', 85, 4}}},           // 9
    {4, {{'<', 15, 3}, {'<', 5, 2}, {'>', 70, 5}}},  // 10
};
// Any other court count: a share of the courts.
constexpr Feldzeile<double> feldanteil_quer{0.25, {{'<', 16, 0.2}, {'<', 8, 0.15}, {'>', 72, 0.3}, {'>', 86, 0.5}}};
constexpr Feldzeile<double> feldanteil_hoch{0.5, {{'<', 20, 0.25}, {'<', 5, 0.2}, {'>', 70, 0.5}, {'>', 85, 0.65}}};

constexpr int MAX_SPIELPLANTEILE = 30;

// A pair tournament's court shows four or more persons' names, one below the
// other, under its court name: at the smallest size they are printed in, a
// quarter of a page across holds six such columns beside its time column.
// Upright a part spans the page's width, nearly three of those quarters.
constexpr int PAARFELDER_PRO_VIERTEL_QUER = 6;
constexpr int PAARFELDER_HOCH = 16;

struct Spielplanteil {
    int von_termin;
    int bis_termin;
    int von_feld;
    int bis_feld;
};

} // namespace

int spielplan_feldteile(int felder, int groesse, int querformat)
{
    if (felder >= 1 && felder <= 10)
        return feldregeln_anwenden((querformat ? feldteile_quer : feldteile_hoch)[felder - 1], groesse);
    return static_cast<int>(felder * feldregeln_anwenden(querformat ? feldanteil_quer : feldanteil_hoch, groesse));
}

int spielformulare_pro_seite(const Turnier& t, const Layoutparameter& lp, int runde)
{
    const int groesse = lp.DP_Formulare_Gross;
    double pro;
    if (t.is_kotb()) {
        int n = lp.DP_FoKlPu != 0 || lp.DP_FoUnt != 0 ? 2 : 3;
        if (groesse < 30) ++n;
        if (groesse < 15) ++n;
        if (groesse > 60) --n;
        if (groesse > 85) --n;
        pro = n;
    } else {
        const double basis = t.is_double_out() ? 80 : 100;
        pro = std::trunc((basis - groesse) / zeilen_pro_formular(t.get_max_saetze(runde), lp)) + 1;
    }
    if (pro < 1 || lp.is_beachformular()) pro = 1;
    // A slider below 0 from a damaged file would ask for more sheets than a page has slots.
    return static_cast<int>(std::min(pro, static_cast<double>(MAX_FORMULARE_PRO_SEITE)));
}

Druckplanung::Druckplanung(const Turnier& t, printinfo_liste& l, int quer)
    : turnier(t), dp(t.druckparameter), liste(l), querformat(quer != 0 ? 1 : 0)
{
}

void Druckplanung::platzieren(printinfo item, int viertel)
{
    if (voll()) return;
    ++je_art[static_cast<std::size_t>(std::clamp(item.dp, 0, PI_ANZ_ARTEN))]
            [static_cast<std::size_t>(std::clamp(item.Runde + 1, 0, MAX_RUNDEN))];
    const auto i = static_cast<std::size_t>(anz++);
    if (nur_zaehlen) return;
    item.seite = belegung.suchen(viertel, item.viertel_von, item.viertel_bis);
    belegung.belegen(item.seite, item.viertel_von, item.viertel_bis);
    if (i < liste.items.size())
        liste.items[i] = item;
    else
        liste.items.push_back(item);
}

void druckseiten_leere_seite(Druckplanung& p)
{
    if (!p.dp.get_leere_seite()) return;
    p.platzieren(neues_item(PI_LEERE_SEITE, -1), GANZE_SEITE);
}

void druckseiten_spielplan(Druckplanung& p, int runde)
{
    const Turnier& t = p.turnier;
    if (!p.dp.get_spielplan(runde) || !t.has_spielplan()) return;
    const int termine = t.is_double_out() ? t.get_anz_ko_zeiten()
                                          : t.runden[static_cast<std::size_t>(runde)].anz_termine();
    const int felder = t.anz_felder();
    const int groesse = p.dp.DP_Spielplan_Gross;

    int feldteile = spielplan_feldteile(felder, groesse, p.querformat);
    double pro_seite = t.is_kotb() ? 7 : 10;
    if (p.dp.DP_SR_anzeigen == 0) pro_seite *= 1.175;
    pro_seite *= 1 - groesse / 100.0 + 0.5;
    if (pro_seite < 1) pro_seite = 1;
    int terminteile = static_cast<int>(termine / pro_seite);
    feldteile = std::clamp(feldteile, 1, MAX_SPIELPLANTEILE);
    terminteile = std::clamp(terminteile, 1, MAX_SPIELPLANTEILE);
    while (feldteile * terminteile > MAX_SPIELPLANTEILE) {
        if (feldteile < 2)
            --terminteile;
        else
            --feldteile;
    }
    const auto viertel_fuer = [&](int zeilen) { return 0.2 * pro_seite > zeilen ? 1 : 0.45 * pro_seite > zeilen ? 2 : 4; };
    if (t.is_kotb()) {
        // More courts than a part's width holds at the smallest size are
        // spread over more parts; the slot parts give way for them. The
        // narrowest part is the one of the fewest slots.
        const int breite = p.querformat ? viertel_fuer(termine / terminteile) : 1;
        const int je_teil = p.querformat ? PAARFELDER_PRO_VIERTEL_QUER * breite : PAARFELDER_HOCH;
        const int noetig = std::min((felder + je_teil - 1) / je_teil, MAX_SPIELPLANTEILE);
        if (feldteile < noetig) {
            feldteile = noetig;
            terminteile = std::max(std::min(terminteile, MAX_SPIELPLANTEILE / feldteile), 1);
        }
    }

    std::array<Spielplanteil, MAX_SPIELPLANTEILE> teile{};
    int n = 0;
    int a = 0;
    for (int d = 0; d < terminteile; ++d) {
        int b = std::max(skaliere(termine, d + 1, terminteile) - 1, a);
        if (d == terminteile - 1) b = termine - 1;
        if (b >= a) {
            int u = 0;
            for (int c = 0; c < feldteile; ++c) {
                int v = std::max(skaliere(felder, c + 1, feldteile) - 1, u);
                if (c == feldteile - 1) v = felder - 1;
                teile[static_cast<std::size_t>(n++)] = {a, b, u, v};
                u = v + 1;
                if (u > felder - 1) break;
            }
        }
        a = b + 1;
        if (a > termine - 1) break;
    }

    for (int i = 0; i < n; ++i) {
        const Spielplanteil& s = teile[static_cast<std::size_t>(i)];
        const int zeilen = s.bis_termin - s.von_termin + 1;
        const int viertel = viertel_fuer(zeilen);
        printinfo pi = neues_item(PI_SPIELPLAN, runde);
        pi.teil = i;
        pi.teile = n;
        pi.esp = std::max(s.von_termin, 0);
        pi.lsp = std::min(s.bis_termin, termine - 1);
        pi.feld_von = s.von_feld;
        pi.feld_bis = s.bis_feld;
        p.platzieren(pi, viertel);
    }
}

namespace {

// ---------------------------------------------------------------- result matrices and results list

// Columns of scores, and lines of sets, that the grid of a matrix holds on
// a page of A4 across and upright, less its margins, its name column and its
// header band, in the smallest size a score is printed in: two numbers of
// two digits and the ":" between them take about 19 pt, a line 5.5 pt.
constexpr int MATRIXSPALTEN_QUER = 36;
constexpr int MATRIXSPALTEN_HOCH = 24;
constexpr int MATRIXSATZZEILEN_QUER = 90;
constexpr int MATRIXSATZZEILEN_HOCH = 135;

// Pages down and across a group's matrix is spread over: more than one only
// where the group has results that need more columns, or lines of sets,
// than a page holds even in the smallest size. Its rows and its columns are
// shared evenly among them.
struct Matrixseiten {
    int runter = 1;
    int quer = 1;
};

std::vector<Matrixseiten> matrixseiten(const Turnier& t, int runde, bool querformat)
{
    const Runde& rd = t.runden[static_cast<std::size_t>(runde)];
    const int gruppen = rd.anz_gruppen();
    std::vector<Matrixseiten> seiten(static_cast<std::size_t>(std::max(gruppen, 0)));
    std::vector<bool> gespielt(seiten.size(), false);
    const auto positionen = std::make_unique<Positionstabelle>(&rd);
    const int felder = t.anz_felder();
    for (int termin = 0; termin < rd.anz_termine(); ++termin)
        for (int feld = 0; feld < felder; ++feld) {
            const RuEint& z = rd.Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)];
            if (!z.has_ergebnis()) continue;
            const int g = positionen->gruppe_von(z.RTI[0]);
            if (g >= 0 && g < gruppen && g == positionen->gruppe_von(z.RTI[1]))
                gespielt[static_cast<std::size_t>(g)] = true;
        }
    const int saetze = t.get_max_saetze(runde);
    const int spalten_je_seite = querformat ? MATRIXSPALTEN_QUER : MATRIXSPALTEN_HOCH;
    const int satzzeilen_je_seite = querformat ? MATRIXSATZZEILEN_QUER : MATRIXSATZZEILEN_HOCH;
    for (int g = 0; g < gruppen; ++g) {
        const int n = std::min(rd.Gruppen[static_cast<std::size_t>(g)].groesse(), MAX_GRUPPENGROESSE);
        if (!gespielt[static_cast<std::size_t>(g)] || n < 2) continue;
        int satzspalten = 0;
        int satzzeilen = 0;
        Turnier::get_satzraster(n, saetze, satzspalten, satzzeilen);
        const int zeilen_je_seite = std::max(satzzeilen_je_seite / std::max(satzzeilen, 1), 1);
        Matrixseiten& s = seiten[static_cast<std::size_t>(g)];
        s.quer = (n + spalten_je_seite - 1) / spalten_je_seite;
        s.runter = (n + zeilen_je_seite - 1) / zeilen_je_seite;
    }
    return seiten;
}

void ergebnismatrizen(Druckplanung& p, int runde)
{
    const Turnier& t = p.turnier;
    const Runde& rd = t.runden[static_cast<std::size_t>(runde)];
    const int gruppen = rd.anz_gruppen();
    const int saetze = t.get_max_saetze(runde);
    int zeilen = 0;
    for (int g = 0; g < gruppen; ++g) {
        const int n = rd.Gruppen[static_cast<std::size_t>(g)].groesse();
        if (n <= 1) continue;
        int spalten = 0;
        int zellzeilen = 0;
        Turnier::get_satzraster(n, saetze, spalten, zellzeilen);
        zeilen += 6 + n * zellzeilen;
    }
    int teile = 1;
    while (42 * teile < zeilen && teile < 31) ++teile;

    const std::vector<Matrixseiten> seiten = matrixseiten(t, runde, p.querformat != 0);
    // The groups f to e on one item.
    const auto gruppen_platzieren = [&](int f, int e) {
        if (p.voll()) return;
        const bool klein = e == f && rd.Gruppen[static_cast<std::size_t>(f)].groesse() < 6;
        printinfo pi = neues_item(PI_ERGEBNISMATRIX, runde);
        pi.eg = f;
        pi.lg = e;
        p.platzieren(pi, klein ? 2 : GANZE_SEITE);
    };
    int f = 0;
    for (int k = 0; k < teile && f < gruppen && !p.voll(); ++k) {
        int e = std::max(skaliere(gruppen, k + 1, teile) - 1, f);
        if (k == teile - 1) e = gruppen - 1;
        // A group spread over pages takes them alone, row by row of its
        // pages; the groups before and after it on the part keep theirs.
        int von = f;
        for (int g = f; g <= e; ++g) {
            const Matrixseiten& s = seiten[static_cast<std::size_t>(g)];
            if (s.runter == 1 && s.quer == 1) continue;
            if (von < g) gruppen_platzieren(von, g - 1);
            for (int z = 0; z < s.runter; ++z)
                for (int sp = 0; sp < s.quer && !p.voll(); ++sp) {
                    printinfo pi = neues_item(PI_ERGEBNISMATRIX, runde);
                    pi.eg = pi.lg = g;
                    pi.set_seiten(s.runter, s.quer);
                    pi.set_seitenposition(z, sp);
                    p.platzieren(pi, GANZE_SEITE);
                }
            von = g + 1;
        }
        if (von <= e) gruppen_platzieren(von, e);
        f = e + 1;
    }
}

// Ends of the parts before the last, as shares of the games.
struct Listenteilung {
    int ueber;  // lines above which the list takes this many parts
    int teile;
    double enden[9];
};

constexpr Listenteilung listenteilungen[] = {
    {400, 10, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}},
    {260, 8, {0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875}},
    {200, 6, {0.17, 0.34, 0.5, 0.67, 0.83}},
    {160, 5, {0.2, 0.4, 0.6, 0.8}},
    {120, 4, {0.25, 0.5, 0.75}},
    {80, 3, {0.33, 0.66}},
};

// The most a part of a results list holds, so that its rows keep room for
// their texts in the list's smallest size on a page: upright, rows; across,
// where the list runs in two or three columns, games.
constexpr long long MAX_LISTENZEILEN_HOCH = 84;
constexpr long long MAX_LISTENSPIELE_QUER = 120;

void ergebnisliste(Druckplanung& p, int runde)
{
    const Turnier& t = p.turnier;
    if (!p.dp.get_ergebnisliste(runde) || !t.has_ergebnisliste()) return;
    const int spiele = t.runden[static_cast<std::size_t>(runde)].get_anz_spiele(t);
    const long long saetze = t.is_kotb() ? t.get_max_saetze(runde) : 1;
    long long zeilen = saetze * spiele / t.get_spalten_ergebnisliste(runde);
    if (t.is_kotb()) zeilen *= t.Teams_pro_Team;
    const int grenze = t.is_double_out() ? 46 : 40;

    if (zeilen <= grenze) {
        printinfo pi = neues_item(PI_ERGEBNISLISTE, runde);
        pi.esp = 0;
        pi.lsp = spiele - 1;
        p.platzieren(pi, zeilen <= 10 ? 1 : zeilen <= 20 ? 2 : GANZE_SEITE);
        return;
    }
    const Listenteilung* teilung = nullptr;
    for (const Listenteilung& l : listenteilungen)
        if (zeilen > l.ueber) {
            teilung = &l;
            break;
        }
    int teile = teilung ? teilung->teile : 2;
    // A list longer than its table's parts hold is cut into equal parts of
    // what a page holds.
    const long long noetig = p.querformat ? (spiele + MAX_LISTENSPIELE_QUER - 1) / MAX_LISTENSPIELE_QUER
                                          : (zeilen + MAX_LISTENZEILEN_HOCH - 1) / MAX_LISTENZEILEN_HOCH;
    const bool gleich = noetig > teile;
    if (gleich) teile = static_cast<int>(std::min<long long>(noetig, spiele));
    int erstes = 0;
    for (int i = 0; i < teile && !p.voll(); ++i) {
        int letztes = spiele - 1;
        if (i < teile - 1 && gleich)
            letztes = static_cast<int>(static_cast<long long>(spiele) * (i + 1) / teile) - 1;
        else if (i < teile - 1)
            letztes = teilung ? static_cast<int>(spiele * teilung->enden[i]) : (spiele - 1) / 2;
        printinfo pi = neues_item(PI_ERGEBNISLISTE, runde);
        pi.esp = erstes;
        pi.lsp = letztes;
        p.platzieren(pi, GANZE_SEITE);
        erstes = letztes + 1;
    }
}

// Matrices, then the results group by group or as a list. A round whose
// groups leave no matrix to draw prints its results list in their place.
void ergebnisse(Druckplanung& p, int runde)
{
    const Turnier& t = p.turnier;
    if (!(t.has_ergebnisliste() || t.has_ergebnismatrix())) return;
    if (!p.dp.get_ergebnisliste(runde) && !p.dp.get_ergebnismatrix(runde)) return;
    const Runde& rd = t.runden[static_cast<std::size_t>(runde)];
    int groesste = -1;
    if (rd.get_anz_spielgruppen(groesste) < rd.anz_gruppen()) groesste = 0;
    if ((groesste == 0 || groesste == 1) && !p.dp.get_ergebnisliste(runde)) p.dp.set_ergebnisliste(runde, 1);
    if (groesste > 2 && p.dp.get_ergebnismatrix(runde) && t.has_ergebnismatrix()) ergebnismatrizen(p, runde);
    if (t.is_standardturnier() && t.ergebnisse_nach_gruppen(runde))
        druckseiten_gruppenergebnisse(p, runde);
    else
        ergebnisliste(p, runde);
}

// ---------------------------------------------------------------- time plans

// The slots a team's plan holds in a share of the page, one row each in the
// plan's font: upright a share is that part of the page's height, across
// every share is as high as the page.
int zeitplan_fasst(int viertel, bool querformat)
{
    if (querformat) return 98;
    return viertel >= GANZE_SEITE ? 148 : viertel >= 2 ? 70 : 32;
}

void teamzeitplaene(Druckplanung& p, int runde)
{
    const Turnier& t = p.turnier;
    if (!t.has_zeitplaene() || !p.dp.get_zeitplaene(runde) || vorrunde_offen(t, runde)) return;
    const int termine = t.runden[static_cast<std::size_t>(runde)].anz_termine();
    int viertel = zeitplan_viertel(p.dp.DP_GrZeitplan, termine < 12 ? 1 : termine < 25 ? 2 : 4);
    // More slots than the chosen share holds take a larger share where that
    // is higher, and more than the largest share holds come in parts, runs
    // of slots of about equal length.
    while (!p.querformat && viertel < GANZE_SEITE && termine > zeitplan_fasst(viertel, false))
        viertel = viertel < 2 ? 2 : GANZE_SEITE;
    const int fasst = zeitplan_fasst(viertel, p.querformat);
    const int teile = std::max((termine + fasst - 1) / fasst, 1);
    const int wahl = p.dp.runden[static_cast<std::size_t>(runde)].DP_IndTeamPlan;
    for (int team = 0; team < t.anz_teams() && !p.voll(); ++team) {
        if (wahl != -1 && wahl != team) continue;
        for (int teil = 0; teil < teile && !p.voll(); ++teil) {
            printinfo pi = neues_item(PI_ZEITPLAN_TEAM, runde);
            pi.team = team;
            if (teile > 1) {
                pi.esp = skaliere(termine, teil, teile);
                pi.lsp = skaliere(termine, teil + 1, teile) - 1;
            }
            p.platzieren(pi, viertel);
        }
    }
}

void spielerzeitplaene(Druckplanung& p)
{
    const Turnier& t = p.turnier;
    if (!t.is_kotb() || !p.dp.get_zeitplaene_paarturnier() || !t.has_kotb_vorab_geplante_runden()) return;
    const long long produkt =
        static_cast<long long>(t.get_kotb_anz_vorab_geplante_runden()) * t.runden[0].anz_termine();
    const int viertel = zeitplan_viertel(p.dp.DP_GrZeitplan, produkt > 25 ? 4 : produkt > 12 ? 2 : 1);
    const int wahl = p.dp.DP_IndTeamPlan_KOTB;
    for (int spieler = 0; spieler < t.anz_teams() && !p.voll(); ++spieler) {
        if (wahl != -1 && wahl != spieler) continue;
        printinfo pi = neues_item(PI_ZEITPLAN_PAARTURNIER, 0);
        pi.team = spieler;
        p.platzieren(pi, viertel);
    }
}

// ---------------------------------------------------------------- standings tables

// The pair tournament's one table of every player, in parts of a page.
void kotb_tabellen(Druckplanung& p, int runde)
{
    const int n = p.turnier.anz_teams();
    std::array<int, 3> enden{};
    int teile = 1;
    if (n > 100) {
        const int e = n % 3 == 0 ? n / 3 - 1 : n % 3 == 1 ? (n + 2) / 3 - 1 : (n + 1) / 3 - 1;
        enden = {e, 2 * e + 1, n - 1};
        teile = 3;
    } else if (n > 50) {
        enden = {n % 2 == 0 ? n / 2 - 1 : (n - 1) / 2, n - 1};
        teile = 2;
    } else {
        enden[0] = n - 1;
    }
    int erster = 0;
    for (int i = 0; i < teile && !p.voll(); ++i) {
        printinfo pi = neues_item(PI_TABELLEN, runde);
        pi.eg = erster;
        pi.lg = enden[static_cast<std::size_t>(i)];
        p.platzieren(pi, GANZE_SEITE);
        erster = pi.lg + 1;
    }
}

// The groups gathered onto one page of tables so far.
struct Tabellenseite {
    int erste = -1;
    int letzte = -1;
    int teams = 0;
    int groesste = 0;
    int gruppen = 0;
    bool zweiergruppe = false;
};

// Lines the page's tables take, per column of tables, and the columns.
int tabellen_schaetzung(const Tabellenseite& s, int pro_zeile, bool querformat, bool immer_zwei, int& spalten)
{
    int schaetzung = s.groesste > 2 ? static_cast<int>(s.gruppen * 2.4 + s.teams) : static_cast<int>(s.gruppen * 2.5);
    spalten = std::min(pro_zeile, 2);
    if (!querformat) {
        if (s.groesste < 3 || s.zweiergruppe) spalten = 1;
        if (!s.zweiergruppe && immer_zwei) spalten = 2;
    }
    schaetzung /= spalten;
    if (spalten > 1 && s.gruppen % 2 == 1 && s.gruppen > 1)
        schaetzung = static_cast<int>(schaetzung + s.groesste * 0.7);
    return schaetzung;
}

} // namespace

void druckseiten_gruppenergebnisse(Druckplanung& p, int runde)
{
    const Turnier& t = p.turnier;
    if (!p.dp.get_ergebnisliste(runde) || !t.has_ergebnisliste()) return;
    const Runde& rd = t.runden[static_cast<std::size_t>(runde)];
    const bool mit_tabellen = t.ergebnisse_mit_tabellen(runde);
    const int gruppen = rd.anz_gruppen();
    constexpr int MAX_ZEILEN = 48;
    int summe = 0;
    int erste = -1;
    int letzte = -1;
    for (int g = 0; g < gruppen && !p.voll(); ++g) {
        if (rd.Gruppen[static_cast<std::size_t>(g)].groesse() > 1) {
            summe += t.get_ergebniszeilen_gruppe(runde, g);
            letzte = g;
            if (erste < 0) erste = g;
        }
        const bool schluss =
            summe > MAX_ZEILEN || g == gruppen - 1 || summe + t.get_ergebniszeilen_gruppe(runde, g + 1) > MAX_ZEILEN;
        if (!schluss || erste < 0) continue;
        printinfo pi = neues_item(PI_GRUPPENERGEBNISSE, runde);
        pi.eg = erste;
        pi.lg = letzte;
        pi.set_mit_tabellen(mit_tabellen);
        pi.tabellen_pro_zeile = 1;
        p.platzieren(pi, summe < 11.52 ? 1 : summe < 23.04 ? 2 : summe < 35.52 ? 3 : 4);
        summe = 0;
        erste = -1;
        letzte = -1;
    }
}

void druckseiten_tabellen(Druckplanung& p, int runde)
{
    const Turnier& t = p.turnier;
    if (!t.has_tabellen() || !p.dp.get_tabellen(runde)) return;
    if (t.is_kotb()) {
        kotb_tabellen(p, runde);
        return;
    }
    const Runde& rd = t.runden[static_cast<std::size_t>(runde)];
    const int pro_zeile = t.get_tabellen_pro_zeile(runde);
    const int gruppen = rd.anz_gruppen();
    Tabellenseite seite;
    for (int g = 0; g < gruppen && !p.voll(); ++g) {
        const int n = rd.Gruppen[static_cast<std::size_t>(g)].groesse();
        if (n == 2) seite.zweiergruppe = true;
        if (n > 1) {
            seite.letzte = g;
            if (seite.erste < 0) seite.erste = g;
            seite.teams += n;
            seite.groesste = std::max(seite.groesste, n);
            ++seite.gruppen;
        }
        int spalten = 1;
        const int schaetzung = tabellen_schaetzung(seite, pro_zeile, p.querformat, p.dp.DP_Tab_Immer2SP != 0, spalten);
        if ((schaetzung <= 40 && g != gruppen - 1) || seite.erste < 0) continue;
        int viertel = schaetzung < 9.6 ? 1 : schaetzung < 19.2 ? 2 : schaetzung < 29.6 ? 3 : 4;
        if (p.querformat) viertel = std::max(viertel, 3);
        printinfo pi = neues_item(PI_TABELLEN, runde);
        pi.eg = seite.erste;
        pi.lg = seite.letzte;
        pi.tabellen_pro_zeile = spalten;
        p.platzieren(pi, viertel);
        seite = Tabellenseite{};
    }
}

// ---------------------------------------------------------------- printouts of the whole tournament

void druckseiten_endstand(Druckplanung& p)
{
    const Turnier& t = p.turnier;
    if (!p.dp.get_endstand() || !t.endstand_verfuegbar()) return;
    const int n = t.anz_teams();
    const int haelfte = static_cast<int>(n * 0.5);
    struct Plaetze {
        int erster;
        int letzter;
    };
    const Plaetze ganz[] = {{0, n - 1}};
    const Plaetze geteilt[] = {{0, haelfte - 1}, {haelfte, n - 1}};
    for (const Plaetze& teil : n > 36 ? std::span<const Plaetze>(geteilt) : std::span<const Plaetze>(ganz)) {
        printinfo pi = neues_item(PI_ENDSTAND, t.anz_runden() - 1);
        pi.eg = teil.erster;
        pi.lg = teil.letzter;
        p.platzieren(pi, teil.letzter - teil.erster + 1 > 16 ? 4 : 2);
    }
}

void druckseiten_feldnummern(Druckplanung& p)
{
    if (!p.dp.get_feldnummern()) return;
    const int viertel = p.dp.get_feldnummerngroesse();
    for (int feld = 0; feld < p.turnier.anz_felder() && !p.voll(); ++feld) {
        printinfo pi = neues_item(PI_FELDNUMMERN, -1);
        pi.feld_von = feld;
        pi.feld_bis = feld;
        p.platzieren(pi, viertel);
    }
}

namespace {

// Receipts of one kind for the chosen team, or for every team; the smallest
// receipt size for every team puts two receipts into one quarter. A bye
// place names nobody and gets none: an item of two holds its team and the
// next one that gets a receipt, as the painter draws them.
void quittungen(Druckplanung& p, int art, int wahl)
{
    const Turnier& t = p.turnier;
    const int groesse = p.dp.get_quittungsgroesse();  // eighths of a page
    int viertel = 1;
    int pro_item = 1;
    if (groesse == 1 && wahl == -1)
        pro_item = 2;
    else
        viertel = std::max(groesse / 2, 1);
    for (int team = quittungsteam_ab(t, 0); team < t.anz_teams() && !p.voll();) {
        const int naechstes = quittungsteam_ab(t, team + 1);
        if (wahl == -1 || wahl == team) {
            printinfo pi = neues_item(art, -1);
            pi.team = team;
            pi.anzahl = pro_item;
            p.platzieren(pi, viertel);
        }
        team = pro_item == 2 ? quittungsteam_ab(t, naechstes + 1) : naechstes;
    }
}

} // namespace

void druckseiten_quittungen_startgeld(Druckplanung& p)
{
    if (!p.dp.get_quittung_startgeld()) return;
    quittungen(p, PI_QUITTUNG_STARTGELD, p.dp.IndTeamQuittungStartgeld);
}

void druckseiten_quittungen_kautionrueckgabe(Druckplanung& p)
{
    if (!p.dp.get_quittung_kautionrueckgabe()) return;
    quittungen(p, PI_QUITTUNG_KAUTIONRUECKGABE, p.dp.IndTeamQuittungKautionrueckgabe);
}

void druckseiten_gesamtzeitplan(Druckplanung& p)
{
    const Turnier& t = p.turnier;
    if (!p.dp.get_gesamtzeitplan() || !t.has_gesamtzeitplan()) return;
    p.platzieren(neues_item(PI_GESAMTZEITPLAN, -1), t.get_anz_pausen() + t.anz_runden() < 13 ? 2 : 4);
}

namespace {

// Rows of a team the height of a page holds in the chart's smallest print,
// each with room for the lines around it.
int turniermodus_zeilen_pro_seite(bool querformat) { return querformat ? 80 : 115; }
// No column of a chart is higher than a few hundred rows.
constexpr int MAX_TURNIERMODUS_RUNTER = 10;

void turniermodus(Druckplanung& p)
{
    const Turnier& t = p.turnier;
    if (!t.has_turniermodus() || !p.dp.get_turniermodus()) return;
    int runter = 0;
    int quer = 0;
    t.get_seiten_turniermodus(p.querformat, runter, quer);
    // A standard tournament's chart of more rows than its pages down hold
    // even in the smallest print goes over more pages down.
    if (t.is_standardturnier()) {
        const int pro_seite = turniermodus_zeilen_pro_seite(p.querformat != 0);
        const int noetig = static_cast<int>(std::ceil(turniermodus_zeilen(t) / pro_seite));
        runter = std::max(runter, std::min(noetig, MAX_TURNIERMODUS_RUNTER));
    }
    for (int z = 0; z < runter && !p.voll(); ++z)
        for (int s = 0; s < quer && !p.voll(); ++s) {
            printinfo pi = neues_item(PI_TURNIERMODUS, 0);
            pi.set_seiten(runter, quer);
            pi.set_seitenposition(z, s);
            p.platzieren(pi, GANZE_SEITE);
        }
}

} // namespace

namespace {

void schritte(Druckplanung& p, const Druckauftrag& auftrag)
{
    const Turnier& t = p.turnier;
    const bool anfrage = auftrag.aktiv != 0;
    if (anfrage) {
        p.dp.init_ohne_runden();
        p.dp.set_gesamtzeitplan(0);
        if (t.Akt_Runde >= 0) p.dp.set_spielberichtsboegen(t.Akt_Runde, 1);
    } else {
        druckseiten_leere_seite(p);
    }

    for (int r = 0; r < t.anz_runden() && !p.voll(); ++r) {
        if (!p.dp.is_runde_gewaehlt(r)) continue;
        const int ergebnisliste_gewaehlt = p.dp.get_ergebnisliste(r);
        if (anfrage)
            einzelspiel_formulare(p, auftrag, r);
        else
            runden_formulare(p, r);
        gruppeneinteilung(p, r);
        druckseiten_spielplan(p, r);
        ergebnisse(p, r);
        teamzeitplaene(p, r);
        druckseiten_tabellen(p, r);
        p.dp.set_ergebnisliste(r, ergebnisliste_gewaehlt);
    }

    druckseiten_endstand(p);
    druckseiten_feldnummern(p);
    druckseiten_quittungen_startgeld(p);
    druckseiten_quittungen_kautionrueckgabe(p);
    druckseiten_gesamtzeitplan(p);
    turniermodus(p);
    spielerzeitplaene(p);
}

// The printouts that name no round, though some of their items carry one.
bool ohne_runde(int art)
{
    return art == PI_TURNIERMODUS || art == PI_ENDSTAND || art == PI_ZEITPLAN_PAARTURNIER || art >= PI_FELDNUMMERN;
}

} // namespace

std::vector<Auslassung> druckseiten_planen(const Turnier& t, printinfo_liste& liste, int querformat,
                                           const Druckauftrag& auftrag)
{
    liste.init();
    Druckplanung p(t, liste, querformat);
    schritte(p, auftrag);
    liste.anz = p.anz;
    if (!p.voll()) return {};

    // The list is full: the job planned once more, only counting, says what
    // it asked for beyond.
    Druckplanung alles(t, liste, querformat);
    alles.nur_zaehlen = true;
    schritte(alles, auftrag);
    std::vector<Auslassung> fehlend;
    for (int r = 0; r <= MAX_RUNDEN; ++r)
        for (int art = 1; art <= PI_ANZ_ARTEN; ++art) {
            const int gemacht = p.je_art[static_cast<std::size_t>(art)][static_cast<std::size_t>(r)];
            if (alles.je_art[static_cast<std::size_t>(art)][static_cast<std::size_t>(r)] <= gemacht) continue;
            const int runde = ohne_runde(art) ? -1 : r - 1;
            auto gleich = std::find_if(fehlend.begin(), fehlend.end(),
                                       [&](const Auslassung& a) { return a.art == art && a.runde == runde; });
            if (gleich == fehlend.end())
                fehlend.push_back({art, runde, gemacht > 0});
            else
                gleich->teilweise = gleich->teilweise || gemacht > 0;
        }
    // The rounds' printouts first, those of the whole tournament after them.
    std::sort(fehlend.begin(), fehlend.end(), [](const Auslassung& a, const Auslassung& b) {
        return std::pair(static_cast<unsigned>(a.runde), a.art) < std::pair(static_cast<unsigned>(b.runde), b.art);
    });
    return fehlend;
}
