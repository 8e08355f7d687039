/*
 * Checks runden_aus_modus_erzeugen, which turns a tournament's notation into rounds of groups,
 * against a table of valid notations and a table of expected error ids. Each case builds a fresh
 * Turnier with turnier_mit, parses it, and renders every round with runde_darstellen, so seeding
 * and the links between rounds compare as one string. A second pass compares the tournament's
 * position lookups with the literal walk of PositionenOrakel. Further tests fix what a parse
 * resets or leaves behind on success and on failure, and kurzform_expandieren is tested on its
 * own, including its length limit.
 */
#include "model/fehler.h"
#include "model/positionen.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "support/positionen_orakel.h"
#include "systems/modus_parser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Returns an unparsed tournament with only the team count and notation set, so each test decides
// when runden_aus_modus_erzeugen runs and what it changes before that.
std::unique_ptr<Turnier> turnier_mit(const std::string& formal, int anz_teams)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = anz_teams;
    t->turniersystem.set_formal(formal);
    return t;
}

// One round as "level:entries / level:entries ...", one entry per place: the
// seeded team in round 0, in later rounds the origin as "B2" (group B of the
// round before, place 2), found by the literal walk.
std::string runde_darstellen(const Turnier& t, int r)
{
    const Runde& runde = t.runden[r];
    std::string text;
    for (int g = 0; g < runde.Anzahl_Gruppen; ++g) {
        const Gruppe& gr = runde.Gruppen[g];
        if (g > 0) text += " / ";
        text += std::to_string(gr.Level) + ":";
        for (int p = 0; p < gr.Anzahl_Teams_in_Gruppe; ++p) {
            if (p > 0) text += ",";
            if (r == 0) {
                text += std::to_string(gr.Teamindex[p]);
                continue;
            }
            // The origin index names a position of round r-1, so the oracle is built from that
            // round; in "[(5,5)]" positions 0..4 are A1, B1, A2, B2, A3, so position 4 renders as
            // "A3".
            const PositionenOrakel vorher(t.runden[r - 1]);
            const int pos = gr.R_Index_letzte_Runde[p];
            // An index outside the previous round's positions is written as "?" plus the index, so
            // a broken link shows up in the compared string instead of reading past plaetze.
            if (pos < 0 || pos >= vorher.anzahl()) {
                text += "?" + std::to_string(pos);
                continue;
            }
            text += static_cast<char>('A' + vorher.plaetze[pos].first);
            text += std::to_string(vorher.plaetze[pos].second + 1);
        }
    }
    return text;
}

// One valid notation, its team count, the expected double-round flag and one expected rendering
// per round; the number of renderings is the expected round count.
struct GueltigerFall {
    const char* formal;
    int teams;
    int doppelrundig;
    std::vector<std::string> runden;
};

// Built once on first call and shared by both tests that walk the valid cases. Round 0 seeding
// runs as a serpentine: for "[(5,5,5)]" teams 0,1,2 go to A,B,C and teams 3,4,5 to C,B,A, so A
// holds 0,5,6,11,12. In "[(3,4)]" the full group A is passed over, so A takes 0,3,4 and B the
// rest.
const std::vector<GueltigerFall>& gueltige_faelle()
{
    static const std::vector<GueltigerFall> faelle = {
        {"[(5,5,5)][(3,3,3)(3,3)][(3)(3)(3)(2)(2)(2)]", 15, 0,
         {"0:0,5,6,11,12 / 0:1,4,7,10,13 / 0:2,3,8,9,14",
          "0:A1,B2,C3 / 0:B1,C2,A3 / 0:C1,A2,B3 / 1:A4,C4,B5 / 1:B4,A5,C5",
          "0:A1,B1,C1 / 1:A2,B2,C2 / 2:A3,B3,C3 / 3:D1,E1 / 4:D2,E2 / 5:D3,E3"}},
        {"[(4,4)][(2,2)(2,2)][(2)(2)(2)(2)]", 8, 0,
         {"0:0,3,4,7 / 0:1,2,5,6", "0:A1,B2 / 0:B1,A2 / 1:A3,B4 / 1:B3,A4",
          "0:A1,B1 / 1:A2,B2 / 2:C1,D1 / 3:C2,D2"}},
        {"[(4)][(2)(X)]", 4, 0, {"0:0,1,2,3", "0:A1,A2 / 1:A3 / 2:A4"}},
        // The swap step: A3 and A4 would meet again in group A.
        {"[(8,8)][(4,4)(4,4)][(2)(2)(2)(2)(2)(2)(2)(2)]", 16, 0,
         {"0:0,3,4,7,8,11,12,15 / 0:1,2,5,6,9,10,13,14",
          "0:A1,B2,A3,B4 / 0:B1,A2,B3,A4 / 1:A5,B6,A7,B8 / 1:B5,A6,B7,A8",
          "0:A1,B1 / 1:A2,B2 / 2:A3,B3 / 3:A4,B4 / 4:C1,D1 / 5:C2,D2 / 6:C3,D3 / 7:C4,D4"}},
        {"[(5,5)][(3,3)(2,2)][(5x2)]", 10, 0,
         {"0:0,3,4,7,8 / 0:1,2,5,6,9", "0:A1,B2,A3 / 0:B1,A2,B3 / 1:A4,B5 / 1:B4,A5",
          "0:A1,B1 / 1:A2,B2 / 2:A3,B3 / 3:C1,D1 / 4:C2,D2"}},
        {"2x[(5)]", 5, 1, {"0:0,1,2,3,4"}},
        // Only a lower-case x makes a double round robin.
        {"2X[(5)]", 5, 0, {"0:0,1,2,3,4"}},
        {"Runde eins: [(5)] Ende", 5, 0, {"0:0,1,2,3,4"}},
        {"[(PLAZ)]", 6, 0, {"0:0,5 / 1:1,4 / 2:2,3"}},
        {"[(5,5)][(PLAZ)]", 10, 0,
         {"0:0,3,4,7,8 / 0:1,2,5,6,9", "0:A1,B1 / 1:A2,B2 / 2:A3,B3 / 3:A4,B4 / 4:A5,B5"}},
        {"[(5)(X)]", 5, 0, {"0:0,1,2,3,4"}},
        {"[(5)(x)]", 5, 0, {"0:0,1,2,3,4"}},
        {"[(0x4)(5)]", 5, 0, {"0:0,1,2,3,4"}},
        {"[(7)][(4,3)]", 7, 0, {"0:0,1,2,3,4,5,6", "0:A1,A3,A6,A7 / 0:A2,A4,A5"}},
        {"[(3,4)][(7)]", 7, 0, {"0:0,3,4 / 0:1,2,5,6", "0:A1,B1,A2,B2,A3,B3,B4"}},
        // Seeding ignores the levels.
        {"[(3)(2)][(2)(2)(1)]", 5, 0, {"0:0,3,4 / 1:1,2", "0:A1,A2 / 1:A3,B1 / 2:B2"}},
        {"[ (5,5) ]", 10, 0, {"0:0,3,4,7,8 / 0:1,2,5,6,9"}},
        // Blanks and leading zeros inside a shorthand.
        {"[( 02 x 003 )]", 6, 0, {"0:0,3,4 / 1:1,2,5"}},
        {"[(35)]", 35, 0,
         {"0:0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34"}},
        {"[(X)]", 3, 0, {"0:0 / 1:1 / 2:2"}},
    };
    return faelle;
}

} // namespace

TEST(ModusParser, GueltigeNotationen)
{
    for (const GueltigerFall& fall : gueltige_faelle()) {
        SCOPED_TRACE(fall.formal);
        auto t = turnier_mit(fall.formal, fall.teams);
        // ASSERT ends the whole test at the first notation that fails, since the checks after it
        // read rounds that would not exist.
        ASSERT_EQ(t->runden_aus_modus_erzeugen(), KEIN_FEHLER);
        ASSERT_EQ(t->AnzRunden, static_cast<int>(fall.runden.size()));
        EXPECT_EQ(t->Doppelrundig, fall.doppelrundig);
        // The flag is held twice, on the tournament and in the system's summary, and both must
        // match the case.
        EXPECT_EQ(t->turniersystem.uebersicht.doppelrundig, fall.doppelrundig);
        for (int r = 0; r < t->AnzRunden; ++r) EXPECT_EQ(runde_darstellen(*t, r), fall.runden[r]) << "Runde " << r;
        // Later rounds hold no teams yet, and no round beyond the last holds groups.
        for (int r = 1; r < MAX_RUNDEN; ++r)
            for (int g = 0; g < t->runden[r].Anzahl_Gruppen; ++g) EXPECT_EQ(t->runden[r].Gruppen[g].Teamindex[0], -1);
        for (int r = t->AnzRunden; r < MAX_RUNDEN; ++r) EXPECT_EQ(t->runden[r].Anzahl_Gruppen, 0);
    }
}

// Every position of every round is turned into group and place and back, and both directions must
// agree with the oracle's walk of that same round.
TEST(ModusParser, DieLookupTabelleGleichtDerWanderungAufGeparstenRunden)
{
    for (const GueltigerFall& fall : gueltige_faelle()) {
        SCOPED_TRACE(fall.formal);
        auto t = turnier_mit(fall.formal, fall.teams);
        ASSERT_EQ(t->runden_aus_modus_erzeugen(), KEIN_FEHLER);
        for (int r = 0; r < t->AnzRunden; ++r) {
            const PositionenOrakel orakel(t->runden[r]);
            // Each parsed round must offer exactly fall.teams positions, so the loop below covers
            // as many positions as there are teams.
            ASSERT_EQ(orakel.anzahl(), fall.teams);
            for (int pos = 0; pos < orakel.anzahl(); ++pos) {
                // Preset to -1 so that a lookup writing nothing fails the comparison instead of
                // leaving garbage.
                int g = -1, p = -1;
                t->position_zu_gruppe(r, pos, g, p);
                EXPECT_EQ(std::make_pair(g, p), orakel.plaetze[pos]);
                EXPECT_EQ(t->gruppe_zu_position(r, g, p), pos);
                // Round 0 is seeded, so every position has its team and back.
                if (r == 0) {
                    const int team = t->runden[0].Gruppen[g].Teamindex[p];
                    EXPECT_EQ(t->get_team_an_position(0, pos), team);
                    EXPECT_EQ(t->get_position_von_team(0, team), pos);
                }
            }
        }
    }
}

// The test shows index 2, past the two rounds of "[(4)][(2,2)]", going back to 0, while index 1
// lies inside them and is kept.
TEST(ModusParser, ErfolgSetztDieAktuelleRundeZurueck)
{
    auto t = turnier_mit("[(4)][(2,2)]", 4);
    t->Akt_Runde = 2;
    ASSERT_EQ(t->runden_aus_modus_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(t->Akt_Runde, 0);

    t->Akt_Runde = 1;
    ASSERT_EQ(t->runden_aus_modus_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(t->Akt_Runde, 1);

    // Every round is rebuilt from scratch: stale games and times go.
    t->runden[1].Zeitlich_unterschiedliche_Spiele_pro_Runde = 5;
    // Round 5 lies beyond the two rounds, so the rebuild must clear it, not merely leave it
    // unused.
    t->runden[5].Anzahl_Gruppen = 3;
    ASSERT_EQ(t->runden_aus_modus_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(t->runden[1].Zeitlich_unterschiedliche_Spiele_pro_Runde, 0);
    EXPECT_EQ(t->runden[5].Anzahl_Gruppen, 0);
}

// For the Swiss, KOTB and double-out kinds the parse returns KEIN_FEHLER without touching groups
// or round count, and runden_verknuepfen succeeds as well.
TEST(ModusParser, AndereTurnierartenBleibenUnberuehrt)
{
    for (const int modus : {MODUS_SCHWEIZER_SYSTEM, MODUS_KOTB, MODUS_DOUBLE_OUT}) {
        SCOPED_TRACE(modus);
        auto t = turnier_mit("[(4)]", 4);
        t->turniersystem.Modus = modus;
        t->AnzRunden = 2;
        t->Akt_Runde = 3;
        t->runden[0].Anzahl_Gruppen = 7;
        EXPECT_EQ(t->runden_aus_modus_erzeugen(), KEIN_FEHLER);
        EXPECT_EQ(t->runden[0].Anzahl_Gruppen, 7);
        EXPECT_EQ(t->AnzRunden, 2);
        // The current round is put back for every kind.
        EXPECT_EQ(t->Akt_Runde, 0);
        EXPECT_EQ(t->runden_verknuepfen(), KEIN_FEHLER);
    }
}

namespace {

// One notation that must fail, the text id expected back, and the team count it is parsed for.
struct Fehlerfall {
    int id;
    std::string formal;
    int teams;
};

std::string oft(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// One level holding n groups of one team, "(1,1,...,1)"; n of 1 or less still gives "(1)".
std::string einsen(int n)
{
    std::string out = "(1";
    for (int i = 1; i < n; ++i) out += ",1";
    return out + ")";
}

} // namespace

// Each case expects a single id, so the table also fixes which error wins when a notation has
// several faults. "[(0,36)]" fails on the 0 but "[(36,0)]" on the size 36, so the first bad item
// from the left decides; "[(1x36)]" expands to "(36)" and fails the same way; forty nines still
// count as too large a group.
TEST(ModusParser, FehlerUndIhreReihenfolge)
{
    const std::vector<Fehlerfall> faelle = {
        {txt::SPF_BRACKET_AUF, "[(5)[(5)]", 5},
        {txt::SPF_BRACKET_ZU, "[(5)]]", 5},
        // The last bracket error met wins; any of them beats an open round.
        {txt::SPF_BRACKET_ZU, "[[(5)]]", 5},
        {txt::SPF_BRACKET_AUF, "][(5)[", 5},
        {txt::SPF_ODD_NUMBER_OF_BRACKETS, "[(5)", 5},
        {txt::SPF_ODD_NUMBER_OF_BRACKETS, oft("[(5)]", 13) + "[", 5},
        {txt::SPF_ZU_VIELE_RUNDEN, oft("[(5)]", 13), 5},
        {txt::SPF_ZU_WENIG_RUNDEN, "", 5},
        {txt::SPF_ZU_WENIG_RUNDEN, "2x", 5},
        {txt::SPF_ZU_WENIG_RUNDEN, "(5)", 5},
        {txt::SPF_RUNDE_LEER, "[(5)][]", 5},
        // An empty round is reported even after an earlier round failed.
        {txt::SPF_RUNDE_LEER, "[(6)][]", 5},
        // The first failing round decides.
        {txt::SPF_NICHT_ALLE_TEAMS_VERGEBEN, "[(6)][(5)(3(]", 5},
        {txt::SPF_KLAMMER_AUF, "[(3(5)]", 8},
        {txt::SPF_KLAMMER_ZU, "[(5))]", 5},
        {txt::SPF_KLAMMER_ZU, "[(5(3))]", 8},
        {txt::SPF_ODD_NUMBER_OF_BRACES, "[(5)(3]", 8},
        {txt::SPF_ZU_VIELE_LEVEL, "[" + oft("(1)", 177) + "]", 177},
        {txt::SPF_TEILSTRING_ZU_KURZ, "[(5)()]", 5},
        {txt::SPF_SYNTAX_1, "[(X)(5)]", 5},
        // The shorthand is expanded before the place of X is checked.
        {txt::SPF_SYNTAX_1, "[(X)(3x1)]", 3},
        {txt::SPF_SYNTAX_2, "[(PLAZ)(2)]", 4},
        {txt::SPF_SYNTAX_2, "[(2)(PLAZ)]", 4},
        {txt::SPF_SYNTAX_4, "[(PLAZ)]", 400},
        {txt::SPF_SYNTAX_5, "[(X)]", 200},
        {txt::SPF_SYNTAX_6, "[(5, 5)]", 10},
        {txt::SPF_SYNTAX_6, "[(5a)]", 5},
        {txt::SPF_SYNTAX_6, "[(X5)]", 5},
        {txt::SPF_SYNTAX_6, "[(plaz)]", 6},
        // The character test covers the whole level before any item.
        {txt::SPF_SYNTAX_6, "[(5*2,a)]", 10},
        {txt::SPF_SYNTAX_MAL, "[(5*2)]", 10},
        {txt::SPF_SYNTAX_MAL, "[(5,*)]", 10},
        {txt::SPF_SYNTAX_7, "[(5,,5)]", 10},
        {txt::SPF_SYNTAX_7, "[(5,5,)]", 10},
        {txt::SPF_SYNTAX_7, "[(0)]", 5},
        {txt::SPF_SYNTAX_7, "[(3x)]", 5},
        {txt::SPF_SYNTAX_7, "[(0,36)]", 36},
        {txt::MODUS_GRUPPE_ZU_GROSS, "[(36)]", 36},
        {txt::MODUS_GRUPPE_ZU_GROSS, "[(36,0)]", 36},
        {txt::MODUS_GRUPPE_ZU_GROSS, "[(1x36)]", 36},
        {txt::MODUS_GRUPPE_ZU_GROSS, "[(" + std::string(40, '9') + ")]", 36},
        {txt::MODUS_GRUPPE_ZU_GROSS, "[(5)(36)]", 5},
        {txt::SPF_ZU_VIELE_GRUPPEN_2, "[" + einsen(177) + "]", 177},
        {txt::SPF_ZU_VIELE_TEAMS_2, "[(5,5,1)]", 10},
        {txt::SPF_ZU_VIELE_TEAMS_2, "[(5)(5)]", 5},
        // The last group overshoots: it is added, then the sum does not fit.
        {txt::SPF_NICHT_ALLE_TEAMS_VERGEBEN, "[(5,6)]", 10},
        {txt::SPF_NICHT_ALLE_TEAMS_VERGEBEN, "[(5,4)]", 10},
        {txt::SPF_NICHT_ALLE_TEAMS_VERGEBEN, "[PLAZ]", 6},
        {txt::SPF_NICHT_ALLE_TEAMS_VERGEBEN, "[(PLAZ)]", 7},
        {txt::SPF_NICHT_ALLE_TEAMS_VERGEBEN, "[(5,5)][(PLAZ)]", 9},
        {txt::KQF_INKONSISTENZ_3, "[(7)][(3,4)]", 7},
        {txt::MODUS_KURZFORM_ZU_LANG, "[(400x2)]", 800},
        {txt::MODUS_KURZFORM_ZU_LANG, "[(" + std::string(30, '9') + "x2)]", 5},
        {txt::MODUS_KURZFORM_ZU_LANG, "[(99999x2)]", 5},
        // The shorthand is refused before the parentheses are scanned.
        {txt::MODUS_KURZFORM_ZU_LANG, "[(400x2)(]", 5},
    };
    for (const Fehlerfall& fall : faelle) {
        // Only the first 80 characters go into the trace, since some notations run to hundreds of
        // characters.
        SCOPED_TRACE(fall.formal.substr(0, 80));
        auto t = turnier_mit(fall.formal, fall.teams);
        // Set to 7 beforehand so the last check can tell whether the failing parse changed it.
        t->Akt_Runde = 7;
        EXPECT_EQ(t->runden_aus_modus_erzeugen(), fall.id);
        // Even a failed parse, such as one with thirteen rounds, leaves the round count within
        // MAX_RUNDEN.
        EXPECT_LE(t->AnzRunden, MAX_RUNDEN);
        // A failure leaves the current round alone.
        EXPECT_EQ(t->Akt_Runde, 7);
    }
}

TEST(ModusParser, DreihundertLeereRundenZaehlenHoechstensZwoelf)
{
    // Three hundred "[]" rounds: the count stops at MAX_RUNDEN and the error is too many rounds,
    // not an empty round.
    auto t = turnier_mit(oft("[]", 300), 5);
    EXPECT_EQ(t->runden_aus_modus_erzeugen(), txt::SPF_ZU_VIELE_RUNDEN);
    EXPECT_EQ(t->AnzRunden, MAX_RUNDEN);

    // Every failure counts the opening brackets met.
    t = turnier_mit("[(5)][(5)][", 5);
    EXPECT_EQ(t->runden_aus_modus_erzeugen(), txt::SPF_ODD_NUMBER_OF_BRACKETS);
    // Three opening brackets in "[(5)][(5)][" give three rounds although the third is never
    // closed.
    EXPECT_EQ(t->AnzRunden, 3);
    t = turnier_mit("2x", 5);
    EXPECT_EQ(t->runden_aus_modus_erzeugen(), txt::SPF_ZU_WENIG_RUNDEN);
    EXPECT_EQ(t->AnzRunden, 0);
    // The "2x" prefix has already set the double-round flag by the time the missing rounds are
    // reported.
    EXPECT_EQ(t->Doppelrundig, 1);
}

TEST(ModusParser, FehlerLassenDieGeschriebenenGruppenStehen)
{
    // Round 1 fails at its third group: its count stays 0, the two groups
    // written keep their sizes and levels; round 0 is complete but unseeded.
    auto t = turnier_mit("[(4,4)][(2,2)(4,a)]", 8);
    EXPECT_EQ(t->runden_aus_modus_erzeugen(), txt::SPF_SYNTAX_6);
    EXPECT_EQ(t->AnzRunden, 2);
    EXPECT_EQ(t->runden[0].Anzahl_Gruppen, 2);
    EXPECT_EQ(t->runden[0].Gruppen[0].Teamindex[0], -1);
    const Runde& r = t->runden[1];
    EXPECT_EQ(r.Anzahl_Gruppen, 0);
    EXPECT_EQ(r.Gruppen[0].Anzahl_Teams_in_Gruppe, 2);
    EXPECT_EQ(r.Gruppen[1].Level, 0);
    // The third group is "(4,a)", whose level is rejected as a whole before any size is written,
    // so its size stays 0.
    EXPECT_EQ(r.Gruppen[2].Anzahl_Teams_in_Gruppe, 0);

    // A round whose sizes do not add up keeps its groups counted.
    t = turnier_mit("[(4,3)]", 8);
    // "[(4,3)]" places 7 of the 8 teams; the sum check fails only after both groups are counted.
    EXPECT_EQ(t->runden_aus_modus_erzeugen(), txt::SPF_NICHT_ALLE_TEAMS_VERGEBEN);
    EXPECT_EQ(t->runden[0].Anzahl_Gruppen, 2);
}

// kurzform_expandieren rewrites "(NxM)" in place as N groups "(M)": a missing or zero N drops it,
// a missing M gives "(0)", blanks and leading zeros vanish, and an unclosed group, X or PLAZ stays
// as written.
TEST(Kurzform, Expandieren)
{
    struct Fall {
        const char* ein;
        const char* aus;
    };
    const Fall faelle[] = {
        {"(5x2)", "(2)(2)(2)(2)(2)"},
        {"(3,3)(2x2)(X)", "(3,3)(2)(2)(X)"},
        {"(x)", ""},
        {"(0x7)", ""},
        {"(2x)", "(0)(0)"},
        {"( 2 x 012 )", "(12)(12)"},
        {"(2xx3)", "(0)(0)"},
        {"(3(2x1)", "(3(1)(1)"},
        {"(2x1))", "(1)(1))"},
        {"(2x1", "(2x1"},
        {"(X)(PLAZ)", "(X)(PLAZ)"},
    };
    for (const Fall& f : faelle) {
        std::string text = f.ein;
        EXPECT_EQ(kurzform_expandieren(text), KEIN_FEHLER) << f.ein;
        EXPECT_EQ(text, f.aus) << f.ein;
    }

    // Exactly 1023 characters is allowed, one more is not.
    std::string text = "(341x1)";
    EXPECT_EQ(kurzform_expandieren(text), KEIN_FEHLER);
    EXPECT_EQ(text.size(), 1023u);
    text = "(341x1)(";
    // The extra "(" makes 1024 characters; with the length error the text stays exactly as it was.
    EXPECT_EQ(kurzform_expandieren(text), txt::MODUS_KURZFORM_ZU_LANG);
    EXPECT_EQ(text, "(341x1)(");
    // A count of thirty nines yields the length error as well.
    text = "(" + std::string(30, '9') + "x1)";
    EXPECT_EQ(kurzform_expandieren(text), txt::MODUS_KURZFORM_ZU_LANG);
}
