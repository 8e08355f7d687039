// The ranking of a standings table: the pairwise test, the draw keys, the
// removal of circular direct comparisons and the bounded bubble sort.
#include "results/tabelle.h"

#include "results/blasensortierung.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The quotient of a zero divisor.
constexpr double QUOTIENT_OHNE_NENNER = 999999.99;

int vergleich(long long x, long long y)
{
    if (x > y) return -1;
    if (x < y) return 1;
    return 0;
}

// Comparison of a and b under one criterion: -1 a better, 1 b better, 0 equal.
// The direct comparison (8) is the table's business and answered there.
int kriterium_vergleich(int kriterium, const tab_team& a, const tab_team& b)
{
    switch (kriterium) {
    case KRITERIUM_BUCHHOLZ: return tab_vergleich(a.Buchholz, b.Buchholz);
    case KRITERIUM_PUNKTE: return tab_vergleich(a.Punkte_plus, b.Punkte_plus);
    case KRITERIUM_BALLDIFFERENZ:
        return vergleich(static_cast<long long>(a.Tore_plus) - a.Tore_minus,
                         static_cast<long long>(b.Tore_plus) - b.Tore_minus);
    case KRITERIUM_BALLQUOTIENT: return tab_quotient_vergleich(a.Tore_plus, a.Tore_minus, b.Tore_plus, b.Tore_minus);
    case KRITERIUM_GEWONNENE_SAETZE: return tab_vergleich(a.Saetze_plus, b.Saetze_plus);
    case KRITERIUM_SATZDIFFERENZ:
        return vergleich(static_cast<long long>(a.Saetze_plus) - a.Saetze_minus,
                         static_cast<long long>(b.Saetze_plus) - b.Saetze_minus);
    case KRITERIUM_SATZQUOTIENT:
        return tab_quotient_vergleich(a.Saetze_plus, a.Saetze_minus, b.Saetze_plus, b.Saetze_minus);
    case KRITERIUM_GEWONNENE_SPIELE: return tab_vergleich(a.Gewonnen, b.Gewonnen);
    default: return 0;  // 9..19 never separate two rows
    }
}

// A criterion of the list that is looked at: empty slots, values outside
// 0..19 and an ignored Buchholz score are passed over.
bool kriterium_zaehlt(int kriterium, const tab_sort_params& p)
{
    if (kriterium < 0 || kriterium >= tab_sort_params::ANZ_PRIORITAETEN) return false;
    return !(kriterium == KRITERIUM_BUCHHOLZ && p.Buchholz_ignorieren != 0);
}

// The criteria of the list that are looked at, in their order.
std::array<int, tab_sort_params::ANZ_PRIORITAETEN> zaehlende_kriterien(const tab_sort_params& p, int& anzahl)
{
    std::array<int, tab_sort_params::ANZ_PRIORITAETEN> liste{};
    anzahl = 0;
    for (const int k : p.m_sort_prioritaet)
        if (kriterium_zaehlt(k, p)) liste[static_cast<std::size_t>(anzahl++)] = k;
    return liste;
}

// Nothing before the direct comparison in the list of criteria separates
// the rows (the draw key left aside).
bool kriterien_gleich_bis_direktvergleich(const tab_team& a, const tab_team& b, const tab_sort_params& p)
{
    for (const int k : p.m_sort_prioritaet) {
        if (!kriterium_zaehlt(k, p)) continue;
        if (k == KRITERIUM_DIREKTER_VERGLEICH) return true;
        if (kriterium_vergleich(k, a, b) != 0) return false;
    }
    return false;
}

// The draw key of each row for the sort's round, by current row index. A
// key depends on the round and the row's RI alone, so it is computed once
// per sort instead of twice in each of the sort's many comparisons; empty
// without the draw.
std::vector<int> losschluessel_der_zeilen(const std::vector<tab_team>& zeilen, const tab_sort_params& p)
{
    std::vector<int> keys;
    if (p.dopp_und_los == 0) return keys;
    keys.reserve(zeilen.size());
    for (const tab_team& z : zeilen) keys.push_back(losschluessel(p.Runde, z.RI));
    return keys;
}

} // namespace

// ------------------------------------------------------------------ comparisons

int tab_vergleich(int x, int y) { return vergleich(x, y); }

int tab_quotient_vergleich(int a, int b, int c, int d)
{
    const double q1 = b == 0 ? QUOTIENT_OHNE_NENNER : static_cast<double>(a) / b;
    const double q2 = d == 0 ? QUOTIENT_OHNE_NENNER : static_cast<double>(c) / d;
    if (q1 > q2) return -1;
    if (q1 < q2) return 1;
    // Without a divisor the larger numerator ranks first (50:0 before 25:0).
    if (q1 == QUOTIENT_OHNE_NENNER) return tab_vergleich(a, c);
    return 0;
}

int losschluessel(int variante, int team)
{
    if (team < 0) return team;
    const long long t = team;
    long long k = t;
    switch (variante) {
    case 1: k = (t % 4) * 1000 + (t % 5) * 100 + (t % 7) * 20 + (t % 3) * 5; break;
    case 2: k = ((t + 2) % 3) * 1000 + ((t + 3) % 8) * 100 + ((t + 1) % 5) * 10 + (t % 2); break;
    case 3: k = ((t + 2) % 2) * 1000 + ((t + 4) % 9) * 100 + ((t + 1) % 6) * 10 + ((t + 3) % 5); break;
    case 4: k = ((t + 4) % 6) * 1000 + ((t + 2) % 7) * 100 + ((t + 2) % 5) * 10 + ((t + 1) % 8); break;
    case 5: k = 20000 - ((t + 1) % 11) * 200 - ((t + 4) * 10 % 13) - (t % 5) * 5 - (t % 3); break;
    case 6: k = ((t + 4) % 5) * 1000 + ((t + 6) % 9) * 100 + ((t + 2) % 7) * 15 + (t % 2); break;
    case 7: k = ((t + 1) % 7) * 1000 + ((t + 3) % 5) * 100 + ((t + 1) % 3) * 15 + (t % 13) * 3 + (t % 4); break;
    case 8: k = ((t + 3) % 11) * 1000 + ((t + 1) % 8) * 100 + ((t + 2) % 6) * 15 + (t % 17) + (t % 3) * 3; break;
    default: break;
    }
    return static_cast<int>(k);
}

int Tabelle::kopf_an_kopf(int x, int y) const
{
    const int r = vergleich(m(GEWINNT, x, y), m(GEWINNT, y, x));
    if (r != 0) return r;
    return vergleich(m(BAELLE, x, y), m(BAELLE, y, x));
}

bool Tabelle::ohne_kopf_an_kopf() const
{
    const std::size_t k = static_cast<std::size_t>(kapazitaet_);
    return std::all_of(matrizen_.begin(), matrizen_.begin() + static_cast<std::ptrdiff_t>(2 * k * k),
                       [](int wert) { return wert == 0; });
}

int tab_team::kommt_vor(const tab_team* b, const tab_sort_params* p, Tabelle* tab) const
{
    if (!b || !p || !tab) return 0;
    const bool los = p->dopp_und_los != 0;
    int anzahl = 0;
    const auto kriterien = zaehlende_kriterien(*p, anzahl);
    return kommt_vor(*b, los ? losschluessel(p->Runde, RI) : 0, los ? losschluessel(p->Runde, b->RI) : 0, *p,
                     kriterien.data(), anzahl, *tab);
}

int tab_team::kommt_vor(const tab_team& b, int los, int los_b, const tab_sort_params& p, const int* kriterien,
                        int anz_kriterien, Tabelle& tab) const
{
    const tab_team& a = *this;

    if (p.schl_zuerst != 0 && a.Schl != b.Schl) return a.Schl > b.Schl ? 1 : 0;
    if (p.dopp_und_los != 0) {
        if (a.Dopp != b.Dopp) return a.Dopp > b.Dopp ? 1 : 0;
        if (los != los_b) return los < los_b ? 1 : 0;
    }

    const int x = a.Startindex;
    const int y = b.Startindex;
    const bool indizes = tab.ist_index(x) && tab.ist_index(y);
    for (int i = 0; i < anz_kriterien; ++i) {
        const int k = kriterien[i];
        int r = 0;
        if (k == KRITERIUM_DIREKTER_VERGLEICH) {
            if (indizes && tab.m(Tabelle::DV_OK, x, y) != 0) r = tab.kopf_an_kopf(x, y);
        } else {
            r = kriterium_vergleich(k, a, b);
        }
        if (r != 0) return r < 0 ? 1 : 0;
    }

    // Head to head once more, whether or not the direct comparison is allowed.
    if (indizes) {
        const int r = tab.kopf_an_kopf(x, y);
        if (r != 0) return r < 0 ? 1 : 0;
    }

    tab.zufall = 1;
    return a.RI < b.RI ? 1 : 0;
}

bool tab_team::gleich_bis_direktvergleich(const tab_team& b, const tab_sort_params& p) const
{
    if (p.dopp_und_los != 0 && losschluessel(p.Runde, RI) != losschluessel(p.Runde, b.RI)) return false;
    return kriterien_gleich_bis_direktvergleich(*this, b, p);
}

// ------------------------------------------------------------------ cycle removal

bool Tabelle::hat_direkt_gewonnen(int x, int y) const
{
    if (!ist_index(x) || !ist_index(y) || x == y) return false;
    const int sx = zeilen_[static_cast<std::size_t>(x)].Startindex;
    const int sy = zeilen_[static_cast<std::size_t>(y)].Startindex;
    if (!ist_index(sx) || !ist_index(sy)) return false;
    return kopf_an_kopf(sx, sy) < 0;
}

bool Tabelle::gleich_bis_direktvergleich(int x, int y) const
{
    if (!ist_index(x) || !ist_index(y)) return false;
    return zeilen_[static_cast<std::size_t>(x)].gleich_bis_direktvergleich(zeilen_[static_cast<std::size_t>(y)],
                                                                           sortierparameter);
}

// Rows that have beaten one another in a circle while nothing before the
// direct comparison separates them would make the direct comparison
// contradict itself. Every such circle lies within one strongly connected
// component of the graph "x has beaten y and x, y are equal up to the direct
// comparison"; the direct comparison is switched off between every two rows
// of each component of three rows or more. A search along all closed paths
// would find the same rows, but its cost grows exponentially with the size of
// a tied class; the components take n^2 steps. (Having beaten is
// antisymmetric, so a component of two rows cannot occur.)
void Tabelle::zyklen_entfernen()
{
    const int n = anz_teams();
    if (n < 3) return;
    const bool mit_direktvergleich =
        std::find(sortierparameter.m_sort_prioritaet.begin(), sortierparameter.m_sort_prioritaet.end(),
                  KRITERIUM_DIREKTER_VERGLEICH) != sortierparameter.m_sort_prioritaet.end();
    if (!mit_direktvergleich) return;
    // Without a game between rows nobody has beaten anybody: the tables of
    // a pair tournament's rounds planned in advance are sorted many times
    // before any result is in.
    if (ohne_kopf_an_kopf()) return;

    const std::vector<int> los = losschluessel_der_zeilen(zeilen_, sortierparameter);
    const auto gleich = [&](int x, int y) {
        const auto ux = static_cast<std::size_t>(x);
        const auto uy = static_cast<std::size_t>(y);
        if (!los.empty() && los[ux] != los[uy]) return false;
        return kriterien_gleich_bis_direktvergleich(zeilen_[ux], zeilen_[uy], sortierparameter);
    };
    std::vector<std::vector<int>> kanten(static_cast<std::size_t>(n));
    bool kante = false;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            if (hat_direkt_gewonnen(x, y) && gleich(x, y)) {
                kanten[static_cast<std::size_t>(x)].push_back(y);
                kante = true;
            }
    // Without a single edge every row is a component of its own.
    if (!kante) return;

    // Tarjan's components, without recursion.
    std::vector<int> index(static_cast<std::size_t>(n), -1);
    std::vector<int> tief(static_cast<std::size_t>(n), 0);
    std::vector<char> auf_stapel(static_cast<std::size_t>(n), 0);
    std::vector<int> stapel;
    struct Rahmen {
        int knoten;
        std::size_t naechste;
    };
    std::vector<Rahmen> aufrufe;
    std::vector<int> komponente;
    int zaehler = 0;

    auto u = [](int i) { return static_cast<std::size_t>(i); };
    for (int start = 0; start < n; ++start) {
        if (index[u(start)] >= 0) continue;
        aufrufe.push_back({start, 0});
        index[u(start)] = tief[u(start)] = zaehler++;
        stapel.push_back(start);
        auf_stapel[u(start)] = 1;
        while (!aufrufe.empty()) {
            Rahmen& r = aufrufe.back();
            const std::vector<int>& nachfolger = kanten[u(r.knoten)];
            if (r.naechste < nachfolger.size()) {
                const int w = nachfolger[r.naechste++];
                if (index[u(w)] < 0) {
                    index[u(w)] = tief[u(w)] = zaehler++;
                    stapel.push_back(w);
                    auf_stapel[u(w)] = 1;
                    aufrufe.push_back({w, 0});
                } else if (auf_stapel[u(w)]) {
                    tief[u(r.knoten)] = std::min(tief[u(r.knoten)], index[u(w)]);
                }
                continue;
            }
            const int v = r.knoten;
            aufrufe.pop_back();
            if (!aufrufe.empty()) {
                const int eltern = aufrufe.back().knoten;
                tief[u(eltern)] = std::min(tief[u(eltern)], tief[u(v)]);
            }
            if (tief[u(v)] != index[u(v)]) continue;
            komponente.clear();
            int w = -1;
            do {
                w = stapel.back();
                stapel.pop_back();
                auf_stapel[u(w)] = 0;
                komponente.push_back(w);
            } while (w != v);
            if (komponente.size() < 3) continue;
            for (const int a : komponente)
                for (const int b : komponente)
                    if (a != b)
                        m(DV_OK, zeilen_[u(a)].Startindex, zeilen_[u(b)].Startindex) = 0;
        }
    }
}

// ------------------------------------------------------------------ sort

void Tabelle::sortieren()
{
    // The start indexes were set when the rows were added: a second sort of
    // the same table still finds each row's matrix entries.
    direktvergleich_freigeben();
    // Looked at once: a scan of both matrices, and zyklen_entfernen has
    // nothing to do without head-to-head figures.
    const bool ohne_begegnungen = ohne_kopf_an_kopf();
    if (!ohne_begegnungen) zyklen_entfernen();
    const int n = anz_teams();
    if (n < 2) return;

    const auto z = [](int i) { return static_cast<std::size_t>(i); };
    int anz_kriterien = 0;
    const auto kriterien = zaehlende_kriterien(sortierparameter, anz_kriterien);
    // The keys travel with their rows.
    std::vector<int> los = losschluessel_der_zeilen(zeilen_, sortierparameter);
    if (los.empty()) los.assign(z(n), 0);
    const auto vor = [&](int a, int b) {
        return zeilen_[z(a)].kommt_vor(zeilen_[z(b)], los[z(a)], los[z(b)], sortierparameter, kriterien.data(),
                                       anz_kriterien, *this) != 0;
    };
    if (ohne_begegnungen) {
        // Without head-to-head figures the comparison ranks by the
        // criteria, the draw key and finally the row index, each a total
        // order: there is one order of the rows that satisfies it, the one
        // the bubble sort finds, and a merge sort finds it in n log n
        // comparisons instead of up to n^2 (the pair tournament sorts its
        // whole field for every round planned in advance). Ranking by the
        // direct comparison may go round in circles, and there the bubble
        // sort's own order stands.
        std::vector<int> folge(z(n));
        for (int i = 0; i < n; ++i) folge[z(i)] = i;
        std::stable_sort(folge.begin(), folge.end(), vor);
        std::vector<tab_team> zeilen;
        std::vector<int> schluessel;
        zeilen.reserve(z(n));
        schluessel.reserve(z(n));
        for (const int i : folge) {
            zeilen.push_back(zeilen_[z(i)]);
            schluessel.push_back(los[z(i)]);
        }
        // Into the rows' own storage, which keeps the room reserved for them.
        std::copy(zeilen.begin(), zeilen.end(), zeilen_.begin());
        los = std::move(schluessel);
        // The bubble sort ends with a pass that compares each row with the
        // next, which marks a tie left to the row index: the same pass.
        for (int j = 0; j + 1 < n; ++j) static_cast<void>(vor(j + 1, j));
        return;
    }
    blasensortieren(
        n,
        vor,
        [&](int a, int b) {
            std::swap(zeilen_[z(a)], zeilen_[z(b)]);
            std::swap(los[z(a)], los[z(b)]);
        },
        [&] {
            const std::size_t k = static_cast<std::size_t>(kapazitaet_);
            std::fill(matrizen_.begin() + static_cast<std::ptrdiff_t>(2 * k * k), matrizen_.end(), 0);
        });
}
