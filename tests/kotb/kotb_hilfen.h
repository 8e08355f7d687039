#pragma once

// Small fixtures for the pair-tournament tests: a tournament of named
// persons, sets typed in through the result entry check, rounds played and
// ended as the program does it.

#include "model/fehler.h"
#include "model/turnier.h"
#include "results/ergebnis_pruefen.h"
#include "results/tabellen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

// A pair tournament of persons without names, with sides of pro_seite
// persons, not built yet.
inline std::unique_ptr<Turnier> kotb_rahmen(int personen, int felder, int runden, int pro_seite)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_KOTB;
    t->AnzTeams = personen;
    t->AnzFelder = felder;
    t->Teams_pro_Team = pro_seite;
    t->AnzRunden = runden;
    return t;
}

// A pair tournament of n persons "P0", "P1", ... with sides of pro_seite
// persons, not built yet.
inline std::unique_ptr<Turnier> kotb_turnier(int personen, int felder, int runden, int pro_seite = 2)
{
    auto t = kotb_rahmen(personen, felder, runden, pro_seite);
    for (int i = 0; i < personen; ++i) t->teams[static_cast<std::size_t>(i)].set_name("P" + std::to_string(i));
    return t;
}

// A pair tournament (persons without names) whose rounds hold the reserved
// cells of its games, as the schedule build leaves them before the rounds
// are filled.
inline std::unique_ptr<Turnier> kotb_reserviert(int personen, int felder, int runden, int pro_seite = 2)
{
    auto t = kotb_rahmen(personen, felder, runden, pro_seite);
    const int spiele = Turniersystem::kotb_anz_felder(*t, personen);
    for (int r = 0; r < runden; ++r) {
        Runde& rd = t->runden[static_cast<std::size_t>(r)];
        rd.Zeitlich_unterschiedliche_Spiele_pro_Runde = (spiele + felder - 1) / felder;
        for (int s = 0; s < spiele; ++s)
            rd.Spiele[static_cast<std::size_t>(s / felder)][static_cast<std::size_t>(s % felder)].set_platzhalter();
    }
    return t;
}

// One cell of a round.
template <class T>
auto& kotb_zelle(T& t, int runde, int termin, int feld)
{
    return t.runden[static_cast<std::size_t>(runde)].Spiele[static_cast<std::size_t>(termin)]
                                                           [static_cast<std::size_t>(feld)];
}

// Calls f(cell, slot, court) for every cell of the round's used slots on the
// tournament's courts.
template <class T, class F>
void kotb_zellen(T& t, int runde, F&& f)
{
    auto& rd = t.runden[static_cast<std::size_t>(runde)];
    for (int termin = 0; termin < rd.anz_termine(); ++termin)
        for (int feld = 0; feld < t.AnzFelder; ++feld)
            f(rd.Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)], termin, feld);
}

// The persons of a game cell, in position order.
inline std::vector<int> kotb_personen(const RuEint& zelle)
{
    return std::vector<int>(zelle.RTI.begin(), zelle.RTI.begin() + zelle.anz_teams());
}

// Every game cell's persons of the round, slot by slot, court by court.
inline std::vector<std::vector<int>> kotb_spiele(const Turnier& t, int runde)
{
    std::vector<std::vector<int>> spiele;
    kotb_zellen(t, runde, [&](const RuEint& z, int, int) {
        if (z.is_spiel()) spiele.push_back(kotb_personen(z));
    });
    return spiele;
}

// Table 0 of the standings of the round (fresh settings), as its persons in ranking order.
inline std::vector<int> kotb_rangfolge(const Turnier& t, int runde)
{
    int fehler = KEIN_FEHLER;
    auto tabellen = tabellen_neu(fehler);
    std::vector<int> rangfolge;
    if (!tabellen || t.tabellen_berechnen(runde, tabellen.get()) != KEIN_FEHLER) {
        ADD_FAILURE() << "no standings of round " << runde;
        return rangfolge;
    }
    const Tabelle* tab = tabellen->get_tabelle(0);
    for (int z = 0; tab && z < tab->anz_teams(); ++z) rangfolge.push_back(tab->zeile(z)->RI);
    return rangfolge;
}

// The games a plain fill makes from a ranking: game after game the next
// persons, as many as the court split of the tournament gives each game.
inline std::vector<std::vector<int>> kotb_nach_rangfolge(const Turnier& t, const std::vector<int>& rangfolge)
{
    KotbFeldgroessen groessen{};
    int anzahl = 0;
    Turniersystem::kotb_felder_verteilen(t, groessen, t.AnzTeams, anzahl);
    std::vector<std::vector<int>> spiele;
    std::size_t zeile = 0;
    for (int i = 0; i < anzahl; ++i) {
        spiele.emplace_back();
        for (int n = 0; n < groessen[static_cast<std::size_t>(i)] && zeile < rangfolge.size(); ++n)
            spiele.back().push_back(rangfolge[zeile++]);
    }
    return spiele;
}

// The score of one set: the side whose persons are "stronger" wins 21 to a
// score that varies with the cell, so that the ranking differs from the
// person order and from round to round.
inline std::array<int, 2> kotb_satzergebnis(const Turnier& t, const RuEint& zelle, int satz, int runde, int termin,
                                            int feld)
{
    std::array<int, 3> a{};
    std::array<int, 3> b{};
    int na = 0;
    int nb = 0;
    t.get_kotb_satz_seiten(zelle, satz, a, na, b, nb);
    auto staerke = [](int person) { return (person * 37 + 11) % 41; };
    int sa = 0;
    int sb = 0;
    for (int i = 0; i < na; ++i) sa += staerke(a[static_cast<std::size_t>(i)]);
    for (int i = 0; i < nb; ++i) sb += staerke(b[static_cast<std::size_t>(i)]);
    const int streuung = (runde * 7 + termin * 5 + feld * 3 + satz) % 10;
    if (sa == sb) sa += streuung % 2 == 0 ? 1 : -1;
    const int verlierer = 9 + streuung;
    return sa > sb ? std::array<int, 2>{21, verlierer} : std::array<int, 2>{verlierer, 21};
}

// Types AnzSaeKOTB sets into every game cell of the round as the result
// entry does: the digits go through the entry check, which must accept them.
inline void kotb_runde_spielen(Turnier& t, int runde)
{
    const int saetze = std::clamp(t.AnzSaeKOTB, 0, ANZ_SAETZE);
    kotb_zellen(t, runde, [&](RuEint& zelle, int termin, int feld) {
        if (!zelle.is_spiel()) return;
        std::array<std::string, ANZ_SAETZE> h{};
        std::array<std::string, ANZ_SAETZE> g{};
        Satztexte heim{};
        Satztexte gast{};
        for (int s = 0; s < saetze; ++s) {
            const auto e = kotb_satzergebnis(t, zelle, s, runde, termin, feld);
            h[static_cast<std::size_t>(s)] = std::to_string(e[0]);
            g[static_cast<std::size_t>(s)] = std::to_string(e[1]);
            heim[static_cast<std::size_t>(s)] = h[static_cast<std::size_t>(s)];
            gast[static_cast<std::size_t>(s)] = g[static_cast<std::size_t>(s)];
        }
        RuEint kopie = zelle;
        ASSERT_EQ(ergebnis_eingabe_pruefen(t, runde, heim, gast, kopie), KEIN_FEHLER) << runde << "/" << termin
                                                                                        << "/" << feld;
        zelle = kopie;
    });
}

// Starts the result entry if needed, then plays the open round and ends it
// when the program would allow that.
inline void kotb_runde_spielen_und_beenden(Turnier& t)
{
    t.Wird_ausgewertet = 1;
    const int r = t.Akt_Runde;
    kotb_runde_spielen(t, r);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(t.runde_beenden_moeglich(r)) << r;
    t.runde_beenden();
    ASSERT_EQ(t.Akt_Runde, r + 1);
}

// Plays every round from the open one and ends every round but the last, as
// the program does (the last round cannot be ended).
inline void kotb_durchspielen(Turnier& t)
{
    t.Wird_ausgewertet = 1;
    while (t.Akt_Runde < t.AnzRunden - 1) {
        kotb_runde_spielen_und_beenden(t);
        if (::testing::Test::HasFatalFailure()) return;
    }
    kotb_runde_spielen(t, t.AnzRunden - 1);
}
