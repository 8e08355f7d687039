// Before a round is filled: the order in which its groups take their match
// days, and which cells of its grid stay empty.

#include "schedule/gruppenfolge.h"

#include "model/hilfen.h"
#include "model/runde.h"
#include "model/turnier.h"

#include <algorithm>

namespace {

// Rounds of the group's round robin; none below two teams.
int spieltage(int n)
{
    if (n < 2) return 0;
    return (n % 2 == 0) ? n - 1 : n;
}

// The position before c - 1 holding g, or 0; the position after c holding g,
// or the last one.
void nachbarn_suchen(const Gruppenfolge& f, int laenge, int c, int g, int& vorher, int& nachher)
{
    vorher = 0;
    for (int i = c - 2; i >= 0; --i)
        if (f[i] == g) {
            vorher = i;
            break;
        }
    nachher = laenge - 1;
    for (int i = c + 1; i < laenge; ++i)
        if (f[i] == g) {
            nachher = i;
            break;
        }
}

// Takes the entry at von out of the list and puts g in at nach.
void verschieben(Gruppenfolge& f, int von, int nach, int g)
{
    if (nach < von)
        std::copy_backward(f.begin() + nach, f.begin() + von, f.begin() + von + 1);
    else
        std::copy(f.begin() + von + 1, f.begin() + nach + 1, f.begin() + von);
    f[nach] = g;
}

// Spreads the turns of a group that stands twice in a row: the pair moves
// towards a third and two thirds of the gap between the group's neighbouring
// turns. At most 11 passes, since the moves need not settle.
void glaetten(Gruppenfolge& f, int laenge)
{
    constexpr int MAX_DURCHGAENGE = 11;
    for (int durchgang = 0; durchgang < MAX_DURCHGAENGE; ++durchgang) {
        bool bewegt = false;
        for (int c = 1; c < laenge; ++c) {
            if (f[c] != f[c - 1]) continue;
            const int g = f[c];
            int vorher = 0;
            int nachher = 0;
            nachbarn_suchen(f, laenge, c, g, vorher, nachher);
            if (vorher >= nachher) continue;
            const int luecke = nachher - vorher;
            const int a = vorher + kaufm_runden(0.33333333 * luecke);
            const int z = vorher + kaufm_runden(0.66666667 * luecke);

            if (a != vorher && a < c - 1 && a >= 0 && (a == 0 || f[a - 1] != g)) {
                verschieben(f, c - 1, a, g);
                bewegt = true;
            }
            if (z != nachher && z < laenge - 1 && z > c && f[z + 1] != g && f[c + 1] != g) {
                verschieben(f, c, z, g);
                bewegt = true;
            }
        }
        if (!bewegt) return;
    }
}

} // namespace

void Runde::dhondt_gruppenfolge(int runde, const Turnier& t, Gruppenfolge& folge, int& anzahl) const
{
    anzahl = 0;
    const int gruppen = anz_gruppen();

    std::array<double, MAX_GRUPPEN> gewicht{};
    std::array<double, MAX_GRUPPEN> quotient{};
    std::array<int, MAX_GRUPPEN> gezogen{};
    std::array<int, MAX_GRUPPEN> tage{};

    int laenge = 0;
    int anz_2er = 0;
    int min_groesse = MAX_GRUPPENGROESSE + 1;
    int max_groesse = 0;
    for (int g = 0; g < gruppen; ++g) {
        const int n = Gruppen[g].groesse();
        if (n < 2) {
            quotient[g] = -1;
            continue;
        }
        tage[g] = spieltage(n);
        gewicht[g] = tage[g];
        quotient[g] = gewicht[g];
        laenge += tage[g];
        if (n == 2) ++anz_2er;
        min_groesse = std::min(min_groesse, n);
        max_groesse = std::max(max_groesse, n);
    }

    // A round of only twos and threes: the first half of the pairs play
    // early, the rest late; in the last round a leading pair on a crowded
    // grid goes first of all.
    if (min_groesse == 2 && max_groesse == 3) {
        const bool letzte_runde = runde == t.AnzRunden - 1;
        int nummer = 0;
        for (int g = 0; g < gruppen; ++g) {
            if (Gruppen[g].groesse() != 2) continue;
            ++nummer;
            double w = (nummer <= anz_2er / 2) ? 1.75 : 1.25;
            if (letzte_runde && g == 0 && anz_2er >= 2 * t.AnzFelder) w = 5.0;
            gewicht[g] = w;
            quotient[g] = w;
        }
    }

    // D'Hondt: divisors 1, 2, 3, ...; ties go to fewer picks, then the lower index.
    laenge = std::min(laenge, MAX_GRUPPENFOLGE);
    for (int c = 0; c < laenge; ++c) {
        int beste = -1;
        for (int g = 0; g < gruppen; ++g) {
            if (!(quotient[g] > 0)) continue;
            if (beste < 0 || quotient[g] > quotient[beste] ||
                (quotient[g] == quotient[beste] && gezogen[g] < gezogen[beste]))
                beste = g;
        }
        if (beste < 0) {
            laenge = c;
            break;
        }
        folge[c] = beste;
        ++gezogen[beste];
        quotient[beste] = gezogen[beste] < tage[beste] ? gewicht[beste] / (gezogen[beste] + 1) : -1;
    }

    glaetten(folge, laenge);
    anzahl = laenge;
}

void leerfelder_verteilen(int felder, int termine, int spiele, Leerfeldmaske& maske)
{
    for (auto& feld : maske) feld.fill(0);
    const int zellen = felder * termine;
    if (felder < 1 || termine < 1 || spiele >= zellen) return;

    const int leer = zellen - spiele;
    for (int i = 1; i <= leer; ++i) {
        int d = kaufm_runden((static_cast<double>(i) / static_cast<double>(leer + 1)) * zellen);
        d = std::min(d, zellen);
        if (d <= 0) d = 1;
        const int termin = (d - 1) / felder;
        if (termin >= MAX_TERMINE) continue;
        for (int f = std::min(felder, MAX_FELDER) - 1; f >= 0; --f) {
            if (!maske[f][termin]) {
                maske[f][termin] = 1;
                break;
            }
        }
    }
}
