// Two halls: the division of the groups, the placement of each hall, the
// refusals before the round is touched, and the referees hall by hall.

#include "model/fehler.h"
#include "model/positionen.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "schedule/hallen_pruefer.h"
#include "schedule/spielplan_hilfen.h"
#include "schedule/zwei_hallen.h"
#include "support/rueckfragen_recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The rounds of the notation, two halls with h1 courts in hall 1, nothing placed.
std::unique_ptr<Turnier> hallenturnier(const char* formal, int teams, int felder, int h1)
{
    auto t = turnier_mit_formal(formal, teams, felder);
    EXPECT_EQ(t->runden_aus_modus_erzeugen(), KEIN_FEHLER);
    t->set_zwei_hallen(1);
    t->set_felder_halle1(h1);
    return t;
}

} // namespace

TEST(ZweiHallen, MoeglichUndFelderJeHalle)
{
    auto t = hallenturnier("[(4,4)][(2,2)(2,2)]", 8, 5, 2);
    EXPECT_EQ(t->zwei_hallen_moeglich(0), 1);
    EXPECT_EQ(t->zwei_hallen_moeglich(1), 1);
    EXPECT_EQ(t->zwei_hallen_moeglich(2), 0);
    EXPECT_EQ(t->zwei_hallen_moeglich(-1), 0);
    std::array<int, 2> felder{};
    EXPECT_EQ(t->get_felder_hallen(felder), 3);
    EXPECT_EQ(felder[0], 2);
    t->set_zwei_hallen(0);
    EXPECT_EQ(t->zwei_hallen_moeglich(0), 0);
    EXPECT_TRUE(t->zwei_hallen_moeglich());  // the tournament-wide test keeps its own meaning
    EXPECT_EQ(t->get_felder_hallen(felder), 0);
    EXPECT_EQ(felder[0], 5);
    t->set_zwei_hallen(1);
    t->turniersystem.Modus = MODUS_SCHWEIZER_SYSTEM;
    EXPECT_EQ(t->zwei_hallen_moeglich(0), 0);
}

TEST(ZweiHallen, AufteilungNachSpielen)
{
    // 4 : 1 courts; the first two groups go to different halls whatever the
    // ratio; the third (6 games) then goes to hall 1: d1 = (12 / 6) / 4 = 0.5
    // against d2 = (6 / 12) / 4 = 0.125. Slots: hall 1 12 / 4 = 3, hall 2 6.
    auto t = hallenturnier("[(4,4,4)]", 12, 5, 4);
    Hallenlisten l;
    int termine = 0;
    EXPECT_EQ(gruppen_auf_hallen_verteilen(*t, 0, {4, 1}, l, termine), KEIN_FEHLER);
    EXPECT_EQ(l.anzahl[0], 2);
    EXPECT_EQ(l.gruppen[0][0], 0);
    EXPECT_EQ(l.gruppen[0][1], 2);
    EXPECT_EQ(l.gruppen[0][2], -1);
    EXPECT_EQ(l.anzahl[1], 1);
    EXPECT_EQ(l.gruppen[1][0], 1);
    EXPECT_EQ(termine, 6);
    EXPECT_EQ(t->runden[0].AnzTeamsHalle1, 8);

    // Most games first; within a hall most teams first, equal ones in order.
    auto u = hallenturnier("[(3,5,4)]", 12, 4, 2);
    EXPECT_EQ(gruppen_auf_hallen_verteilen(*u, 0, {2, 2}, l, termine), KEIN_FEHLER);
    EXPECT_EQ(l.gruppen[0][0], 1);  // 10 games
    EXPECT_EQ(l.gruppen[1][0], 2);  // 6 games
    EXPECT_EQ(l.anzahl[0] + l.anzahl[1], 3);

    // A group of three: at least three slots.
    auto d = hallenturnier("[(3,3)]", 6, 6, 3);
    EXPECT_EQ(gruppen_auf_hallen_verteilen(*d, 0, {3, 3}, l, termine), KEIN_FEHLER);
    EXPECT_EQ(termine, 3);
}

// Groups of 5, 4 and 4 on two courts, one per hall: hall 1 gets the group of
// 5 (10 games), hall 2 both groups of 4 (12 games), so 12 slots. Hall 1:
// five games, an empty cell, five games, an empty cell. Hall 2: two games of
// one group of 4, then two of the other, turn by turn.
TEST(ZweiHallen, LeerzellenVerteiltUndSpieleInRunden)
{
    auto t = hallenturnier("[(5,4,4)]", 13, 2, 1);
    RecorderScope r;
    ASSERT_EQ(t->zwei_hallen_runde(0), KEIN_FEHLER);
    // The wait cursor around the placement, on and off again; no message.
    ASSERT_EQ(r.rec.aufrufe().size(), 2U);
    EXPECT_TRUE(r.rec.aufrufe()[0].art == RueckfragenRecorder::Art::Beschaeftigt && r.rec.aufrufe()[0].an);
    EXPECT_FALSE(r.rec.aufrufe()[1].an);
    const Runde& rd = t->runden[0];
    ASSERT_EQ(rd.Zeitlich_unterschiedliche_Spiele_pro_Runde, 12);
    const auto p = std::make_unique<Positionstabelle>(&rd);
    for (int s = 0; s < 12; ++s) {
        const RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][0];
        if (s == 5 || s == 11) {
            EXPECT_TRUE(z.is_leer()) << s;
        } else {
            ASSERT_TRUE(z.is_spiel()) << s;
            EXPECT_EQ(p->gruppe_von(z.RTI[0]), 0) << s;
        }
        const RuEint& h2 = rd.Spiele[static_cast<std::size_t>(s)][1];
        ASSERT_TRUE(h2.is_spiel()) << s;
        EXPECT_EQ(p->gruppe_von(h2.RTI[0]), (s / 2) % 2 == 0 ? 1 : 2) << s;
        EXPECT_EQ(z.IndSptg, s);
        EXPECT_EQ(h2.IndFeld, 1);
    }
    EXPECT_EQ(verstoesse_text(spielplan_mit_schiedsrichtern_pruefen(*t, 0)), "");
}

TEST(ZweiHallen, EineGruppeHalle2BleibtLeer)
{
    auto t = hallenturnier("[(6)]", 6, 4, 2);
    RecorderScope r;
    const int ergebnis = t->zwei_hallen_runde(0);
    ASSERT_TRUE(ergebnis == KEIN_FEHLER || ergebnis == txt::ZWEI_HALLEN_FEHLER_2) << ergebnis;
    const Runde& rd = t->runden[0];
    EXPECT_EQ(rd.Zeitlich_unterschiedliche_Spiele_pro_Runde, 8);
    for (int s = 0; s < 8; ++s)
        for (int f = 2; f < 4; ++f) EXPECT_TRUE(rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)].is_leer());
    if (ergebnis == KEIN_FEHLER) {
        EXPECT_EQ(verstoesse_text(spielplan_mit_schiedsrichtern_pruefen(*t, 0)), "");
    }
}

// Refusals that leave the round exactly as it was.
TEST(ZweiHallen, AblehnungenVorDemLoeschen)
{
    struct Fall {
        const char* name;
        const char* formal;
        int teams, felder, h1, doppelt;
        int erwartet;
    };
    const Fall faelle[] = {
        {"Halle 1 ohne Feld", "[(4,4)]", 8, 3, 0, 0, txt::HALLE1_FELDER_UNGUELTIG},
        {"Halle 2 ohne Feld", "[(4,4)]", 8, 3, 3, 0, txt::HALLE1_FELDER_UNGUELTIG},
        {"negativ", "[(4,4)]", 8, 3, -2, 0, txt::HALLE1_FELDER_UNGUELTIG},
        {"Rueckspiele", "[(4,4)]", 8, 3, 1, 1, txt::ZWEI_HALLEN_FEHLER},
        // 595 games of one group on one court would need 595 slots.
        {"zu viele Termine", "[(35)]", 35, 2, 1, 0, txt::ZU_VIELE_SPIELTERMINE},
    };
    for (const Fall& f : faelle) {
        auto t = hallenturnier(f.formal, f.teams, f.felder, f.h1);
        t->Doppelrundig = f.doppelt;
        t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde = 1;
        t->runden[0].Spiele[0][0].RTI = {0, 1, -1, -1, -1, -1};
        const auto vorher = std::make_unique<Turnier>(*t);
        EXPECT_EQ(t->zwei_hallen_runde(0), f.erwartet) << f.name;
        EXPECT_TRUE(t->runden[0].Spiele == vorher->runden[0].Spiele) << f.name;
        EXPECT_EQ(t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde, 1) << f.name;
    }
}

// A group of 20 on hall 1's one court needs 190 slots; hall 2 (16 courts)
// then has 3,040 cells for the 3 games of a group of 3, the last of which
// comes after more than 3,000 cells. Every game is placed.
TEST(ZweiHallen, GrosseHalleVerliertKeinSpiel)
{
    auto t = hallenturnier("[(20,3)]", 23, 17, 1);
    RecorderScope r;
    ASSERT_EQ(t->zwei_hallen_runde(0), KEIN_FEHLER);
    EXPECT_EQ(t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde, 190);
    EXPECT_EQ(verstoesse_text(spielplan_mit_schiedsrichtern_pruefen(*t, 0)), "");
}

// Hall 1 (court 0) plays 0-1, 2-3, 4-5 in slots 0..2; hall 2 (court 1) 6-7
// in slot 0; position 8 plays nowhere. Worked by hand: looking back first,
// hall 1 gets 4, 0, 2; in the last round, looking ahead first, 2, 4, 0.
// Position 8 belongs to both halls and referees hall 2's game.
TEST(ZweiHallen, SchiedsrichterJeHalleUndRichtungDerLetztenRunde)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_STANDARD;
    t->AnzTeams = 9;
    t->AnzFelder = 2;
    t->AnzRunden = 2;
    t->set_zwei_hallen(1);
    t->set_felder_halle1(1);
    for (int r = 0; r < 2; ++r) {
        Runde& rd = t->runden[static_cast<std::size_t>(r)];
        rd.spiele_loeschen();
        rd.Zeitlich_unterschiedliche_Spiele_pro_Runde = 3;
        rd.Spiele[0][0].RTI = {0, 1, -1, -1, -1, -1};
        rd.Spiele[1][0].RTI = {2, 3, -1, -1, -1, -1};
        rd.Spiele[2][0].RTI = {4, 5, -1, -1, -1, -1};
        rd.Spiele[0][1].RTI = {6, 7, -1, -1, -1, -1};
        rd.Spiele[1][1].set_leer();
        rd.Spiele[2][1].set_leer();
        EXPECT_EQ(t->schiedsgerichte_verteilen(r), KEIN_FEHLER);
    }
    const int erwartet[2][3] = {{4, 0, 2}, {2, 4, 0}};
    for (int r = 0; r < 2; ++r) {
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(t->runden[static_cast<std::size_t>(r)].Spiele[static_cast<std::size_t>(s)][0].R_I_SR, erwartet[r][s])
                << "Runde " << r << ", Termin " << s;
        EXPECT_EQ(t->runden[static_cast<std::size_t>(r)].Spiele[0][1].R_I_SR, 8);
    }
    EXPECT_EQ(t->schiedsgerichte_verteilen(2), KEIN_FEHLER);  // not a round: nothing
}

// Through the scheduler: a round on fixed courts in two halls keeps its
// layout and gets the referees of the fixed-court variant.
TEST(ZweiHallen, FesteFelderImSpielplanMitSchiedsrichtern)
{
    auto t = turnier_mit_formal("[(4,4)]", 8, 2);
    t->FeldwechselVermeiden = 1;
    t->set_zwei_hallen(1);
    t->set_felder_halle1(1);
    RecorderScope r;
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    const int erwartet[2][6] = {{4, 0, 6, 4, 6, 2}, {5, 1, 7, 5, 7, 3}};
    for (int f = 0; f < 2; ++f)
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(t->runden[0].Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)].R_I_SR, erwartet[f][s]);
    EXPECT_EQ(verstoesse_text(spielplan_mit_schiedsrichtern_pruefen(*t)), "");

    // Without fixed courts the same tournament is laid out hall by hall.
    t->FeldwechselVermeiden = 0;
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(t->runden[0].AnzTeamsHalle1, 4);
    EXPECT_EQ(verstoesse_text(spielplan_mit_schiedsrichtern_pruefen(*t)), "");
}

// The hall and exchange messages as the user reads them, trailing blanks included.
TEST(ZweiHallen, MeldungstexteWoertlich)
{
    struct Fall {
        int id;
        const char* text;
    };
    const Fall faelle[] = {
        {txt::ZWEI_HALLEN_FEHLER,
         "Fehler bei der Spielplanberechnung. Die Aufteilung in zwei Hallen funktioniert bei den gew\xE4hlten "
         "Einstellungen nicht. Versuchen Sie es mit einem anderen Turniermodus oder einer anderen Feldanzahl. "},
        {txt::HALLE1_FELDER_UNGUELTIG,
         "In Halle 1 mu\xDF mindestens ein Feld und weniger als die Gesamtzahl der Felder sein."},
        {txt::ZWEI_HALLEN_FEHLER_2,
         "Fehler bei der Spielplanberechnung (2). Die Aufteilung in zwei Hallen funktioniert bei den gew\xE4hlten "
         "Einstellungen nicht. Versuchen Sie es mit einem anderen Turniermodus oder einer anderen Feldanzahl. "},
        {txt::SPIELE_NICHT_TAUSCHBAR,
         "Die beiden Spiele k\xF6nnen nicht vertauscht werden, da sonst eines der beteiligten Teams zur gleichen Zeit "
         "mehrere Spiele zu spielen oder zu pfeifen h\xE4tte."},
    };
    for (const Fall& f : faelle) EXPECT_EQ(lade_text(f.id), f.text) << f.id;
}
