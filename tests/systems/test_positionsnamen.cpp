// The names of places, origins and groups on tournaments built from their notation.
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/turnier.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Names the tournament "Sommercup" and the teams "T0", "T1", ... before parsing; EXPECT rather
// than ASSERT, so a failed parse is reported and the case still runs on what was built.
std::unique_ptr<Turnier> turnier_aus(const std::string& formal, int teams)
{
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "Sommercup");
    t->AnzTeams = teams;
    for (int i = 0; i < teams; ++i) t->teams[i].set_name("T" + std::to_string(i));
    t->turniersystem.set_formal(formal);
    EXPECT_EQ(t->runden_aus_modus_erzeugen(), KEIN_FEHLER) << formal;
    return t;
}

// One naming check; text may write into the tournament before asking for a name.
struct Fall {
    const char* beschreibung;
    const char* formal;
    int teams;
    std::function<std::string(Turnier&)> text;
    std::string erwartet;
};

} // namespace

TEST(Positionsnamen, PlaetzeHerkunftUndGruppen)
{
    // Round 0 of "[(4,3,3)]...": positions 0 = 1.1 first, 1 = 1.2 first,
    // 2 = 1.3 first, 3 = 1.1 second, 4 = 1.2 second, ...
    const char* drei_runden = "[(4,3,3)][(2,2)(3,3)][(2)(2)(2)(2)(1)(1)]";
    const char* einzelne = "[(4)][(2)(X)][(2)(2)]";
    // "known team" expects T5 because seeding deals teams 0,1,2 to the three groups and 3,4,5 back
    // in reverse, so place 1 of group 1.1 holds team 5. Origin names count places and groups from
    // 1: position 4 is the second place of group 1.2, hence "Zweiter 1.2".
    const Fall faelle[] = {
        {"unknown team of round 0", drei_runden, 10,
         [](Turnier& t) {
             // With no team at the place, the name falls back to the round, group and place
             // indices, 0, 1 and 2, between "XX" marks.
             t.runden[0].Gruppen[1].Teamindex[2] = -1;
             return t.get_teamname_gruppenplatz(0, 1, 2);
         },
         "XX0/1/2XX"},
        {"known team", drei_runden, 10, [](Turnier& t) { return t.get_teamname_gruppenplatz(0, 0, 1); }, "T5"},
        {"origin: place 1 of group 1 of size 3", drei_runden, 10,
         [](Turnier& t) { return t.get_herkunft_text(0, 4); }, "Zweiter 1.2"},
        // The linking put position 4 of round 0 at place 0 of round 1's group 2.
        {"place of round 1 named by its origin", drei_runden, 10,
         [](Turnier& t) { return t.get_teamname_gruppenplatz(1, 2, 0); }, "Zweiter 1.2"},
        {"origin text of a group place", drei_runden, 10,
         [](Turnier& t) { return t.get_herkunft_gruppenplatz(1, 2, 0); }, "Zweiter 1.2"},
        {"no origin in round 0", drei_runden, 10,
         [](Turnier& t) { return t.get_herkunft_gruppenplatz(0, 0, 0); }, ""},
        {"winner of a pair", drei_runden, 10, [](Turnier& t) { return t.get_teamname_gruppenplatz(2, 0, 0); },
         "Sieger 2.1"},
        {"loser of a pair", drei_runden, 10, [](Turnier& t) { return t.get_teamname_gruppenplatz(2, 1, 0); },
         "Verlierer 2.1"},
        {"final", drei_runden, 10, [](Turnier& t) { return t.get_gruppenname(2, 0, true); }, "Finale"},
        {"pair at positions 2 and 3", drei_runden, 10, [](Turnier& t) { return t.get_gruppenname(2, 1, false); },
         "Spiel um Platz 3"},
        {"pair at positions 4 and 5", drei_runden, 10, [](Turnier& t) { return t.get_gruppenname(2, 2, true); },
         "Spiel um Platz 5"},
        {"single team in the last round, short", drei_runden, 10,
         [](Turnier& t) { return t.get_gruppenname(2, 4, true); }, "3.5"},
        {"single team in the last round, long", drei_runden, 10,
         [](Turnier& t) { return t.get_gruppenname(2, 4, false); }, "Gruppe 3.5"},
        {"pair of an earlier round", drei_runden, 10, [](Turnier& t) { return t.get_gruppenname(1, 1, false); },
         "Spiel 2.2"},
        {"group of an earlier round", drei_runden, 10, [](Turnier& t) { return t.get_gruppenname(1, 3, false); },
         "Gruppe 2.4"},
        {"pair of round 0: winner", "[(2,2)][(4)]", 4, [](Turnier& t) { return t.get_herkunft_text(0, 0); },
         "Sieger 1.1"},
        {"pair of round 0: loser", "[(2,2)][(4)]", 4, [](Turnier& t) { return t.get_herkunft_text(0, 2); },
         "Verlierer 1.1"},
        {"through a single team to its origin", einzelne, 4,
         [](Turnier& t) { return t.get_teamname_gruppenplatz(2, 1, 0); }, "Dritter 1.1"},
        {"through a single team to its team", einzelne, 4,
         [](Turnier& t) {
             // Once the single team of round 1's X group is known, the lookup through it returns
             // that team's name instead of an origin.
             t.runden[1].Gruppen[1].Teamindex[0] = 3;
             return t.get_teamname_gruppenplatz(2, 1, 0);
         },
         "T3"},
        {"one round, one group: short", "[(5)]", 5, [](Turnier& t) { return t.get_gruppenname(0, 0, true); },
         "Sommercup"},
        {"one round, one group: long", "[(5)]", 5, [](Turnier& t) { return t.get_gruppenname(0, 0, false); },
         "Sommercup"},
        {"one round, one group: origin", "[(5)]", 5, [](Turnier& t) { return t.get_herkunft_text(0, 1); },
         "Zweiter Sommercup"},
        {"one round, one pair", "[(2)]", 2, [](Turnier& t) { return t.get_gruppenname(0, 0, false); }, "Finale"},
    };
    // Each case gets a fresh tournament because some lambdas write into it.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        auto t = turnier_aus(f.formal, f.teams);
        EXPECT_EQ(f.text(*t), f.erwartet);
    }
}

TEST(Positionsnamen, LangeTexteWerdenGekuerzt)
{
    auto t = turnier_aus("[(5)]", 5);
    // The name fills 255 characters, so "Zweiter " plus the name is cut back to 255.
    text_kopieren(t->Turniername, std::string(255, 'n'));
    EXPECT_EQ(t->get_gruppenname(0, 0, false), std::string(255, 'n'));
    const std::string herkunft = t->get_herkunft_text(0, 1);
    EXPECT_EQ(herkunft.size(), 255u);
    EXPECT_EQ(herkunft.substr(0, 9), "Zweiter n");
}

TEST(Positionsnamen, Plan19Teams6FelderBenenntGruppenMitBuchstaben)
{
    auto t = turnier_aus("[(4,4,4,4,3)][(5,5)(5,4)][(2,2)(2)(2)(2)(2)(2)(2)(2)(1)][(2x2)(X)]", 19);
    t->AnzFelder = 6;
    t->FeldwechselVermeiden = 1;
    // ASSERT because the letter names below are expected only when this plan is recognized with 19
    // teams, 6 courts and FeldwechselVermeiden set.
    ASSERT_TRUE(t->is_plan_19_teams_6_felder());
    EXPECT_EQ(t->get_gruppenname(0, 0, true), "A");
    EXPECT_EQ(t->get_gruppenname(0, 4, true), "E");
    EXPECT_EQ(t->get_gruppenname(0, 4, false), "Gruppe E");
    EXPECT_EQ(t->get_herkunft_text(0, 1), "Erster B");
    EXPECT_EQ(t->get_gruppenname(1, 3, false), "Gruppe D");
    // Groups of two keep their numbers; a single team gets its letter.
    EXPECT_EQ(t->get_gruppenname(2, 0, true), "3.1");
    EXPECT_EQ(t->get_gruppenname(2, 0, false), "Spiel 3.1");
    EXPECT_EQ(t->get_gruppenname(2, 9, true), "J");
    EXPECT_EQ(t->get_gruppenname(3, 0, true), "Finale");
    EXPECT_EQ(t->get_gruppenname(3, 1, true), "Spiel um Platz 3");
    EXPECT_EQ(t->get_gruppenname(3, 2, false), "Gruppe C");

    // Clearing FeldwechselVermeiden brings back numbered names, so the flag is part of the plan
    // check.
    t->FeldwechselVermeiden = 0;
    EXPECT_EQ(t->get_gruppenname(0, 4, true), "1.5");
    EXPECT_EQ(t->get_gruppenname(3, 2, false), "Gruppe 4.3");
}
