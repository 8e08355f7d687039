#pragma once

// The plans of the page planner's table: each case a tournament with its
// print choices, the paper's orientation, the items the plan holds and its
// page count. The planner's tests check the items; the print tests print
// every plan and count the pages of the PDF.

#include "model/druckauftrag.h"
#include "printing/druckplanung.h"
#include "testturnier.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace planungsfaelle {

using Texte = std::vector<std::string>;

inline Druckauftrag anfrage(int feld, int termin, int ko_index = -1)
{
    Druckauftrag a;
    a.init();
    a.aktiv = 1;
    a.spiel.indsrfeld = feld;
    a.spiel.indsrspieltag = termin;
    a.spiel.indsi = ko_index;
    return a;
}

inline std::string spielplan(int seite, int feld_von, int feld_bis, int esp, int lsp, int teil, int teile)
{
    return "Spielplan S" + std::to_string(seite) + " 0-3 Runde=0 feld_von=" + std::to_string(feld_von) +
           " feld_bis=" + std::to_string(feld_bis) + " esp=" + std::to_string(esp) + " lsp=" + std::to_string(lsp) +
           " teil=" + std::to_string(teil) + " teile=" + std::to_string(teile);
}

// A schedule cut into slot parts (outer) and court parts (inner), a page each.
inline Texte spielplanteile(const std::vector<std::pair<int, int>>& termine, const std::vector<std::pair<int, int>>& felder)
{
    Texte l;
    const int teile = static_cast<int>(termine.size() * felder.size());
    for (const auto& [esp, lsp] : termine)
        for (const auto& [von, bis] : felder) {
            const int i = static_cast<int>(l.size());
            l.push_back(spielplan(i, von, bis, esp, lsp, i, teile));
        }
    return l;
}

inline Testturnier gruppen(int teams, int anzahl, int groesse)
{
    Testturnier t(teams);
    Runde& rd = t->runden[0];
    rd.Anzahl_Gruppen = anzahl;
    for (int g = 0; g < anzahl; ++g) rd.Gruppen[static_cast<std::size_t>(g)].Anzahl_Teams_in_Gruppe = groesse;
    t->AnzRunden = 1;
    return t;
}

// 20 time slots of round 0 on 8 courts, the schedule chosen.
inline Testturnier spielplan_20_termine_8_felder(int groesse)
{
    Testturnier t = gruppen(40, 8, 5);
    t->AnzFelder = 8;
    t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde = 20;
    t.dp().set_spielplan(0, 1);
    t.dp().DP_Spielplan_Gross = groesse;
    return t;
}

// A pair tournament of that many players whose first vorab rounds are
// planned in advance, with the players' time plans chosen (-1 every player).
inline Testturnier spielerzeitplaene(int spieler, int runden, int vorab, int termine, int wahl)
{
    Testturnier t(spieler, 2, MODUS_KOTB);
    t->AnzRunden = runden;
    t.vorab_geplant(vorab);
    t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde = termine;
    t.dp().set_zeitplaene_paarturnier(1);
    t.dp().DP_IndTeamPlan_KOTB = wahl;
    return t;
}

// A results list of round 0 of groups of 35 in that many equal parts, a page
// each: part i ends at game spiele x (i + 1) / teile - 1.
inline Texte listenteile(int spiele, int teile)
{
    Texte l;
    int erstes = 0;
    for (int i = 0; i < teile; ++i) {
        const int letztes = i < teile - 1 ? spiele * (i + 1) / teile - 1 : spiele - 1;
        l.push_back("Ergebnisliste S" + std::to_string(i) + " 0-3 Runde=0 esp=" + std::to_string(erstes) +
                    " lsp=" + std::to_string(letztes));
        erstes = letztes + 1;
    }
    return l;
}

inline Testturnier gruppen_von_35(int gruppen)
{
    Testturnier t(35 * gruppen, 20);
    t->runden[0].Anzahl_Gruppen = gruppen;
    for (int g = 0; g < gruppen; ++g) t->runden[0].Gruppen[static_cast<std::size_t>(g)].Anzahl_Teams_in_Gruppe = 35;
    t->AnzRunden = 1;
    // A long name: one game a row.
    t->teams[0].set_name("Mannschaft 1");
    t.dp().set_ergebnisliste(0, 1);
    return t;
}

// That many teams, the ones named byes.
inline Testturnier mit_freilosen(int teams, std::initializer_list<int> freilose)
{
    Testturnier t(teams);
    for (int f : freilose) t->teams[static_cast<std::size_t>(f)].Freilos = 1;
    return t;
}

struct Fall {
    const char* name;
    std::function<Testturnier()> turnier;
    int querformat;
    Texte items;
    int seiten;
    Druckauftrag auftrag{};
};

inline std::vector<Fall> alle()
{
    return {
        {"nur die leere Seite",
         [] {
             Testturnier t(12);
             t.runde(0, {4, 4, 4}, 6);
             t.dp().set_leere_seite(1);
             return t;
         },
         0, {"LeereSeite S0 0-3"}, 1},

        // ---- group assignment
        {"Gruppeneinteilung 12 Teams in 3 Gruppen",
         [] {
             Testturnier t(12);
             t.runde(0, {4, 4, 4}, 6).dp().set_gruppeneinteilung(0, 1);
             return t;
         },
         0, {"Gruppeneinteilung S0 0-0 Runde=0 eg=0 lg=2"}, 1},
        {"Gruppeneinteilung 12 Teams in 3 Gruppen quer",
         [] {
             Testturnier t(12);
             t.runde(0, {4, 4, 4}, 6).dp().set_gruppeneinteilung(0, 1);
             return t;
         },
         1, {"Gruppeneinteilung S0 0-1 Runde=0 eg=0 lg=2"}, 1},
        {"Gruppeneinteilung 40 Teams in 7 Gruppen",
         [] {
             Testturnier t(40);
             t.runde(0, {6, 6, 6, 6, 6, 5, 5}, 6).dp().set_gruppeneinteilung(0, 1);
             return t;
         },
         0, {"Gruppeneinteilung S0 0-1 Runde=0 eg=0 lg=6"}, 1},
        {"Gruppeneinteilung 40 Teams in 8 Gruppen",
         [] {
             Testturnier t = gruppen(40, 8, 5);
             t.dp().set_gruppeneinteilung(0, 1);
             return t;
         },
         0, {"Gruppeneinteilung S0 0-3 Runde=0 eg=0 lg=7"}, 1},
        {"Gruppeneinteilung 150 Teams in 30 Gruppen",
         [] {
             Testturnier t = gruppen(150, 30, 5);
             t.dp().set_gruppeneinteilung(0, 1);
             return t;
         },
         0,
         {"Gruppeneinteilung S0 0-3 Runde=0 eg=0 lg=9", "Gruppeneinteilung S1 0-3 Runde=0 eg=10 lg=19",
          "Gruppeneinteilung S2 0-3 Runde=0 eg=20 lg=29"},
         3},

        // ---- schedule
        {"Spielplan 20 Termine auf 8 Feldern, Groesse 50", [] { return spielplan_20_termine_8_felder(50); },
         0, spielplanteile({{0, 9}, {10, 19}}, {{0, 2}, {3, 4}, {5, 7}}), 6},
        {"Spielplan 20 Termine auf 8 Feldern, Groesse 95", [] { return spielplan_20_termine_8_felder(95); },
         0, spielplanteile({{0, 6}, {7, 12}, {13, 19}}, {{0, 1}, {2, 3}, {4, 5}, {6, 7}}), 12},
        {"kurzer Spielplan auf einem Viertel",
         [] {
             Testturnier t(6);
             t.runde(0, {3, 3}, 1).dp().set_spielplan(0, 1);
             return t;
         },
         0, {"Spielplan S0 0-0 Runde=0 feld_von=0 feld_bis=2 esp=0 lsp=0 teil=0 teile=1"}, 1},

        // ---- result matrices and results
        {"Ergebnismatrizen",
         [] {
             Testturnier t(12);
             t.runde(0, {4, 4, 4}, 6).dp().set_ergebnismatrix(0, 1);
             return t;
         },
         0, {"Ergebnismatrix S0 0-3 Runde=0 eg=0 lg=2"}, 1},
        {"eine Einzelgruppe schaltet die Ergebnisse ein",
         [] {
             Testturnier t(9);
             t.runde(0, {4, 4, 1}, 6).dp().set_ergebnismatrix(0, 1);
             return t;
         },
         0, {"Gruppenergebnisse S0 0-3 Runde=0 eg=0 lg=1 seiten_h=1"}, 1},
        {"Ergebnisse nach Gruppen auf mehreren Seiten",
         [] {
             // 18 lines a group with its table: two groups fill a page to 36.
             Testturnier t(20);
             t.runde(0, {4, 4, 4, 4, 4}, 10).dp().set_ergebnisliste(0, 1);
             return t;
         },
         0,
         {"Gruppenergebnisse S0 0-3 Runde=0 eg=0 lg=1 seiten_h=1",
          "Gruppenergebnisse S1 0-3 Runde=0 eg=2 lg=3 seiten_h=1",
          "Gruppenergebnisse S2 0-1 Runde=0 eg=4 lg=4 seiten_h=1"},
         3},
        {"Ergebnisliste in zwei Teilen",
         [] {
             Testturnier t(10);
             t.runde(0, {10}, 12).dp().set_ergebnisliste(0, 1);
             return t;
         },
         0, {"Ergebnisliste S0 0-3 Runde=0 esp=0 lsp=22", "Ergebnisliste S1 0-3 Runde=0 esp=23 lsp=44"}, 2},
        {"Ergebnisliste in drei Teilen",
         [] {
             Testturnier t(14);
             t.runde(0, {14}, 20).dp().set_ergebnisliste(0, 1);
             return t;
         },
         0,
         {"Ergebnisliste S0 0-3 Runde=0 esp=0 lsp=30", "Ergebnisliste S1 0-3 Runde=0 esp=31 lsp=60",
          "Ergebnisliste S2 0-3 Runde=0 esp=61 lsp=90"},
         3},
        // More rows than a page holds in the list's smallest size: upright
        // 84 rows a part, across 120 games a part.
        {"Ergebnisliste zweier Gruppen von 35 hoch", [] { return gruppen_von_35(2); }, 0, listenteile(1190, 15), 15},
        {"Ergebnisliste zweier Gruppen von 35 quer bleibt in zehn Teilen",
         [] { return gruppen_von_35(2); },
         1,
         {"Ergebnisliste S0 0-3 Runde=0 esp=0 lsp=119", "Ergebnisliste S1 0-3 Runde=0 esp=120 lsp=238",
          "Ergebnisliste S2 0-3 Runde=0 esp=239 lsp=357", "Ergebnisliste S3 0-3 Runde=0 esp=358 lsp=476",
          "Ergebnisliste S4 0-3 Runde=0 esp=477 lsp=595", "Ergebnisliste S5 0-3 Runde=0 esp=596 lsp=714",
          "Ergebnisliste S6 0-3 Runde=0 esp=715 lsp=833", "Ergebnisliste S7 0-3 Runde=0 esp=834 lsp=952",
          "Ergebnisliste S8 0-3 Runde=0 esp=953 lsp=1071", "Ergebnisliste S9 0-3 Runde=0 esp=1072 lsp=1189"},
         10},
        {"Ergebnisliste von fuenf Gruppen von 35 quer", [] { return gruppen_von_35(5); }, 1, listenteile(2975, 25), 25},
        {"kurze Ergebnisliste im Schweizer System",
         [] {
             Testturnier t(8, 4, MODUS_SCHWEIZER_SYSTEM);
             t.runde(0, {8}, 1).spiele(0, 4).dp().set_ergebnisliste(0, 1);
             return t;
         },
         0, {"Ergebnisliste S0 0-0 Runde=0 esp=0 lsp=3"}, 1},
        {"Paarturnier: Zeilen mal Saetze mal Personen",
         [] {
             Testturnier t(8, 2, MODUS_KOTB);
             t.spiele(0, 4).dp().set_ergebnisliste(0, 1);
             return t;
         },
         0, {"Ergebnisliste S0 0-3 Runde=0 esp=0 lsp=3"}, 1},

        // ---- time plans of the teams
        {"Zeitplaene nach beendeter Vorrunde",
         [] {
             Testturnier t(3);
             t.runde(0, {3}, 5, true).runde(1, {3}, 10).dp().set_zeitplaene(1, 1);
             return t;
         },
         0,
         {"ZeitplanTeam S0 0-0 Runde=1 team=0", "ZeitplanTeam S0 1-1 Runde=1 team=1",
          "ZeitplanTeam S0 2-2 Runde=1 team=2"},
         1},
        {"keine Zeitplaene bei offener Vorrunde",
         [] {
             Testturnier t(3);
             t.runde(0, {3}, 5).runde(1, {3}, 10).dp().set_zeitplaene(1, 1);
             return t;
         },
         0, {}, 0},
        {"Zeitplan eines Teams in fester Groesse",
         [] {
             Testturnier t(3);
             t.runde(0, {3}, 5).dp().set_zeitplaene(0, 1);
             t.dp().runden[0].DP_IndTeamPlan = 2;
             t.dp().DP_GrZeitplan = txt::ZEITPLAN_HALBE_SEITE;
             return t;
         },
         0, {"ZeitplanTeam S0 0-1 Runde=0 team=2"}, 1},

        // ---- standings tables
        {"Tabellen dreier Gruppen",
         [] {
             Testturnier t(12);
             t.runde(0, {4, 4, 4}, 6).dp().set_tabellen(0, 1);
             return t;
         },
         0, {"Tabellen S0 0-1 Runde=0 eg=0 lg=2"}, 1},
        {"Tabellen quer mindestens drei Viertel",
         [] {
             Testturnier t(12);
             t.runde(0, {4, 4, 4}, 6).dp().set_tabellen(0, 1);
             return t;
         },
         1, {"Tabellen S0 0-2 Runde=0 eg=0 lg=2"}, 1},
        {"Tabellen immer zwei nebeneinander",
         [] {
             Testturnier t(12);
             t.runde(0, {4, 4, 4}, 6).dp().set_tabellen(0, 1);
             t.dp().DP_Tab_Immer2SP = 1;
             return t;
         },
         0, {"Tabellen S0 0-1 Runde=0 eg=0 lg=2 tabellen_pro_zeile=2"}, 1},
        {"Tabellen von zwoelf Sechsergruppen",
         [] {
             Testturnier t = gruppen(72, 12, 6);
             t.dp().set_tabellen(0, 1);
             return t;
         },
         0,
         {"Tabellen S0 0-3 Runde=0 eg=0 lg=4", "Tabellen S1 0-3 Runde=0 eg=5 lg=9",
          "Tabellen S2 0-1 Runde=0 eg=10 lg=11"},
         3},
        {"Paarturnier: Tabelle von 101 Spielern in drei Teilen",
         [] {
             Testturnier t(101, 5, MODUS_KOTB);
             t->AnzRunden = 1;
             t.dp().set_tabellen(0, 1);
             return t;
         },
         0,
         {"Tabellen S0 0-3 Runde=0 eg=0 lg=33", "Tabellen S1 0-3 Runde=0 eg=34 lg=67",
          "Tabellen S2 0-3 Runde=0 eg=68 lg=100"},
         3},

        // ---- score sheets
        {"Spielberichtsboegen einer Runde",
         [] {
             Testturnier t(12);
             t.runde(0, {4, 4, 4}, 6).dp().set_spielberichtsboegen(0, 1);
             return t;
         },
         0,
         {"Spielberichtsboegen S0 0-3 Runde=0 esp=0 lsp=3 pro_seite=4 bogenseite=0",
          "Spielberichtsboegen S1 0-3 Runde=0 esp=4 lsp=7 pro_seite=4 bogenseite=0",
          "Spielberichtsboegen S2 0-3 Runde=0 esp=8 lsp=11 pro_seite=4 bogenseite=0",
          "Spielberichtsboegen S3 0-3 Runde=0 esp=12 lsp=15 pro_seite=4 bogenseite=0",
          "Spielberichtsboegen S4 0-3 Runde=0 esp=16 lsp=17 pro_seite=4 bogenseite=0"},
         5},
        {"Beachformular: zwei Seiten je Spiel",
         [] {
             Testturnier t(3);
             t.runde(0, {3}, 3).dp().set_spielberichtsboegen(0, 1);
             t.dp().DP_FormTyp = 1;
             return t;
         },
         0,
         {"Spielberichtsboegen S0 0-3 Runde=0 esp=0 lsp=0 pro_seite=1 bogenseite=0",
          "Spielberichtsboegen S1 0-3 Runde=0 esp=0 lsp=0 pro_seite=1 bogenseite=1",
          "Spielberichtsboegen S2 0-3 Runde=0 esp=1 lsp=1 pro_seite=1 bogenseite=0",
          "Spielberichtsboegen S3 0-3 Runde=0 esp=1 lsp=1 pro_seite=1 bogenseite=1",
          "Spielberichtsboegen S4 0-3 Runde=0 esp=2 lsp=2 pro_seite=1 bogenseite=0",
          "Spielberichtsboegen S5 0-3 Runde=0 esp=2 lsp=2 pro_seite=1 bogenseite=1"},
         6},
        {"Standard: Boegen auch bei offener Vorrunde",
         [] {
             Testturnier t(3);
             t.runde(0, {3}, 3).runde(1, {3}, 3).dp().set_spielberichtsboegen(1, 1);
             return t;
         },
         0, {"Spielberichtsboegen S0 0-3 Runde=1 esp=0 lsp=2 pro_seite=4 bogenseite=0"}, 1},
        {"Schweizer System: keine Boegen bei offener Vorrunde",
         [] {
             Testturnier t(8, 4, MODUS_SCHWEIZER_SYSTEM);
             t.runde(0, {8}, 1).spiele(0, 4).spiele(1, 4).dp().set_spielberichtsboegen(1, 1);
             return t;
         },
         0, {}, 0},
        {"Schweizer System: Boegen nach beendeter Vorrunde",
         [] {
             Testturnier t(8, 4, MODUS_SCHWEIZER_SYSTEM);
             t.runde(0, {8}, 1, true).spiele(0, 4).spiele(1, 4).dp().set_spielberichtsboegen(1, 1);
             return t;
         },
         0, {"Spielberichtsboegen S0 0-3 Runde=1 esp=0 lsp=3 pro_seite=4 bogenseite=0"}, 1},
        {"Paarturnier: vorab geplante Runde bei offener Vorrunde",
         [] {
             Testturnier t(8, 2, MODUS_KOTB);
             t.spiele(0, 4).spiele(1, 4).vorab_geplant(2).dp().set_spielberichtsboegen(1, 1);
             return t;
         },
         0,
         {"Spielberichtsboegen S0 0-3 Runde=1 esp=0 lsp=2 pro_seite=3 bogenseite=0",
          "Spielberichtsboegen S1 0-3 Runde=1 esp=3 lsp=3 pro_seite=3 bogenseite=0"},
         2},

        {"Paarturnier: Runde nach Rangfolge wartet auf die Vorrunde",
         [] {
             Testturnier t(8, 2, MODUS_KOTB);
             t.spiele(0, 4).spiele(1, 4).vorab_geplant(1).dp().set_spielberichtsboegen(1, 1);
             return t;
         },
         0, {}, 0},

        // ---- printouts of the whole tournament
        {"Endstand von 37 Teams",
         [] {
             Testturnier t(37);
             t.runde(0, {37}, 6).dp().set_endstand(1);
             return t;
         },
         0, {"Endstand S0 0-3 Runde=0 eg=0 lg=17", "Endstand S1 0-3 Runde=0 eg=18 lg=36"}, 2},
        {"kein Endstand vor der letzten Runde",
         [] {
             Testturnier t(12);
             t.runde(0, {4, 4, 4}, 6).runde(1, {4, 4, 4}, 6).dp().set_endstand(1);
             return t;
         },
         0, {}, 0},
        {"Feldnummern als Viertel",
         [] {
             Testturnier t(12, 3);
             t.runde(0, {4, 4, 4}, 6).dp().set_feldnummern(1);
             t.dp().set_feldnummerngroesse(1);
             return t;
         },
         0,
         {"Feldnummern S0 0-0 feld_von=0 feld_bis=0", "Feldnummern S0 1-1 feld_von=1 feld_bis=1",
          "Feldnummern S0 2-2 feld_von=2 feld_bis=2"},
         1},
        {"Quittungen Startgeld klein fuer alle 9 Teams",
         [] {
             Testturnier t(9);
             t.dp().set_quittung_startgeld(1);
             t.dp().set_quittungsgroesse(1);
             return t;
         },
         0,
         {"QuittungStartgeld S0 0-0 team=0 anzahl=2", "QuittungStartgeld S0 1-1 team=2 anzahl=2",
          "QuittungStartgeld S0 2-2 team=4 anzahl=2", "QuittungStartgeld S0 3-3 team=6 anzahl=2",
          "QuittungStartgeld S1 0-0 team=8 anzahl=2"},
         2},
        {"Quittung Startgeld klein fuer ein Team",
         [] {
             Testturnier t(9);
             t.dp().set_quittung_startgeld(1);
             t.dp().set_quittungsgroesse(1);
             t.dp().IndTeamQuittungStartgeld = 4;
             return t;
         },
         0, {"QuittungStartgeld S0 0-0 team=4"}, 1},
        {"Quittungen Kaution halbe Seite",
         [] {
             Testturnier t(3);
             t.dp().set_quittung_kautionrueckgabe(1);
             t.dp().set_quittungsgroesse(4);
             return t;
         },
         0, {"QuittungKaution S0 0-1 team=0", "QuittungKaution S0 2-3 team=1", "QuittungKaution S1 0-1 team=2"}, 2},
        // ---- bye places name nobody: they get no receipt, and two to an
        // item are two teams (teams 3, 8 and 9 of 10 are byes)
        {"Quittungen Startgeld klein ohne die Freilose",
         [] {
             Testturnier t = mit_freilosen(10, {3, 8, 9});
             t.dp().set_quittung_startgeld(1);
             t.dp().set_quittungsgroesse(1);
             return t;
         },
         0,
         {"QuittungStartgeld S0 0-0 team=0 anzahl=2", "QuittungStartgeld S0 1-1 team=2 anzahl=2",
          "QuittungStartgeld S0 2-2 team=5 anzahl=2", "QuittungStartgeld S0 3-3 team=7 anzahl=2"},
         1},
        {"Quittungen Kaution je eine ohne die Freilose",
         [] {
             Testturnier t = mit_freilosen(10, {3, 8, 9});
             t.dp().set_quittung_kautionrueckgabe(1);
             t.dp().set_quittungsgroesse(2);
             return t;
         },
         0,
         {"QuittungKaution S0 0-0 team=0", "QuittungKaution S0 1-1 team=1", "QuittungKaution S0 2-2 team=2",
          "QuittungKaution S0 3-3 team=4", "QuittungKaution S1 0-0 team=5", "QuittungKaution S1 1-1 team=6",
          "QuittungKaution S1 2-2 team=7"},
         2},
        {"Quittung Startgeld fuer ein Freilos",
         [] {
             Testturnier t = mit_freilosen(10, {3, 8, 9});
             t.dp().set_quittung_startgeld(1);
             t.dp().set_quittungsgroesse(1);
             t.dp().IndTeamQuittungStartgeld = 3;
             return t;
         },
         0, {}, 0},

        {"Gesamtzeitplan mit 3 Pausen und 9 Runden",
         [] {
             Testturnier t(12);
             t->AnzRunden = 9;
             t.pausen(3).dp().set_gesamtzeitplan(1);
             return t;
         },
         0, {"Gesamtzeitplan S0 0-1"}, 1},
        {"Gesamtzeitplan mit 4 Pausen und 9 Runden",
         [] {
             Testturnier t(12);
             t->AnzRunden = 9;
             t.pausen(4).dp().set_gesamtzeitplan(1);
             return t;
         },
         0, {"Gesamtzeitplan S0 0-3"}, 1},
        {"Pausen zaehlen bis zur ersten unvollstaendigen",
         [] {
             Testturnier t(12);
             t->AnzRunden = 9;
             t.pausen(5).dp().set_gesamtzeitplan(1);
             t->zeit.Pause_bis[3] = -1;
             return t;
         },
         0, {"Gesamtzeitplan S0 0-1"}, 1},
        // The overall time plan only where the kind offers it.
        {"Gesamtzeitplan im Paarturnier",
         [] {
             Testturnier t(8, 2, MODUS_KOTB);
             t->AnzRunden = 3;
             t.dp().set_gesamtzeitplan(1);
             return t;
         },
         0, {"Gesamtzeitplan S0 0-1"}, 1},
        {"kein Gesamtzeitplan im Double-Out",
         [] {
             Testturnier t(8, 3, MODUS_DOUBLE_OUT);
             t->AnzRunden = 1;
             t.dp().set_gesamtzeitplan(1);
             return t;
         },
         0, {}, 0},
        {"kein Gesamtzeitplan im Schweizer System",
         [] {
             Testturnier t(8, 4, MODUS_SCHWEIZER_SYSTEM);
             t->AnzRunden = 3;
             t.dp().set_gesamtzeitplan(1);
             return t;
         },
         0, {}, 0},
        {"Turniermodus auf zwei Seiten",
         [] {
             Testturnier t(12);
             t->AnzRunden = 5;
             t.dp().set_turniermodus(1);
             return t;
         },
         0,
         {"Turniermodus S0 0-3 Runde=0 zeile=0 spalte=0 seiten_v=1 seiten_h=2",
          "Turniermodus S1 0-3 Runde=0 zeile=0 spalte=1 seiten_v=1 seiten_h=2"},
         2},
        {"Double-Out: Turniermodus hoch auf drei Seiten",
         [] {
             Testturnier t(8, 3, MODUS_DOUBLE_OUT);
             t->AnzRunden = 1;
             t.dp().set_turniermodus(1);
             return t;
         },
         0,
         {"Turniermodus S0 0-3 Runde=0 zeile=0 spalte=0 seiten_v=1 seiten_h=3",
          "Turniermodus S1 0-3 Runde=0 zeile=0 spalte=1 seiten_v=1 seiten_h=3",
          "Turniermodus S2 0-3 Runde=0 zeile=0 spalte=2 seiten_v=1 seiten_h=3"},
         3},
        {"Double-Out: Turniermodus quer auf einer Seite",
         [] {
             Testturnier t(8, 3, MODUS_DOUBLE_OUT);
             t->AnzRunden = 1;
             t.dp().set_turniermodus(1);
             return t;
         },
         1, {"Turniermodus S0 0-3 Runde=0 zeile=0 spalte=0 seiten_v=1 seiten_h=1"}, 1},

        // ---- player time plans of a pair tournament, "Automatisch"
        {"Spielerzeitplaene 2 Runden mal 13 Termine", [] { return spielerzeitplaene(4, 2, 2, 13, 1); },
         0, {"ZeitplanPaarturnier S0 0-3 Runde=0 team=1"}, 1},
        {"Spielerzeitplaene 2 Runden mal 7 Termine", [] { return spielerzeitplaene(4, 2, 2, 7, 1); },
         0, {"ZeitplanPaarturnier S0 0-1 Runde=0 team=1"}, 1},
        {"Spielerzeitplaene 1 Runde mal 12 Termine fuer alle", [] { return spielerzeitplaene(2, 1, 1, 12, -1); },
         0, {"ZeitplanPaarturnier S0 0-0 Runde=0 team=0", "ZeitplanPaarturnier S0 1-1 Runde=0 team=1"}, 1},

        {"keine Spielerzeitplaene ohne vorab geplante Runden", [] { return spielerzeitplaene(2, 2, 0, 12, -1); },
         0, {}, 0},

        // ---- the single-game request: only its sheet, whatever else is chosen
        {"Einzelspiel",
         [] {
             Testturnier t(12);
             t.runde(0, {4, 4, 4}, 6).spiele(0, 18);
             t.dp().init();
             t.dp().set_leere_seite(1);
             t.dp().set_endstand(1);
             return t;
         },
         0, {"Spielberichtsboegen S0 0-3 Runde=0 esp=4 lsp=4 bogenseite=0 einzelspiel=1"}, 1, anfrage(1, 1)},
        {"Einzelspiel auf dem Beachformular",
         [] {
             Testturnier t(12);
             t.runde(0, {4, 4, 4}, 6).spiele(0, 18);
             t.dp().init();
             t.dp().DP_FormTyp = 1;
             return t;
         },
         0,
         {"Spielberichtsboegen S0 0-3 Runde=0 esp=4 lsp=4 bogenseite=0 einzelspiel=1",
          "Spielberichtsboegen S1 0-3 Runde=0 esp=4 lsp=4 bogenseite=1 einzelspiel=1"},
         2, anfrage(1, 1)},
        {"Einzelspiel im Double-Out: der K.-o.-Index",
         [] {
             Testturnier t(8, 3, MODUS_DOUBLE_OUT);
             t->AnzRunden = 1;
             t.dp().init();
             return t;
         },
         0, {"Spielberichtsboegen S0 0-3 Runde=0 esp=7 lsp=7 bogenseite=0 einzelspiel=1"}, 1, anfrage(-1, -1, 7)},
        {"Einzelspiel in der laufenden Runde",
         [] {
             Testturnier t(12);
             t.runde(0, {4, 4, 4}, 6, true).runde(1, {4, 4, 4}, 6).spiele(1, 18);
             t->Akt_Runde = 1;
             t.dp().set_spielberichtsboegen(0, 1);
             return t;
         },
         0, {"Spielberichtsboegen S0 0-3 Runde=1 esp=6 lsp=6 bogenseite=0 einzelspiel=1"}, 1, anfrage(0, 2)},
    };
}

} // namespace planungsfaelle
