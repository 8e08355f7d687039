/*
 * Checks how a round's groups are laid out on one list of positions, and the texts built on that
 * list. Turnier::gruppe_zu_position and position_zu_gruppe are compared case by case with
 * PositionenOrakel and with a Positionstabelle built for the round, so both lookups must agree.
 * Further tests cover team, origin and group names, the team at a position and back, slot times
 * and court names.
 */
#include "model/fixtext.h"
#include "model/positionen.h"
#include "model/turnier.h"
#include "support/positionen_orakel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct GruppeDef {
    int groesse;
    int level;
};

// Sets the group count and the first groups' size and level; team indices and origins stay as they
// are, so tests set those by hand.
void gruppen_setzen(Runde& r, const std::vector<GruppeDef>& defs)
{
    r.Anzahl_Gruppen = static_cast<int>(defs.size());
    for (std::size_t g = 0; g < defs.size(); ++g) {
        r.Gruppen[g].Anzahl_Teams_in_Gruppe = defs[g].groesse;
        r.Gruppen[g].Level = defs[g].level;
    }
}

} // namespace

// Group and place run one past each end of the used range, and positions two past, so every
// out-of-range case is compared with the oracle as well.
TEST(Positionen, TabelleGleichtDerWanderung)
{
    auto t = std::make_unique<Turnier>();
    t->AnzRunden = 2;
    // Levels out of group order, unequal sizes, an empty group, a size beyond
    // the capacity, and levels outside 0..175 that hold no position.
    gruppen_setzen(t->runden[1], {{3, 1}, {4, 0}, {2, 1}, {1, 0}, {5, 2}, {3, 0}, {0, 0}, {6, 176},
                                  {2, -1}, {40, 3}, {2, 175}, {3, 1}});
    const Runde& r = t->runden[1];
    const PositionenOrakel w(r);
    const Positionstabelle tab(&r);
    ASSERT_EQ(tab.anzahl(), static_cast<int>(w.plaetze.size()));
    // Worked count: 3+4+2+1+5+3 = 18; the empty group and the groups at levels 176 and -1 add
    // nothing; size 40 counts as 35; the last 2 + 3 bring the total to 58.
    EXPECT_EQ(tab.anzahl(), 3 + 4 + 2 + 1 + 5 + 3 + 35 + 2 + 3);

    for (int g = -1; g <= 13; ++g) {
        for (int p = -1; p <= 36; ++p) {
            SCOPED_TRACE(testing::Message() << "Gruppe " << g << " Platz " << p);
            EXPECT_EQ(t->gruppe_zu_position(1, g, p), w.position(g, p));
            EXPECT_EQ(tab.position_von(g, p), w.position(g, p));
        }
    }
    for (int pos = -2; pos < tab.anzahl() + 2; ++pos) {
        SCOPED_TRACE(pos);
        // Starting at 99 shows that both outputs are written even where no place exists: -1 and 0.
        int g = 99, p = 99;
        t->position_zu_gruppe(1, pos, g, p);
        if (pos >= 0 && pos < tab.anzahl()) {
            EXPECT_EQ(std::make_pair(g, p), w.plaetze[pos]);
            EXPECT_EQ(tab.gruppe_von(pos), g);
        } else {
            EXPECT_EQ(g, -1);
            EXPECT_EQ(p, 0);
            EXPECT_EQ(tab.gruppe_von(pos), -1);
        }
    }
}

// Within one level, positions run place by place across the groups: place 0 of groups 0, 1, 2 is
// 0, 1, 2 and place 1 is 3, 4, 5. Place 3 exists only in the group of four, which alone gets 9,
// and position 10 lies past all ten places.
TEST(Positionen, BeispielDreiGruppenAufEinemLevel)
{
    auto t = std::make_unique<Turnier>();
    gruppen_setzen(t->runden[0], {{4, 0}, {3, 0}, {3, 0}});
    const int erwartet[3][4] = {{0, 3, 6, 9}, {1, 4, 7, -1}, {2, 5, 8, -1}};
    for (int g = 0; g < 3; ++g)
        for (int p = 0; p < 4; ++p) EXPECT_EQ(t->gruppe_zu_position(0, g, p), erwartet[g][p]) << g << "." << p;
    int g = 0, p = 0;
    t->position_zu_gruppe(0, 9, g, p);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(p, 3);
    t->position_zu_gruppe(0, 10, g, p);
    EXPECT_EQ(g, -1);
    EXPECT_EQ(p, 0);
}

TEST(Positionen, RundeAusserhalbHatKeinePositionen)
{
    auto t = std::make_unique<Turnier>();
    gruppen_setzen(t->runden[0], {{4, 0}});
    // Rounds -1 and 12 are outside and 11 is still inside, as get_runde shows.
    EXPECT_EQ(t->gruppe_zu_position(-1, 0, 0), -1);
    EXPECT_EQ(t->gruppe_zu_position(12, 0, 0), -1);
    int g = 5, p = 5;
    t->position_zu_gruppe(12, 0, g, p);
    EXPECT_EQ(g, -1);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(t->get_runde(12), nullptr);
    EXPECT_EQ(t->get_runde(-1), nullptr);
    EXPECT_EQ(t->get_runde(11), &t->runden[11]);

    // More groups than the round holds are bounded to its capacity.
    t->runden[0].Anzahl_Gruppen = 100000;
    const Positionstabelle tab(&t->runden[0]);
    EXPECT_EQ(tab.position_von(0, 0), 0);
    EXPECT_EQ(tab.position_von(176, 0), -1);
}

// Level 1 holds groups 0 and 2, listed in group order with -1 after them. Level 2 holds none, and
// round 12 gives a count of 0 and overwrites the 7 with -1.
TEST(Positionen, GruppenImLevel)
{
    auto t = std::make_unique<Turnier>();
    gruppen_setzen(t->runden[2], {{2, 1}, {2, 0}, {2, 1}, {2, 3}});
    std::array<int, MAX_GRUPPEN> gruppen{};
    int anzahl = -1;
    t->get_gruppen_im_level(2, 1, gruppen, anzahl);
    EXPECT_EQ(anzahl, 2);
    EXPECT_EQ(gruppen[0], 0);
    EXPECT_EQ(gruppen[1], 2);
    EXPECT_EQ(gruppen[2], -1);
    EXPECT_EQ(gruppen[175], -1);
    t->get_gruppen_im_level(2, 2, gruppen, anzahl);
    EXPECT_EQ(anzahl, 0);
    gruppen[0] = 7;
    t->get_gruppen_im_level(12, 1, gruppen, anzahl);
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(gruppen[0], -1);
}

// A three-round tournament: round 0 has groups of 4, 3, 3 and 2; round 1 and
// the last round are built per test.
class Namen : public ::testing::Test {
protected:
    void SetUp() override
    {
        t = std::make_unique<Turnier>();
        text_kopieren(t->Turniername, "Sommercup");
        t->AnzTeams = 12;
        t->AnzRunden = 3;
        for (int i = 0; i < 12; ++i) t->teams[i].set_name("T" + std::to_string(i));
        gruppen_setzen(t->runden[0], {{4, 0}, {3, 0}, {3, 0}, {2, 1}});
        // Round 0 positions: 0 = 0.0, 1 = 1.0, 2 = 2.0, 3 = 0.1, 4 = 1.1, 5 = 2.1,
        // 6 = 0.2, 7 = 1.2, 8 = 2.2, 9 = 0.3, then level 1: 10 = 3.0, 11 = 3.1.
    }
    std::unique_ptr<Turnier> t;
};

// A round-0 place with no team gives XX<round>/<group>/<place>XX; with Teamindex 5 the team's name
// is shown instead.
TEST_F(Namen, UnbekanntesTeamInRunde0BehaeltDenPlatzhalter)
{
    EXPECT_EQ(t->get_teamname_gruppenplatz(0, 1, 2), "XX0/1/2XX");
    t->runden[0].Gruppen[1].Teamindex[2] = 5;
    EXPECT_EQ(t->get_teamname_gruppenplatz(0, 1, 2), "T5");
    // Out of range: the placeholder.
    EXPECT_EQ(t->get_teamname_gruppenplatz(0, 4, 0), "XX0/4/0XX");
    EXPECT_EQ(t->get_teamname_gruppenplatz(0, 1, 3), "XX0/1/3XX");
    EXPECT_EQ(t->get_teamname_gruppenplatz(12, 0, 0), "XX12/0/0XX");
    EXPECT_EQ(t->get_teamname_gruppenplatz(0, -1, 0), "XX0/-1/0XX");
}

// 176 and 100000 are not among the 12 teams, so place 0 falls back to its origin, round-0 position
// 4 (group 1, place 1), shown one-based as Zweiter 1.2. Place 1 has no origin, and -7 in round 0
// gives the placeholder.
TEST_F(Namen, TeamindexAusserhalbDerTeamsIstKeins)
{
    gruppen_setzen(t->runden[1], {{2, 0}});
    Gruppe& g = t->runden[1].Gruppen[0];
    g.Teamindex[0] = 176;
    g.R_Index_letzte_Runde[0] = 4;
    g.Teamindex[1] = 100000;
    EXPECT_EQ(t->get_teamname_gruppenplatz(1, 0, 0), "Zweiter 1.2");
    EXPECT_EQ(t->get_teamname_gruppenplatz(1, 0, 1), "XX1/0/1XX");
    t->runden[0].Gruppen[0].Teamindex[0] = -7;
    EXPECT_EQ(t->get_teamname_gruppenplatz(0, 0, 0), "XX0/0/0XX");
}

// Origin 4 is round-0 group 1 place 1; 10 and 11 are places 0 and 1 of group 3, the pair on level
// 1.
TEST_F(Namen, HerkunftAusDerVorrunde)
{
    gruppen_setzen(t->runden[1], {{3, 0}, {3, 0}});
    Gruppe& g = t->runden[1].Gruppen[0];
    g.R_Index_letzte_Runde = {4, 10, 11, 9, 0};
    EXPECT_EQ(t->get_teamname_gruppenplatz(1, 0, 0), "Zweiter 1.2");
    // A group of two of a round that is not the last: winner and loser.
    EXPECT_EQ(t->get_teamname_gruppenplatz(1, 0, 1), "Sieger 1.4");
    EXPECT_EQ(t->get_teamname_gruppenplatz(1, 0, 2), "Verlierer 1.4");
    // Here the second argument is a position: 9 is group 0 place 3, and 12 is past the twelve
    // positions.
    EXPECT_EQ(t->get_herkunft_text(0, 9), "Vierter 1.1");
    EXPECT_EQ(t->get_herkunft_text(0, 12), "grcs0/12XX");
    EXPECT_EQ(t->get_herkunft_text(0, -1), "grcs0/-1XX");
    EXPECT_EQ(t->get_herkunft_text(-1, 0), "grcs-1/0XX");
    // No origin: the placeholder.
    EXPECT_EQ(t->get_teamname_gruppenplatz(1, 1, 0), "XX1/1/0XX");
}

// Places 0 .. 10 get words; from place 11, the twelfth, the number with a dot is used.
TEST_F(Namen, OrdinalwoerterUndAbPlatz12DieZahl)
{
    gruppen_setzen(t->runden[0], {{14, 0}});
    const char* erwartet[] = {"Erster",  "Zweiter", "Dritter", "Vierter", "F\xFCnfter", "Sechster", "Siebter",
                              "Achter",  "Neunter", "Zehnter", "Elfter",  "12.",     "13.",      "14."};
    for (int p = 0; p < 14; ++p)
        EXPECT_EQ(t->get_herkunft_text(0, p), std::string(erwartet[p]) + " 1.1") << p;
}

TEST_F(Namen, EinzelneTeamsReichenDieHerkunftWeiter)
{
    // Round 1: a group of one whose team comes from round 0's position 4;
    // round 2: a place fed from that single team.
    gruppen_setzen(t->runden[1], {{1, 0}, {1, 1}});
    t->runden[1].Gruppen[0].R_Index_letzte_Runde[0] = 4;
    t->runden[1].Gruppen[1].Teamindex[0] = 7;
    gruppen_setzen(t->runden[2], {{2, 0}});
    // Round 2's position 0 is round 1's group 0, since level 0 comes before level 1. Its single
    // team has only the origin 4, so the text reaches back to round 0.
    t->runden[2].Gruppen[0].R_Index_letzte_Runde = {0, 1};
    EXPECT_EQ(t->get_teamname_gruppenplatz(2, 0, 0), "Zweiter 1.2");
    EXPECT_EQ(t->get_teamname_gruppenplatz(2, 0, 1), "T7");
    EXPECT_EQ(t->get_herkunft_text(1, 0), "Zweiter 1.2");
}

// Round 2 is the last of three. A pair there is named by its level: 0 is the final, 1 the game for
// place 3, 2 the game for place 5. A group of three keeps its number.
TEST_F(Namen, LetzteRundeFinaleUndPlatzierungsspiele)
{
    gruppen_setzen(t->runden[2], {{2, 0}, {2, 1}, {2, 2}, {3, 3}});
    EXPECT_EQ(t->get_gruppenname(2, 0, true), "Finale");
    EXPECT_EQ(t->get_gruppenname(2, 0, false), "Finale");
    EXPECT_EQ(t->get_gruppenname(2, 1, true), "Spiel um Platz 3");
    EXPECT_EQ(t->get_gruppenname(2, 2, false), "Spiel um Platz 5");
    EXPECT_EQ(t->get_gruppenname(2, 3, true), "3.4");
    EXPECT_EQ(t->get_gruppenname(2, 3, false), "Gruppe 3.4");
    // The same pairs in a round that is not the last.
    EXPECT_EQ(t->get_gruppenname(0, 3, true), "1.4");
    EXPECT_EQ(t->get_gruppenname(0, 3, false), "Spiel 1.4");
    EXPECT_EQ(t->get_gruppenname(0, 1, false), "Gruppe 1.2");
    // Out of range: the placeholder.
    EXPECT_EQ(t->get_gruppenname(2, 4, true), "grgrn2/4XX");
    EXPECT_EQ(t->get_gruppenname(-1, 0, false), "grgrn-1/0XX");
}

// With one round and one group, the tournament name stands in for the group number, in origin
// texts too.
TEST_F(Namen, EineRundeEineGruppeTraegtDenTurniernamen)
{
    t->AnzRunden = 1;
    gruppen_setzen(t->runden[0], {{5, 0}});
    EXPECT_EQ(t->get_gruppenname(0, 0, true), "Sommercup");
    EXPECT_EQ(t->get_gruppenname(0, 0, false), "Sommercup");
    EXPECT_EQ(t->get_herkunft_text(0, 1), "Zweiter Sommercup");
    // A single group of two in a single round is the final.
    gruppen_setzen(t->runden[0], {{2, 0}});
    EXPECT_EQ(t->get_gruppenname(0, 0, false), "Finale");
}

TEST(Positionen, TeamAnPositionUndZurueck)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = 3;
    // Positions: 0 = 0.0, 1 = 1.0, 2 = 0.1, 3 = 1.1, 4 = 0.2.
    gruppen_setzen(t->runden[1], {{3, 0}, {2, 0}});
    Runde& r = t->runden[1];
    r.Gruppen[0].Teamindex = {7, 2, 9};
    r.Gruppen[1].Teamindex = {176, -1};

    // 7 and 9 come back as stored although AnzTeams is 3; 176 does not.
    EXPECT_EQ(t->get_team_an_position(1, 0), 7);
    EXPECT_EQ(t->get_team_an_position(1, 2), 2);
    EXPECT_EQ(t->get_team_an_position(1, 4), 9);
    // Empty, out of the teams, or no such place: none.
    EXPECT_EQ(t->get_team_an_position(1, 3), -1);
    EXPECT_EQ(t->get_team_an_position(1, 1), -1);
    EXPECT_EQ(t->get_team_an_position(1, 5), -1);
    EXPECT_EQ(t->get_team_an_position(1, -1), -1);
    EXPECT_EQ(t->get_team_an_position(12, 0), -1);

    // Team 9 sits at position 4, past 0 .. 2, so it is not found.
    EXPECT_EQ(t->get_position_von_team(1, 7), 0);
    EXPECT_EQ(t->get_position_von_team(1, 2), 2);
    // Only positions 0 .. AnzTeams-1 are searched.
    EXPECT_EQ(t->get_position_von_team(1, 9), -1);
    EXPECT_EQ(t->get_position_von_team(1, 5), -1);
    EXPECT_EQ(t->get_position_von_team(1, -1), -1);
    EXPECT_EQ(t->get_position_von_team(-1, 7), -1);
    EXPECT_EQ(t->get_position_von_team(12, 7), -1);
}

// Here a position is the team index itself: any one, even 300, comes back unchanged, while the
// reverse accepts only 0 .. AnzTeams-1.
TEST(Positionen, PaarturnierUndKoZaehlenTeamsDirekt)
{
    for (const int modus : {MODUS_KOTB, MODUS_DOUBLE_OUT}) {
        auto t = std::make_unique<Turnier>();
        t->turniersystem.Modus = modus;
        t->AnzTeams = 8;
        EXPECT_EQ(t->get_team_an_position(0, 5), 5);
        EXPECT_EQ(t->get_team_an_position(0, 300), 300);
        EXPECT_EQ(t->get_position_von_team(0, 7), 7);
        EXPECT_EQ(t->get_position_von_team(0, 8), -1);
        EXPECT_EQ(t->get_position_von_team(0, -2), -1);
    }
}

TEST(Positionen, TerminText)
{
    auto t = std::make_unique<Turnier>();
    Runde& r = t->runden[1];
    r.Zeitlich_unterschiedliche_Spiele_pro_Runde = 3;
    r.Spielbeginn[0] = 570;
    r.Spielbeginn[1] = 600;
    r.Spielbeginn[2] = 630;
    t->zeit.SpEchteArray[1] = 25;
    t->zeit.Verzoegerung = 5;

    struct Fall {
        int runde, termin;
        const char* text;
    };
    const Fall faelle[] = {
        {1, 0, " 9:35"},
        {1, 2, "10:35"},
        {1, 3, "11:00"},  // the end of the last game
        {1, 4, "???"},
        {1, 200, "???"},
        {1, -1, "??? (-1)"},
        {1, -7, "??? (-1)"},
        {12, 0, ""},
        {-1, 0, ""},
        // No slot in use: there is no last game to end.
        {2, 0, "???"},
        {2, 1, "???"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(t->get_termin_text(f.runde, f.termin), f.text) << f.runde << "/" << f.termin;

    // A start never computed has no time, with or without the delay.
    r.Spielbeginn[2] = -1;
    EXPECT_EQ(t->get_termin_text(1, 2), "?");
    EXPECT_EQ(t->get_termin_text(1, 3), "?");
    // Values from a file must not wrap the sum.
    r.Spielbeginn[2] = 0x7fffffff;
    t->zeit.SpEchteArray[1] = 0x7fffffff;
    EXPECT_FALSE(t->get_termin_text(1, 3).empty());
}

// The number is index + 1 + Feldoffset: index 2 with offset 10 gives 13, and index 1 with offset
// 2147483647 gives 2147483649, beyond int. A 255-character name comes back alone, with no number.
TEST(Positionen, Feldname)
{
    auto t = std::make_unique<Turnier>();
    EXPECT_EQ(t->get_feldname(0), "Feld 1");
    text_kopieren(t->Feldname, "Court");
    t->Feldoffset = 10;
    EXPECT_EQ(t->get_feldname(2), "Court 13");
    t->Feldoffset = 0x7fffffff;
    EXPECT_EQ(t->get_feldname(1), "Court 2147483649");
    text_kopieren(t->Feldname, std::string(255, 'c'));
    EXPECT_EQ(t->get_feldname(0), std::string(255, 'c'));
}
