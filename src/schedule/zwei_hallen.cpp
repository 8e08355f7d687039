// Scheduling a round over two halls: divide the groups by game balance,
// fill each hall's cells with its groups' games in turns and with empty cells
// spread evenly, repair a team that plays twice in one slot, then draw the
// referees hall by hall from the teams of the hall.

#include "schedule/zwei_hallen.h"

#include "model/fehler.h"
#include "model/positionen.h"
#include "model/rueckfragen.h"
#include "model/speicher.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "schedule/paarungstabelle.h"
#include "schedule/schiedsgericht.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

std::size_t idx(int i) { return static_cast<std::size_t>(i); }

} // namespace

int Turnier::zwei_hallen_moeglich(int runde) const
{
    return is_standardturnier() && is_zwei_hallen() && runde_gueltig(runde) ? 1 : 0;
}

int Turnier::get_felder_hallen(std::array<int, 2>& felder) const
{
    if (is_zwei_hallen()) {
        felder[0] = get_felder_halle1();
        felder[1] = AnzFelder - felder[0];
    } else {
        felder[0] = AnzFelder;
        felder[1] = 0;
    }
    return felder[1];
}

// ------------------------------------------------------------------ division

int gruppen_auf_hallen_verteilen(Turnier& t, int runde, const std::array<int, 2>& felder, Hallenlisten& listen,
                                 int& termine)
{
    listen = Hallenlisten{};
    termine = 1;
    if (runde < 0 || runde >= MAX_RUNDEN) return KEIN_FEHLER;
    Runde& rd = t.runden[idx(runde)];

    struct Eintrag {
        int gruppe;
        int spiele;
    };
    std::vector<Eintrag> gruppen;
    bool dreier = false;
    for (int g = 0; g < rd.anz_gruppen(); ++g) {
        const int n = rd.Gruppen[idx(g)].groesse();
        if (n < 2) continue;
        gruppen.push_back({g, n * (n - 1) / 2});
        if (n == 3) dreier = true;
    }
    // Stable: groups with equal game counts keep their order.
    std::stable_sort(gruppen.begin(), gruppen.end(),
                     [](const Eintrag& a, const Eintrag& b) { return a.spiele > b.spiele; });

    const double verhaeltnis = static_cast<double>(felder[0]) / static_cast<double>(felder[1]);
    std::array<int, 2> spiele{0, 0};
    rd.AnzTeamsHalle1 = 0;
    for (std::size_t i = 0; i < gruppen.size(); ++i) {
        const int x = gruppen[i].spiele;
        int halle = static_cast<int>(i);
        if (i >= 2) {
            const double g1 = spiele[0];
            const double g2 = spiele[1];
            double d1 = (g1 + x) / g2 / verhaeltnis;
            double d2 = g1 / (g2 + x) / verhaeltnis;
            if (d1 > 1.0) d1 = 1.0 / d1;
            if (d2 > 1.0) d2 = 1.0 / d2;
            halle = d1 >= d2 ? 0 : 1;
        }
        listen.gruppen[idx(halle)][idx(listen.anzahl[idx(halle)]++)] = gruppen[i].gruppe;
        spiele[idx(halle)] += x;
        if (halle == 0) rd.AnzTeamsHalle1 += rd.Gruppen[idx(gruppen[i].gruppe)].groesse();
    }

    const int t1 = (spiele[0] + felder[0] - 1) / felder[0];
    const int t2 = (spiele[1] + felder[1] - 1) / felder[1];
    termine = std::max(t1, t2);
    if (dreier && termine < 3) termine = 3;
    // A round without games still gets one slot of empty cells, as in the
    // scheduler without halls.
    termine = std::max(termine, 1);

    // Larger groups first within a hall, equal ones in their order.
    for (int h = 0; h < 2; ++h) {
        auto& liste = listen.gruppen[idx(h)];
        std::stable_sort(liste.begin(), liste.begin() + listen.anzahl[idx(h)],
                         [&](int a, int b) { return rd.Gruppen[idx(a)].groesse() > rd.Gruppen[idx(b)].groesse(); });
    }
    return KEIN_FEHLER;
}

// ------------------------------------------------------------------ placing one hall

namespace {

// Games per slot and position within the hall being placed, [slot][position].
using Spielzaehler = std::array<std::array<int, MAX_TEAMS>, MAX_TERMINE>;

bool ist_team(int p) { return p >= 0 && p < MAX_TEAMS; }

} // namespace

int Turnier::hallenrunde_einplanen(int runde, int halle, const Hallenlisten& listen)
{
    if (runde < 0 || runde >= MAX_RUNDEN || halle < 0 || halle > 1) return KEIN_FEHLER;
    Runde& rd = runden[idx(runde)];
    std::array<int, 2> felder{};
    get_felder_hallen(felder);
    const int C = felder[idx(halle)];
    const int erstes_feld = halle == 0 ? 0 : felder[0];
    const int S = rd.anz_termine();
    if (C < 1 || erstes_feld + C > MAX_FELDER) return KEIN_FEHLER;

    struct Gruppenstand {
        int gruppe;
        int n;
        int spiele;
        int turnus;
        int gesetzt;
    };
    const int anz = std::clamp(listen.anzahl[idx(halle)], 0, MAX_GRUPPEN);
    std::vector<Gruppenstand> gruppen;
    Paarungstabellen tabellen;
    int ergebnis = KEIN_FEHLER;
    int G = 0;
    int turnus_summe = 0;
    for (int i = 0; i < anz; ++i) {
        const int g = listen.gruppen[idx(halle)][idx(i)];
        if (g < 0 || g >= rd.anz_gruppen()) continue;
        const int n = rd.Gruppen[idx(g)].groesse();
        gruppen.push_back({g, n, n * (n - 1) / 2, n / 2, 0});
        G += n * (n - 1) / 2;
        turnus_summe += n / 2;
        if (n < 2 || tabellen.fuer(n) || ergebnis != KEIN_FEHLER) continue;
        auto& tabelle = tabellen.nach_groesse[idx(n)];
        if (ohne_speicherfehler([&] { tabelle.reset(new Paarungstabelle); }) != KEIN_FEHLER)
            ergebnis = txt::PAARUNGSTABELLE_KEIN_SPEICHER;
        else if (tabelle->erzeugen(n) != 1)
            ergebnis = txt::PAARUNGSTABELLE_FEHLER;
    }
    if (ergebnis != KEIN_FEHLER) return ergebnis;

    auto positionen = std::make_unique<Positionstabelle>(&rd);
    auto zelle = [&](int s, int c) -> RuEint& { return rd.Spiele[idx(s)][idx(erstes_feld + c)]; };

    // Games and empty cells interleaved by their remaining shares, ties to a
    // game; the groups take turns of n / 2 games. A turn of a group without
    // games left fills nothing and only passes the turn on, so a full cycle
    // through the groups always fills a cell: the bound is only a guard.
    const int zellen = S * C;
    const int E = zellen - G;
    int gruppe = 0;
    int turnus = 0;
    int feld = 0;
    int termin = 0;
    int g = 0;
    int e = 0;
    const long long schranke = static_cast<long long>(zellen) * (turnus_summe + 1) + 1;
    for (long long wiederholung = 0; g + e < zellen && wiederholung < schranke; ++wiederholung) {
        if (!(e < E) && !(g < G)) return txt::ZWEI_HALLEN_FEHLER;
        const double spielgewicht = g < G ? static_cast<double>(G) / (g + 1) : -1.0;
        const double leergewicht = e < E ? static_cast<double>(E) / (e + 1) : -1.0;
        bool gefuellt = false;
        if (spielgewicht >= leergewicht) {
            if (gruppen.empty()) return txt::ZWEI_HALLEN_FEHLER;
            Gruppenstand& gs = gruppen[idx(gruppe)];
            if (gs.gesetzt < gs.spiele) {
                int a = -1;
                int b = -1;
                if (const Paarungstabelle* tabelle = tabellen.fuer(gs.n)) tabelle->get_paarung(gs.gesetzt, a, b);
                if (a >= 0 && b >= 0) {
                    RuEint& z = zelle(termin, feld);
                    z.RTI[0] = positionen->position_von(gs.gruppe, a);
                    z.RTI[1] = positionen->position_von(gs.gruppe, b);
                    z.R_I_SR = -1;
                    ++gs.gesetzt;
                    ++g;
                    gefuellt = true;
                }
            }
            if (++turnus >= gs.turnus) {
                turnus = 0;
                if (++gruppe >= static_cast<int>(gruppen.size())) gruppe = 0;
            }
        } else {
            zelle(termin, feld).set_leer();
            ++e;
            gefuellt = true;
        }
        if (gefuellt && ++feld >= C) {
            feld = 0;
            ++termin;
        }
    }
    if (g < G) return txt::ZWEI_HALLEN_FEHLER;

    auto zaehler = std::make_unique<Spielzaehler>();
    for (auto& zeile : *zaehler) zeile.fill(0);
    auto spielt = [&](int s, int p) { return ist_team(p) && (*zaehler)[idx(s)][idx(p)] > 0; };
    auto zaehlen = [&](int s, const RuEint& z, int delta) {
        for (int i = 0; i < 2; ++i)
            if (ist_team(z.RTI[idx(i)])) (*zaehler)[idx(s)][idx(z.RTI[idx(i)])] += delta;
    };
    for (int s = 0; s < S; ++s)
        for (int c = 0; c < C; ++c) zaehlen(s, zelle(s, c), 1);

    // The first cell pair of the slot that shares a team; the court of the
    // lower (pass 0) or the higher (pass 1) cell, -1 when none.
    auto konflikt = [&](int s, int durchgang) {
        for (int c1 = 0; c1 < C; ++c1)
            for (int c2 = c1 + 1; c2 < C; ++c2) {
                const RuEint& z1 = zelle(s, c1);
                const RuEint& z2 = zelle(s, c2);
                for (int i = 0; i < 2; ++i)
                    for (int j = 0; j < 2; ++j)
                        if (z1.RTI[idx(i)] >= 0 && z1.RTI[idx(i)] == z2.RTI[idx(j)]) return durchgang == 0 ? c1 : c2;
            }
        return -1;
    };

    // Moving a conflicting game into a free cell of another slot.
    for (int durchgang = 0; durchgang < 2; ++durchgang)
        for (int s = 0; s < S; ++s) {
            const int c = konflikt(s, durchgang);
            if (c < 0) continue;
            RuEint& quelle = zelle(s, c);
            const int a = quelle.RTI[0];
            const int b = quelle.RTI[1];
            bool verschoben = false;
            for (int s2 = 0; s2 < S && !verschoben; ++s2) {
                if (s2 == s || spielt(s2, a) || spielt(s2, b)) continue;
                for (int c2 = 0; c2 < C; ++c2) {
                    RuEint& ziel = zelle(s2, c2);
                    if (ziel.RTI[0] >= 0) continue;
                    ziel = quelle;
                    zaehlen(s, quelle, -1);
                    zaehlen(s2, ziel, 1);
                    quelle.init();
                    quelle.set_leer();
                    verschoben = true;
                    break;
                }
            }
        }

    // Exchanging a conflicting game with a game of another slot.
    for (int durchgang = 0; durchgang < 2; ++durchgang)
        for (int s = 0; s < S; ++s) {
            const int c = konflikt(s, durchgang);
            if (c < 0) continue;
            RuEint& z1 = zelle(s, c);
            const int a = z1.RTI[0];
            const int b = z1.RTI[1];
            bool getauscht = false;
            for (int s2 = 0; s2 < S && !getauscht; ++s2) {
                if (s2 == s || spielt(s2, a) || spielt(s2, b)) continue;
                for (int c2 = 0; c2 < C; ++c2) {
                    RuEint& z2 = zelle(s2, c2);
                    if (z2.RTI[0] < 0 || z2.RTI[1] < 0 || spielt(s, z2.RTI[0]) || spielt(s, z2.RTI[1])) continue;
                    zaehlen(s, z1, -1);
                    zaehlen(s2, z2, -1);
                    std::swap(z1, z2);
                    zaehlen(s, z1, 1);
                    zaehlen(s2, z2, 1);
                    getauscht = true;
                    break;
                }
            }
        }

    for (int s = 0; s < S; ++s)
        if (konflikt(s, 0) >= 0) return txt::ZWEI_HALLEN_FEHLER_2;
    return KEIN_FEHLER;
}

// ------------------------------------------------------------------ referees per hall

int Turnier::schiedsgerichte_verteilen(int runde)
{
    if (!runde_gueltig(runde)) return KEIN_FEHLER;
    Runde& rd = runden[idx(runde)];
    const int S = rd.anz_termine();
    const int N = anz_teams();
    std::array<int, 2> felder{};
    get_felder_hallen(felder);
    const int F = anz_felder();
    // The last round is played back to front afterwards, so there the
    // following slots are the ones that will have been played before.
    const bool letzte_runde = runde == AnzRunden - 1;

    auto belegt = std::make_unique<TeamTerminMatrix>();
    for (int halle = 0; halle < 2; ++halle) {
        const int von = halle == 0 ? 0 : std::clamp(felder[0], 0, F);
        const int bis = halle == 0 ? std::clamp(felder[0], 0, F) : F;
        auto zelle = [&](int s, int c) -> RuEint& { return rd.Spiele[idx(s)][idx(c)]; };

        std::array<bool, MAX_TEAMS> in_halle;
        in_halle.fill(true);
        for (int s = 0; s < S; ++s)
            for (int c = 0; c < F; ++c) {
                if (c >= von && c < bis) continue;
                const RuEint& z = zelle(s, c);
                for (int p : z.RTI)
                    if (ist_team(p)) in_halle[idx(p)] = false;
                if (ist_team(z.R_I_SR)) in_halle[idx(z.R_I_SR)] = false;
            }
        Einsatzliste einsaetze{};
        std::array<int, MAX_TEAMS> bonus{};
        belegt->clear();
        for (int p = 0; p < MAX_TEAMS; ++p)
            for (int s = 0; s < S; ++s) belegt->set(p, s, in_halle[idx(p)] ? 0 : 1);
        for (int s = 0; s < S; ++s)
            for (int c = von; c < bis; ++c)
                for (int p : zelle(s, c).RTI) belegt->set(p, s, 1);

        auto teil = [&](int p) { return ist_team(p) && in_halle[idx(p)]; };

        for (int durchgang = 0; durchgang < 10; ++durchgang) {
            bool rueckwaerts = durchgang < 6;
            if (letzte_runde) rueckwaerts = !rueckwaerts;
            for (int s = 0; s < S; ++s) {
                int n1 = rueckwaerts ? s - 1 : s + 1;
                int n2 = rueckwaerts ? s - 2 : s + 2;
                if (n1 >= S) n1 = 0;
                if (n2 >= S) n2 = 1;
                if (n1 < 0) n1 = S - 1;
                if (n2 < 0) n2 = S - 2;
                for (int c = von; c < bis; ++c) {
                    RuEint& z = zelle(s, c);
                    if (z.RTI[0] < 0 || z.R_I_SR >= 0) continue;

                    int min = -1;
                    for (int p = 0; p < N; ++p)
                        if (in_halle[idx(p)] && (min < 0 || einsaetze[idx(p)] < min)) min = einsaetze[idx(p)];

                    int gewaehlt = -1;
                    auto pruefen = [&](int wert) {
                        if (wert < 0 || belegt->get(wert, s) != 0 || !teil(wert)) return;
                        if (einsaetze[idx(wert)] != min) return;
                        if (gewaehlt < 0 || bonus[idx(wert)] > bonus[idx(gewaehlt)]) gewaehlt = wert;
                    };
                    auto zelle_pruefen = [&](int termin, int feld) {
                        if (termin < 0 || termin >= S) return;
                        const RuEint& k = zelle(termin, feld);
                        pruefen(k.RTI[0]);
                        pruefen(k.RTI[1]);
                    };
                    zelle_pruefen(n1, c);
                    for (int c2 = von; c2 < bis; ++c2) {
                        if (c2 == c) continue;
                        zelle_pruefen(n1, c2);
                        if (S > 1) zelle_pruefen(n2, c2);
                    }
                    if (gewaehlt < 0) continue;

                    for (int p = 0; p < N; ++p)
                        if (p != gewaehlt && in_halle[idx(p)] && einsaetze[idx(p)] == min) ++bonus[idx(p)];
                    z.R_I_SR = gewaehlt;
                    ++einsaetze[idx(gewaehlt)];
                    belegt->set(gewaehlt, s, 1);
                    bonus[idx(gewaehlt)] = 0;
                }
            }
        }

        for (int s = 0; s < S; ++s)
            for (int c = von; c < bis; ++c) {
                RuEint& z = zelle(s, c);
                if (z.RTI[0] < 0 || z.R_I_SR >= 0) continue;
                const int p = find_schiedsgericht_wenigste_einsaetze(s, c, einsaetze, *belegt, N);
                if (p < 0) continue;
                z.R_I_SR = p;
                ++einsaetze[idx(p)];
                belegt->set(p, s, 1);
            }

        for (int s = 0; s < S; ++s)
            for (int c = von; c < bis; ++c) {
                RuEint& z = zelle(s, c);
                const int r = z.R_I_SR;
                if (!ist_team(r)) continue;
                for (int p = 0; p < N; ++p) {
                    if (!in_halle[idx(p)] || belegt->get(p, s) != 0) continue;
                    if (einsaetze[idx(r)] <= einsaetze[idx(p)] + 1) continue;
                    z.R_I_SR = p;
                    ++einsaetze[idx(p)];
                    --einsaetze[idx(r)];
                    belegt->set(p, s, 1);
                    break;
                }
            }
    }
    return KEIN_FEHLER;
}

// ------------------------------------------------------------------ the round

int Turnier::zwei_hallen_runde(int runde)
{
    if (runde < 0 || runde >= MAX_RUNDEN) return KEIN_FEHLER;
    // A file may hold a split that leaves a hall without courts; the
    // division would then divide by zero.
    const int h1 = get_felder_halle1();
    if (h1 < 1 || h1 > AnzFelder - 1 || AnzFelder > MAX_FELDER) return txt::HALLE1_FELDER_UNGUELTIG;
    // The halls place each group's round robin once; return games would be lost.
    if (Doppelrundig == 1) return txt::ZWEI_HALLEN_FEHLER;

    std::array<int, 2> felder{};
    get_felder_hallen(felder);
    auto listen = std::make_unique<Hallenlisten>();
    int termine = 0;
    const int verteilt = gruppen_auf_hallen_verteilen(*this, runde, felder, *listen, termine);
    if (verteilt != KEIN_FEHLER) return verteilt;
    if (termine > MAX_TERMINE) return txt::ZU_VIELE_SPIELTERMINE;

    Runde& rd = runden[idx(runde)];
    rd.spiele_loeschen();
    rd.Zeitlich_unterschiedliche_Spiele_pro_Runde = termine;

    int ergebnis = KEIN_FEHLER;
    {
        Beschaeftigt warten;
        ergebnis = hallenrunde_einplanen(runde, 0, *listen);
        if (ergebnis == KEIN_FEHLER) ergebnis = hallenrunde_einplanen(runde, 1, *listen);
    }
    if (ergebnis == KEIN_FEHLER) ergebnis = schiedsgerichte_verteilen(runde);
    if (ergebnis != KEIN_FEHLER) return ergebnis;

    const int F = anz_felder();
    for (int s = 0; s < termine; ++s)
        for (int f = 0; f < F; ++f) {
            rd.Spiele[idx(s)][idx(f)].IndSptg = s;
            rd.Spiele[idx(s)][idx(f)].IndFeld = f;
        }
    return KEIN_FEHLER;
}
