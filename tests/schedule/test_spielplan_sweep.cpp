// Many structures on many court counts: every build either passes the
// checker (referee rules included) or fails with one of the messages that say
// the courts do not fit; the same again with the courts split over two halls;
// and the scheduler's fast placement gives what the step-by-step one gives.

#include "model/fehler.h"
#include "model/text_ids.h"
#include "schedule/gruppenrunde.h"
#include "schedule/hallen_pruefer.h"
#include "schedule/spielplan_hilfen.h"
#include "schedule/spielplan_pruefer.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>

namespace {

struct System {
    const char* formal;
    int teams;
};

void PrintTo(const System& s, std::ostream* os) { *os << s.formal << " (" << s.teams << " Teams)"; }

std::string viele(int anzahl, const char* teil, const char* trenner)
{
    std::string s;
    for (int i = 0; i < anzahl; ++i) {
        if (i > 0) s += trenner;
        s += teil;
    }
    return s;
}

// 176 teams in 44 groups of 4, twice, then 88 pairs.
const std::string GROSS = "[(" + viele(44, "4", ",") + ")][(44x4)][(88x2)]";

const System SYSTEME[] = {
    {"[(3)]", 3},
    {"2x[(3)]", 3},
    {"[(4)][(2)(X)]", 4},
    {"2x[(5)]", 5},
    {"[(3,3)][(2,2)(2)][(2)(2)(1)(1)]", 6},
    {"[(4,3)][(2,2)(2)(1)][(2)(2)(X)]", 7},
    {"2x[(8)]", 8},
    {"[(4,4)][(2,2)(2,2)][(2)(2)(2)(2)]", 8},
    {"[(3,3,3)][(3)(3)(3)]", 9},
    {"[(5,4)][(2,2)(2)(3)][(2)(2)(5x1)]", 9},
    {"[(5,5)][(3,3)(2,2)][(5x2)]", 10},
    {"[(6,5)][(3,3)(3,2)][(2)(2)(2)(2)(2)(1)]", 11},
    {"2x[(4,4,4)]", 12},
    {"[(4,4,4)][(3,3)(3,3)][(2,2)(2)(2,2)(2)][(2)(2)(1)(1)(2)(2)(1)(1)]", 12},
    {"[(3,3,3,3)][(2,2,2,2)(2,2)][(2,2)(2,2)(2)(2)][(4x2)(X)]", 12},
    {"[(5,5,5)][(3,3,3)(3,3)][(3)(3)(3)(2)(2)(2)]", 15},
    {"[(8,7)][(4,4)(7)][(2)(2)(2)(2)(1)(1)(1)(1)(1)(1)(1)]", 15},
    {"[(4,4,4,4)][(2,2,2,2)(2,2,2,2)][(2,2)(2,2)(2,2)(2,2)][(2)(2)(2)(2)(2)(2)(2)(2)]", 16},
    {"[(4,4,4,4)][(6,6)(X)][(2,2,2,2)(X)][(2,2)(X)][(2)(X)]", 16},
    {"[(4,4,4,4,3)][(5,5)(5,4)][(2,2)(2)(2)(2)(2)(2)(2)(2)(1)][(2x2)(X)]", 19},
    {"[(10,10)][(PLAZ)]", 20},
    {"[(7,7,7)][(3,3)(3,3)(3,3,3)][(2)(2)(2)(2)(2)(2)(3x3)]", 21},
    {"[(4,4,4,4,4,4)][(3,3,3,3)(3,3)(3,3)][(2,2)(2,2)(2,2)(2)(2)(2)(2)(2)(2)][(2)(2)(2)(2)(2)(2)(X)]", 24},
    {"[(8,8,8)][(3,3,3)(3,3,3)(3,3)][(6x3)(3x2)]", 24},
    {"[(12,12)][(8)(8)(8)]", 24},
    {"[(35)]", 35},
    {"[(5,5,5,5,5,5,5,5,5)][(3,3,3)(3,3,3)(3,3,3)(3,3,3)(3,3,3)][(15x3)]", 45},
    {"[(9,9,9,9,9)][(5,5)(5,5)(5,5)(5,5)(5)][(20x2)(X)]", 45},
    {"[(6,6,6,6,6,6,6,6,6,6,6,6,6,6)][(4,4,4,4,4,4,4)(4,4,4,4,4,4,4)(4,4,4,4,4,4,4)][(4,4,3,3)(4,4,3,3)(4,4,3,3)"
     "(4,4,3,3)(4,4,3,3)(4,4,3,3)][(2,2)(2,2)(2,2)(2)(2,2)(2,2)(2,2)(2)(2,2)(2,2)(2,2)(2)(2,2)(2,2)(2,2)(2)(2,2)(2,2)"
     "(2,2)(2)(2,2)(2,2)(2,2)(2)][(6x2)(2x1)(6x2)(2x1)(6x2)(2x1)(6x2)(2x1)(6x2)(2x1)(6x2)(2x1)]",
     84},
    {GROSS.c_str(), 176},
};

constexpr int FELDER[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 16, 20, 24, 25, 33, 44, 50};

struct Variante {
    int feldwechsel;
    int verlaengern;
};
constexpr Variante VARIANTEN[] = {{0, 0}, {1, 0}, {0, 3}, {1, 2}};

class Sweep : public ::testing::TestWithParam<System> {};

} // namespace

TEST_P(Sweep, JederAufbauBestehtDiePruefungOderPasstNicht)
{
    const System& sys = GetParam();
    // One record for all cases: a build must not depend on what the record held.
    auto t = turnier_mit_formal(sys.formal, sys.teams, 1);
    int gebaut = 0;
    for (int felder : FELDER) {
        for (const Variante& v : VARIANTEN) {
            t->AnzFelder = felder;
            t->FeldwechselVermeiden = v.feldwechsel;
            t->Verlaengern = v.verlaengern;
            const int ergebnis = t->spielplan_erzeugen();
            const std::string fall = std::string(sys.formal) + " auf " + std::to_string(felder) + " Feldern, FV " +
                                     std::to_string(v.feldwechsel) + ", +" + std::to_string(v.verlaengern);
            if (ergebnis == KEIN_FEHLER) {
                ++gebaut;
                const auto befund = spielplan_mit_schiedsrichtern_pruefen(*t);
                ASSERT_TRUE(befund.empty()) << fall << "\n" << verstoesse_text(befund);
            } else {
                ASSERT_TRUE(ergebnis == txt::ZU_VIELE_SPIELTERMINE || ergebnis == txt::ZU_VIELE_FELDER ||
                            ergebnis == txt::FELDWECHSEL_VERMEIDEN_FEHLER)
                    << fall << ": " << ergebnis;
            }
        }
    }
    EXPECT_GT(gebaut, 0);
}

TEST_P(Sweep, MitZweiHallen)
{
    const System& sys = GetParam();
    auto t = turnier_mit_formal(sys.formal, sys.teams, 1);
    t->set_zwei_hallen(1);
    int gebaut = 0;
    for (int felder : {2, 3, 4, 6, 10, 20, 50}) {
        for (int h1 : std::set<int>{1, felder / 2, felder - 1}) {
            for (int feldwechsel : {0, 1}) {
                t->AnzFelder = felder;
                t->set_felder_halle1(h1);
                t->FeldwechselVermeiden = feldwechsel;
                t->Verlaengern = 0;
                const int ergebnis = t->spielplan_erzeugen();
                const std::string fall = std::string(sys.formal) + " auf " + std::to_string(felder) +
                                         " Feldern, Halle 1 " + std::to_string(h1) + ", FV " +
                                         std::to_string(feldwechsel);
                if (ergebnis == KEIN_FEHLER) {
                    ++gebaut;
                    const auto befund = spielplan_mit_schiedsrichtern_pruefen(*t, 0);
                    ASSERT_TRUE(befund.empty()) << fall << "\n" << verstoesse_text(befund);
                } else {
                    ASSERT_TRUE(ergebnis == txt::ZU_VIELE_SPIELTERMINE || ergebnis == txt::ZU_VIELE_FELDER ||
                                ergebnis == txt::FELDWECHSEL_VERMEIDEN_FEHLER ||
                                ergebnis == txt::ZWEI_HALLEN_FEHLER_2 ||
                                (ergebnis == txt::ZWEI_HALLEN_FEHLER && t->Doppelrundig == 1))
                        << fall << ": " << ergebnis;
                }
            }
        }
    }
    // Return games never go to two halls; every other system builds somewhere.
    if (t->Doppelrundig != 1) {
        EXPECT_GT(gebaut, 0);
    }
}

// The first cell in which the rounds of two records differ, as text; empty
// when every round is the same.
std::string erste_abweichung(const Turnier& a, const Turnier& b)
{
    for (int r = 0; r < MAX_RUNDEN; ++r) {
        const Runde& ra = a.runden[static_cast<std::size_t>(r)];
        const Runde& rb = b.runden[static_cast<std::size_t>(r)];
        if (ra == rb) continue;
        for (int s = 0; s < MAX_TERMINE; ++s)
            for (int f = 0; f < MAX_FELDER; ++f)
                if (!(ra.zelle_an(s, f) == rb.zelle_an(s, f)))
                    return "round " + std::to_string(r) + ", slot " + std::to_string(s) + ", court " +
                           std::to_string(f);
        return "round " + std::to_string(r) + " outside its grid";
    }
    return {};
}

// The fast placement keeps a running record of the grid instead of scanning
// every slot for each game; it must place exactly the same cells, so every
// build ends as the step-by-step build of the same record does.
TEST_P(Sweep, SchnellePlatzierungGleichDerSchrittweisen)
{
    const System& sys = GetParam();
    auto schnell = turnier_mit_formal(sys.formal, sys.teams, 1);
    auto schrittweise = std::make_unique<Turnier>();
    bool zusatztermine = false;
    for (int felder : FELDER) {
        // Every other court count with extra slots in round 0, whose empty
        // cells the placement spreads as well.
        const int verlaengern = zusatztermine ? 3 : 0;
        zusatztermine = !zusatztermine;
        schnell->AnzFelder = felder;
        schnell->Verlaengern = verlaengern;
        *schrittweise = *schnell;
        const int ergebnis = schnell->spielplan_erzeugen();
        int ergebnis_schrittweise = KEIN_FEHLER;
        {
            const SchrittweisePlatzierung umschalten;
            ergebnis_schrittweise = schrittweise->spielplan_erzeugen();
        }
        const std::string fall =
            std::string(sys.formal) + " auf " + std::to_string(felder) + " Feldern, +" + std::to_string(verlaengern);
        ASSERT_EQ(ergebnis_schrittweise, ergebnis) << fall;
        ASSERT_EQ(erste_abweichung(*schrittweise, *schnell), "") << fall;
    }
}

INSTANTIATE_TEST_SUITE_P(Katalogauswahl, Sweep, ::testing::ValuesIn(SYSTEME),
                         [](const ::testing::TestParamInfo<System>& info) {
                             return std::to_string(info.index) + "_" + std::to_string(info.param.teams) + "_Teams";
                         });
