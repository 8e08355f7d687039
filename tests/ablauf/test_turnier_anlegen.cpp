// Creating a tournament of each kind: what is refused, and what a kind
// without a system of its own becomes.

#include "ablauf/turnier_anlegen.h"

#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "support/rueckfragen_recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Anlegefall {
    int modus;
    int teams;
    int felder;
    int erwartet;
};

TEST(TurnierAnlegen, AbgelehnteAnlagenLassenDieTeamzahl)
{
    const std::vector<Anlegefall> faelle{
        // No catalogue entry below 3 or above 108 teams.
        {MODUS_STANDARD, 2, 3, txt::KEIN_TURNIERMODUS},
        {MODUS_STANDARD, 109, 10, txt::KEIN_TURNIERMODUS},
        // Entries exist, but none can be laid out without a court.
        {MODUS_STANDARD, 12, 0, txt::PARAMETER_ZU_GROSS},
        {MODUS_DOUBLE_OUT, 25, 4, txt::KO_ZU_VIELE_TEAMS},
        // Thirteen persons, two a side: no split into games of four and six.
        {MODUS_KOTB, 13, 3, txt::KOTB_NICHT_MOEGLICH},
    };
    for (const Anlegefall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "kind " << f.modus << ", " << f.teams << " teams, " << f.felder
                                        << " courts");
        auto t = std::make_unique<Turnier>();
        t->turniersystem.Modus = f.modus;
        t->AnzTeams = f.teams;
        t->AnzFelder = f.felder;
        RecorderScope r;
        EXPECT_EQ(turnier_anlegen(*t), f.erwartet);
        EXPECT_EQ(t->AnzTeams, f.teams);
        EXPECT_EQ(t->turniersystem.Modus, f.modus);
    }
}

TEST(TurnierAnlegen, PaerchenturnierMitZuWenigPersonenWirdStandardturnier)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_KOTB;
    t->AnzTeams = 6;
    t->AnzFelder = 2;
    RecorderScope r;
    ASSERT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    EXPECT_TRUE(t->is_standardturnier());
    // Not a tournament without system or games: six teams play one another.
    EXPECT_EQ(std::string(t->turniersystem.get_formal()), "[(6)]");
    EXPECT_EQ(t->get_anz_spiele(), 15);
}

TEST(TurnierAnlegen, DoubleOutZaehltDieSpieleDesAufgefuelltenBrackets)
{
    for (const auto& [n, gepolstert] : std::vector<std::pair<int, int>>{{3, 16}, {16, 16}, {17, 24}, {24, 24}}) {
        SCOPED_TRACE(testing::Message() << n << " teams");
        auto t = std::make_unique<Turnier>();
        t->turniersystem.Modus = MODUS_DOUBLE_OUT;
        t->AnzTeams = n;
        t->AnzFelder = 2;
        RecorderScope r;
        ASSERT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
        EXPECT_EQ(t->AnzTeams, gepolstert);
        // The bracket is built and its first games are on the courts.
        EXPECT_GT(t->get_anz_ko_spiele_angesetzt(), 0);
        EXPECT_EQ(t->get_anz_spiele(), 2 * gepolstert - 2);
    }
}

} // namespace
