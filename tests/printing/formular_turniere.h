#pragma once

// Tournaments for the score-sheet tests: a standard tournament whose second
// round has places not yet known, a double-out of 16 teams, and pair
// tournaments whose games are written into round 0 by hand.

#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/turnier.h"
#include "printing/printinfo.h"

#include <initializer_list>
#include <memory>
#include <string>

// Eight teams "Team 1" .. "Team 8" in two groups of four, then two groups of
// four: round 0 three sets (two winning sets), round 1 five sets; 2 courts.
inline std::unique_ptr<Turnier> formular_standard()
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = 8;
    t->AnzFelder = 2;
    t->turniersystem.set_formal("[(4,4)][(4)(4)]");
    for (int i = 0; i < 8; ++i) t->teams[static_cast<std::size_t>(i)].set_name("Team " + std::to_string(i + 1));
    text_kopieren(t->Turniername, "Sommerturnier");
    text_kopieren(t->Feldname, "Feld");
    t->spielparameter[0].SPP_PARAM = 4;
    t->spielparameter[1].SPP_PARAM = 5;
    if (t->spielplan_erzeugen() != KEIN_FEHLER) return nullptr;
    t->druckparameter.DP_FormTyp = 0;
    return t;
}

// A double-out of 16 teams "T1" .. "T16" on 4 courts, its bracket built.
inline std::unique_ptr<Turnier> formular_double_out()
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_DOUBLE_OUT;
    t->AnzTeams = 16;
    t->AnzFelder = 4;
    for (int i = 0; i < 16; ++i) t->teams[static_cast<std::size_t>(i)].set_name("T" + std::to_string(i + 1));
    text_kopieren(t->Turniername, "Beach Cup");
    text_kopieren(t->Feldname, "Feld");
    if (t->ko_turnier_vorbereiten() != KEIN_FEHLER || t->spielplan_erzeugen() != KEIN_FEHLER) return nullptr;
    return t;
}

// A pair tournament of persons "P1" .. "Pn", sides of pro_seite persons,
// saetze sets per game, nothing built: the games come from spiel().
inline std::unique_ptr<Turnier> formular_paar(int personen, int pro_seite, int saetze)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_KOTB;
    t->AnzTeams = personen;
    t->AnzFelder = 2;
    t->AnzRunden = 1;
    t->Teams_pro_Team = pro_seite;
    t->AnzSaeKOTB = saetze;
    for (int i = 0; i < personen; ++i) t->teams[static_cast<std::size_t>(i)].set_name("P" + std::to_string(i + 1));
    text_kopieren(t->Turniername, "Paarturnier");
    text_kopieren(t->Feldname, "Feld");
    return t;
}

// Writes a game of these persons and referee into round 0's cell.
inline void formular_spiel(Turnier& t, int termin, int feld, std::initializer_list<int> personen, int sr)
{
    Runde& rd = t.runden[0];
    RuEint& z = rd.Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)];
    z.init();
    int i = 0;
    for (int p : personen) z.RTI[static_cast<std::size_t>(i++)] = p;
    z.R_I_SR = sr;
    int& termine = rd.Zeitlich_unterschiedliche_Spiele_pro_Runde;
    if (termine <= termin) termine = termin + 1;
}

// An item of score sheets of round runde, games esp .. lsp, on page 0 over
// the whole page.
inline printinfo formular_item(int runde, int esp, int lsp, int pro_seite, int bogenseite = 0)
{
    printinfo pi;
    pi.seite = 0;
    pi.dp = PI_SPIELBERICHTSBOEGEN;
    pi.Runde = runde;
    pi.esp = esp;
    pi.lsp = lsp;
    pi.pro_seite = pro_seite;
    pi.bogenseite = bogenseite;
    pi.viertel_von = 0;
    pi.viertel_bis = 3;
    return pi;
}
