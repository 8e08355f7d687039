/*
 * Tests the Druckparameter print record: its defaults, init, the per-round and global flag bits of
 * print_params, the Layoutparameter helpers for receipts, and the text section written to and read
 * from an Archiv. The reading tests start after the ">>>Druckparameter>>>" header line, because
 * the caller consumes that line before calling lesen; lesen_aus hands lesen such a body directly.
 * alles_geaendert supplies a record that differs from the defaults in every field, so one equality
 * check exposes any field that init or a write/read round trip misses. FesteUhr pins the clock for
 * the tests whose result depends on the current date.
 */
#include "model/druckparameter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/archiv.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/uhr.h"

namespace {

// Collects every line that zeile_lesen yields until it returns false. For a written section,
// element 0 is the header, so callers that build a body start at element 1.
std::vector<std::string> zeilen_von(const std::string& bytes)
{
    std::vector<std::string> z;
    Archiv ar = Archiv::zum_lesen(bytes);
    std::string zeile;
    while (ar.zeile_lesen(zeile)) z.push_back(zeile);
    return z;
}

// Reads a section body (the lines after ">>>Druckparameter>>>") into dp.
void lesen_aus(Druckparameter& dp, const std::string& rumpf)
{
    Archiv ar = Archiv::zum_lesen(rumpf);
    // Reading ends at the end marker or at the end of the input, whichever comes first.
    dp.lesen(ar);
}

// A record that differs from the defaults in every field.
Druckparameter alles_geaendert()
{
    // Each value below is chosen to differ from its default, so an equality check reveals any
    // field that is not covered.
    Druckparameter dp;
    for (int r = 0; r < DRUCK_ANZ_RUNDEN; ++r) {
        // Gives each round its own byte, e.g. r=0 gives 5 (the default is 82), r=1 gives 42, and
        // r=7 gives 264 & 0xFF = 8.
        dp.runden[static_cast<std::size_t>(r)].Flags = (r * 37 + 5) & 0xFF;
        // At least 3 here, so it never equals the default -1.
        dp.runden[static_cast<std::size_t>(r)].DP_IndTeamPlan = r + 3;
    }
    // 251, against the default 132.
    dp.print_params::Flags = 0xFF - 4;
    dp.DP_IndTeamPlan_KOTB = 17;
    dp.IndTeamQuittungStartgeld = 175;
    // 0 differs from the default -1, so 0 is a real value here and not "unset".
    dp.IndTeamQuittungKautionrueckgabe = 0;
    dp.DP_Small_Font = 1;
    dp.DP_Zeit_anzeigen = 0;
    dp.DP_SR_anzeigen = 0;
    dp.DP_Pfeile = 0;
    dp.DP_Teamnamen_in_Plan = 0;
    dp.DP_Gestrichelt = 0;
    dp.DP_Tab_Immer2SP = 1;
    dp.DP_Formulare_Gross = 0;
    dp.DP_Spielplan_Gross = 100;
    dp.DP_Tab_Header = 0;
    dp.DP_Tab_Tore = 0;
    dp.DP_Tab_AllePunkte = 0;
    dp.DP_Tab_Pluspunkte = 1;
    dp.DP_Tab_TorDiff = 0;
    dp.DP_Tab_Saetze = 1;
    dp.DP_FoKlPu = 1;
    dp.DP_FoUnt = 1;
    dp.DP_FoZuKP = 1;
    dp.DP_BrMod = 3;
    dp.DP_HoMod = 2;
    dp.DP_FormTyp = 1;
    dp.DP_GrZeitplan = txt::ZEITPLAN_VIERTEL_SEITE;
    // i=0 gives -7 and i=1 gives 993; i*1000-7 can never be -1, so no entry matches its default.
    for (int i = 0; i < LP_ANZ_INTPAR; ++i) dp.LP_IntPar[static_cast<std::size_t>(i)] = i * 1000 - 7;
    // The most negative int, written as a subtraction because the literal 2147483648 does not fit
    // in an int. It checks that writing and reading keep the full range.
    dp.LP_Flags = -2147483647 - 1;
    // The quotes, comma and '=' inside the value check that the reader takes everything after the
    // first '=' as the text.
    text_kopieren(dp.Turnierort, "M\xFCnster, Halle \"Nord\" = Sporthalle");
    text_kopieren(dp.Startgeld, "10,- \x80");
    text_kopieren(dp.Kaution, "5");
    return dp;
}

// RAII clock pin. The constructor installs jetzt through uhr_setzen and keeps the source that
// uhr_setzen returns. The destructor puts that source back, so other tests see the normal clock
// again.
struct FesteUhr {
    static LokaleZeit jetzt() { return {2031, 7, 14, 9, 30, 12}; }
    FesteUhr() { vorher = uhr_setzen(&FesteUhr::jetzt); }
    ~FesteUhr() { uhr_setzen(vorher); }
    UhrQuelle vorher;
};

} // namespace

// ---------------------------------------------------------------- defaults

TEST(Druckparameter, FrischerDatensatzHatDieVorgaben)
{
    // Pins every default, so a change to the constructor shows up here by field name.
    const Druckparameter dp;
    EXPECT_EQ(dp.print_params::Flags, 132);
    EXPECT_EQ(dp.runden[0].Flags, 82);
    EXPECT_EQ(dp.runden[0].DP_IndTeamPlan, -1);
    for (std::size_t r = 1; r < dp.runden.size(); ++r) {
        EXPECT_EQ(dp.runden[r].Flags, 0) << r;
        EXPECT_EQ(dp.runden[r].DP_IndTeamPlan, -1) << r;
    }
    EXPECT_EQ(dp.DP_IndTeamPlan_KOTB, -1);
    EXPECT_EQ(dp.IndTeamQuittungStartgeld, -1);
    EXPECT_EQ(dp.IndTeamQuittungKautionrueckgabe, -1);

    // Name/value pairs, so that a failure message names the field. The order must match soll entry
    // by entry.
    const std::vector<std::pair<const char*, int>> layout = {
        {"DP_Small_Font", dp.DP_Small_Font},         {"DP_Zeit_anzeigen", dp.DP_Zeit_anzeigen},
        {"DP_SR_anzeigen", dp.DP_SR_anzeigen},       {"DP_Pfeile", dp.DP_Pfeile},
        {"DP_Teamnamen_in_Plan", dp.DP_Teamnamen_in_Plan}, {"DP_Gestrichelt", dp.DP_Gestrichelt},
        {"DP_Tab_Immer2SP", dp.DP_Tab_Immer2SP},     {"DP_Formulare_Gross", dp.DP_Formulare_Gross},
        {"DP_Spielplan_Gross", dp.DP_Spielplan_Gross}, {"DP_Tab_Header", dp.DP_Tab_Header},
        {"DP_Tab_Tore", dp.DP_Tab_Tore},             {"DP_Tab_AllePunkte", dp.DP_Tab_AllePunkte},
        {"DP_Tab_Pluspunkte", dp.DP_Tab_Pluspunkte}, {"DP_Tab_TorDiff", dp.DP_Tab_TorDiff},
        {"DP_Tab_Saetze", dp.DP_Tab_Saetze},         {"DP_FoKlPu", dp.DP_FoKlPu},
        {"DP_FoUnt", dp.DP_FoUnt},                   {"DP_FoZuKP", dp.DP_FoZuKP},
        {"DP_BrMod", dp.DP_BrMod},                   {"DP_HoMod", dp.DP_HoMod},
        {"DP_FormTyp", dp.DP_FormTyp},               {"DP_GrZeitplan", dp.DP_GrZeitplan},
        {"LP_Flags", dp.LP_Flags},
    };
    // 23 expected defaults, index-aligned with layout: e.g. DP_Formulare_Gross and
    // DP_Spielplan_Gross are 50, and DP_BrMod and DP_HoMod are -1.
    const std::vector<int> soll = {0, 1, 1, 1, 1, 1, 0, 50, 50, 1, 1, 1, 0, 1, 0, 0, 0, 0, -1, -1, 0, 41892, 0};
    // Stops a length mismatch from turning into an out-of-range read in the loop below.
    ASSERT_EQ(layout.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) EXPECT_EQ(layout[i].second, soll[i]) << layout[i].first;

    // Indexes 0, 1 and 2 hold the receipt size, field-number size and currency (see the
    // Layoutparameter tests). From index 3 on, -1 means unset, which includes the receipt date at
    // 3..5.
    EXPECT_EQ(dp.LP_IntPar[0], 1);
    EXPECT_EQ(dp.LP_IntPar[1], 4);
    EXPECT_EQ(dp.LP_IntPar[2], 1);
    for (std::size_t i = 3; i < dp.LP_IntPar.size(); ++i) EXPECT_EQ(dp.LP_IntPar[i], -1) << i;
    EXPECT_EQ(text_von(dp.Turnierort), "");
    EXPECT_EQ(text_von(dp.Startgeld), "");
    EXPECT_EQ(text_von(dp.Kaution), "");
}

TEST(Druckparameter, InitStelltAllesZurueck)
{
    Druckparameter dp = alles_geaendert();
    // Guards the test itself: if alles_geaendert matched the defaults, the init check would prove
    // nothing.
    ASSERT_FALSE(dp == Druckparameter{});
    dp.init();
    EXPECT_EQ(dp, Druckparameter{});
}

// ---------------------------------------------------------------- bit accessors

TEST(PrintParams, RundenzugriffeSetzenGenauIhrBit)
{
    using Get = int (print_params::*)(int) const;
    using Set = void (print_params::*)(int, int);
    // Pairs each bit value with its getter and setter as member pointers, so one loop body checks
    // all seven round accessors.
    struct Fall { int bit; Get get; Set set; };
    const Fall faelle[] = {
        {2, &print_params::get_gruppeneinteilung, &print_params::set_gruppeneinteilung},
        {4, &print_params::get_ergebnisliste, &print_params::set_ergebnisliste},
        {8, &print_params::get_ergebnismatrix, &print_params::set_ergebnismatrix},
        {16, &print_params::get_spielplan, &print_params::set_spielplan},
        {32, &print_params::get_tabellen, &print_params::set_tabellen},
        {64, &print_params::get_spielberichtsboegen, &print_params::set_spielberichtsboegen},
        {128, &print_params::get_zeitplaene, &print_params::set_zeitplaene},
    };
    for (const Fall& f : faelle) {
        print_params pp;
        // Starts from all bits off, so the only bit that appears is the one the setter writes.
        pp.preset_alles_aus();
        (pp.*f.set)(5, 7);  // any non-zero value sets the bit
        // The value 7 is stored as the single bit, not as 7.
        EXPECT_EQ(pp.runden[5].Flags, f.bit) << f.bit;
        EXPECT_EQ((pp.*f.get)(5), 1) << f.bit;
        EXPECT_EQ((pp.*f.get)(4), 0) << f.bit;
        // Setting a round bit must leave the global flags untouched.
        EXPECT_EQ(pp.print_params::Flags, 0) << f.bit;

        // All bits on, so that clearing shows that only this bit drops, e.g. bit 16 leaves 0xFF &
        // ~16 = 239.
        pp.runden[5].Flags = 0xFF;
        (pp.*f.set)(5, 0);
        EXPECT_EQ(pp.runden[5].Flags, 0xFF & ~f.bit) << f.bit;
        EXPECT_EQ((pp.*f.get)(5), 0) << f.bit;

        // Round indexes outside 0..11 read 0 and change nothing.
        pp.runden[0].Flags = 0xFF;
        pp.runden[11].Flags = 0xFF;
        // Rounds 0 and 11 hold 0xFF, so if -1 or 12 were clamped onto them, the clearing call
        // below would change them and this snapshot would differ.
        const print_params vorher = pp;
        for (int r : {-1, 12, 1000}) {
            EXPECT_EQ((pp.*f.get)(r), 0) << f.bit << " " << r;
            (pp.*f.set)(r, 1);
            (pp.*f.set)(r, 0);
        }
        EXPECT_EQ(pp, vorher) << f.bit;
    }
}

TEST(PrintParams, GlobaleZugriffeSetzenGenauIhrBit)
{
    using Get = int (print_params::*)() const;
    using Set = void (print_params::*)(int);
    struct Fall { int bit; Get get; Set set; };
    // Eight global bits, covering the whole low byte of print_params::Flags.
    const Fall faelle[] = {
        {1, &print_params::get_zeitplaene_paarturnier, &print_params::set_zeitplaene_paarturnier},
        {2, &print_params::get_endstand, &print_params::set_endstand},
        {4, &print_params::get_turniermodus, &print_params::set_turniermodus},
        {8, &print_params::get_feldnummern, &print_params::set_feldnummern},
        {16, &print_params::get_quittung_startgeld, &print_params::set_quittung_startgeld},
        {32, &print_params::get_quittung_kautionrueckgabe, &print_params::set_quittung_kautionrueckgabe},
        {64, &print_params::get_leere_seite, &print_params::set_leere_seite},
        {128, &print_params::get_gesamtzeitplan, &print_params::set_gesamtzeitplan},
    };
    for (const Fall& f : faelle) {
        print_params pp;
        pp.preset_alles_aus();
        (pp.*f.set)(-3);
        EXPECT_EQ(pp.print_params::Flags, f.bit) << f.bit;
        EXPECT_EQ((pp.*f.get)(), 1) << f.bit;
        // Global setters never reach the per-round flags.
        for (const auto& r : pp.runden) EXPECT_EQ(r.Flags, 0) << f.bit;

        pp.print_params::Flags = 0xFF;
        (pp.*f.set)(0);
        EXPECT_EQ(pp.print_params::Flags, 0xFF & ~f.bit) << f.bit;
        EXPECT_EQ((pp.*f.get)(), 0) << f.bit;
    }
}

TEST(PrintParams, RundeGewaehltUndSpielberichtsboegen)
{
    print_params pp;
    // The default round-0 flags 82 = 64 + 16 + 2 (report sheets, match plan, group assignment)
    // count as chosen, and the other rounds hold 0.
    EXPECT_EQ(pp.is_runde_gewaehlt(0), 1);
    EXPECT_EQ(pp.is_runde_gewaehlt(1), 0);
    // True by default because of bit 64 in round 0.
    EXPECT_EQ(pp.has_spielberichtsboegen(), 1);

    pp.preset_alles_aus();
    EXPECT_EQ(pp.has_spielberichtsboegen(), 0);
    // Value 1 is not one of the seven round bits, so it alone does not select the round.
    pp.runden[3].Flags = 1;  // the unused bit chooses nothing
    EXPECT_EQ(pp.is_runde_gewaehlt(3), 0);
    // Bit 128 (time plans) alone does select it, yet it does not count as report sheets.
    pp.runden[3].Flags = 128;
    EXPECT_EQ(pp.is_runde_gewaehlt(3), 1);
    EXPECT_EQ(pp.has_spielberichtsboegen(), 0);
    // Round 11 is the last valid slot and is included in the report-sheet check.
    pp.set_spielberichtsboegen(11, 1);
    EXPECT_EQ(pp.has_spielberichtsboegen(), 1);
    EXPECT_EQ(pp.is_runde_gewaehlt(11), 1);
    EXPECT_EQ(pp.is_runde_gewaehlt(-1), 0);
    EXPECT_EQ(pp.is_runde_gewaehlt(12), 0);
}

// init_ohne_runden keeps only the overall time plan among the global bits and clears every round.
// preset_alles_aus clears the global bits as well and resets the receipt choices to -1.
TEST(PrintParams, GrundzustaendeOhneRundenUndAllesAus)
{
    print_params pp;
    pp.runden[4].DP_IndTeamPlan = 9;
    pp.DP_IndTeamPlan_KOTB = 3;
    pp.print_params::Flags = 0xFF;
    pp.init_ohne_runden();
    EXPECT_EQ(pp.print_params::Flags, DRG_GESAMTZEITPLAN);
    for (const auto& r : pp.runden) {
        EXPECT_EQ(r.Flags, 0);
        EXPECT_EQ(r.DP_IndTeamPlan, -1);
    }
    EXPECT_EQ(pp.DP_IndTeamPlan_KOTB, -1);

    pp.print_params::Flags = 0xFF;
    pp.IndTeamQuittungStartgeld = 4;
    pp.preset_alles_aus();
    EXPECT_EQ(pp.print_params::Flags, 0);
    // Each round equals a default-built print_params_runde, so DP_IndTeamPlan is reset too.
    for (const auto& r : pp.runden) EXPECT_EQ(r, print_params_runde{});
    EXPECT_EQ(pp.DP_IndTeamPlan_KOTB, -1);
    EXPECT_EQ(pp.IndTeamQuittungStartgeld, -1);
    EXPECT_EQ(pp.IndTeamQuittungKautionrueckgabe, -1);
}

// ---------------------------------------------------------------- layout accessors

TEST(Layoutparameter, GroessenUndWaehrungWerdenAbgebildet)
{
    // Receipt sizes 1, 2, 4 and 8 round-trip through the setter and getter.
    Layoutparameter lp;
    for (int g : {1, 2, 4, 8}) {
        lp.set_quittungsgroesse(g);
        EXPECT_EQ(lp.get_quittungsgroesse(), g);
    }
    // Any other size is rejected: the field keeps 8, the last valid value set.
    for (int g : {3, 0, -1, 16}) {
        lp.set_quittungsgroesse(g);
        EXPECT_EQ(lp.LP_IntPar[0], 8) << g;  // left unchanged
    }
    // A stored value outside 1/2/4/8, e.g. read from a file, reads back as 1.
    for (int g : {3, 0, -1, 16}) {
        lp.LP_IntPar[0] = g;  // as a file may hold it
        EXPECT_EQ(lp.get_quittungsgroesse(), 1) << g;
    }

    for (int g : {1, 4}) {
        lp.set_feldnummerngroesse(g);
        EXPECT_EQ(lp.get_feldnummerngroesse(), g);
    }
    // The field-number size is stored unchecked, but any value other than 1 or 4 reads back as 4,
    // e.g. 5 gives 4.
    for (int g : {0, 5, -1}) {
        lp.set_feldnummerngroesse(g);
        EXPECT_EQ(lp.LP_IntPar[1], g);  // stored as given
        EXPECT_EQ(lp.get_feldnummerngroesse(), 4) << g;
    }

    // Currency codes 0..5 map to fixed texts; code 0 gives nine spaces.
    const std::pair<int, const char*> waehrungen[] = {
        {0, "         "}, {1, "Euro"}, {2, "CHF"}, {3, "$"}, {4, "Pound"}, {5, "Pesos"}};
    for (const auto& [w, text] : waehrungen) {
        lp.set_waehrung(w);
        EXPECT_EQ(lp.get_waehrung(), w);
        EXPECT_EQ(lp.get_waehrung_text(), text);
    }
    // An out-of-range stored code reads as 0 with the blank text. Setting one stores 0, which
    // overwrites the 3 set just before.
    for (int w : {6, -1}) {
        lp.LP_IntPar[2] = w;
        EXPECT_EQ(lp.get_waehrung(), 0);
        EXPECT_EQ(lp.get_waehrung_text(), "         ");
        lp.set_waehrung(3);
        lp.set_waehrung(w);
        EXPECT_EQ(lp.LP_IntPar[2], 0);
    }

    // Only DP_FormTyp == 1 counts; 0 and 2 do not.
    EXPECT_EQ(lp.is_beachformular(), 0);
    lp.DP_FormTyp = 1;
    EXPECT_EQ(lp.is_beachformular(), 1);
    lp.DP_FormTyp = 2;
    EXPECT_EQ(lp.is_beachformular(), 0);

    EXPECT_EQ(lp.has_kaution(), 0);
    // The deposit flag is bit 0 of LP_Flags: from 6, setting gives 7 and clearing gives 6 again,
    // so the other bits are kept.
    lp.LP_Flags = 6;
    lp.set_kaution(9);
    EXPECT_EQ(lp.LP_Flags, 7);
    EXPECT_EQ(lp.has_kaution(), 1);
    lp.set_kaution(0);
    EXPECT_EQ(lp.LP_Flags, 6);
}

TEST(Layoutparameter, TexteMitPlatzhalternFuerLeereFelder)
{
    // Empty texts come out as blank lines to fill in: 17 underscores for the place, 10 for each
    // amount.
    Layoutparameter lp;
    EXPECT_EQ(lp.get_turnierort_text(), "_________________");
    EXPECT_EQ(lp.get_startgeld_text(), "__________");
    EXPECT_EQ(lp.get_kaution_text(), "__________");
    text_kopieren(lp.Turnierort, "Kiel");
    text_kopieren(lp.Startgeld, "20,- EUR");
    text_kopieren(lp.Kaution, "5");
    EXPECT_EQ(lp.get_turnierort_text(), "Kiel");
    EXPECT_EQ(lp.get_startgeld_text(), "20,- EUR");
    EXPECT_EQ(lp.get_kaution_text(), "5");
}

TEST(Layoutparameter, QuittungsdatumAlsText)
{
    struct Fall { int t, m, j; const char* soll; };
    // Day and month are padded to two digits, and the year is printed as stored: 99 stays "99" and
    // 0 gives "0". A negative part in any position gives the blank placeholder.
    const Fall faelle[] = {
        {5, 3, 2024, "05.03.2024"},
        {12, 11, 2024, "12.11.2024"},
        {10, 9, 99, "10.09.99"},
        {0, 0, 0, "00.00.0"},
        {-1, 3, 2024, "____.____.________"},
        {5, -1, 2024, "____.____.________"},
        {5, 3, -1, "____.____.________"},
    };
    Layoutparameter lp;
    // Unset by default, because LP_IntPar[3..5] start at -1.
    EXPECT_EQ(lp.get_quittungsdatum_text(), "____.____.________");
    for (const Fall& f : faelle) {
        lp.set_quittungsdatum_tmj(f.t, f.m, f.j);
        EXPECT_EQ(lp.get_quittungsdatum_text(), f.soll) << f.t << "." << f.m << "." << f.j;
    }
    int t, m, j;
    lp.set_quittungsdatum_tmj(5, 3, 2024);
    lp.get_quittungsdatum_tmj(t, m, j);
    EXPECT_EQ(t, 5);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(j, 2024);
    // Day, month and year land in LP_IntPar[3], [4] and [5].
    EXPECT_EQ(lp.LP_IntPar[3], 5);
    EXPECT_EQ(lp.LP_IntPar[4], 3);
    EXPECT_EQ(lp.LP_IntPar[5], 2024);
}

TEST(Layoutparameter, QuittungsdatumAlsWertMitFesterUhr)
{
    FesteUhr uhr;
    const LokaleZeit jetzt = FesteUhr::jetzt();
    Layoutparameter lp;

    // Compares all six fields, since the expected values include the time of day.
    auto gleich = [](const LokaleZeit& a, const LokaleZeit& b) {
        return a.jahr == b.jahr && a.monat == b.monat && a.tag == b.tag && a.stunde == b.stunde &&
               a.minute == b.minute && a.sekunde == b.sekunde;
    };
    // With no date stored, the pinned clock time comes back, including its hours, minutes and
    // seconds.
    EXPECT_TRUE(gleich(lp.get_quittungsdatum(), jetzt));  // unset: now

    lp.set_quittungsdatum_tmj(29, 2, 2024);
    // 29.2.2024 is a leap-day date, so it is kept, with the time of day set to midnight.
    EXPECT_TRUE(gleich(lp.get_quittungsdatum(), LokaleZeit{2024, 2, 29, 0, 0, 0}));

    struct Fall { int t, m, j; };
    // Unset in any part, or no calendar date: today stands in.
    for (const Fall& f : {Fall{-1, 2, 2024}, Fall{1, -1, 2024}, Fall{1, 2, -1}, Fall{29, 2, 2023},
                          Fall{31, 4, 2024}, Fall{0, 1, 2024}, Fall{1, 13, 2024}, Fall{1, 0, 2024}}) {
        // 29.2.2023, 31.4., day 0 and months 0 or 13 are not calendar dates, so like unset parts
        // they yield the pinned current time.
        lp.set_quittungsdatum_tmj(f.t, f.m, f.j);
        EXPECT_TRUE(gleich(lp.get_quittungsdatum(), jetzt)) << f.t << "." << f.m << "." << f.j;
    }

    const LokaleZeit datum{2025, 12, 24, 17, 45, 3};
    // Only the date part of the LokaleZeit is taken: 17:45:03 becomes midnight.
    lp.set_quittungsdatum(&datum);
    EXPECT_EQ(lp.get_quittungsdatum_text(), "24.12.2025");
    EXPECT_TRUE(gleich(lp.get_quittungsdatum(), LokaleZeit{2025, 12, 24, 0, 0, 0}));
    // A null pointer leaves the stored date as it was.
    lp.set_quittungsdatum(nullptr);
    EXPECT_EQ(lp.get_quittungsdatum_text(), "24.12.2025");
}

TEST(Layoutparameter, QuittungspruefungenMeldenDasErsteFehlendeFeld)
{
    struct Fall { const char* startgeld; const char* kaution; const char* ort; int soll; };
    // The fields are checked in a fixed order (entry fee, deposit, place) and only the first empty
    // one is reported. An empty deposit text counts as missing even when no deposit is charged.
    const Fall faelle[] = {
        {"", "", "", txt::QUITTUNG_STARTGELD_FEHLT},
        {"", "5", "Kiel", txt::QUITTUNG_STARTGELD_FEHLT},
        {"10", "", "Kiel", txt::QUITTUNG_KAUTION_FEHLT},
        {"10", "", "", txt::QUITTUNG_KAUTION_FEHLT},
        {"10", "5", "", txt::QUITTUNG_ORT_FEHLT},
        {"10", "5", "Kiel", KEIN_FEHLER},
    };
    for (const Fall& f : faelle) {
        Layoutparameter lp;
        text_kopieren(lp.Startgeld, f.startgeld);
        text_kopieren(lp.Kaution, f.kaution);
        text_kopieren(lp.Turnierort, f.ort);
        // Whether a deposit is charged does not matter.
        for (int kaution : {0, 1}) {
            lp.set_kaution(kaution);
            EXPECT_EQ(lp.pruefe_quittung_startgeld(), f.soll) << f.startgeld << "|" << f.kaution << "|" << f.ort;
            // Both receipt checks give the same result for the same texts.
            EXPECT_EQ(lp.pruefe_quittung_kautionrueckgabe(), f.soll) << f.startgeld << "|" << f.kaution << "|" << f.ort;
        }
    }
    // Pins the numeric text ids, since a change to them would change the values the checks return.
    EXPECT_EQ(txt::QUITTUNG_STARTGELD_FEHLT, 42010);
    EXPECT_EQ(txt::QUITTUNG_KAUTION_FEHLT, 42011);
    EXPECT_EQ(txt::QUITTUNG_ORT_FEHLT, 42012);
}

// ---------------------------------------------------------------- file section

TEST(DruckparameterDatei, AbschnittZeileFuerZeile)
{
    // Pins the exact bytes: 20 scalar lines, 50 LP_IntPar lines, three texts and LP_Flags at an
    // indent of 6, then print_params nested at an indent of 9 with 12 round sections at 12, then
    // the two size fields after it. Every line ends in CRLF.
    Druckparameter dp;
    dp.runden[11].Flags = 36;
    dp.runden[11].DP_IndTeamPlan = 7;
    text_kopieren(dp.Turnierort, "Kiel");
    dp.LP_IntPar[49] = 12;

    std::vector<std::string> soll = {">>>Druckparameter>>>"};
    const char* jn[] = {"DP_Small_Font = N", "DP_Zeit_anzeigen = J", "DP_SR_anzeigen = J", "DP_Pfeile = J",
                        "DP_Teamnamen_in_Plan = J", "DP_Gestrichelt = J", "DP_Tab_Header = J", "DP_Tab_Tore = J",
                        "DP_Tab_AllePunkte = J", "DP_Tab_TorDiff = J", "DP_Tab_Pluspunkte = N",
                        "DP_Tab_Saetze = N", "DP_Tab_Immer2SP = N", "DP_FoKlPu = N", "DP_FoUnt = N",
                        "DP_FoZuKP = N", "DP_BrMod = -1", "DP_HoMod = -1", "DP_FormTyp = 0",
                        "DP_GrZeitplan = 41892"};
    // Yes/no fields are written as J or N, and the other fields as numbers. The order differs from
    // the struct layout list above, e.g. DP_Tab_Immer2SP comes after DP_Tab_Saetze.
    for (const char* z : jn) soll.push_back(std::string(6, ' ') + z);
    for (int i = 0; i < 50; ++i) {
        // Defaults 1, 4 and 1 at 0..2, the 12 set at index 49, and -1 for the rest.
        const int wert = i == 0 ? 1 : i == 1 ? 4 : i == 2 ? 1 : i == 49 ? 12 : -1;
        soll.push_back("      LP_IntPar" + std::to_string(i) + " = " + std::to_string(wert));
    }
    soll.push_back("      Turnierort = Kiel");
    soll.push_back("      Startgeld = ");
    soll.push_back("      Kaution = ");
    soll.push_back("      LP_Flags = 0");
    soll.push_back(">>>print_params>>>");
    soll.push_back("         Flags = 132");
    soll.push_back("         DP_IndTeamPlan_KOTB = -1");
    soll.push_back("         IndTeamQuittungStartgeld = -1");
    soll.push_back("         IndTeamQuittungKautionrueckgabe = -1");
    for (int r = 0; r < 12; ++r) {
        soll.push_back(">>>print_params_runde>>>");
        // Within a round section, DP_IndTeamPlan is written before Flags.
        soll.push_back(std::string("            DP_IndTeamPlan = ") + (r == 11 ? "7" : "-1"));
        soll.push_back(std::string("            Flags = ") + (r == 0 ? "82" : r == 11 ? "36" : "0"));
        soll.push_back("<<<print_params_runde<<<");
    }
    soll.push_back("<<<print_params<<<");
    soll.push_back("      DP_Spielplan_Gross = 50");
    soll.push_back("      DP_Formulare_Gross = 50");
    soll.push_back("<<<Druckparameter<<<");
    // 1 + 20 + 50 + 3 + 1 + 1 + 4 + 12*4 + 1 + 2 + 1 = 132.
    ASSERT_EQ(soll.size(), 132u);

    Archiv ar;
    dp.schreiben(ar);
    std::string soll_bytes;
    for (const auto& z : soll) soll_bytes += z + "\r\n";
    EXPECT_EQ(ar.daten(), soll_bytes);
}

TEST(DruckparameterDatei, GeschriebenUndGelesenGleich)
{
    const Druckparameter original = alles_geaendert();
    Archiv ar;
    original.schreiben(ar);
    // A line after the section checks that lesen consumes exactly up to its own end marker.
    ar_zeile_schreiben(ar, "danach");

    Archiv ein = Archiv::zum_lesen(ar.daten());
    std::string zeile;
    // lesen expects the header to have been consumed already, as in a caller that dispatches on
    // section names.
    ASSERT_TRUE(ein.zeile_lesen(zeile));
    ASSERT_EQ(zeile, ">>>Druckparameter>>>");
    Druckparameter gelesen;
    gelesen.lesen(ein);
    EXPECT_EQ(gelesen, original);
    // The reader stops right after its end marker.
    ASSERT_TRUE(ein.zeile_lesen(zeile));
    EXPECT_EQ(zeile, "danach");

    // Every field comes from the file, whatever the record held before.
    Archiv nochmal = Archiv::zum_lesen(ar.daten());
    nochmal.zeile_lesen(zeile);
    Druckparameter vorbelegt = alles_geaendert();
    // Resets the record first, so the fields must come from the file and not from the previous
    // contents.
    vorbelegt.init();
    vorbelegt.lesen(nochmal);
    EXPECT_EQ(vorbelegt, original);
}

TEST(DruckparameterDatei, AlteUndUnbekannteSchluesselAendernNichts)
{
    std::string rumpf;
    // Old key names, keys that belong to another section, lower-case spellings, and LP_IntPar
    // indexes that are missing, negative, too large or overflowing are all ignored. The values
    // already set are kept.
    for (const char* k : {"DP_Anz_Runden", "DP_RXQ_0", "DP_RXQ_11", "DP_R_0", "DP_R_6", "DP_Gruppen",
                          "DP_Spielplan", "DP_Tabellen", "DP_Endstand", "DP_Formulare", "DP_Individuell",
                          "DP_Individuell_KOTB", "DP_IndTeamPlan", "DP_IndTeamPlan_KOTB", "DP_Spielergebnisse",
                          "DP_Matrix", "DP_Turnierplan_anzeigen", "DP_Turniername_anzeigen", "DP_Ergebnisse",
                          "LP_IntPar50", "LP_IntPar", "LP_IntPar-1", "LP_IntPar4294967296", "lp_intpar3",
                          "Flags", "dp_brmod", "Unbekannt"})
        rumpf += std::string("      ") + k + " = 3\r\n";
    // A line without '=' is skipped, so DP_BrMod is not set to 4.
    rumpf += "      DP_BrMod 4\r\n";  // no '='
    rumpf += ">>>print_params>>>\r\n";
    for (const char* k : {"DP_Turnierplan_anzeigen", "DP_Endstand", "DP_Individuell_KOTB", "DP_IndTeamPlan",
                          "DP_Small_Font", "LP_IntPar0"})
        rumpf += std::string("         ") + k + " = 3\r\n";
    // A record-level key inside a round section is ignored as well. The nested sections are still
    // walked to their end markers.
    rumpf += ">>>print_params_runde>>>\r\n            IndTeamQuittungStartgeld = 3\r\n<<<print_params_runde<<<\r\n";
    rumpf += "<<<print_params<<<\r\n<<<Druckparameter<<<\r\n";

    Druckparameter dp = alles_geaendert();
    lesen_aus(dp, rumpf);
    EXPECT_EQ(dp, alles_geaendert());
}

TEST(DruckparameterDatei, SchluesselGeltenNurInIhremAbschnitt)
{
    // "Flags" means the global flags in print_params and a round's flags in a
    // round section; "DP_IndTeamPlan_KOTB" is taken only in print_params.
    Druckparameter dp;
    // The first round section fills runden[0] and the second fills runden[1]. A key that appears
    // after the round sections still applies to print_params. The top-level DP_IndTeamPlan_KOTB =
    // 5 is ignored.
    lesen_aus(dp,
              "      DP_IndTeamPlan_KOTB = 5\r\n"
              ">>>print_params>>>\r\n"
              "         Flags = 9\r\n"
              "         DP_IndTeamPlan_KOTB = 6\r\n"
              ">>>print_params_runde>>>\r\n"
              "            Flags = 40\r\n"
              "            DP_IndTeamPlan = 2\r\n"
              "<<<print_params_runde<<<\r\n"
              ">>>print_params_runde>>>\r\n"
              "            Flags = 8\r\n"
              "<<<print_params_runde<<<\r\n"
              "         IndTeamQuittungKautionrueckgabe = 4\r\n"
              "<<<print_params<<<\r\n"
              "<<<Druckparameter<<<\r\n");
    EXPECT_EQ(dp.print_params::Flags, 9);
    EXPECT_EQ(dp.DP_IndTeamPlan_KOTB, 6);
    EXPECT_EQ(dp.IndTeamQuittungKautionrueckgabe, 4);
    EXPECT_EQ(dp.runden[0].Flags, 40);
    EXPECT_EQ(dp.runden[0].DP_IndTeamPlan, 2);
    EXPECT_EQ(dp.runden[1].Flags, 8);
    // Keys that a round section does not give keep their values.
    EXPECT_EQ(dp.runden[1].DP_IndTeamPlan, -1);
    EXPECT_EQ(dp.runden[2], print_params_runde{});
}

TEST(DruckparameterDatei, JaNeinNurMitGrossemJ)
{
    struct Fall { const char* wert; int soll; };
    // Only a value that starts with a capital J after trimming means yes. Lower case, digits and
    // empty values give 0 and overwrite the earlier 7.
    for (const Fall& f : {Fall{"J", 1}, Fall{"Ja", 1}, Fall{"  J  ", 1}, Fall{"j", 0}, Fall{"1", 0},
                          Fall{"N", 0}, Fall{"", 0}}) {
        Druckparameter dp;
        dp.DP_Small_Font = 7;
        dp.DP_Pfeile = 7;
        // DP_Pfeile has no spaces around '=', so the spaces are optional.
        lesen_aus(dp, std::string("      DP_Small_Font = ") + f.wert + "\r\n      DP_Pfeile=" + f.wert +
                          "\r\n<<<Druckparameter<<<\r\n");
        EXPECT_EQ(dp.DP_Small_Font, f.soll) << '"' << f.wert << '"';
        EXPECT_EQ(dp.DP_Pfeile, f.soll) << '"' << f.wert << '"';
    }
}

TEST(DruckparameterDatei, LangeTexteWerdenGekapptOhneZeilenZuSpalten)
{
    // A long value stays one line: its tail never becomes a line of its own.
    const std::string lang = std::string(290, 'x') + " DP_BrMod = 4";
    Druckparameter dp;
    lesen_aus(dp, "      Turnierort = " + lang + "\r\n      Kaution =   mit Rand  \r\n<<<Druckparameter<<<\r\n");
    EXPECT_EQ(text_von(dp.Turnierort), lang.substr(0, 255));
    // Still the default -1: the cut-off tail is discarded, not read as a key.
    EXPECT_EQ(dp.DP_BrMod, -1);
    // Spaces around a value are trimmed.
    EXPECT_EQ(text_von(dp.Kaution), "mit Rand");
}

TEST(DruckparameterDatei, DreizehnteRundeWirdUebersprungen)
{
    std::string rumpf = ">>>print_params>>>\r\n         Flags = 2\r\n";
    // There are 12 round slots, so the thirteenth section is read past without storing anything.
    for (int r = 0; r < 13; ++r)
        rumpf += ">>>print_params_runde>>>\r\n            Flags = " + std::to_string(r + 1) +
                 "\r\n            DP_IndTeamPlan = " + std::to_string(r) + "\r\n<<<print_params_runde<<<\r\n";
    rumpf += "         DP_IndTeamPlan_KOTB = 8\r\n<<<print_params<<<\r\n      DP_HoMod = 3\r\n<<<Druckparameter<<<\r\n";
    Druckparameter dp;
    lesen_aus(dp, rumpf);
    for (std::size_t r = 0; r < 12; ++r) {
        EXPECT_EQ(dp.runden[r].Flags, static_cast<int>(r) + 1);
        EXPECT_EQ(dp.runden[r].DP_IndTeamPlan, static_cast<int>(r));
    }
    // The skipped section's Flags = 13 must not fall through to the enclosing print_params.
    // Reading carries on after it with the KOTB and DP_HoMod lines.
    EXPECT_EQ(dp.print_params::Flags, 2);  // not the thirteenth round's 13
    EXPECT_EQ(dp.DP_IndTeamPlan_KOTB, 8);
    EXPECT_EQ(dp.DP_HoMod, 3);
}

TEST(DruckparameterDatei, EndeDerEingabeBeendetJedenAbschnitt)
{
    // Cut at every line of a full section: the reader always returns, and
    // keeps what it read up to there.
    Archiv ar;
    alles_geaendert().schreiben(ar);
    const std::vector<std::string> zeilen = zeilen_von(ar.daten());
    std::string rumpf;
    // Each pass reads the lines gathered so far and only then adds line n. The first read is
    // therefore empty and the last one lacks only the end marker, so every input ends before its
    // end marker.
    for (std::size_t n = 1; n < zeilen.size(); ++n) {
        Druckparameter dp;
        lesen_aus(dp, rumpf);
        rumpf += zeilen[n] + "\r\n";
    }
    // An input that ends inside a thirteenth round section as well.
    std::string dreizehn = ">>>print_params>>>\r\n";
    // 13 empty round sections and then a fourteenth that the input cuts off. Its Flags = 5 reaches
    // no field, so the record stays at its defaults.
    for (int r = 0; r < 13; ++r) dreizehn += ">>>print_params_runde>>>\r\n<<<print_params_runde<<<\r\n";
    dreizehn += ">>>print_params_runde>>>\r\n            Flags = 5\r\n";
    Druckparameter dp;
    lesen_aus(dp, dreizehn);
    EXPECT_EQ(dp, Druckparameter{});

    Druckparameter teil;
    // The final line has no CRLF and is still read, and the values read before the cut are kept.
    lesen_aus(teil, "      DP_BrMod = 2\r\n>>>print_params>>>\r\n>>>print_params_runde>>>\r\n            Flags = 5");
    EXPECT_EQ(teil.DP_BrMod, 2);
    EXPECT_EQ(teil.runden[0].Flags, 5);
}
