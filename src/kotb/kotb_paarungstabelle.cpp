// Rotation tables of the pair tournament's preliminary rounds and the group
// division they rely on. Each table is laid out so that the persons of one
// game come from k different blocks of the group, and each round shifts the
// blocks against each other, so that partners change from round to round.
#include "kotb/kotb_paarungstabelle.h"

#include <algorithm>
#include <memory>

void KotbPaarungstabelle::clear()
{
    anz_runden = 0;
    spiele_in_runde.fill(0);
    tabelle.fill(-1);
}

int KotbPaarungstabelle::spiele_pro_runde() const
{
    return personen_pro_spiel() > 0 ? anz_spieler / personen_pro_spiel() : 0;
}

void KotbPaarungstabelle::eintragen(int spiel, int position, int person)
{
    if (anz_runden < 0 || anz_runden >= KOTB_MAX_TABELLENRUNDEN) return;
    const long long index = static_cast<long long>(anz_runden) * anz_spieler +
                            static_cast<long long>(position) * spiele_pro_runde() + spiel;
    if (index < 0 || index >= KOTB_TABELLENGROESSE) return;
    tabelle[static_cast<std::size_t>(index)] = person;
}

void KotbPaarungstabelle::versatzrunde_anhaengen(const std::array<int, 6>& versatz)
{
    if (anz_runden >= KOTB_MAX_TABELLENRUNDEN) return;
    const int g_anz = spiele_pro_runde();
    const int k = personen_pro_spiel();
    if (g_anz <= 0) return;
    for (int g = 0; g < g_anz; ++g) {
        for (int c = 0; c < k; ++c) {
            // Offsets may be negative or reach beyond the block: both wrap round it.
            const int o = ((versatz[static_cast<std::size_t>(c)] % g_anz) + g_anz) % g_anz;
            eintragen(g, c, c * g_anz + (o + g) % g_anz);
        }
    }
    spiele_in_runde[static_cast<std::size_t>(anz_runden)] = g_anz;
    ++anz_runden;
}

void KotbPaarungstabelle::verschiebungsrunde_anhaengen(int s)
{
    versatzrunde_anhaengen({0, s, 2 * s, 3 * s, 4 * s, 5 * s});
}

void KotbPaarungstabelle::gerade_runde_anhaengen()
{
    if (anz_runden >= KOTB_MAX_TABELLENRUNDEN) return;
    const int g_anz = spiele_pro_runde();
    const int k = personen_pro_spiel();
    if (g_anz <= 0) return;
    for (int g = 0; g < g_anz; ++g)
        for (int c = 0; c < k; ++c) eintragen(g, c, g * k + c);
    spiele_in_runde[static_cast<std::size_t>(anz_runden)] = g_anz;
    ++anz_runden;
}

void KotbPaarungstabelle::erzeugen(int n, int a)
{
    clear();
    anz_spieler = n;
    teamgroesse = a;
    if (a == 2) {
        switch (n) {
        case 16:
            verschiebungsrunde_anhaengen(0);
            verschiebungsrunde_anhaengen(1);
            gerade_runde_anhaengen();
            break;
        case 20:
        case 28:
        case 32:
            verschiebungsrunde_anhaengen(0);
            verschiebungsrunde_anhaengen(1);
            verschiebungsrunde_anhaengen(-1);
            verschiebungsrunde_anhaengen(2);
            break;
        case 24:
            verschiebungsrunde_anhaengen(0);
            verschiebungsrunde_anhaengen(1);
            versatzrunde_anhaengen({0, 4, 3, 1, 0, 0});
            versatzrunde_anhaengen({0, 5, 1, 4, 0, 0});
            break;
        case 36:
            verschiebungsrunde_anhaengen(0);
            verschiebungsrunde_anhaengen(1);
            verschiebungsrunde_anhaengen(-1);
            versatzrunde_anhaengen({0, 2, 5, 6, 0, 0});
            break;
        default:
            break;
        }
    } else if (a == 3) {
        if (n == 36) {
            verschiebungsrunde_anhaengen(0);
            verschiebungsrunde_anhaengen(1);
            gerade_runde_anhaengen();
        } else if (n >= 37) {
            verschiebungsrunde_anhaengen(0);
            verschiebungsrunde_anhaengen(1);
            verschiebungsrunde_anhaengen(-1);
        }
    }
}

int KotbPaarungstabelle::get_spiel(int runde, int spiel, KotbSpielpersonen& personen, int& anzahl) const
{
    personen.fill(-1);
    const int k = std::clamp(personen_pro_spiel(), 0, static_cast<int>(personen.size()));
    anzahl = k;
    if (runde < 0 || runde >= KOTB_MAX_TABELLENRUNDEN) return 0;
    for (int c = 0; c < k; ++c) {
        const long long index = static_cast<long long>(runde) * anz_spieler +
                                static_cast<long long>(c) * spiele_pro_runde() + spiel;
        if (index < 0 || index >= KOTB_TABELLENGROESSE) return 0;
        personen[static_cast<std::size_t>(c)] = tabelle[static_cast<std::size_t>(index)];
    }
    return 1;
}

int kotb_spieler_eines_spiels(int a, int n, int runde, int spiel, KotbSpielpersonen& personen, int& anzahl)
{
    // About 6 KB: built where it is needed, off the stack of deep callers.
    auto tabelle = std::make_unique<KotbPaarungstabelle>();
    tabelle->erzeugen(n, a);
    return tabelle->get_spiel(runde, spiel, personen, anzahl);
}

int kotb_spiele_pro_runde(int a, int n)
{
    return a == 2 || a == 3 ? n / (2 * a) : 0;
}

int kotb_gruppengroessen(int n, int a, int /*vorrunden*/, int gruppen, KotbGruppengroessen& groessen)
{
    groessen.fill(0);
    if (gruppen < 1 || gruppen > KOTB_MAX_GRUPPEN || n <= 0) return 0;
    if (a == 2) {
        if (n % 4 != 0) return 0;
        if (gruppen > 1) {
            // The smallest count of persons each group count may divide.
            static constexpr std::array<int, KOTB_MAX_GRUPPEN + 1> untergrenze{0, 0, 32, 48, 64, 80, 120};
            if (n < untergrenze[static_cast<std::size_t>(gruppen)] || n > 120) return 0;
        }
        const int einheiten = n / 4;
        for (int i = 0; i < gruppen; ++i)
            groessen[static_cast<std::size_t>(i)] = 4 * (einheiten / gruppen + (i < einheiten % gruppen ? 1 : 0));
        return gruppen;
    }
    if (a == 3) {
        if (n % 6 != 0) return 0;
        if (gruppen == 1) {
            groessen[0] = n;
        } else if (gruppen == 2) {
            if (n < 72) return 0;
            groessen[0] = n - 36;
            groessen[1] = 36;
        } else if (gruppen == 3) {
            if (n < 108) return 0;
            groessen[0] = groessen[1] = groessen[2] = 36;
            for (int rest = n - 108, i = 0; rest > 0; rest -= 6, i = (i + 1) % 3)
                groessen[static_cast<std::size_t>(i)] += 6;
        } else {
            return 0;
        }
        return gruppen;
    }
    return 0;
}

int kotb_gruppenzahl(int n, int a, int p)
{
    if (a == 3) {
        if (p <= 0 || n % 6 != 0 || n <= 35) return 0;
        if (n <= 71) return 1;
        if (n <= 107) return 2;
        return 3;
    }
    if (a != 2 || n % 4 != 0 || p < 1) return 0;
    if (n == 32 || n == 36) return p < 4 ? 2 : 1;
    if (n == 40 || n == 44) return p < 5 ? 2 : 1;
    if (n >= 48 && n <= 56) return p < 4 ? 3 : 2;
    if (n == 60) return p < 5 ? 3 : (p == 5 ? 2 : 1);
    if (n == 64 || n == 68) return p < 4 ? 4 : (p == 4 ? 3 : 2);
    if (n == 72 || n == 76) return p < 3 ? 4 : 3;
    if (n >= 80 && n <= 92) return p < 4 ? 4 : 3;
    if (n >= 96 && n <= 116) return p < 4 ? 5 : 4;
    if (n == 120) return p < 4 ? 6 : 5;
    return 1;
}

int kotb_anzahl_gruppen(int n, int a, int p)
{
    int c = kotb_gruppenzahl(n, a, p);
    if (c > 1) {
        KotbGruppengroessen groessen{};
        if (kotb_gruppengroessen(n, a, p, c, groessen) > 0) {
            // Groups of 16 have only three rotation rounds.
            if (a == 2 && p > 3 && groessen[static_cast<std::size_t>(c - 1)] < 20) --c;
        } else {
            c = 1;
        }
    }
    return c;
}

int kotb_gruppe_von_spieler(int spieler, int gruppen, const KotbGruppengroessen& groessen)
{
    if (spieler < 0) return -1;
    int beginn = 0;
    for (int i = 0; i < std::min(gruppen, KOTB_MAX_GRUPPEN); ++i) {
        const int ende = beginn + groessen[static_cast<std::size_t>(i)];
        if (spieler >= beginn && spieler < ende) return i;
        beginn = ende;
    }
    return -1;
}
