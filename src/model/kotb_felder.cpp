// How the persons of a pair-tournament round are split into courts, and the
// games of a Swiss round. The game count of the tournament needs both.
#include "model/turnier.h"

#include <algorithm>

void felder_aufteilen(int a, int b, int c, int& x, int& y)
{
    x = 0;
    y = 0;
    if (a <= 0 || b <= 0) return;
    // Once the rest is non-negative, its remainder modulo b repeats every b
    // steps of x: after b failures no smaller x can succeed.
    long long versuche = 0;
    for (long long xi = static_cast<long long>(c) / a + 1; xi >= 0; --xi) {
        const long long rest = static_cast<long long>(c) - static_cast<long long>(a) * xi;
        if (rest < 0) continue;
        if (rest % b == 0) {
            x = static_cast<int>(xi);
            y = static_cast<int>(rest / b);
            return;
        }
        if (++versuche >= b) return;
    }
}

void Turniersystem::kotb_felder_verteilen(const Turnier& t, KotbFeldgroessen& groessen, int anz_teams, int& anzahl)
{
    anzahl = 0;
    // More teams than a tournament holds have no split (and no room in the list).
    if (anz_teams < 0 || anz_teams > MAX_TEAMS) return;

    if (t.Teams_pro_Team == 1) {
        if (anz_teams % 2 != 0) return;
        anzahl = anz_teams / 2;
        std::fill_n(groessen.begin(), anzahl, 2);
        return;
    }

    int f4 = 0;
    int f6 = 0;
    if (t.Teams_pro_Team == 2)
        felder_aufteilen(4, 6, anz_teams, f4, f6);
    else if (t.Teams_pro_Team == 3)
        felder_aufteilen(6, 4, anz_teams, f6, f4);
    else
        return;

    // Without exact team sizes a round may not need more courts than it can
    // use; three courts of 4 hold the same teams as two courts of 6.
    const long long grenze = t.is_mannschaftsgroessen_exakt()
                                 ? static_cast<long long>(f4) + f6
                                 : (static_cast<long long>(t.MaxPauKOTB) + 1) * t.AnzFelder;
    if (grenze > 0 && f4 + f6 > grenze) {
        for (long long schritte = f4 + f6 - grenze; schritte > 0 && f4 >= 3; --schritte) {
            f4 -= 3;
            f6 += 2;
        }
    }

    std::fill_n(groessen.begin(), f4, 4);
    std::fill_n(groessen.begin() + f4, f6, 6);
    anzahl = f4 + f6;
}

int Turniersystem::kotb_anz_felder(const Turnier& t, int anz_teams)
{
    KotbFeldgroessen groessen{};
    int anzahl = 0;
    kotb_felder_verteilen(t, groessen, anz_teams, anzahl);
    return anzahl;
}

int Turniersystem::schweizer_spiele_pro_runde(const Turnier& /*t*/, int anz_teams)
{
    return anz_teams > 0 ? anz_teams / 2 : 0;
}
