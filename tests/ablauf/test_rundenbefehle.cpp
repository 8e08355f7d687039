// The round commands' rules: when result entry may begin and when the open
// round may be ended.

#include "ablauf/operationen.h"

#include "ablauf/turnier_anlegen.h"
#include "model/fehler.h"
#include "model/turnier.h"
#include "support/rueckfragen_recorder.h"
#include "ablauf/ablauf_turniere.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A standard tournament of ten teams on two courts, built as a new one is.
std::unique_ptr<Turnier> zwei_runden_oder_mehr()
{
    auto t = angelegtes_turnier(MODUS_STANDARD, 10, 2);
    EXPECT_GT(t->AnzRunden, 1);
    return t;
}

// Every game of the round gets a result, or every game but the last.
void ergebnisse_eintragen(Turnier& t, int runde, bool bis_auf_eines)
{
    Runde& rd = t.runden[static_cast<std::size_t>(runde)];
    RuEint* letztes = nullptr;
    for (int s = 0; s < rd.anz_termine(); ++s)
        for (int f = 0; f < t.AnzFelder; ++f) {
            RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            if (!z.is_spiel()) continue;
            z.SatzH[0] = 25;
            z.SatzV[0] = 20;
            letztes = &z;
        }
    ASSERT_NE(letztes, nullptr);
    if (bis_auf_eines) letztes->SatzH[0] = letztes->SatzV[0] = -1;
}

TEST(Rundenbefehle, ErgebniseingabeBeginnenNurEinmal)
{
    auto t = zwei_runden_oder_mehr();
    t->Akt_Runde = 1;
    t->Fenstermodus = FENSTER_TABELLEN;
    EXPECT_TRUE(vor_ergebniseingabe(*t));
    ergebniseingabe_beginnen(*t);
    EXPECT_EQ(t->Wird_ausgewertet, 1);
    EXPECT_EQ(t->Akt_Runde, 0);
    EXPECT_EQ(t->Fenstermodus, FENSTER_SPIELPLAN);
    EXPECT_FALSE(vor_ergebniseingabe(*t));
}

TEST(Rundenbefehle, RundeBeendenAngeboten)
{
    auto t = zwei_runden_oder_mehr();
    const int letzte = t->AnzRunden - 1;
    ergebnisse_eintragen(*t, 0, false);
    // Not before result entry has begun.
    EXPECT_FALSE(runde_beenden_anbieten(*t));
    ergebniseingabe_beginnen(*t);
    EXPECT_TRUE(runde_beenden_anbieten(*t));

    // Not while a game lacks its result.
    ergebnisse_eintragen(*t, 0, true);
    EXPECT_FALSE(runde_beenden_anbieten(*t));
    ergebnisse_eintragen(*t, 0, false);

    // Not once the round is closed, not for the last round, not outside the rounds.
    t->runden[0].Fertig_ausgewertet = 1;
    EXPECT_FALSE(runde_beenden_anbieten(*t));
    t->runden[0].Fertig_ausgewertet = 0;
    for (int r = 1; r < letzte; ++r) {
        t->runden[static_cast<std::size_t>(r - 1)].Fertig_ausgewertet = 1;
        ergebnisse_eintragen(*t, r, false);
    }
    t->runden[static_cast<std::size_t>(letzte - 1)].Fertig_ausgewertet = 1;
    ergebnisse_eintragen(*t, letzte, false);
    t->Akt_Runde = letzte;
    EXPECT_FALSE(runde_beenden_anbieten(*t));
    t->Akt_Runde = -1;
    EXPECT_FALSE(runde_beenden_anbieten(*t));
    t->Akt_Runde = MAX_RUNDEN;
    EXPECT_FALSE(runde_beenden_anbieten(*t));
}

} // namespace
