// Designs of systems for a team count: a first level of groups, then for
// every block of equal group places (all winners, all runners-up, ...) a
// child that plays those places out, from the fixed nodes for up to 16 teams
// or from designs of its own.

#include "knoten_gen.h"

#include "model/fehler.h"
#include "systems/modus_parser.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <tuple>

namespace knoten_gen {
namespace {

enum Stil { KURZ, MITTEL, LANG, KO, ANZ_STILE };

// How the blocks of group places become children: each segment is a run of
// consecutive places in the group (0 = winners); places after the last
// segment play no further.
using Segmente = std::vector<std::pair<int, int>>;

enum Muster { EINZELN, PAARE, OBEN_ZWEI, OHNE_LETZTEN, HAELFTEN, DRITTEL, NUR_OBEN, ANZ_MUSTER };

Segmente segmente(Muster m, int plaetze)
{
    Segmente s;
    switch (m) {
    case EINZELN:
        for (int r = 0; r < plaetze; ++r) s.push_back({r, r});
        break;
    case PAARE:
        for (int r = 0; r < plaetze; r += 2) s.push_back({r, std::min(r + 1, plaetze - 1)});
        break;
    case OBEN_ZWEI:
        if (plaetze < 3) return {};
        s.push_back({0, 1});
        for (int r = 2; r < plaetze; ++r) s.push_back({r, r});
        break;
    case OHNE_LETZTEN:
        if (plaetze < 3) return {};
        for (int r = 0; r + 1 < plaetze; ++r) s.push_back({r, r});
        break;
    case HAELFTEN: {
        if (plaetze < 3) return {};
        const int h = (plaetze + 1) / 2;
        s.push_back({0, h - 1});
        s.push_back({h, plaetze - 1});
        break;
    }
    case DRITTEL: {
        if (plaetze < 4) return {};
        const int a = (plaetze + 2) / 3;
        const int b = (plaetze - a + 1) / 2;
        s.push_back({0, a - 1});
        s.push_back({a, a + b - 1});
        s.push_back({a + b, plaetze - 1});
        break;
    }
    case NUR_OBEN:
        // Winners and runners-up play on, the other places stand.
        if (plaetze < 4) return {};
        s.push_back({0, 0});
        s.push_back({1, 1});
        break;
    default: break;
    }
    return s;
}

struct Option {
    int code = -1;
    EntwurfP neu;
    int tiefe = 0;
    long spiele = 0;
    int max_gruppe = 0;
};

std::vector<int> groessen_von(int teams, int g)
{
    std::vector<int> v(static_cast<std::size_t>(g), teams / g);
    for (int i = 0; i < teams % g; ++i) ++v[static_cast<std::size_t>(i)];
    return v;
}

std::string cs1_von(const std::vector<int>& g)
{
    std::string s = "(";
    for (std::size_t i = 0; i < g.size(); ++i) {
        if (i > 0) s += ',';
        s += std::to_string(g[i]);
    }
    return s + ")";
}

// Depth, games and largest group of the fixed nodes, walked through the table.
struct FesteWerte {
    int tiefe;
    long spiele;
    int max_gruppe;
};

const FesteWerte& feste_werte(int code)
{
    static std::map<int, FesteWerte> werte;
    if (auto it = werte.find(code); it != werte.end()) return it->second;
    const Zeile* z = nullptr;
    for (const Zeile& r : feste_zeilen())
        if (r.code == code) z = &r;
    FesteWerte w{1, 0, 0};
    const std::string cs1 = z->cs1;
    int wert = 0;
    for (std::size_t i = 1; i < cs1.size(); ++i) {
        if (cs1[i] >= '0' && cs1[i] <= '9') {
            wert = wert * 10 + (cs1[i] - '0');
        } else {
            w.spiele += wert * (wert - 1) / 2;
            w.max_gruppe = std::max(w.max_gruppe, wert);
            wert = 0;
        }
    }
    for (int i = 0; i < z->anz_sub; ++i) {
        const FesteWerte& k = feste_werte(z->subtur[static_cast<std::size_t>(i)]);
        w.tiefe = std::max(w.tiefe, k.tiefe + 1);
        w.spiele += k.spiele;
        w.max_gruppe = std::max(w.max_gruppe, k.max_gruppe);
    }
    return werte.emplace(code, w).first->second;
}

// The first option best by the style; options come in a fixed order.
std::optional<Option> waehlen(std::vector<Option> o, Stil stil)
{
    if (o.empty()) return std::nullopt;
    const auto besser = [stil](const Option& a, const Option& b) {
        switch (stil) {
        case KURZ: return std::tie(a.tiefe, a.spiele) < std::tie(b.tiefe, b.spiele);
        case LANG: return std::make_tuple(-a.spiele, a.tiefe) < std::make_tuple(-b.spiele, b.tiefe);
        case KO:
            return std::make_tuple(a.max_gruppe, -a.tiefe, a.spiele) <
                   std::make_tuple(b.max_gruppe, -b.tiefe, b.spiele);
        default: return std::tie(a.spiele, a.tiefe) < std::tie(b.spiele, b.tiefe);
        }
    };
    std::stable_sort(o.begin(), o.end(), besser);
    if (stil == MITTEL) return o[(o.size() - 1) / 2];
    return o.front();
}

class Entwerfer {
public:
    // A way to play out the places of t teams in at most budget rounds.
    std::optional<Option> abschluss(int t, Stil stil, int budget)
    {
        const auto key = std::make_tuple(t, static_cast<int>(stil), budget);
        if (auto it = memo_.find(key); it != memo_.end()) return it->second;
        std::optional<Option> ergebnis = abschluss_neu(t, stil, budget);
        memo_[key] = ergebnis;
        return ergebnis;
    }

    // The level of g groups for the teams with its children; nullptr where a
    // child cannot be had.
    EntwurfP bauen(int teams, int g, Muster muster, Stil oben, Stil rest, int budget)
    {
        const std::vector<int> gr = groessen_von(teams, g);
        const int plaetze = gr.front();
        const Segmente seg = segmente(muster, plaetze);
        if (seg.empty() || seg.size() > 13) return nullptr;
        auto e = std::make_shared<Entwurf>();
        e->teams = teams;
        e->gruppen = g;
        e->groesste = plaetze;
        e->cs1 = cs1_von(gr);
        e->tiefe = 1;
        e->max_gruppe = plaetze;
        for (const int k : gr) e->spiele += k * (k - 1) / 2;
        for (std::size_t i = 0; i < seg.size(); ++i) {
            int t = 0;
            for (int r = seg[i].first; r <= seg[i].second; ++r)
                for (const int k : gr)
                    if (k > r) ++t;
            if (t >= teams) return nullptr;
            const std::optional<Option> o = abschluss(t, i == 0 ? oben : rest, budget - 1);
            if (!o) return nullptr;
            e->kinder.push_back({t, o->code, o->neu});
            e->tiefe = std::max(e->tiefe, o->tiefe + 1);
            e->spiele += o->spiele;
            e->max_gruppe = std::max(e->max_gruppe, o->max_gruppe);
        }
        if (e->tiefe > budget) return nullptr;
        return e;
    }

private:
    std::optional<Option> abschluss_neu(int t, Stil stil, int budget)
    {
        if (budget < 1 || t < 1) return std::nullopt;
        std::vector<Option> o;
        if (t <= 16) {
            for (const Zeile& z : feste_zeilen()) {
                if (z.anz_teams != t) continue;
                const FesteWerte& w = feste_werte(z.code);
                if (w.tiefe <= budget) o.push_back({z.code, nullptr, w.tiefe, w.spiele, w.max_gruppe});
            }
            return waehlen(o, stil);
        }
        if (t > 42 || budget < 2) return std::nullopt;
        for (int g = 2; g <= 27; ++g) {
            const int s = (t + g - 1) / g;
            if (t / g < 3 || s > 6) continue;
            for (const Muster m : {EINZELN, PAARE}) {
                EntwurfP e = bauen(t, g, m, stil, stil, budget);
                if (e) o.push_back({-1, e, e->tiefe, e->spiele, e->max_gruppe});
            }
        }
        return waehlen(o, stil);
    }

    std::map<std::tuple<int, int, int>, std::optional<Option>> memo_;
};

Entwerfer& entwerfer()
{
    static Entwerfer e;
    return e;
}

void merken(TsEbenenTabelle& tab, const Entwurf& e, int tiefe, int p)
{
    ts_ebene_merken(tab, tiefe, e.cs1, p, p + e.teams - 1);
    int q = p;
    for (const Kind& k : e.kinder) {
        if (k.neu) {
            merken(tab, *k.neu, tiefe + 1, q);
        } else {
            int a = 0;
            if (ts_baum_durchlaufen(tab, k.code, tiefe + 1, q, a) != KEIN_FEHLER)
                std::cerr << "node code " << k.code << " cannot be walked\n";
        }
        q += k.teams;
    }
}

// The notation with every "(AxB)" written out and "X" as the single places
// it stands for, so that notations of one system compare equal.
std::string vergleichsform(const std::string& formal, int n)
{
    std::string aus;
    std::size_t i = 0;
    while (i < formal.size()) {
        const std::size_t auf = formal.find('[', i);
        if (auf == std::string::npos) break;
        aus += formal.substr(i, auf - i);
        const std::size_t zu = formal.find(']', auf);
        if (zu == std::string::npos) return formal;
        std::string runde = formal.substr(auf + 1, zu - auf - 1);
        if (kurzform_expandieren(runde) != KEIN_FEHLER) return formal;
        const std::size_t x = runde.find("(X)");
        if (x != std::string::npos) {
            int belegt = 0;
            int wert = 0;
            for (const char c : runde.substr(0, x)) {
                if (c >= '0' && c <= '9') {
                    wert = wert * 10 + (c - '0');
                } else {
                    belegt += wert;
                    wert = 0;
                }
            }
            std::string einzel;
            for (int k = belegt; k < n; ++k) einzel += "(1)";
            runde = runde.substr(0, x) + einzel + runde.substr(x + 3);
        }
        aus += "[" + runde + "]";
        i = zu + 1;
    }
    return aus + formal.substr(i);
}

} // namespace

std::string formal_von(const Entwurf& e)
{
    static const auto tab = std::make_unique<TsEbenenTabelle>();
    tab->init();
    merken(*tab, e, 0, 0);
    std::string f = ts_formal_zusammensetzen(*tab);
    if (tab->fehler != KEIN_FEHLER) return {};
    return f;
}

std::vector<Kandidat> kandidaten(int n)
{
    std::vector<Kandidat> alle;
    std::set<std::string> gesehen;
    // Notations of the catalogue's own items for n are taken.
    for (const Posten& p : feste_posten()) {
        if (p.anz_teams != n) continue;
        if (p.art == 'L') gesehen.insert(vergleichsform(p.formal, n));
        if (p.art == 'R') gesehen.insert("[(" + std::to_string(n) + ")]");
    }
    // The given rows of 17 or more teams are items of their team count.
    for (const Zeile& z : feste_zeilen()) {
        if (z.anz_teams != n) continue;
        static const auto t = std::make_unique<TsEbenenTabelle>();
        t->init();
        int a = 0;
        if (ts_baum_durchlaufen(*t, z.code, 0, 0, a) != KEIN_FEHLER)
            std::cerr << "node code " << z.code << " cannot be walked\n";
        Kandidat k;
        k.fester_code = z.code;
        k.formal = ts_formal_zusammensetzen(*t);
        k.runden = feste_werte(z.code).tiefe;
        k.spiele = feste_werte(z.code).spiele;
        std::string cs1 = z.cs1;
        k.gruppen = static_cast<int>(std::count(cs1.begin(), cs1.end(), ',')) + 1;
        k.groesste = n / k.gruppen + (n % k.gruppen != 0 ? 1 : 0);
        gesehen.insert(vergleichsform(k.formal, n));
        alle.push_back(k);
    }

    int g_min = 2;
    int g_max = 27;
    if (n >= 43) {
        g_max = std::min(27, n / 4);
        g_min = std::max(g_max - 9, (n + 7) / 8);
    }
    for (int g = g_max; g >= g_min; --g) {
        const int s = (n + g - 1) / g;
        if (n / g < 3 || s > 8) continue;
        // The one system of 19 teams that opens with five groups is an item of its own.
        if (n == 19 && g == 5) continue;
        const bool gross_genug = n / g >= 4 && s <= 6;
        for (int m = 0; m < ANZ_MUSTER; ++m)
            for (int oben = 0; oben < ANZ_STILE; ++oben)
                for (int rest = 0; rest < ANZ_STILE; ++rest) {
                    EntwurfP e = entwerfer().bauen(n, g, static_cast<Muster>(m), static_cast<Stil>(oben),
                                                   static_cast<Stil>(rest), 6);
                    if (!e) continue;
                    Kandidat k;
                    k.formal = formal_von(*e);
                    if (k.formal.empty() || k.formal.size() > 1008) continue;
                    if (!gesehen.insert(vergleichsform(k.formal, n)).second) continue;
                    k.entwurf = e;
                    k.runden = e->tiefe;
                    k.spiele = e->spiele;
                    k.gruppen = g;
                    k.groesste = s;
                    if (gross_genug) {
                        k.schlicht = 2;
                        if (m == EINZELN || m == OHNE_LETZTEN) k.schlicht = 1;
                        if (m == EINZELN && oben == KURZ && rest == KURZ) k.schlicht = 0;
                    }
                    alle.push_back(std::move(k));
                }
    }
    return alle;
}

} // namespace knoten_gen
