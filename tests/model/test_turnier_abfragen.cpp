#include "model/team_rd_info.h"
#include "model/turnier.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<Turnier> turnier(int teams, int felder, int runden, int modus = MODUS_STANDARD)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = teams;
    t->AnzFelder = felder;
    t->AnzRunden = runden;
    t->turniersystem.Modus = modus;
    return t;
}

// Groups of these sizes in round r, all on level 0, teams numbered in order.
void gruppen(Turnier& t, int r, const std::vector<int>& groessen)
{
    Runde& rd = t.runden[r];
    rd.Anzahl_Gruppen = static_cast<int>(groessen.size());
    int team = 0;
    for (std::size_t g = 0; g < groessen.size(); ++g) {
        Gruppe& gr = rd.Gruppen[g];
        gr.Anzahl_Teams_in_Gruppe = groessen[g];
        gr.Level = 0;
        for (int p = 0; p < groessen[g]; ++p) gr.Teamindex[p] = team++;
    }
}

// Puts the team values into the cell and widens the slots in use to cover it.
RuEint& spiel(Turnier& t, int r, int s, int c, const std::vector<int>& werte, bool ergebnis = false)
{
    Runde& rd = t.runden[r];
    rd.Zeitlich_unterschiedliche_Spiele_pro_Runde = std::max(rd.Zeitlich_unterschiedliche_Spiele_pro_Runde, s + 1);
    RuEint& z = rd.Spiele[s][c];
    z.init();
    for (std::size_t i = 0; i < werte.size(); ++i) z.RTI[i] = werte[i];
    if (ergebnis) {
        z.SatzH[0] = 25;
        z.SatzV[0] = 20;
    }
    return z;
}

// A matrix filled with a marker, so that writes outside the counted rows show.
template <typename M>
std::unique_ptr<M> matrix_mit(int marke)
{
    auto m = std::make_unique<M>();
    for (auto& zeile : *m) zeile.fill(marke);
    return m;
}

} // namespace

// ------------------------------------------------------------------ counts and times

TEST(TurnierAbfragen, Turnierdauer)
{
    // Three rounds of 5, 4 and 2 slots of 30 minutes; the last game plays 25 of its 30.
    auto t = turnier(12, 3, 3);
    t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde = 5;
    t->runden[1].Zeitlich_unterschiedliche_Spiele_pro_Runde = 4;
    t->runden[2].Zeitlich_unterschiedliche_Spiele_pro_Runde = 2;
    EXPECT_EQ(t->get_turnierdauer(), 325);

    t->zeit.SpDauerArray[0] = -1;
    EXPECT_EQ(t->get_turnierdauer(), -1);

    // Double-out: games times slot length over the courts.
    auto ko = turnier(24, 4, 1, MODUS_DOUBLE_OUT);
    ko->turniersystem.AnzSpieleBerechnet = 46;
    EXPECT_EQ(ko->get_anz_spiele(), 46);
    EXPECT_EQ(ko->get_turnierdauer(), 345);
    ko->AnzFelder = 0;
    EXPECT_EQ(ko->get_turnierdauer(), 46 * 30);

    EXPECT_EQ(turnier(0, 3, 0)->get_turnierdauer(), 0);

    // Durations as a file may hold them: the sums stay within the int range.
    t->zeit.SpDauerArray[0] = 30;
    t->zeit.SpDauerArray[2] = 1;
    t->zeit.SpEchteArray[2] = INT_MIN;
    EXPECT_EQ(t->get_turnierdauer(), INT_MIN + 271);
    t->zeit.SpDauerArray[1] = INT_MAX;
    t->zeit.SpEchteArray[2] = INT_MAX;
    EXPECT_EQ(t->get_turnierdauer(), INT_MAX);
    ko->turniersystem.AnzSpieleBerechnet = INT_MAX;
    ko->zeit.SpDauerArray[0] = INT_MAX;
    EXPECT_EQ(ko->get_turnierdauer(), INT_MAX);
}

TEST(TurnierAbfragen, SpieleJeArt)
{
    auto schweizer = turnier(9, 3, 3, MODUS_SCHWEIZER_SYSTEM);
    EXPECT_EQ(schweizer->get_anz_spiele(), 12);  // 3 rounds of 4 games

    auto paar = turnier(14, 3, 2, MODUS_KOTB);  // courts of 4, 4, 6
    EXPECT_EQ(paar->get_anz_spiele(), 6);
    paar->AnzTeams = 9;  // cannot be split
    EXPECT_EQ(paar->get_anz_spiele(), 0);

    // Standard: the round robins of the groups, round by round.
    auto t = turnier(8, 2, 2);
    gruppen(*t, 0, {4, 4});
    gruppen(*t, 1, {2, 2, 2, 2});
    EXPECT_EQ(t->get_anz_spiele(), 12 + 4);
    // 16 games of 25 minutes, two teams each, shared by 8 teams.
    EXPECT_EQ(t->get_spielzeit_pro_team(), 16 * 25 * 2 / 8);
    EXPECT_EQ(schweizer->get_spielzeit_pro_team(), 0);
    t->zeit.SpEchteArray[0] = INT_MAX;
    t->zeit.SpEchteArray[1] = INT_MAX;
    EXPECT_EQ(t->get_spielzeit_pro_team(), INT_MAX);
}

TEST(TurnierAbfragen, SpielzeitOhneTeamsIstNull)
{
    // A fresh record, as a file of eight zero bytes also leaves it: no teams, no division.
    auto t = std::make_unique<Turnier>();
    EXPECT_EQ(t->get_spielzeit_pro_team(), 0);
    t->AnzRunden = 1;
    gruppen(*t, 0, {4});
    t->AnzTeams = -3;
    EXPECT_EQ(t->get_spielzeit_pro_team(), 0);
}

// ------------------------------------------------------------------ groups, places and games

TEST(TurnierAbfragen, GruppenUndPlaetze)
{
    auto t = turnier(10, 2, 2);
    gruppen(*t, 0, {4, 1, 3, 2});
    EXPECT_EQ(t->get_gruppengroesse(0, 2), 3);
    EXPECT_EQ(t->get_gruppengroesse(0, 4), -1);
    EXPECT_EQ(t->get_gruppengroesse(2, 0), -1);
    EXPECT_EQ(t->get_gruppengroesse(-1, 0), -1);

    EXPECT_EQ(t->get_gruppe_von_team(0), 0);
    EXPECT_EQ(t->get_gruppe_von_team(4), 1);
    EXPECT_EQ(t->get_gruppe_von_team(9), 3);
    EXPECT_EQ(t->get_gruppe_von_team(10), -1);
    EXPECT_EQ(t->get_gruppe_von_team(-1), -1);

    int erste = 99;
    EXPECT_EQ(t->count_spielgruppen(0, 0, 3, erste), 3);
    EXPECT_EQ(erste, 0);
    EXPECT_EQ(t->count_spielgruppen(0, 1, 1, erste), 0);
    EXPECT_EQ(erste, -1);
    EXPECT_EQ(t->count_spielgruppen(0, 1, 175, erste), 2);  // the last group bounded to the round's
    EXPECT_EQ(erste, 2);
    EXPECT_EQ(t->count_spielgruppen(0, -1, 3, erste), -1);
    EXPECT_EQ(erste, -1);
    EXPECT_EQ(t->count_spielgruppen(5, 0, 3, erste), -1);

    EXPECT_EQ(t->get_rundenindex(&t->runden[1]), 1);
    EXPECT_EQ(t->get_rundenindex(&t->runden[2]), -1);  // beyond AnzRunden
    EXPECT_EQ(t->get_rundenindex(nullptr), -1);
}

TEST(TurnierAbfragen, GruppenspielUndTeamSuchen)
{
    auto t = turnier(6, 2, 1);
    gruppen(*t, 0, {3, 3});
    // Level 0, place by place, group by group: group 1 holds positions 1, 3, 5.
    const int a = t->gruppe_zu_position(0, 1, 0);
    const int b = t->gruppe_zu_position(0, 1, 1);
    ASSERT_EQ(a, 1);
    ASSERT_EQ(b, 3);
    spiel(*t, 0, 0, 0, {0, 2});
    spiel(*t, 0, 0, 1, {b, a});
    spiel(*t, 0, 1, 0, {a, 5});
    spiel(*t, 0, 2, 1, {a, b}).R_I_SR = 4;

    int termin = 0, feld = 0;
    t->find_gruppenspiel(0, 1, 0, termin, feld);
    EXPECT_EQ(termin, 0);
    EXPECT_EQ(feld, 1);
    t->find_gruppenspiel(0, 1, 1, termin, feld);
    EXPECT_EQ(termin, 2);
    EXPECT_EQ(feld, 1);
    t->find_gruppenspiel(0, 1, 2, termin, feld);
    EXPECT_EQ(termin, -1);
    EXPECT_EQ(feld, -1);
    t->find_gruppenspiel(0, -1, 0, termin, feld);
    EXPECT_EQ(termin, -1);

    int eintrag = 0;
    t->find_team_in_runde(0, 5, feld, termin, eintrag);
    EXPECT_EQ(termin, 1);
    EXPECT_EQ(feld, 0);
    EXPECT_EQ(eintrag, 1);
    // The referee entry is not searched.
    t->find_team_in_runde(0, 4, feld, termin, eintrag);
    EXPECT_EQ(termin, -1);
    EXPECT_EQ(feld, -1);
    EXPECT_EQ(eintrag, -1);
}

// All values at once answer as a search for each: the first cell in slot and
// court order, its first entry, courts beyond the tournament's not looked at.
TEST(TurnierAbfragen, AlleTeamsEinerRundeWieEinzelnGesucht)
{
    auto t = turnier(12, 3, 2);
    spiel(*t, 0, 0, 2, {7, 1});
    spiel(*t, 0, 1, 0, {2, 7}).R_I_SR = 9;
    t->runden[0].Spiele[1][1].RTI = {3, 4, 3, 11, -1, -1};
    t->runden[0].Spiele[0][0].RTI = {5, 6, 2, -1, 2, -1};
    // Court 4 is not one of the tournament's three.
    t->runden[0].Spiele[0][3].RTI = {8, 10, -1, -1, -1, -1};
    std::array<Turnier::Fundort, MAX_TEAMS> orte{};
    for (const int runde : {0, 1, 2, -1}) {
        t->teams_in_runde_finden(runde, orte);
        for (int wert = 0; wert < MAX_TEAMS; ++wert) {
            int feld = 0, termin = 0, eintrag = 0;
            t->find_team_in_runde(runde, wert, feld, termin, eintrag);
            const Turnier::Fundort& o = orte[static_cast<std::size_t>(wert)];
            EXPECT_EQ(o.feld, feld) << runde << " " << wert;
            EXPECT_EQ(o.termin, termin) << runde << " " << wert;
            EXPECT_EQ(o.eintrag, eintrag) << runde << " " << wert;
        }
    }
    t->teams_in_runde_finden(0, orte);
    EXPECT_EQ(orte[2].eintrag, 2);
    EXPECT_EQ(orte[7].feld, 2);
    EXPECT_EQ(orte[8].feld, -1);
}

TEST(TurnierAbfragen, SpielNummer)
{
    auto t = turnier(8, 3, 1);
    spiel(*t, 0, 0, 2, {0, 1});
    spiel(*t, 0, 1, 0, {2, 3}).R_I_SR = 7;
    t->runden[0].Spiele[1][1].set_leer();

    RuEint z;
    int termin = 0, feld = 0, ko = 0;
    t->get_spiel_nr(0, 1, &z, false, termin, feld, ko);
    EXPECT_EQ(termin, 1);
    EXPECT_EQ(feld, 0);
    EXPECT_EQ(ko, -1);
    EXPECT_EQ(z, t->runden[0].Spiele[1][0]);

    z.RTI[0] = 42;
    t->get_spiel_nr(0, 2, &z, false, termin, feld, ko);
    EXPECT_EQ(termin, -1);
    EXPECT_EQ(feld, -1);
    EXPECT_EQ(z.RTI[0], 42);  // nothing written beyond the games
    t->get_spiel_nr(1, 0, &z, false, termin, feld, ko);
    EXPECT_EQ(termin, -1);
    t->get_spiel_nr(0, 0, nullptr, false, termin, feld, ko);
    EXPECT_EQ(termin, -1);
}

TEST(TurnierAbfragen, SpielNummerImKnockout)
{
    auto t = turnier(8, 2, 1, MODUS_DOUBLE_OUT);
    t->AnzSpielInfos = 4;
    t->spielinfos[0].Freispiel = 1;
    t->spielinfos[1].IndSpieltag = 3;
    t->spielinfos[1].IndFeld = 1;
    spiel(*t, 0, 3, 1, {4, 5});
    // Game 2 is not placed yet; game 3 names a court beyond the grid.
    t->spielinfos[3].IndSpieltag = 0;
    t->spielinfos[3].IndFeld = 50;

    RuEint z;
    int termin = 0, feld = 0, ko = 0;
    t->get_spiel_nr(0, 0, &z, false, termin, feld, ko);
    EXPECT_EQ(ko, 1);
    EXPECT_EQ(termin, 3);
    EXPECT_EQ(feld, 1);
    EXPECT_EQ(z.RTI[0], 4);

    z.RTI[0] = 42;
    t->get_spiel_nr(0, 1, &z, false, termin, feld, ko);
    EXPECT_EQ(ko, 2);
    EXPECT_EQ(termin, -1);
    EXPECT_EQ(feld, -1);
    EXPECT_EQ(z, RuEint{});

    z.RTI[0] = 42;
    t->get_spiel_nr(0, 2, &z, false, termin, feld, ko);
    EXPECT_EQ(ko, 3);
    EXPECT_EQ(termin, 0);
    EXPECT_EQ(feld, -1);
    EXPECT_EQ(z, RuEint{});

    // Counting the byes, number 0 is the bye game, which is no result.
    z.RTI[0] = 42;
    t->get_spiel_nr(0, 0, &z, true, termin, feld, ko);
    EXPECT_EQ(ko, -1);
    EXPECT_EQ(z.RTI[0], 42);
    t->get_spiel_nr(0, 1, &z, true, termin, feld, ko);
    EXPECT_EQ(ko, 1);

    EXPECT_EQ(t->get_anz_ko_freispiele(), 1);
    EXPECT_EQ(t->find_spielinfo(3, 1), 1);
    EXPECT_EQ(t->find_spielinfo(3, 0), -1);
    EXPECT_EQ(t->find_spielinfo(-1, 1), -1);
    // Game infos beyond the count are stale and never found.
    t->spielinfos[5].IndSpieltag = 7;
    t->spielinfos[5].IndFeld = 0;
    t->spielinfos[5].Freispiel = 1;
    EXPECT_EQ(t->find_spielinfo(7, 0), -1);
    EXPECT_EQ(t->get_anz_ko_freispiele(), 1);

    t->turniersystem.Modus = MODUS_STANDARD;
    EXPECT_EQ(t->find_spielinfo(3, 1), -1);
    EXPECT_EQ(t->get_anz_ko_freispiele(), 0);
}

// ------------------------------------------------------------------ round states

TEST(TurnierAbfragen, RundeBeenden)
{
    struct Fall {
        const char* name;
        int runde;
        int wird_ausgewertet;
        int vorrunde_fertig;
        bool alle_ergebnisse;
        bool erwartet;
    } faelle[] = {
        {"alles erfuellt", 1, 1, 1, true, true},
        {"letzte Runde", 2, 1, 1, true, false},
        {"Eingabe nicht begonnen", 1, 0, 1, true, false},
        {"Vorrunde offen", 1, 1, 0, true, false},
        {"Ergebnis fehlt", 1, 1, 1, false, false},
        {"negative Runde", -1, 1, 1, true, false},
    };
    for (const Fall& f : faelle) {
        auto t = turnier(8, 2, 3);
        t->Wird_ausgewertet = f.wird_ausgewertet;
        t->runden[0].Fertig_ausgewertet = f.vorrunde_fertig;
        for (int r = 0; r < 3; ++r) {
            spiel(*t, r, 0, 0, {0, 1}, true);
            spiel(*t, r, 1, 1, {2, 3}, f.alle_ergebnisse);
        }
        // A game on a court beyond AnzFelder is not looked at.
        spiel(*t, 1, 0, 2, {4, 5});
        EXPECT_EQ(t->runde_beenden_moeglich(f.runde), f.erwartet) << f.name;
    }
    // Round 0 has no previous round to wait for.
    auto t = turnier(8, 2, 2);
    t->Wird_ausgewertet = 1;
    EXPECT_TRUE(t->runde_beenden_moeglich(0));
}

TEST(TurnierAbfragen, ErgebniseingabeUndEndstand)
{
    auto t = turnier(8, 2, 3);
    t->Akt_Runde = 1;
    EXPECT_FALSE(t->ergebniseingabe_moeglich());  // round 0 is still open
    t->runden[0].Fertig_ausgewertet = 1;
    EXPECT_TRUE(t->ergebniseingabe_moeglich());
    t->runden[1].Fertig_ausgewertet = 1;
    EXPECT_FALSE(t->ergebniseingabe_moeglich());  // the open round is closed
    t->Akt_Runde = -1;
    EXPECT_FALSE(t->ergebniseingabe_moeglich());
    t->Akt_Runde = 3;
    EXPECT_FALSE(t->ergebniseingabe_moeglich());

    // Final standings: the round before the last is closed.
    EXPECT_TRUE(t->endstand_verfuegbar());
    t->runden[1].Fertig_ausgewertet = 0;
    EXPECT_FALSE(t->endstand_verfuegbar());
    t->AnzRunden = 1;
    EXPECT_TRUE(t->endstand_verfuegbar());  // one round, before any result
    t->AnzRunden = 0;
    EXPECT_FALSE(t->endstand_verfuegbar());
    t->turniersystem.Modus = MODUS_DOUBLE_OUT;
    EXPECT_TRUE(t->endstand_verfuegbar());
}

TEST(TurnierAbfragen, PaarturnierVorabGeplanteRunden)
{
    struct Fall {
        const char* name;
        int modus;
        int schweizer_aktiv;  // IntPar 17
        int ab_runde;         // IntPar 18
        int letzte_nach_rang; // IntPar 14
        bool hat;
        int anzahl;
        std::vector<bool> geplant;  // rounds 0..4
    } faelle[] = {
        {"Schweizer ab 0", MODUS_KOTB, 1, 0, 0, false, 0, {false, false, false, false, false}},
        {"Schweizer ab 2", MODUS_KOTB, 1, 2, 0, true, 2, {true, true, false, false, false}},
        {"nur letzte Runde nach Rang", MODUS_KOTB, 0, 0, 1, true, 4, {true, true, true, true, false}},
        {"keine Option", MODUS_KOTB, 0, 3, 0, true, 5, {true, true, true, true, true}},
        // Only 1 counts as on.
        {"Schweizer-Option 2", MODUS_KOTB, 2, 0, 0, true, 5, {true, true, true, true, true}},
        // A start round beyond the rounds plans no more rounds than there are.
        {"Start nach dem Ende", MODUS_KOTB, 1, 9, 1, true, 4, {true, true, true, true, false}},
        {"Standardturnier", MODUS_STANDARD, 0, 0, 0, false, 0, {false, false, false, false, false}},
    };
    for (const Fall& f : faelle) {
        auto t = turnier(12, 3, 5, f.modus);
        t->IntPar[intpar::SCHWEIZER_AB_RUNDE_AKTIV] = f.schweizer_aktiv;
        t->IntPar[intpar::SCHWEIZER_AB_RUNDE] = f.ab_runde;
        t->IntPar[intpar::LETZTE_RUNDE_NACH_RANGFOLGE] = f.letzte_nach_rang;
        EXPECT_EQ(t->has_kotb_vorab_geplante_runden(), f.hat) << f.name;
        EXPECT_EQ(t->get_kotb_anz_vorab_geplante_runden(), f.anzahl) << f.name;
        for (int r = 0; r < 5; ++r) EXPECT_EQ(t->is_kotb_runde_vorab_geplant(r), f.geplant[r]) << f.name << " " << r;
    }
}

TEST(TurnierAbfragen, PaarturnierRundenLoeschen)
{
    auto t = turnier(12, 3, 5, MODUS_KOTB);
    for (int i = 2; i <= 5; ++i) t->IntPar[i] = 3;
    t->runden[11].KOTB_Vorrunde = 1;
    t->runden[4].KOTB_Zwischenrunde = 1;
    t->kotb_vorrunden_loeschen();
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(t->IntPar[i], 0);
    for (const Runde& rd : t->runden) EXPECT_TRUE(rd.is_kotb_hauptrunde());
}

// ------------------------------------------------------------------ schedule options

TEST(TurnierAbfragen, FeldwechselVermeiden)
{
    struct Fall {
        const char* name;
        int teams;
        std::vector<int> groessen;
        int felder;
        bool erwartet;
    } faelle[] = {
        {"24 Teams in 6 Vierergruppen auf 3 Feldern", 24, {4, 4, 4, 4, 4, 4}, 3, true},
        {"25 Teams", 25, {4, 4, 4, 4, 4, 4}, 3, false},
        {"Gruppen 5,4,4,4,4,4", 25, {5, 4, 4, 4, 4, 4}, 3, false},
        {"Gruppen 5,4,4,4,4,3", 24, {5, 4, 4, 4, 4, 3}, 3, false},
        {"Gruppenzahl kein Vielfaches der Felder", 24, {4, 4, 4, 4, 4, 4}, 4, false},
        {"weniger Gruppen als Felder", 8, {4, 4}, 3, false},
        {"eine Gruppe", 4, {4}, 1, false},
        {"Zweiergruppen", 12, {2, 2, 2, 2, 2, 2}, 3, false},
        {"ohne Felder", 24, {4, 4, 4, 4, 4, 4}, 0, false},
    };
    for (const Fall& f : faelle) {
        auto t = turnier(f.teams, f.felder, 1);
        t->FeldwechselVermeiden = 1;
        gruppen(*t, 0, f.groessen);
        EXPECT_EQ(t->feldwechsel_vermeiden_moeglich(0), f.erwartet) << f.name;
    }

    auto t = turnier(24, 3, 1);
    gruppen(*t, 0, {4, 4, 4, 4, 4, 4});
    EXPECT_FALSE(t->feldwechsel_vermeiden_moeglich(0));  // option off
    t->FeldwechselVermeiden = 2;
    EXPECT_FALSE(t->feldwechsel_vermeiden_moeglich(0));  // only 1 is on
    t->FeldwechselVermeiden = 1;
    EXPECT_TRUE(t->feldwechsel_vermeiden_moeglich(0));
    EXPECT_FALSE(t->feldwechsel_vermeiden_moeglich(1));
    t->Doppelrundig = 1;
    EXPECT_FALSE(t->feldwechsel_vermeiden_moeglich(0));
    t->Doppelrundig = 0;
    t->Verlaengern = 1;
    EXPECT_FALSE(t->feldwechsel_vermeiden_moeglich(0));
}

TEST(TurnierAbfragen, ZweiHallenMoeglich)
{
    EXPECT_TRUE(turnier(12, 2, 1)->zwei_hallen_moeglich());
    EXPECT_FALSE(turnier(12, 1, 1)->zwei_hallen_moeglich());
    EXPECT_FALSE(turnier(12, 4, 1, MODUS_SCHWEIZER_SYSTEM)->zwei_hallen_moeglich());
}

// ------------------------------------------------------------------ encounters and courts

TEST(TurnierAbfragen, BegegnungenBisRunde)
{
    auto t = turnier(6, 2, 2);
    spiel(*t, 0, 0, 0, {0, 1});
    spiel(*t, 0, 0, 1, {2, 3});
    spiel(*t, 0, 1, 0, {0, 1}, true);
    spiel(*t, 1, 0, 0, {0, 2}, true);
    spiel(*t, 1, 0, 1, {1, 3});
    spiel(*t, 1, 1, 0, {4, 5}, true).SatzH[0] = -1;  // half a result is none

    auto m = matrix_mit<Begegnungsmatrix>(-7);
    t->begegnungen_zaehlen(*m, 0);
    EXPECT_EQ((*m)[0][1], 2);
    EXPECT_EQ((*m)[1][0], 2);
    EXPECT_EQ((*m)[2][3], 1);
    EXPECT_EQ((*m)[0][2], 1);
    EXPECT_EQ((*m)[2][0], 1);
    EXPECT_EQ((*m)[1][3], 0);
    EXPECT_EQ((*m)[4][5], 0);
    EXPECT_EQ((*m)[0][0], 0);
    EXPECT_EQ((*m)[0][6], -7);  // beyond the teams nothing is touched
    EXPECT_EQ((*m)[6][0], -7);

    t->begegnungen_zaehlen_fertig(*m);
    EXPECT_EQ((*m)[0][1], 1);
    EXPECT_EQ((*m)[2][3], 0);
    EXPECT_EQ((*m)[0][2], 1);

    t->begegnungen_zaehlen(*m, 1);
    EXPECT_EQ((*m)[1][3], 1);
    EXPECT_EQ((*m)[4][5], 1);

    // The sides come from the set sides, which need sets of the pair tournament: none, none counted.
    t->AnzSaeKOTB = 0;
    t->begegnungen_zaehlen(*m, 1);
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b) EXPECT_EQ((*m)[a][b], 0);
}

TEST(TurnierAbfragen, BegegnungenMitPartnern)
{
    auto t = turnier(8, 2, 1, MODUS_KOTB);
    spiel(*t, 0, 0, 0, {0, 1, 2, 3}, true);
    auto m = matrix_mit<Begegnungsmatrix>(-7);
    t->begegnungen_zaehlen_fertig(*m);
    for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 8; ++b) EXPECT_EQ((*m)[a][b], a != b && a < 4 && b < 4 ? 1 : 0) << a << "," << b;
}

TEST(TurnierAbfragen, BegegnungenSchreibenNieAusserhalb)
{
    // Values from a damaged file: beyond the teams, far beyond the matrix, courts beyond the matrix.
    auto t = turnier(4, 60, 13);
    spiel(*t, 0, 0, 0, {0, 4}, true);
    spiel(*t, 0, 0, 1, {1, 100000}, true);
    spiel(*t, 0, 0, 49, {2, 3}, true);
    auto m = matrix_mit<Begegnungsmatrix>(-7);
    t->begegnungen_zaehlen_fertig(*m);
    EXPECT_EQ((*m)[0][4], -7);
    EXPECT_EQ((*m)[2][3], 1);
    EXPECT_EQ((*m)[0][1], 0);

    auto f = matrix_mit<Feldmatrix>(-7);
    t->felder_zaehlen(*f, -1);
    EXPECT_EQ((*f)[0][0], 1);
    EXPECT_EQ((*f)[1][1], 1);
    EXPECT_EQ((*f)[2][49], 1);
    EXPECT_EQ((*f)[3][49], 1);
    EXPECT_EQ((*f)[4][0], -7);
}

TEST(TurnierAbfragen, FelderZaehlen)
{
    auto t = turnier(6, 3, 2);
    spiel(*t, 0, 0, 2, {0, 1});
    spiel(*t, 0, 1, 2, {0, 2}, true);
    spiel(*t, 1, 0, 0, {0, 3});
    auto m = matrix_mit<Feldmatrix>(-7);
    t->felder_zaehlen(*m, 0);
    EXPECT_EQ((*m)[0][2], 2);
    EXPECT_EQ((*m)[1][2], 1);
    EXPECT_EQ((*m)[2][2], 1);
    EXPECT_EQ((*m)[0][0], 0);  // round 1 has no result
    EXPECT_EQ((*m)[3][0], 0);
    EXPECT_EQ((*m)[0][3], -7);  // beyond the courts nothing is touched
    t->felder_zaehlen(*m, 1);
    EXPECT_EQ((*m)[3][0], 1);
}

// ------------------------------------------------------------------ one team's duties

TEST(TurnierAbfragen, TeamRundenInfo)
{
    auto t = turnier(8, 3, 1, MODUS_KOTB);
    spiel(*t, 0, 0, 1, {4, 0, 5, 6});
    spiel(*t, 0, 0, 2, {1, 2}).R_I_SR = 0;  // refereeing on a later court does not win over playing
    spiel(*t, 0, 1, 0, {1, 3}).R_I_SR = 0;
    spiel(*t, 0, 2, 0, {1, 3});
    spiel(*t, 0, 3, 0, {-1, -1, 0});  // no game

    auto info = std::make_unique<team_rd_info>();
    t->get_team_rd_info(0, 0, *info);
    const team_rd_sptg_info& s0 = info->info[0];
    EXPECT_EQ(s0.leer, 0);
    EXPECT_EQ(s0.ref, 0);
    EXPECT_EQ(s0.feld, 1);
    EXPECT_EQ(s0.anz_gegner, 3);
    EXPECT_EQ(s0.gegner[0], 4);
    EXPECT_EQ(s0.gegner[1], 5);
    EXPECT_EQ(s0.gegner[2], 6);
    EXPECT_EQ(s0.gegner[3], -1);

    const team_rd_sptg_info& s1 = info->info[1];
    EXPECT_EQ(s1.leer, 0);
    EXPECT_EQ(s1.ref, 1);
    EXPECT_EQ(s1.feld, 0);
    EXPECT_EQ(s1.anz_gegner, 0);

    for (int s : {2, 3, 199}) {
        EXPECT_EQ(info->info[s].leer, 1) << s;
        EXPECT_EQ(info->info[s].feld, -1) << s;
    }

    // Without referees in the layout, refereeing is no duty.
    t->druckparameter.DP_SR_anzeigen = 0;
    t->get_team_rd_info(0, 0, *info);
    EXPECT_EQ(info->info[1].leer, 1);
    EXPECT_EQ(info->info[0].feld, 1);

    t->get_team_rd_info(-1, 0, *info);
    EXPECT_EQ(info->info[0].leer, 1);
    t->get_team_rd_info(0, 1, *info);
    EXPECT_EQ(info->info[0].leer, 1);
}
