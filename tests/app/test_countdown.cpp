/*
 * Tests a countdown that reads time from a lambda returning the fixture's `jetzt` and reports
 * start and stop sounds to a recording sink, so every test moves the clock by hand. The fixture
 * saves the global font parameters, resets them to their defaults and restores them afterwards,
 * because the level thresholds come from there. A test sets `jetzt` and then either asks for the
 * level directly or runs a tick, which is a `takt_beginnen` followed by a `takt_beenden`, before
 * checking state, signals and the remaining time.
 */
#include "app/countdown.h"
#include "model/font_parameter.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Keeps each signal in order, so tests can check both the sequence and how many signals were
// played.
struct AufnahmeSignale : Signalausgabe {
    std::vector<bool> signale;  // true: start
    void signal(bool start) override { signale.push_back(start); }
};

// A countdown on a clock the test moves by hand, with the default levels.
struct CountdownTest : ::testing::Test {
    // Members are initialised before the constructor body runs, so this copy holds the values from
    // before the reset; the destructor puts them back, so levels edited by a test do not reach the
    // next one.
    FontParameter vorher = globale_fontparameter();
    std::int64_t jetzt = 5000;
    AufnahmeSignale ton;
    // Declared after `jetzt` and `ton`, so the captured clock and the sink pointer refer to
    // members that already exist; the lambda reads `jetzt` afresh on every call.
    Countdown c{[this] { return jetzt; }, &ton};

    CountdownTest() { globale_fontparameter().grundeinstellung(); }
    ~CountdownTest() override { globale_fontparameter() = vorher; }

    // With `startsignal` left at 0 no start sound is expected on start; a test that passes 1
    // expects one.
    void starten(int minuten, int sekunden, int startsignal = 0)
    {
        Zeitdauer z;
        z.minuten = minuten;
        z.sekunden = sekunden;
        z.startsignal = startsignal;
        c.starten(z);
    }
    // One tick at the given remaining time.
    Countdown::Takt bei(std::int64_t rest, std::int64_t ende)
    {
        // Remaining time is counted back from `ende`, so 0 is the end itself and negative values
        // lie past it; both halves of a tick run, because a tick still open makes the next one get
        // dropped.
        jetzt = ende - rest;
        Countdown::Takt t = c.takt_beginnen();
        c.takt_beenden();
        return t;
    }
};

} // namespace

TEST_F(CountdownTest, StufenNachDenVerbleibendenSekunden)
{
    starten(0, 200);
    const std::int64_t ende = jetzt + 200;
    const struct {
        std::int64_t rest;
        int stufe;
    } faelle[] = {{200, 4}, {121, 4}, {120, 3}, {61, 3}, {60, 2}, {11, 2}, {10, 1}, {0, 1}, {-5, 1}};
    // The boundaries fall to the lower level: 121 seconds still give 4, while 120 already gives 3,
    // and the same holds at 60 and 10.
    for (const auto& f : faelle) {
        jetzt = ende - f.rest;
        EXPECT_EQ(c.stufe_berechnen(), f.stufe) << f.rest;
    }
    // Not counting down: level 0 and no remaining time.
    c.timeout_starten();
    EXPECT_EQ(c.stufe_berechnen(), 0);
    EXPECT_EQ(c.restzeit(), 0);
}

// Thirty minutes: small until 120 seconds are left, then the number, growing
// at 60 and 10 seconds; the stop signal once at 0, then negative numbers.
TEST_F(CountdownTest, DreissigMinuten)
{
    starten(30, 0);
    const std::int64_t ende = jetzt + 1800;
    EXPECT_EQ(c.stufe(), 4);
    EXPECT_EQ(c.zustand(), Countdown::LAEUFT);
    EXPECT_FALSE(c.anzeige().zahl);
    EXPECT_EQ(Countdown::zeit_text(c.restzeit()), "00:30:00");

    // A tick at the full time is handled but changes no level, and nothing is drawn yet.
    Countdown::Takt t = bei(1800, ende);
    EXPECT_TRUE(t.bearbeitet);
    EXPECT_FALSE(t.stufe_geaendert());
    EXPECT_FALSE(c.zeichnung_sichtbar());
    bei(121, ende);
    EXPECT_EQ(c.stufe(), 4);

    t = bei(120, ende);
    EXPECT_EQ(t.alte_stufe, 4);
    EXPECT_EQ(t.neue_stufe, 3);
    EXPECT_TRUE(c.zeichnung_sichtbar());
    EXPECT_TRUE(c.anzeige().zahl);
    t = bei(60, ende);
    EXPECT_EQ(t.neue_stufe, 2);
    t = bei(10, ende);
    EXPECT_EQ(t.neue_stufe, 1);
    EXPECT_TRUE(ton.signale.empty());

    bei(1, ende);
    EXPECT_TRUE(ton.signale.empty());
    // The stop sound comes exactly at 0, not at 1 second, and later ticks past the end add no
    // second one.
    bei(0, ende);
    EXPECT_EQ(ton.signale, std::vector<bool>{false});
    EXPECT_TRUE(c.stopsignal_gespielt());
    bei(-1, ende);
    bei(-70, ende);
    EXPECT_EQ(ton.signale.size(), 1u);
    EXPECT_EQ(c.restzeit(), -70);
    EXPECT_EQ(c.stufe(), 1);
    EXPECT_EQ(Countdown::zeit_text(c.restzeit()), "--------------");
}

// A tick that comes while one is handled, or in a time-out, is dropped.
TEST_F(CountdownTest, TaktWirdVerworfen)
{
    starten(0, 30);
    jetzt += 25;
    EXPECT_TRUE(c.takt_beginnen().bearbeitet);
    // Between begin and end the countdown reports that it is inside a tick, and that is what drops
    // the second `takt_beginnen`.
    EXPECT_TRUE(c.im_takt());
    EXPECT_FALSE(c.takt_beginnen().bearbeitet);
    c.takt_beenden();
    c.timeout_starten();
    EXPECT_FALSE(c.takt_beginnen().bearbeitet);
}

TEST_F(CountdownTest, TimeoutFriertDieZeitEinUndFortsetzenSpieltDasStartsignal)
{
    starten(2, 0, 1);
    EXPECT_EQ(ton.signale, std::vector<bool>{true});
    jetzt += 50;
    c.timeout_starten();
    EXPECT_EQ(c.zustand(), Countdown::AUSZEIT);
    const Countdown::Anzeige a = c.anzeige();
    EXPECT_FALSE(a.starten);
    EXPECT_FALSE(a.timeout_starten);
    EXPECT_TRUE(a.timeout_beenden);
    EXPECT_TRUE(a.abbrechen);
    EXPECT_TRUE(a.beschriftungen);
    jetzt += 1000;  // the break does not count
    c.timeout_beenden();
    EXPECT_EQ((ton.signale), (std::vector<bool>{true, true}));
    EXPECT_EQ(c.zustand(), Countdown::LAEUFT);
    // 120 seconds minus the 50 before the time-out leave 70; the 1000 seconds spent in the
    // time-out are not subtracted.
    EXPECT_EQ(c.restzeit(), 70);
    jetzt += 20;
    EXPECT_EQ(c.restzeit(), 50);
}

TEST_F(CountdownTest, AbbrechenFuehrtZurueckInDenLeerlauf)
{
    starten(0, 5);
    jetzt += 2;
    c.takt_beginnen();
    c.takt_beenden();
    EXPECT_EQ(c.stufe(), 1);
    EXPECT_EQ(c.abbrechen(), 1);
    EXPECT_EQ(c.stufe(), 0);
    EXPECT_EQ(c.zustand(), Countdown::LEER);
    EXPECT_EQ(c.restzeit(), 0);
    const Countdown::Anzeige a = c.anzeige();
    EXPECT_TRUE(a.starten);
    EXPECT_FALSE(a.timeout_starten || a.timeout_beenden || a.abbrechen || a.beschriftungen || a.zahl);
    // Once shown, the number stays allowed for the next countdown.
    EXPECT_TRUE(c.zeichnung_sichtbar());
    // A new countdown starts at level 4 again, with a new stop signal.
    starten(0, 1);
    EXPECT_EQ(c.stufe(), 4);
    EXPECT_FALSE(c.stopsignal_gespielt());
}

// The largest minutes the edit can give count down for about 4000 years:
// the seconds, the end and the time text stay exact.
TEST_F(CountdownTest, LangerCountdownOhneUeberlauf)
{
    Zeitdauer z;
    ASSERT_EQ(zeitdauer_ok_regeln("99999999999", "0", z), -1);
    EXPECT_EQ(z.minuten, INT_MAX);
    c.starten(z);
    // The multiplication is done in 64 bits because INT_MAX times 60 does not fit in an int.
    const std::int64_t sekunden = std::int64_t{INT_MAX} * 60;
    EXPECT_EQ(c.restzeit(), sekunden);
    EXPECT_EQ(c.stufe_berechnen(), 4);
    // 2147483647 minutes are 35791394 hours and 7 minutes, which is why the text ends in ":07:00".
    EXPECT_EQ(Countdown::zeit_text(c.restzeit()), std::to_string(sekunden / 3600) + ":07:00");
}

TEST(Countdown, Zeittext)
{
    EXPECT_EQ(Countdown::zeit_text(0), "00:00:00");
    EXPECT_EQ(Countdown::zeit_text(59), "00:00:59");
    EXPECT_EQ(Countdown::zeit_text(3600), "01:00:00");
    EXPECT_EQ(Countdown::zeit_text(3600 + 600 + 9), "01:10:09");
    // Hours are not limited to two digits.
    EXPECT_EQ(Countdown::zeit_text(360000), "100:00:00");
    EXPECT_EQ(Countdown::zeit_text(-1), "--------------");
}

// Levels edited by hand out of order still give one answer each.
TEST_F(CountdownTest, VertauschteStufenGebenEineAntwort)
{
    starten(0, 300);
    const std::int64_t ende = jetzt + 300;
    const struct {
        int stufe1, stufe2;
        std::int64_t rest;
        int stufe;
    } faelle[] = {{30, 60, 61, 4}, {30, 60, 45, 4}, {30, 60, 30, 2}, {30, 60, 11, 2}, {60, 60, 61, 4},
                  {60, 60, 60, 2}, {5, 5, 6, 4},    {5, 5, 5, 1},     {5, 5, 0, 1}};
    // With swapped thresholds each remaining time still maps to one level; for example 30/60 gives
    // level 4 at 45 seconds and level 2 at 30 seconds.
    for (const auto& f : faelle) {
        globale_fontparameter().CountDownLevel1 = f.stufe1;
        globale_fontparameter().CountDownLevel2 = f.stufe2;
        jetzt = ende - f.rest;
        EXPECT_EQ(c.stufe_berechnen(), f.stufe) << f.stufe1 << "/" << f.stufe2 << " at " << f.rest;
    }
}

TEST(Countdown, ZahlFarbenUndSchrift)
{
    const Rgb hellgelb{255, 255, 150}, hellrot{255, 130, 130}, gelb{255, 255, 0}, rot{255, 80, 80};
    const struct {
        std::int64_t n;
        int stufe;
        Rgb aussen, innen;
        double faktor;
        int zehntel;  // for a box of 100 pixels
    } faelle[] = {
        {120, 3, hellgelb, hellrot, 0.33, 330}, {99, 3, hellrot, hellgelb, 0.55, 550},
        {60, 2, hellgelb, hellrot, 0.5, 500},   {11, 2, hellrot, hellgelb, 0.5, 500},
        {10, 1, gelb, rot, 0.4, 400},           {-3, 1, rot, gelb, 0.4, 400},
        {-4, 1, gelb, rot, 0.4, 400},           {-100, 1, gelb, rot, 0.4, 400},
    };
    // In these cases the outer and inner colours swap between even and odd numbers, and the tenths
    // follow the factor times the box times ten, as in 0.33 × 100 × 10 = 330.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.n);
        const Zahlfarben z = zahl_farben(f.n, f.stufe);
        EXPECT_EQ(z.aussen, f.aussen);
        EXPECT_EQ(z.innen, f.innen);
        EXPECT_DOUBLE_EQ(zahl_schriftfaktor(f.n, f.stufe), f.faktor);
        EXPECT_EQ(zahl_schrift_zehntel(100, f.n, f.stufe), f.zehntel);
    }
}
