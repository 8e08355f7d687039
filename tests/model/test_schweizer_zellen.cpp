// The cells of a Swiss round hold team indexes: positions, names and game
// texts take the value as the team itself, without the round's group places.
#include "model/fixtext.h"
#include "model/turnier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<Turnier> schweizer_turnier()
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_SCHWEIZER_SYSTEM;
    t->AnzTeams = 6;
    t->AnzRunden = 3;
    for (int i = 0; i < 6; ++i) text_kopieren(t->teams[i].Name, ("Team " + std::to_string(i)).c_str());
    // A group that would name other teams if the cells were positions.
    Runde& r = t->runden[1];
    r.Anzahl_Gruppen = 1;
    r.Gruppen[0].Anzahl_Teams_in_Gruppe = 6;
    r.Gruppen[0].Level = 0;
    for (int p = 0; p < 6; ++p) r.Gruppen[0].Teamindex[p] = 5 - p;
    return t;
}

TEST(SchweizerZellen, PositionIstDasTeamSelbst)
{
    const auto t = schweizer_turnier();
    EXPECT_EQ(t->get_team_an_position(1, 0), 0);
    EXPECT_EQ(t->get_team_an_position(1, 4), 4);
    EXPECT_EQ(t->get_position_von_team(1, 4), 4);
    EXPECT_EQ(t->get_position_von_team(1, 6), -1);
    EXPECT_EQ(t->get_position_von_team(1, -1), -1);

    // The standard kind still goes through the places.
    t->turniersystem.Modus = MODUS_STANDARD;
    EXPECT_EQ(t->get_team_an_position(1, 0), 5);
}

TEST(SchweizerZellen, SpieltexteNennenDieTeamsDerZelle)
{
    const auto t = schweizer_turnier();
    RuEint c;
    c.RTI[0] = 1;
    c.RTI[1] = 4;
    c.SatzH[0] = 25;
    c.SatzV[0] = 9;
    std::string a, b, e;
    c.get_spieltexte(*t, 1, a, b, e, 0);
    EXPECT_EQ(a, "Team 1");
    EXPECT_EQ(b, "Team 4");
    EXPECT_EQ(e, "25: 9");

    c.RTI[1] = MAX_TEAMS + 3;  // from a damaged file: names nobody
    c.get_spieltexte(*t, 1, a, b, e, 0);
    EXPECT_EQ(a, "Team 1");
    EXPECT_EQ(b, "");
}

} // namespace
