/*
 * Tests the print_params presets, which set up a print choice from a Turnier: before the
 * tournament starts, before a given round, for an interim result, and with everything off.
 * turnier_mit builds a tournament with a given mode, number of rounds and groups per round.
 * alles_an turns on every choice, so each preset must overwrite every field rather than only add
 * bits. Each test also passes a null tournament, which yields either the fresh defaults or the
 * init_ohne_runden state.
 */
#include "model/druckparameter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/turnier.h"
#include "model/turniersystem.h"

namespace {

std::unique_ptr<Turnier> turnier_mit(int modus, int anz_runden, int gruppen_je_runde)
{
    // Only the used rounds get a group count; every other field keeps its constructed value.
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = modus;
    t->AnzRunden = anz_runden;
    for (int r = 0; r < anz_runden; ++r) t->runden[static_cast<std::size_t>(r)].Anzahl_Gruppen = gruppen_je_runde;
    return t;
}

// A record with every choice made, so that a preset must undo it.
print_params alles_an()
{
    print_params pp;
    for (auto& r : pp.runden) {
        // 0xFE sets every round bit except the unused 1.
        r.Flags = 0xFE;
        r.DP_IndTeamPlan = 3;
    }
    pp.Flags = 0xFF;
    pp.DP_IndTeamPlan_KOTB = 2;
    pp.IndTeamQuittungStartgeld = 1;
    pp.IndTeamQuittungKautionrueckgabe = 0;
    return pp;
}

} // namespace

TEST(DruckVorgaben, VorTurnierbeginn)
{
    print_params frisch;
    auto mehrere = turnier_mit(MODUS_STANDARD, 2, 4);
    print_params pp = alles_an();
    pp.preset_vor_turnierbeginn(mehrere.get());
    // With several groups in round 0, the preset gives exactly the constructed defaults.
    EXPECT_EQ(pp, frisch);

    // Round 0 with one group (or none): its group assignment is dropped.
    for (int gruppen : {1, 0}) {
        auto eine = turnier_mit(MODUS_STANDARD, 2, gruppen);
        pp = alles_an();
        pp.preset_vor_turnierbeginn(eine.get());
        // With one group or none, bit 2 is dropped from the default 82, which leaves 80.
        EXPECT_EQ(pp.runden[0].Flags, DRR_SPIELPLAN | DRR_SPIELBERICHTSBOEGEN) << gruppen;
        EXPECT_EQ(pp.Flags, frisch.Flags);
    }

    pp = alles_an();
    pp.preset_vor_turnierbeginn(nullptr);
    EXPECT_EQ(pp, frisch);
}

TEST(DruckVorgaben, VorRundeNachTurnierart)
{
    struct Fall { int modus; int runde; int gruppen; int runden_flags; int flags; };
    // Group assignment is offered only in the standard mode and only with more than one group. The
    // overall time plan appears only for round 0. All other rounds are cleared.
    const Fall faelle[] = {
        // The standard kind offers all three; round 0 keeps the overall time plan.
        {MODUS_STANDARD, 1, 4, DRR_GRUPPENEINTEILUNG | DRR_SPIELPLAN | DRR_SPIELBERICHTSBOEGEN, 0},
        {MODUS_STANDARD, 2, 4, DRR_GRUPPENEINTEILUNG | DRR_SPIELPLAN | DRR_SPIELBERICHTSBOEGEN, 0},
        {MODUS_STANDARD, 0, 4, DRR_GRUPPENEINTEILUNG | DRR_SPIELPLAN | DRR_SPIELBERICHTSBOEGEN, DRG_GESAMTZEITPLAN},
        {MODUS_STANDARD, 1, 1, DRR_SPIELPLAN | DRR_SPIELBERICHTSBOEGEN, 0},
        // Other kinds offer no group assignment.
        {MODUS_SCHWEIZER_SYSTEM, 1, 4, DRR_SPIELPLAN | DRR_SPIELBERICHTSBOEGEN, 0},
        {MODUS_KOTB, 1, 4, DRR_SPIELPLAN | DRR_SPIELBERICHTSBOEGEN, 0},
        {MODUS_DOUBLE_OUT, 2, 4, DRR_SPIELPLAN | DRR_SPIELBERICHTSBOEGEN, 0},
    };
    for (const Fall& f : faelle) {
        auto t = turnier_mit(f.modus, 3, f.gruppen);
        print_params pp = alles_an();
        pp.preset_vor_runde(f.runde, t.get());
        EXPECT_EQ(pp.Flags, f.flags) << f.modus << "/" << f.runde;
        for (int r = 0; r < DRUCK_ANZ_RUNDEN; ++r) {
            const auto& rd = pp.runden[static_cast<std::size_t>(r)];
            EXPECT_EQ(rd.Flags, r == f.runde ? f.runden_flags : 0) << f.modus << "/" << f.runde << " round " << r;
            EXPECT_EQ(rd.DP_IndTeamPlan, -1);
        }
        EXPECT_EQ(pp.DP_IndTeamPlan_KOTB, -1);
        EXPECT_EQ(pp.IndTeamQuittungStartgeld, -1);
    }

    // Without a tournament or outside 0..11: the base state, overall time plan on.
    auto t = turnier_mit(MODUS_STANDARD, 3, 4);
    print_params basis;
    basis.init_ohne_runden();
    // A null tournament, or a round outside 0..11, gives the init_ohne_runden state.
    for (int runde : {1, -1, 12}) {
        print_params pp = alles_an();
        pp.preset_vor_runde(runde, runde == 1 ? nullptr : t.get());
        EXPECT_EQ(pp, basis) << runde;
    }
}

TEST(DruckVorgaben, ZwischenstandNimmtDieRundeNachDerLetztenFertigen)
{
    struct Fall { int anz_runden; std::vector<int> fertig; int ziel; };
    // The target is the round after the last finished one, capped at the last used round: {2}
    // gives 3, which is capped to 2. With nothing finished, or with no rounds at all, the target
    // is round 0.
    const Fall faelle[] = {
        {3, {}, 0},
        {3, {0}, 1},
        {3, {0, 1}, 2},
        {3, {0, 1, 2}, 2},
        {3, {2}, 2},
        {1, {0}, 0},
        {0, {}, 0},
        // A finished mark beyond the rounds in use is stale and ignored.
        {3, {0, 5}, 1},
    };
    for (const Fall& f : faelle) {
        auto t = turnier_mit(MODUS_STANDARD, f.anz_runden, 2);
        for (int r : f.fertig) t->runden[static_cast<std::size_t>(r)].Fertig_ausgewertet = 1;
        print_params pp = alles_an();
        pp.preset_zwischenstand(t.get());
        EXPECT_EQ(pp.Flags, 0) << f.anz_runden;
        for (int r = 0; r < DRUCK_ANZ_RUNDEN; ++r)
            EXPECT_EQ(pp.runden[static_cast<std::size_t>(r)].Flags, r == f.ziel ? DRR_ERGEBNISLISTE : 0)
                << f.anz_runden << " round " << r;
    }

    print_params basis;
    basis.init_ohne_runden();
    print_params pp = alles_an();
    // A null tournament yields the base state with the overall time plan on.
    pp.preset_zwischenstand(nullptr);
    EXPECT_EQ(pp, basis);
}

TEST(DruckVorgaben, AllesAusWaehltNichts)
{
    print_params pp = alles_an();
    // Besides the flags, every round plan choice and every receipt choice goes back to -1.
    pp.preset_alles_aus();
    EXPECT_EQ(pp.Flags, 0);
    for (int r = 0; r < DRUCK_ANZ_RUNDEN; ++r) EXPECT_EQ(pp.is_runde_gewaehlt(r), 0);
    EXPECT_EQ(pp.DP_IndTeamPlan_KOTB, -1);
    EXPECT_EQ(pp.IndTeamQuittungStartgeld, -1);
    EXPECT_EQ(pp.IndTeamQuittungKautionrueckgabe, -1);
    for (const auto& r : pp.runden) EXPECT_EQ(r.DP_IndTeamPlan, -1);
}
