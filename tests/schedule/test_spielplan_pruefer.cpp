// The checker must see what it is there to see: each rule broken on purpose
// in an otherwise sound schedule is reported at its place.

#include "model/fehler.h"
#include "schedule/spielplan_hilfen.h"
#include "schedule/spielplan_pruefer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Two rounds on 3 courts: 5, 4, 4 (with two empty cells), then 4, 4.
std::unique_ptr<Turnier> gebaut()
{
    auto t = std::make_unique<Turnier>();
    t->AnzFelder = 3;
    t->AnzRunden = 2;
    t->AnzTeams = 13;
    gruppen_setzen(*t, 0, {5, 4, 4});
    gruppen_setzen(*t, 1, {4, 4});
    EXPECT_EQ(t->spielplan_berechnen(0), KEIN_FEHLER);
    return t;
}

bool gemeldet(const std::vector<Verstoss>& v, int runde, int termin, int feld, const std::string& teil)
{
    for (const Verstoss& x : v)
        if (x.runde == runde && x.termin == termin && x.feld == feld && x.regel.find(teil) != std::string::npos)
            return true;
    return false;
}

} // namespace

TEST(SpielplanPruefer, GesunderPlanOhneBefund)
{
    auto t = gebaut();
    EXPECT_EQ(verstoesse_text(spielplan_pruefen(*t)), "");
}

TEST(SpielplanPruefer, FindetJedenEingebautenFehler)
{
    struct Fall {
        const char* name;
        void (*verderben)(Turnier&);
        int runde, termin, feld;
        const char* teil;
    };
    const Fall faelle[] = {
        {"Spiel hinter den Terminen",
         [](Turnier& t) { t.runden[0].Spiele[8][0].RTI = {0, 3, -1, -1, -1, -1}; }, 0, 8, 0, "Spiel ausserhalb"},
        {"Spiel auf einem Feld ausserhalb",
         [](Turnier& t) { t.runden[1].Spiele[0][3].RTI = {0, 2, -1, -1, -1, -1}; }, 1, 0, 3, "Spiel ausserhalb"},
        {"Rest in einer Zelle ausserhalb", [](Turnier& t) { t.runden[1].Spiele[150][49].Leer = 1; }, 1, 150, 49,
         "nicht geloescht"},
        {"Team zweimal im Termin",
         // A3 from slot 0 to slot 1, where it already plays on court 2.
         [](Turnier& t) { std::swap(t.runden[0].Spiele[0][1].RTI[0], t.runden[0].Spiele[1][1].RTI[0]); }, 0, 1, 2,
         "zweimal"},
        {"Gegner aus einer anderen Gruppe",
         [](Turnier& t) { t.runden[1].Spiele[0][0].RTI[1] = t.gruppe_zu_position(1, 1, 3); }, 1, 0, 0,
         "verschiedenen Gruppen"},
        {"dritter Eintrag gesetzt", [](Turnier& t) { t.runden[1].Spiele[1][0].RTI[2] = 5; }, 1, 1, 0, "RTI[2]"},
        {"Spiel verschwunden", [](Turnier& t) { t.runden[1].Spiele[2][0].init(); }, 1, -1, -1, "Spiele statt"},
        {"Spiel statt leerer Zelle",
         [](Turnier& t) {
             RuEint& z = t.runden[0].Spiele[2][2];
             z.init();
             z.RTI = {t.gruppe_zu_position(0, 0, 0), t.gruppe_zu_position(0, 0, 1), -1, -1, -1, -1};
         },
         0, -1, -1, "Paarung 0-1 2 mal"},
        {"Luecke vor einem Spiel",
         [](Turnier& t) { std::swap(t.runden[1].Spiele[3][0], t.runden[1].Spiele[3][2]); t.runden[1].Spiele[3][0].set_leer(); },
         1, 3, 2, "rechts von"},
        {"zu wenige Termine", [](Turnier& t) { t.runden[1].Zeitlich_unterschiedliche_Spiele_pro_Runde = 3; }, 1, -1, -1,
         "weniger Termine"},
        {"keine Termine", [](Turnier& t) { t.runden[1].Zeitlich_unterschiedliche_Spiele_pro_Runde = 0; }, 1, -1, -1,
         "Termine in Benutzung: 0"},
    };
    for (const Fall& f : faelle) {
        auto t = gebaut();
        f.verderben(*t);
        const auto v = spielplan_pruefen(*t);
        EXPECT_TRUE(gemeldet(v, f.runde, f.termin, f.feld, f.teil)) << f.name << "\n" << verstoesse_text(v);
    }
}

TEST(SpielplanPruefer, LeereZellenGezaehlt)
{
    auto t = gebaut();
    // An empty cell turned into a cleared one: one empty cell short.
    t->runden[0].Spiele[5][2].init();
    EXPECT_TRUE(gemeldet(spielplan_pruefen(*t), 0, -1, -1, "1 leere Zellen statt 2"));
}

TEST(SpielplanPruefer, FesteFelderUndFesterPlan)
{
    auto t = std::make_unique<Turnier>();
    t->AnzFelder = 2;
    t->AnzRunden = 1;
    t->AnzTeams = 16;
    t->FeldwechselVermeiden = 1;
    gruppen_setzen(*t, 0, {4, 4, 4, 4});
    ASSERT_EQ(t->spielplan_berechnen(0), KEIN_FEHLER);
    ASSERT_EQ(verstoesse_text(spielplan_pruefen(*t)), "");
    // Group 0 moved onto court 1, group 2 onto court 0.
    std::swap(t->runden[0].Spiele[0][0], t->runden[0].Spiele[0][1]);
    const auto v = spielplan_pruefen(*t);
    EXPECT_TRUE(gemeldet(v, 0, 0, 0, "festen Feld")) << verstoesse_text(v);
    EXPECT_TRUE(gemeldet(v, 0, 0, 1, "festen Feld")) << verstoesse_text(v);

    auto p = turnier_mit_formal("[(4,4,4,4,3)][(5,5)(5,4)][(2,2)(2)(2)(2)(2)(2)(2)(2)(1)][(2x2)(X)]", 19, 6);
    p->FeldwechselVermeiden = 1;
    ASSERT_EQ(p->spielplan_erzeugen(), KEIN_FEHLER);
    p->runden[1].Spiele[6][4].R_I_SR = p->gruppe_zu_position(1, 1, 2);
    EXPECT_TRUE(gemeldet(spielplan_pruefen(*p), 1, 6, 4, "fester Plan"));
}
