// Pair tournament: the schedule reserves every round's games and fills the
// preliminary rounds.
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::unique_ptr<Turnier> paerchenturnier(int personen, int felder, int runden)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_KOTB;
    t->AnzTeams = personen;
    t->AnzFelder = felder;
    t->Teams_pro_Team = 2;
    t->AnzRunden = runden;
    return t;
}

int spielplan(Turnier& t)
{
    t.kotb_parameter_setzen();
    return t.kotb_spielplan_erzeugen(t.has_kotb_vorab_geplante_runden() ? 1 : 0);
}

TEST(KotbSpielplan, ReserviertJedeRundeUndFuelltDieVorrunden)
{
    // 24 persons: 6 games of 4 on 4 courts, 2 slots per round.
    auto t = paerchenturnier(24, 4, 6);
    t->set_vorrunden_aktiv(1);
    t->set_schweizer_ab_runde_aktiv(0);  // every round planned in advance
    t->Verlaengern = 2;
    // Leftovers of an earlier schedule go.
    t->runden[3].Spiele[5][7].RTI[0] = 3;
    ASSERT_EQ(spielplan(*t), KEIN_FEHLER);
    ASSERT_EQ(t->get_kotb_vorrunden(), 3);
    EXPECT_EQ(t->Verlaengern, 0);

    for (int r = 0; r < 6; ++r) {
        const Runde& rd = t->runden[static_cast<std::size_t>(r)];
        EXPECT_EQ(rd.Zeitlich_unterschiedliche_Spiele_pro_Runde, 2) << r;
        EXPECT_NE(rd.Spielbeginn[1], -1) << r;
        if (r < 3) {
            EXPECT_EQ(t->kotb_runde_pruefen(r), KEIN_FEHLER) << r;
            continue;
        }
        // A round not yet filled: 4 placeholders in slot 0, 2 and 2 cleared cells in slot 1.
        for (int feld = 0; feld < 4; ++feld) {
            EXPECT_TRUE(rd.Spiele[0][static_cast<std::size_t>(feld)].is_platzhalter()) << r;
            EXPECT_EQ(rd.Spiele[1][static_cast<std::size_t>(feld)].is_platzhalter(), feld < 2) << r;
            EXPECT_FALSE(rd.Spiele[1][static_cast<std::size_t>(feld)].is_belegt()) << r;
        }
    }
    EXPECT_FALSE(t->runden[3].Spiele[5][7].is_spiel());
    // Rounds planned in advance get their referees when they are filled.
    EXPECT_EQ(t->runden[0].Spiele[0][0].R_I_SR, -1);
}

TEST(KotbSpielplan, OhneVorabGeplanteRundenMitSchiedsgerichten)
{
    auto t = paerchenturnier(24, 4, 6);
    t->set_vorrunden_aktiv(1);
    t->set_schweizer_ab_runde_aktiv(1);
    t->set_schweizer_ab_runde(0);
    ASSERT_EQ(spielplan(*t), KEIN_FEHLER);
    for (int r = 0; r < 3; ++r)
        for (int termin = 0; termin < 2; ++termin)
            for (int feld = 0; feld < 4; ++feld) {
                const RuEint& z = t->runden[static_cast<std::size_t>(r)].Spiele[static_cast<std::size_t>(termin)]
                                                                           [static_cast<std::size_t>(feld)];
                if (z.is_spiel()) {
                    EXPECT_GE(z.R_I_SR, 0) << r << "/" << termin << "/" << feld;
                }
            }
}

TEST(KotbSpielplan, UeberDenEinstiegDesSpielplans)
{
    auto t = paerchenturnier(16, 4, 6);
    t->set_vorrunden_aktiv(1);
    t->set_schweizer_ab_runde_aktiv(0);
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(t->get_kotb_vorrunden(), 3);
    EXPECT_EQ(t->runden[2].KOTB_Vorrunde, 1);
    EXPECT_EQ(t->runden[3].KOTB_Vorrunde, 0);
    const RuEint& z = t->runden[1].Spiele[0][0];
    EXPECT_EQ((std::vector<int>{z.RTI[0], z.RTI[1], z.RTI[2], z.RTI[3]}), (std::vector<int>{5, 10, 15, 0}));
    EXPECT_TRUE(t->runden[3].Spiele[0][3].is_platzhalter());
    EXPECT_EQ(t->AnzRunden, 6);
}

TEST(KotbSpielplan, FehlerDerVorrundenEndenDenAufbau)
{
    // Five preliminary rounds from a stored file for groups whose tables have four.
    auto t = paerchenturnier(60, 5, 7);
    t->set_kotb_vorrunden(5);
    EXPECT_EQ(t->kotb_spielplan_erzeugen(1), txt::KOTB_TEAMS_VERGESSEN);
}

} // namespace
