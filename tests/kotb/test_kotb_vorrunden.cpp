// Pair tournament: preliminary-round parameters, the feasibility check, the
// preliminary rounds with and without bad courts, and the round checks.
#include "kotb/kotb_hilfen.h"
#include "model/cp1252.h"
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "schedule/feldinfos.h"
#include "support/rueckfragen_recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::unique_ptr<Turnier> paerchenturnier(int personen, int felder, int teamgroesse = 2, int runden = 6)
{
    return kotb_reserviert(personen, felder, runden, teamgroesse);
}

std::vector<int> zelle(const Turnier& t, int runde, int termin, int feld)
{
    return kotb_personen(kotb_zelle(t, runde, termin, feld));
}

std::string text(const char* utf8) { return cp1252::aus_utf8(utf8); }

// ------------------------------------------------------------------ parameters

TEST(KotbParameter, VorrundenUndGruppen)
{
    struct Fall {
        int personen, teamgroesse, runden;
        bool vorrunden;
        int p, gruppen;
    };
    const std::vector<Fall> faelle{
        {44, 2, 7, true, 4, 2},
        {64, 2, 7, true, 4, 3},
        {64, 2, 6, true, 3, 4},
        {16, 2, 4, true, 2, 1},
        {36, 3, 5, true, 3, 1},
        {36, 3, 4, true, 2, 1},
        {36, 3, 11, true, 0, 0},
        {16, 2, 3, true, 0, 0},
        {44, 2, 7, false, 0, 0},
        // One game of 6 is needed: no preliminary rounds.
        {42, 2, 7, true, 0, 0},
        {40, 3, 7, true, 0, 0},
    };
    for (const Fall& f : faelle) {
        auto t = paerchenturnier(f.personen, 12, f.teamgroesse, f.runden);
        t->set_vorrunden_aktiv(f.vorrunden ? 1 : 0);
        // Stale values of an earlier build go.
        t->runden[10].KOTB_Vorrunde = 1;
        t->set_kotb_zwischenrunden(2);
        t->kotb_parameter_setzen();
        EXPECT_EQ(t->get_kotb_vorrunden(), f.p) << f.personen << "/" << f.runden;
        EXPECT_EQ(t->IntPar[intpar::KOTB_VORRUNDEN_GRUPPEN], f.gruppen) << f.personen << "/" << f.runden;
        EXPECT_EQ(t->get_kotb_zwischenrunden(), 0);
        for (int r = 0; r < MAX_RUNDEN; ++r)
            EXPECT_EQ(t->runden[static_cast<std::size_t>(r)].KOTB_Vorrunde, r < f.p ? 1 : 0) << f.personen << " r " << r;
    }
}

TEST(KotbParameter, Pruefen)
{
    RecorderScope r;
    int zaehler = 0;

    auto t = paerchenturnier(16, 4);
    EXPECT_EQ(t->kotb_pruefen(zaehler), KEIN_FEHLER);
    t->turniersystem.Modus = 0;
    t->AnzTeams = 2;
    EXPECT_EQ(t->kotb_pruefen(zaehler), KEIN_FEHLER);
    EXPECT_TRUE(r.rec.dialoge().empty());

    t->turniersystem.Modus = MODUS_KOTB;
    EXPECT_EQ(t->kotb_pruefen(zaehler), txt::KOTB_NICHT_MOEGLICH);
    EXPECT_EQ(lade_text(txt::KOTB_NICHT_MOEGLICH),
              text("Es kann kein Turnier mit dem Modus \"Pärchenturnier\" erzeugt werden. Die Anzahl der Teams muß "
                   "gerade sein; und es muß möglich sein, auf allen Spielfeldern eine gerade Anzahl Teams spielen zu "
                   "lassen."));
    EXPECT_EQ(zaehler, 0);

    // 14 persons play 4, 4 and 6: the note comes once per counter.
    t->AnzTeams = 14;
    EXPECT_EQ(t->kotb_pruefen(zaehler), KEIN_FEHLER);
    EXPECT_EQ(t->kotb_pruefen(zaehler), KEIN_FEHLER);
    EXPECT_EQ(zaehler, 1);
    ASSERT_EQ(r.rec.dialoge().size(), 1U);
    EXPECT_EQ(r.rec.dialoge()[0].nachricht.id, txt::KOTB_FELDER_UNGLEICH);
    EXPECT_EQ(r.rec.dialoge()[0].nachricht.text,
              text("Hinweis: Das Turnier konnte berechnet werden, es spielen aber nicht auf allen Feldern gleich "
                   "viele Teams, weil die Gesamtanzahl der Teams nicht ohne Rest durch die Zahl der an einem Spiel "
                   "teilnehmenden Teams teilbar ist oder weil die Turnierdauer verkürzt wurde."));
    int neuer_zaehler = 0;
    EXPECT_EQ(t->kotb_pruefen(neuer_zaehler), KEIN_FEHLER);
    EXPECT_EQ(r.rec.dialoge().size(), 2U);
}

// ------------------------------------------------------------------ preliminary rounds

TEST(KotbVorrunden, SechzehnPersonenAufVierFeldern)
{
    auto t = paerchenturnier(16, 4);
    t->set_vorrunden_aktiv(1);
    t->kotb_parameter_setzen();
    ASSERT_EQ(t->get_kotb_vorrunden(), 3);
    ASSERT_EQ(t->kotb_runden_erzeugen(), KEIN_FEHLER);

    EXPECT_EQ(zelle(*t, 0, 0, 0), (std::vector<int>{0, 4, 8, 12}));
    EXPECT_EQ(zelle(*t, 0, 0, 1), (std::vector<int>{1, 5, 9, 13}));
    EXPECT_EQ(zelle(*t, 0, 0, 3), (std::vector<int>{3, 7, 11, 15}));
    // The order inside a game turns with the round.
    EXPECT_EQ(zelle(*t, 1, 0, 0), (std::vector<int>{5, 10, 15, 0}));
    EXPECT_EQ(zelle(*t, 2, 0, 0), (std::vector<int>{2, 3, 0, 1}));
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(t->kotb_runde_pruefen(r), KEIN_FEHLER);
        const RuEint& z = t->runden[static_cast<std::size_t>(r)].Spiele[0][2];
        EXPECT_FALSE(z.is_platzhalter());
        EXPECT_FALSE(z.is_leer());
    }
    // The main rounds keep their reserved cells.
    EXPECT_TRUE(t->runden[3].Spiele[0][0].is_platzhalter());
    EXPECT_EQ(t->runden[3].Spiele[0][0].RTI[0], -1);
}

TEST(KotbVorrunden, GruppenLiegenHintereinander)
{
    // 44 persons: groups of 24 and 20, 11 games on 4 courts (3 slots).
    auto t = paerchenturnier(44, 4, 2, 7);
    t->set_vorrunden_aktiv(1);
    t->kotb_parameter_setzen();
    ASSERT_EQ(t->kotb_runden_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(zelle(*t, 0, 0, 0), (std::vector<int>{0, 6, 12, 18}));
    EXPECT_EQ(zelle(*t, 0, 1, 2), (std::vector<int>{24, 29, 34, 39}));  // game 6: group 1's first
    EXPECT_TRUE(t->runden[0].Spiele[2][3].is_leer());
    for (int r = 0; r < 4; ++r) EXPECT_EQ(t->kotb_runde_pruefen(r), KEIN_FEHLER) << r;
}

TEST(KotbVorrunden, FehlendeTabellenrunden)
{
    // No rotation table for a group of 12: every cell stays without persons.
    auto t = paerchenturnier(12, 3);
    t->set_kotb_vorrunden(3);
    EXPECT_EQ(t->kotb_runden_erzeugen(), txt::KOTB_TEAMS_VERGESSEN);
    EXPECT_FALSE(t->runden[0].Spiele[0][0].is_spiel());
    EXPECT_EQ(lade_text(txt::KOTB_TEAMS_VERGESSEN),
              text("Programmfehler bei der Spielplanerzeugung: Ein oder mehrere Teams wurden vergessen."));

    // Five preliminary rounds, as a stored file may hold, for groups whose
    // tables have four: the fifth round's games are missing, not doubled.
    auto u = paerchenturnier(60, 5, 2, 7);
    u->set_kotb_vorrunden(5);
    EXPECT_EQ(u->kotb_runden_erzeugen(), txt::KOTB_TEAMS_VERGESSEN);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(u->kotb_runde_pruefen(r), KEIN_FEHLER) << r;
    EXPECT_EQ(zelle(*u, 4, 0, 0), std::vector<int>{});
}

TEST(KotbVorrunden, RundePruefen)
{
    auto t = paerchenturnier(8, 2);
    EXPECT_EQ(t->kotb_runde_pruefen(-1), KEIN_FEHLER);
    EXPECT_EQ(t->kotb_runde_pruefen(0), txt::KOTB_TEAMS_VERGESSEN);
    auto& spiele = t->runden[0].Spiele[0];
    spiele[0].RTI = {0, 1, 2, 3, -1, -1};
    spiele[1].RTI = {4, 5, 6, 7, -1, -1};
    EXPECT_EQ(t->kotb_runde_pruefen(0), KEIN_FEHLER);
    // A person twice wins over the persons missing.
    spiele[1].RTI = {4, 5, 3, -1, -1, -1};
    EXPECT_EQ(t->kotb_runde_pruefen(0), txt::KOTB_TEAMS_MEHRMALS);
    EXPECT_EQ(lade_text(txt::KOTB_TEAMS_MEHRMALS),
              text("Programmfehler bei der Spielplanerzeugung: Ein oder mehrere Teams müssen mehrmals spielen."));
    // Cells beyond the tournament's courts are not the round's.
    spiele[1].RTI = {4, 5, 6, -1, -1, -1};
    spiele[2].RTI = {7, -1, -1, -1, -1, -1};
    EXPECT_EQ(t->kotb_runde_pruefen(0), txt::KOTB_TEAMS_VERGESSEN);
}

// ------------------------------------------------------------------ good and bad courts

TEST(KotbVorrunden, FelderKlassifizieren)
{
    auto t = paerchenturnier(32, 4);  // 8 games: 2 slots
    feldinfos f;
    auto paare = [&](bool gut) {
        std::vector<std::pair<int, int>> v;
        const int n = gut ? f.count_gut() : f.count_schlecht();
        for (int i = 0; i < n; ++i) {
            int s = -1;
            int c = -1;
            if (gut)
                f.get_gut(i, &s, &c);
            else
                f.get_schlecht(i, &s, &c);
            v.emplace_back(s, c);
        }
        return v;
    };
    t->set_schlechtes_feld_aktiv(1);
    t->set_erstes_schlechtes_feld(2);
    t->felder_klassifizieren(f);
    EXPECT_EQ(paare(true), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(paare(false), (std::vector<std::pair<int, int>>{{0, 2}, {0, 3}, {1, 2}, {1, 3}}));
    for (int erstes : {0, 4, -3}) {
        t->set_erstes_schlechtes_feld(erstes);
        t->felder_klassifizieren(f);
        EXPECT_EQ(f.count_gut(), 8) << erstes;
        EXPECT_EQ(f.count_schlecht(), 0) << erstes;
    }
    t->set_schlechtes_feld_aktiv(0);
    t->set_erstes_schlechtes_feld(1);
    t->felder_klassifizieren(f);
    EXPECT_EQ(f.count_gut(), 8);
}

TEST(KotbVorrunden, SchlechteFelderWechselnZwischenDenGruppen)
{
    // 48 persons in three groups of 16, 12 games on 4 courts (3 slots);
    // courts 2 and 3 are bad: 6 bad games per round.
    auto t = paerchenturnier(48, 4, 2, 6);
    t->set_vorrunden_aktiv(1);
    t->kotb_parameter_setzen();
    ASSERT_EQ(t->IntPar[intpar::KOTB_VORRUNDEN_GRUPPEN], 3);
    t->set_schlechtes_feld_aktiv(1);
    t->set_erstes_schlechtes_feld(2);
    ASSERT_EQ(t->kotb_runden_erzeugen(), KEIN_FEHLER);

    auto gruppen_auf = [&](int runde, bool schlecht) {
        std::vector<int> g;
        for (int termin = 0; termin < 3; ++termin)
            for (int feld = schlecht ? 2 : 0; feld < (schlecht ? 4 : 2); ++feld)
                g.push_back(zelle(*t, runde, termin, feld)[0] / 16);
        return g;
    };
    // Round 0: group 0's four games, then two of group 1, on the bad courts;
    // round 1 starts with group 2 there (after group 1), round 2 with group 1.
    EXPECT_EQ(gruppen_auf(0, true), (std::vector<int>{0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(gruppen_auf(0, false), (std::vector<int>{1, 1, 2, 2, 2, 2}));
    EXPECT_EQ(gruppen_auf(1, true), (std::vector<int>{2, 2, 2, 2, 0, 0}));
    EXPECT_EQ(gruppen_auf(2, true), (std::vector<int>{1, 1, 1, 1, 2, 2}));
    EXPECT_EQ(zelle(*t, 1, 0, 2), (std::vector<int>{37, 42, 47, 32}));
    for (int r = 0; r < 3; ++r) EXPECT_EQ(t->kotb_runde_pruefen(r), KEIN_FEHLER) << r;
}

TEST(KotbVorrunden, FehlendeSchlechteZelle)
{
    // Slots for 4 of the 8 games: the bad games find no cell.
    auto t = paerchenturnier(32, 4);
    t->set_kotb_vorrunden(3);
    t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde = 1;
    t->set_schlechtes_feld_aktiv(1);
    t->set_erstes_schlechtes_feld(2);
    EXPECT_EQ(t->kotb_runden_erzeugen(), txt::KOTB_FEHLER_SCHLECHTES_FELD);
    EXPECT_EQ(lade_text(txt::KOTB_FEHLER_SCHLECHTES_FELD),
              text("Programmfehler bei der Spielplanerzeugung (KOTBF_FEHLER_SCHLECHTES_FELD)"));
    EXPECT_EQ(lade_text(txt::KOTB_FEHLER_GUTES_FELD),
              text("Programmfehler bei der Spielplanerzeugung  (KOTBF_FEHLER_GUTES_FELD)"));
}

// ------------------------------------------------------------------ rounds not yet known

TEST(KotbVorrunden, RundeNochNichtBekannt)
{
    auto t = paerchenturnier(16, 4, 2, 6);
    t->set_kotb_vorrunden(2);
    t->runden[0].KOTB_Vorrunde = 1;
    t->runden[1].KOTB_Vorrunde = 1;
    t->set_schweizer_ab_runde_aktiv(1);
    t->set_schweizer_ab_runde(3);
    EXPECT_EQ(t->is_runde_noch_nicht_bekannt(0), 0);
    EXPECT_EQ(t->is_runde_noch_nicht_bekannt(1), 0);   // preliminary round
    EXPECT_EQ(t->is_runde_noch_nicht_bekannt(2), 0);   // planned in advance
    EXPECT_EQ(t->is_runde_noch_nicht_bekannt(3), 1);   // from the standings of round 2
    t->runden[2].Fertig_ausgewertet = 1;
    EXPECT_EQ(t->is_runde_noch_nicht_bekannt(3), 0);
    EXPECT_EQ(t->is_runde_noch_nicht_bekannt(4), 1);
    // An intermediate round is known once the last preliminary round is closed.
    t->runden[4].KOTB_Zwischenrunde = 1;
    EXPECT_EQ(t->is_runde_noch_nicht_bekannt(4), 1);
    t->runden[1].Fertig_ausgewertet = 1;
    EXPECT_EQ(t->is_runde_noch_nicht_bekannt(4), 0);
    EXPECT_EQ(t->is_runde_noch_nicht_bekannt(12), 0);
}

} // namespace
