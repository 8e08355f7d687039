#include "schedule/paarungstabelle.h"

#include <utility>

namespace {

// The round robins of 3, 4 and 5 places are written out: the circle method
// would give them a less even order of home and guest games.
struct FesteTabelle {
    int runden;
    int spiele;
    int paar[5][2][2];
};

constexpr FesteTabelle FEST_3 = {3, 1, {{{0, 1}}, {{1, 2}}, {{2, 0}}}};
constexpr FesteTabelle FEST_4 = {3, 2, {{{0, 1}, {2, 3}}, {{2, 0}, {3, 1}}, {{1, 2}, {0, 3}}}};
constexpr FesteTabelle FEST_5 = {
    5, 2, {{{0, 1}, {2, 3}}, {{4, 1}, {2, 0}}, {{1, 3}, {0, 4}}, {{1, 2}, {3, 4}}, {{3, 0}, {4, 2}}}};

} // namespace

void Paarungstabelle::clear()
{
    anz_teams = 0;
    spiele_pro_runde = 0;
    anz_runden = 0;
    for (auto& runde : paar)
        for (auto& spiel : runde) spiel = {-1, -1};
    anz_folge = 0;
}

int Paarungstabelle::erzeugen(int n)
{
    if (n < 2 || n > MAX_GRUPPENGROESSE) return 0;
    // Entries of a larger table built before would otherwise stay behind the
    // new rounds and be handed out as games.
    clear();
    anz_teams = n;
    const int s = n / 2;
    const int anz_r = (n % 2 == 0) ? n - 1 : n;
    spiele_pro_runde = s;
    anz_runden = anz_r;

    const FesteTabelle* fest = n == 3 ? &FEST_3 : n == 4 ? &FEST_4 : n == 5 ? &FEST_5 : nullptr;
    if (fest) {
        for (int r = 0; r < fest->runden; ++r)
            for (int g = 0; g < fest->spiele; ++g) paar[r][g] = {fest->paar[r][g][0], fest->paar[r][g][1]};
        folge_aufbauen();
        return pruefen();
    }

    // Circle method: place 0 stays, the others turn one step per round.
    const int L = s - 1;
    for (int g = 0; g < s; ++g) paar[0][g] = {2 * g, 2 * g + 1};
    for (int g = 1; g < s; g += 2) std::swap(paar[0][g][0], paar[0][g][1]);

    if (n % 2 == 0) {
        for (int r = 1; r < anz_r; ++r) {
            const auto& v = paar[r - 1];
            auto& p = paar[r];
            p[0][0] = v[0][0];
            p[1][0] = v[0][1];
            for (int g = 2; g < s; ++g) p[g][0] = v[g - 1][0];
            for (int g = 0; g < L; ++g) p[g][1] = v[g + 1][1];
            p[L][1] = v[L][0];
        }
    } else {
        int aussetzer = n - 1;  // the place that sits out in the previous round
        for (int r = 1; r < anz_r; ++r) {
            const auto& v = paar[r - 1];
            auto& p = paar[r];
            p[0][0] = aussetzer;
            for (int g = 1; g < s; ++g) p[g][0] = v[g - 1][0];
            p[L][1] = v[L][0];
            for (int g = 0; g < L; ++g) p[g][1] = v[g + 1][1];
            aussetzer = v[0][1];
        }
    }

    // Alternate home and guest: every odd game of every round, and for even n
    // game 0 of every odd round, where place 0 would otherwise always be home.
    for (int r = 0; r < anz_r; ++r)
        for (int g = 1; g < s; g += 2) std::swap(paar[r][g][0], paar[r][g][1]);
    if (n % 2 == 0)
        for (int r = 1; r < anz_r; r += 2) std::swap(paar[r][0][0], paar[r][0][1]);

    folge_aufbauen();
    return 1;
}

int Paarungstabelle::pruefen() const
{
    const int n = anz_teams;
    if (n < 1 || n > MAX_GRUPPENGROESSE) return 0;
    if (anz_runden < 0 || anz_runden > MAX_GRUPPENGROESSE || spiele_pro_runde < 0 ||
        spiele_pro_runde > MAX_GRUPPENGROESSE)
        return 0;

    std::array<std::array<int, MAX_GRUPPENGROESSE>, MAX_GRUPPENGROESSE> treffen{};
    for (int r = 0; r < anz_runden; ++r) {
        std::array<int, MAX_GRUPPENGROESSE> spielt{};
        for (int g = 0; g < spiele_pro_runde; ++g) {
            const int a = paar[r][g][0];
            const int b = paar[r][g][1];
            if (a < 0 || a >= n || b < 0 || b >= n) return 0;
            if (++spielt[a] > 1) return 0;
            if (++spielt[b] > 1) return 0;
            ++treffen[a][b];
            ++treffen[b][a];
        }
    }
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            if (a != b && treffen[a][b] != 1) return 0;
    return 1;
}

void Paarungstabelle::folge_aufbauen()
{
    anz_folge = 0;
    const int spiele = (spiele_pro_runde >= 0 && spiele_pro_runde <= MAX_GRUPPENGROESSE) ? spiele_pro_runde : 0;
    for (int r = 0; r < MAX_GRUPPENGROESSE; ++r)
        for (int g = 0; g < spiele; ++g)
            if (paar[r][g][0] >= 0 && paar[r][g][1] >= 0) folge[anz_folge++] = {paar[r][g][0], paar[r][g][1]};
}

void Paarungstabelle::get_paarung(int k, int& a, int& b) const
{
    a = -1;
    b = -1;
    if (anz_teams < 2 || k < 0 || k >= anz_folge) return;
    a = folge[k].a;
    b = folge[k].b;
}

void Paarungstabelle::get_paar(int spiel, int runde, int& a, int& b) const
{
    a = -1;
    b = -1;
    if (spiel < 0 || spiel >= spiele_pro_runde || runde < 0 || runde >= anz_runden) return;
    a = paar[runde][spiel][0];
    b = paar[runde][spiel][1];
}

void Paarungstabelle::set_paar(int spiel, int runde, int a, int b)
{
    if (spiel < 0 || spiel >= spiele_pro_runde || runde < 0 || runde >= anz_runden) return;
    paar[runde][spiel] = {a, b};
    folge_aufbauen();
}
