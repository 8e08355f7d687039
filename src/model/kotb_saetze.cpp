// Pair tournament: which persons of a game form the two sides of each set,
// the texts of a set and sample scores.
#include "model/turnier.h"
#include "model/zufall.h"

#include <algorithm>
#include <cstdio>

namespace {

struct Seiten {
    std::array<int, 3> a;  // indexes into the cell's RTI
    std::array<int, 3> b;
};

// Partners rotate from set to set; with four or six persons only the first
// three sets have sides.
constexpr std::array<Seiten, 3> vier_personen{{
    {{0, 1, -1}, {2, 3, -1}},
    {{0, 2, -1}, {1, 3, -1}},
    {{1, 2, -1}, {0, 3, -1}},
}};
constexpr std::array<Seiten, 3> sechs_personen{{
    {{0, 2, 5}, {1, 3, 4}},
    {{1, 2, 4}, {0, 3, 5}},
    {{0, 3, 4}, {1, 2, 5}},
}};

std::string punkte_text(int a, int b)
{
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%3d : %3d", a, b);
    return puffer;
}

} // namespace

void Turnier::get_kotb_satz_seiten(const RuEint& spiel, int satz, std::array<int, 3>& seite_a, int& anz_a,
                                   std::array<int, 3>& seite_b, int& anz_b) const
{
    anz_a = 0;
    anz_b = 0;
    if (satz < 0 || satz >= AnzSaeKOTB) return;
    const int n = spiel.anz_teams();
    if (n == 2) {
        // Set 0 is P0 against P1, set 1 P1 against P0, and so on.
        const bool gerade = satz % 2 == 0;
        seite_a[0] = spiel.RTI[gerade ? 0 : 1];
        seite_b[0] = spiel.RTI[gerade ? 1 : 0];
        anz_a = 1;
        anz_b = 1;
        return;
    }
    if ((n != 4 && n != 6) || satz >= 3) return;
    const Seiten& s = (n == 4 ? vier_personen : sechs_personen)[satz];
    const int pro_seite = n / 2;
    for (int i = 0; i < pro_seite; ++i) {
        seite_a[i] = spiel.RTI[s.a[i]];
        seite_b[i] = spiel.RTI[s.b[i]];
    }
    anz_a = pro_seite;
    anz_b = pro_seite;
}

std::string Turnier::teamnamen_verbinden(const int* personen, int anzahl, bool mehrzeilig) const
{
    std::string text;
    if (!personen) return text;
    for (int i = 0; i < anzahl; ++i) {
        const int p = personen[i];
        // A person from a file outside the teams is left out.
        if (p < 0 || p >= MAX_TEAMS) continue;
        text += teams[p].get_name();
        if (i < anzahl - 1) text += mehrzeilig ? "\r\n" : "+";
    }
    return text;
}

void Turnier::get_kotb_satz_texte(const RuEint& spiel, bool mehrzeilig, int satz, std::string& text_a,
                                  std::string& text_b, std::string& ergebnis) const
{
    text_a.clear();
    text_b.clear();
    ergebnis.clear();
    if (satz < 0 || satz >= AnzSaeKOTB) return;
    // A cell holds five sets, whatever count a file asks for.
    if (satz < ANZ_SAETZE && spiel.SatzH[satz] >= 0 && spiel.SatzV[satz] >= 0)
        ergebnis = punkte_text(spiel.SatzH[satz], spiel.SatzV[satz]);
    std::array<int, 3> a{};
    std::array<int, 3> b{};
    int anz_a = 0;
    int anz_b = 0;
    get_kotb_satz_seiten(spiel, satz, a, anz_a, b, anz_b);
    text_a = teamnamen_verbinden(a.data(), anz_a, mehrzeilig);
    text_b = teamnamen_verbinden(b.data(), anz_b, mehrzeilig);
}

void get_kotb_satz_texte_einzeilig(const Turnier& t, const RuEint& spiel, int satz, std::string& text_a,
                                   std::string& text_b, std::string& ergebnis)
{
    t.get_kotb_satz_texte(spiel, false, satz, text_a, text_b, ergebnis);
}

void Turnier::zufallssaetze_setzen(int runde, RuEint& spiel) const
{
    const int saetze = std::min(get_max_saetze(runde), ANZ_SAETZE);
    for (int s = 0; s < saetze; ++s) {
        spiel.SatzH[s] = zufall_1_bis_n(20) + 10;
        spiel.SatzV[s] = zufall_1_bis_n(20) + 10;
    }
}
