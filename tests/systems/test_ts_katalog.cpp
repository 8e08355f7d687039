/*
 * Tests the catalogue of tournament systems: ts_katalog_fuellen writes entries through an array of
 * pointers into a TsListe and returns how many it wrote, the single adders write one entry and
 * raise a count passed by pointer, ts_liste_sortieren orders entries by game count, and
 * turniersystem_automatisch_waehlen and standard_setzen pick an entry for the tournament.
 * TsKatalogErsetzen puts a small item table in place for its scope, RecorderScope collects the
 * wait cursor calls and dialogs, and TsProbeturnierVerweigern withholds the temporary tournament
 * for the given number of requests. All three are held as scoped objects around the calls they
 * affect.
 */
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turniersystem.h"
#include "support/rueckfragen_recorder.h"
#include "systems/ts_katalog.h"
#include "systems/ts_katalog_daten.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A list of 55 fresh entries and the pointers to them, as the callers make it.
struct Liste {
    // daten is declared first so it already exists when zeiger is initialized from it.
    std::unique_ptr<TsListe> daten = ts_liste_erzeugen();
    std::array<Turniersystem*, TsListe::KAPAZITAET> zeiger = daten->zeiger();

    // Reads the slot itself, not through zeiger, so tests see the stored order even after a
    // pointer is nulled or the entries are sorted.
    Turniersystem& operator[](int i) { return daten->eintraege[static_cast<std::size_t>(i)]; }
    // max defaults to the full capacity; the result is the number of entries written.
    int fuellen(Turnier& t, int n, int max = TsListe::KAPAZITAET) { return t.ts_katalog_fuellen(n, zeiger.data(), max); }
};

std::unique_ptr<Turnier> turnier(int modus, int teams)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = modus;
    t->AnzTeams = teams;
    return t;
}

// True when every slot still equals a default-constructed Turniersystem under its operator==.
bool unberuehrt(Liste& l)
{
    auto frisch = std::make_unique<Turniersystem>();
    for (int i = 0; i < TsListe::KAPAZITAET; ++i)
        if (!(l[i] == *frisch)) return false;
    return true;
}

// n rather than the tournament's 20 teams decides here: 2, 109 and -1 yield no entry and write no
// slot, and the Swiss kind yields none even for 12.
TEST(TsKatalog, StandardKindOutsideItsTeamCountsFillsNothing)
{
    for (const int n : {2, 109, -1}) {
        auto t = turnier(MODUS_STANDARD, 20);
        Liste l;
        EXPECT_EQ(l.fuellen(*t, n), 0) << n;
        EXPECT_TRUE(unberuehrt(l)) << n;
    }
    auto t = turnier(MODUS_SCHWEIZER_SYSTEM, 12);
    Liste l;
    EXPECT_EQ(l.fuellen(*t, 12), 0);
}

TEST(TsKatalog, ThreeTeamsGetTheRoundRobinTwice)
{
    RecorderScope r;
    auto t = turnier(MODUS_STANDARD, 3);
    Liste l;
    ASSERT_EQ(l.fuellen(*t, 3), 2);
    EXPECT_EQ(l[0].get_formal(), "[(3)]");
    EXPECT_EQ(l[0].get_beschreibung(), "Jeder gegen jeden");
    EXPECT_EQ(l[0].AnzSpieleBerechnet, 3);
    EXPECT_EQ(l[0].uebersicht.anz_runden, 1);
    EXPECT_EQ(l[0].uebersicht.runde[0].anzahl_gruppen, 1);
    EXPECT_EQ(l[0].uebersicht.doppelrundig, 0);
    EXPECT_EQ(l[1].get_formal(), "2x[(3)]");
    EXPECT_EQ(l[1].get_beschreibung(), "");
    EXPECT_EQ(l[1].AnzSpieleBerechnet, 3);  // counted once, as the single round robin
    EXPECT_EQ(l[1].uebersicht.doppelrundig, 1);
    // Literal notation items carry knotencode -1, unlike items built from a code.
    EXPECT_EQ(l[1].knotencode, -1);
    // The wait cursor frames the whole filling, and nothing else is shown.
    ASSERT_EQ(r.rec.aufrufe().size(), 2u);
    EXPECT_TRUE(r.rec.aufrufe()[0].an);
    EXPECT_FALSE(r.rec.aufrufe()[1].an);
}

TEST(TsKatalog, RoundRobinSummaryHoldsTheTournamentsOwnTeams)
{
    // Notation and games follow n; the summary's one group is the calling
    // tournament's teams.
    auto t = turnier(MODUS_STANDARD, 20);
    Liste l;
    int ret = 0;
    t->set_ts_jeder_gegen_jeden(l.zeiger.data(), 4, TsListe::KAPAZITAET, &ret);
    // ret starts at 0 and the adder raised it to 1; the six games of "[(4)]" are 4 · 3 / 2.
    ASSERT_EQ(ret, 1);
    EXPECT_EQ(l[0].get_formal(), "[(4)]");
    EXPECT_EQ(l[0].AnzSpieleBerechnet, 6);
    EXPECT_EQ(l[0].uebersicht.anz_runden, 1);
    EXPECT_EQ(l[0].uebersicht.anz_teams, 20);
    EXPECT_EQ(l[0].uebersicht.runde[0].anzahl_gruppen, 1);
    EXPECT_EQ(l[0].uebersicht.runde[0].gruppengroesse[0], 20);
    // Outside 3..35 teams nothing is added.
    for (const int n : {2, 36}) {
        t->set_ts_jeder_gegen_jeden(l.zeiger.data(), n, TsListe::KAPAZITAET, &ret);
        EXPECT_EQ(ret, 1) << n;
    }
}

TEST(TsKatalog, CountsAndCapacity)
{
    struct Fall {
        int n, max, anzahl;
    };
    // Each case gives n, the capacity passed and the expected count: 72 teams yield 47 items with
    // 55 slots and exactly 10 with 10, and 16 teams are cut from 20 to 3.
    for (const Fall f : {Fall{36, 55, 21}, Fall{72, 55, 47}, Fall{72, 10, 10}, Fall{16, 55, 20}, Fall{16, 3, 3}}) {
        auto t = turnier(MODUS_STANDARD, f.n);
        Liste l;
        EXPECT_EQ(l.fuellen(*t, f.n, f.max), f.anzahl) << f.n;
        for (int i = 0; i < f.anzahl; ++i) {
            if (f.n > 35) {
                EXPECT_NE(l[i].get_beschreibung(), "Jeder gegen jeden") << f.n;
            }
        }
        EXPECT_EQ(l[f.anzahl].get_formal(), "") << f.n;  // the slot after the last stays fresh
    }
}

TEST(TsKatalog, CapacityOneTakesTheFirstItem)
{
    auto t = turnier(MODUS_STANDARD, 9);
    Liste l;
    ASSERT_EQ(l.fuellen(*t, 9, 1), 1);
    EXPECT_EQ(l[0].get_formal(), "[(5,4)][(4)(5)]");
    // Games of the first nine-team item: 5·4/2 and 4·3/2 in round 0, then 4·3/2 and 5·4/2 in round
    // 1.
    EXPECT_EQ(l[0].AnzSpieleBerechnet, 10 + 6 + 6 + 10);
    EXPECT_EQ(l[0].knotencode, -1);
    EXPECT_EQ(l[1].get_formal(), "");

    // The same list is filled again, so slot 0 is overwritten by the ten-team item built from code
    // 21.
    ASSERT_EQ(l.fuellen(*t, 10, 1), 1);
    EXPECT_EQ(l[0].get_formal(), "[(5,5)][(2)(2)(2)(2)(2)]");
    EXPECT_EQ(l[0].knotencode, 21);
    // 25 games: two groups of five play 10 each, and the five pairs one each.
    EXPECT_EQ(l[0].AnzSpieleBerechnet, 25);
    EXPECT_EQ(l[0].get_beschreibung(), "");
    EXPECT_EQ(l[0].uebersicht.anz_runden, 2);
}

TEST(TsKatalog, NullSlotEndsTheFilling)
{
    auto t = turnier(MODUS_STANDARD, 10);
    Liste l;
    l.zeiger[2] = nullptr;
    // With slot 2 null every n from 3 to 108 stops after two entries, which also shows each of
    // those n has at least two items.
    for (int n = 3; n <= 108; ++n) EXPECT_EQ(l.fuellen(*t, n), 2) << n;
}

TEST(TsKatalog, PairKind)
{
    auto t = turnier(MODUS_KOTB, 6);
    Liste l;
    // Six persons yield no entry and leave the round count at 0.
    EXPECT_EQ(l.fuellen(*t, 6), 0);
    EXPECT_EQ(t->AnzRunden, 0);

    // Seven persons cannot be split into courts of 4 or 6.
    t->AnzTeams = 7;
    ASSERT_EQ(l.fuellen(*t, 7), 1);
    EXPECT_EQ(t->AnzRunden, 7);
    EXPECT_EQ(l[0].Modus, MODUS_KOTB);
    EXPECT_EQ(l[0].AnzSpieleBerechnet, 0);
    EXPECT_EQ(l[0].get_beschreibung(), lade_text(txt::TS_KOTB));
    EXPECT_EQ(l[0].get_formal(), lade_text(txt::TS_KOTB_FORMAL));

    auto acht = turnier(MODUS_KOTB, 8);
    Liste l8;
    ASSERT_EQ(l8.fuellen(*acht, 8), 1);
    // Eight persons make two courts, so seven rounds give 7 · 2 = 14.
    EXPECT_EQ(l8[0].AnzSpieleBerechnet, 7 * 2);
    EXPECT_EQ(l8[0].uebersicht.anz_runden, 7);
    EXPECT_EQ(l8[0].uebersicht.anz_teams, 8);

    // A round count already set stays and multiplies the courts.
    acht->AnzRunden = 3;
    ASSERT_EQ(l8.fuellen(*acht, 8), 1);
    EXPECT_EQ(acht->AnzRunden, 3);
    EXPECT_EQ(l8[0].AnzSpieleBerechnet, 3 * 2);

    // Only the catalogue holds back below 7 persons; the adder itself takes 3 on.
    auto sechs = turnier(MODUS_KOTB, 6);
    sechs->AnzRunden = 2;
    Liste l6;
    int ret = 0;
    sechs->set_ts_kotb(l6.zeiger.data(), 6, TsListe::KAPAZITAET, &ret);
    EXPECT_EQ(ret, 1);
    EXPECT_EQ(l6[0].AnzSpieleBerechnet, 2 * 1);  // one court of 6
    // n of 2 adds nothing, so ret keeps its 1.
    sechs->set_ts_kotb(l6.zeiger.data(), 2, TsListe::KAPAZITAET, &ret);
    EXPECT_EQ(ret, 1);
}

TEST(TsKatalog, DoubleOutUsesTheTournamentsTeamCount)
{
    auto t = turnier(MODUS_DOUBLE_OUT, 8);
    ASSERT_EQ(t->AnzSpielInfos, 0);
    Liste l;
    // n is 12 but the tournament holds 8 teams; the 14 games fit 8 teams as 2 · 8 − 2, not 12.
    ASSERT_EQ(l.fuellen(*t, 12), 1);
    // The filling builds the tournament's own bracket anew.
    EXPECT_GT(t->AnzSpielInfos, 0);
    EXPECT_EQ(l[0].Modus, MODUS_DOUBLE_OUT);
    EXPECT_EQ(l[0].AnzSpieleBerechnet, 14);
    EXPECT_EQ(l[0].get_formal(), lade_text(txt::TS_DOUBLE_OUT_FORMAL));
    EXPECT_EQ(l[0].get_beschreibung(), lade_text(txt::TS_DOUBLE_OUT));
}

TEST(TsKatalog, UnbuildableItemsAreCountedWithoutGames)
{
    // Five items for 12 teams: two codes that build no notation, a notation that cannot hold 12
    // teams, a buildable code and a double round robin. All five are counted; the unbuildable ones
    // keep their code or notation with zero games.
    static const TsKatalogPosten posten[] = {
        {12, TsArt::CODE, 26, ""},
        {12, TsArt::CODE, TS_CODE_OFFEN, ""},
        {12, TsArt::FORMAL, 0, "[(6,6)][(13)]"},
        {12, TsArt::CODE, 52, ""},
        {12, TsArt::FORMAL, 0, "2x[(12)]"},
    };
    TsKatalogErsetzen ersatz(posten);
    RecorderScope r;
    auto t = turnier(MODUS_STANDARD, 12);
    Liste l;
    ASSERT_EQ(l.fuellen(*t, 12), 5);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(l[i].AnzSpieleBerechnet, 0);
        EXPECT_EQ(l[i].get_formal(), "");
        EXPECT_EQ(l[i].uebersicht.anz_runden, 0);
    }
    EXPECT_EQ(l[0].knotencode, 26);
    EXPECT_EQ(l[1].knotencode, TS_CODE_OFFEN);
    EXPECT_EQ(l[2].AnzSpieleBerechnet, 0);
    EXPECT_EQ(l[2].get_formal(), "[(6,6)][(13)]");
    // Code 52 builds two groups of six at 15 games each, then six pairs grouped two by two and six
    // single pairs: 30 + 6 + 6.
    EXPECT_EQ(l[3].AnzSpieleBerechnet, 30 + 6 + 6);
    EXPECT_EQ(l[3].get_formal(), "[(6,6)][(2,2)(2,2)(2,2)][(2)(2)(2)(2)(2)(2)]");
    // 66 is 12 · 11 / 2, the single round robin, while the summary flag marks it double.
    EXPECT_EQ(l[4].AnzSpieleBerechnet, 66);
    EXPECT_EQ(l[4].uebersicht.doppelrundig, 1);
    EXPECT_TRUE(r.rec.dialoge().empty());
}

TEST(TsKatalog, NoMemoryForTheTemporaryTournament)
{
    // A literal item without its temporary tournament says so and leaves its
    // slot to the next item; the record allocated later serves the rest.
    {
        RecorderScope r;
        auto t = turnier(MODUS_STANDARD, 9);
        Liste voll;
        const int alle = voll.fuellen(*t, 9);
        TsProbeturnierVerweigern verweigern(1);
        Liste l;
        ASSERT_EQ(l.fuellen(*t, 9), alle - 1);
        for (int i = 0; i < alle - 1; ++i) {
            EXPECT_EQ(l[i].get_formal(), voll[i + 1].get_formal()) << i;
            EXPECT_EQ(l[i].AnzSpieleBerechnet, voll[i + 1].AnzSpieleBerechnet) << i;
        }
        EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::KEIN_SPEICHER});
    }
    // The same for a node code: 10 teams start with one.
    {
        RecorderScope r;
        auto t = turnier(MODUS_STANDARD, 10);
        TsProbeturnierVerweigern verweigern(1);
        Liste l;
        ASSERT_EQ(l.fuellen(*t, 10, 1), 1);
        EXPECT_EQ(l[0].knotencode, 22);  // the second item
        EXPECT_GT(l[0].AnzSpieleBerechnet, 0);
        EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::KEIN_SPEICHER});
    }
    // The round robin counts without its copy, its summary cleared, silently.
    {
        RecorderScope r;
        auto t = turnier(MODUS_STANDARD, 5);
        TsProbeturnierVerweigern verweigern(1);
        Liste l;
        ASSERT_EQ(l.fuellen(*t, 5, 2), 2);
        EXPECT_EQ(l[0].get_formal(), "[(5)]");
        // 10 games is 5 · 4 / 2, counted without the temporary tournament.
        EXPECT_EQ(l[0].AnzSpieleBerechnet, 10);
        EXPECT_EQ(l[0].uebersicht.anz_runden, 0);
        EXPECT_EQ(l[1].get_formal(), "[(5)][(2)(X)]");
        EXPECT_GT(l[1].uebersicht.anz_runden, 0);
        EXPECT_TRUE(r.rec.dialoge().empty());
    }
    // The single adders: nothing counted.
    {
        RecorderScope r;
        TsProbeturnierVerweigern verweigern(2);
        Liste l;
        int ret = 0;
        // Two refusals, one for each adder: neither raises ret and each reports KEIN_SPEICHER
        // once.
        set_ts_formal(l.zeiger.data(), 6, 55, &ret, "[(6)]");
        set_ts_automatisch(l.zeiger.data(), 21, 55, &ret);
        EXPECT_EQ(ret, 0);
        EXPECT_EQ(r.rec.ids(), (std::vector<int>{txt::KEIN_SPEICHER, txt::KEIN_SPEICHER}));
    }
}

TEST(TsKatalog, SortByGameCountKeepsPointersAndOrderOfEquals)
{
    Liste l;
    // Games per entry E0..E5; the test shows entries with zero games sorting after all others.
    const int spiele[] = {12, 0, 6, 6, 0, 3};
    for (int i = 0; i < 6; ++i) {
        l[i].AnzSpieleBerechnet = spiele[i];
        l[i].set_formal("E" + std::to_string(i));
    }
    const auto zeiger_vorher = l.zeiger;
    ts_liste_sortieren(l.zeiger.data(), 6);
    EXPECT_EQ(l.zeiger, zeiger_vorher);
    std::vector<std::string> reihenfolge;
    for (int i = 0; i < 6; ++i) reihenfolge.emplace_back(l[i].get_formal());
    // Ascending 3, 6, 6, 12 with E2 still before E3, then the zeros E1 and E4 in their old order;
    // the pointer array is unchanged, so the entries themselves were moved.
    EXPECT_EQ(reihenfolge, (std::vector<std::string>{"E5", "E2", "E3", "E0", "E1", "E4"}));

    // A null pointer keeps the entries on either side apart.
    for (int i = 0; i < 6; ++i) {
        l[i].AnzSpieleBerechnet = spiele[i];
        l[i].set_formal("E" + std::to_string(i));
    }
    l.zeiger[3] = nullptr;
    ts_liste_sortieren(l.zeiger.data(), 6);
    reihenfolge.clear();
    for (int i = 0; i < 6; ++i) reihenfolge.emplace_back(l[i].get_formal());
    // Slots 0 to 2 sort alone to E2 (6), E0 (12), E1 (0); E3 stays at the null slot; E5 (3) comes
    // before E4 (0).
    EXPECT_EQ(reihenfolge, (std::vector<std::string>{"E2", "E0", "E1", "E3", "E5", "E4"}));
}

// ---- the automatic choice

TEST(TsAuswahl, TakesTheFirstEntryThatBuildsAndNothingElse)
{
    static const TsKatalogPosten posten[] = {
        {21, TsArt::FORMAL, 0, "[(20)"},       // does not parse
        {21, TsArt::FORMAL, 0, "[(21)]"},      // 210 slots on one court
        {21, TsArt::FORMAL, 0, "[(7,7,7)]"},
    };
    TsKatalogErsetzen ersatz(posten);
    RecorderScope r;
    auto t = turnier(MODUS_STANDARD, 21);
    t->AnzFelder = 1;
    t->turniersystem.set_formal("[(3,3,3,3,3,3,3)]");
    // Copied before the choice; after putting the old turniersystem back, memcmp over the whole
    // Turnier shows nothing else changed.
    auto vorher = std::make_unique<Turnier>(*t);
    ASSERT_EQ(t->turniersystem_automatisch_waehlen(), KEIN_FEHLER);
    EXPECT_EQ(t->turniersystem.get_formal(), "[(7,7,7)]");
    // 63 games are three groups of seven at 7 · 6 / 2 = 21 each.
    EXPECT_EQ(t->turniersystem.AnzSpieleBerechnet, 63);
    auto ohne_system = std::make_unique<Turnier>(*t);
    ohne_system->turniersystem = vorher->turniersystem;
    EXPECT_EQ(std::memcmp(ohne_system.get(), vorher.get(), sizeof(Turnier)), 0);
    EXPECT_TRUE(r.rec.dialoge().empty());
}

TEST(TsAuswahl, FailuresLeaveTheSystem)
{
    auto t = turnier(MODUS_STANDARD, 120);
    t->turniersystem.set_formal("[(60,60)]");
    // No item serves 120 teams: the error is KEIN_TURNIERMODUS and the notation stays.
    EXPECT_EQ(t->turniersystem_automatisch_waehlen(), txt::KEIN_TURNIERMODUS);
    EXPECT_EQ(t->turniersystem.get_formal(), "[(60,60)]");

    static const TsKatalogPosten posten[] = {
        {5, TsArt::FORMAL, 0, "[(6)]"},
        {5, TsArt::CODE, 26, ""},
    };
    TsKatalogErsetzen ersatz(posten);
    auto fuenf = turnier(MODUS_STANDARD, 5);
    fuenf->turniersystem.set_formal("[(5)]");
    // Neither item builds for five teams; the error is PARAMETER_ZU_GROSS and the notation stays.
    EXPECT_EQ(fuenf->turniersystem_automatisch_waehlen(), txt::PARAMETER_ZU_GROSS);
    EXPECT_EQ(fuenf->turniersystem.get_formal(), "[(5)]");
}

TEST(TsAuswahl, TriesInCatalogueOrderNotByGames)
{
    // Both build; the one with fewer games stands second and is not taken.
    static const TsKatalogPosten posten[] = {
        {6, TsArt::FORMAL, 0, "[(6)]"},
        {6, TsArt::FORMAL, 0, "[(3,3)][(2)(2)(2)]"},
    };
    TsKatalogErsetzen ersatz(posten);
    auto t = turnier(MODUS_STANDARD, 6);
    ASSERT_EQ(t->turniersystem_automatisch_waehlen(), KEIN_FEHLER);
    // "[(6)]" plays 15 games, the second item 3 + 3 + 3 = 9.
    EXPECT_EQ(t->turniersystem.get_formal(), "[(6)]");
}

TEST(TsAuswahl, DoubleRoundRobinKeepsItsFlag)
{
    static const TsKatalogPosten posten[] = {{6, TsArt::FORMAL, 0, "2x[(6)]"}};
    TsKatalogErsetzen ersatz(posten);
    auto t = turnier(MODUS_STANDARD, 6);
    ASSERT_EQ(t->turniersystem_automatisch_waehlen(), KEIN_FEHLER);
    EXPECT_EQ(t->turniersystem.get_formal(), "2x[(6)]");
    EXPECT_EQ(t->turniersystem.uebersicht.doppelrundig, 1);
}

TEST(TsAuswahl, StandardSetzenTakesTheFirstItemUntried)
{
    // The first item for 21 teams is taken even where it cannot be scheduled.
    auto t = turnier(MODUS_STANDARD, 21);
    t->turniersystem.Modus = 7;  // any other value runs as a standard tournament
    t->turniersystem.set_formal("[(5,5,5)]");
    // The notation becomes the first item for 21 teams while Modus keeps the 7 set above.
    t->turniersystem.standard_setzen(*t, 21);
    EXPECT_EQ(t->turniersystem.get_formal(), "[(7,7,7)][(3,3)(3,3)(3,3,3)][(2)(2)(2)(2)(2)(2)(3x3)]");
    EXPECT_EQ(t->turniersystem.Modus, 7);
    EXPECT_GT(t->turniersystem.AnzSpieleBerechnet, 0);

    // Untried: on one court the first item cannot be scheduled, the second
    // could, and still the first replaces the system.
    {
        static const TsKatalogPosten posten[] = {
            {21, TsArt::FORMAL, 0, "[(21)]"},
            {21, TsArt::FORMAL, 0, "[(7,7,7)]"},
        };
        TsKatalogErsetzen ersatz(posten);
        auto eng = turnier(MODUS_STANDARD, 21);
        eng->AnzFelder = 1;
        eng->turniersystem.standard_setzen(*eng, 21);
        EXPECT_EQ(eng->turniersystem.get_formal(), "[(21)]");
        // The chosen notation fails only when a schedule is made, with ZU_VIELE_SPIELTERMINE.
        EXPECT_EQ(eng->spielplan_erzeugen(), txt::ZU_VIELE_SPIELTERMINE);
    }

    auto gross = turnier(MODUS_STANDARD, 120);
    gross->turniersystem.set_formal("[(60,60)]");
    // With no item for 120 teams the notation is cleared and Modus set to MODUS_STANDARD; the
    // empty notation then fails scheduling with SPF_ZU_WENIG_RUNDEN, as "" does in the error
    // table.
    gross->turniersystem.standard_setzen(*gross, 120);
    EXPECT_EQ(gross->turniersystem.get_formal(), "");
    EXPECT_EQ(gross->turniersystem.Modus, MODUS_STANDARD);
    EXPECT_EQ(gross->spielplan_erzeugen(), txt::SPF_ZU_WENIG_RUNDEN);
}

} // namespace
