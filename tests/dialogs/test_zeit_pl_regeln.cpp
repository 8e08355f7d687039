#include "dialogs/zeit_pl_regeln.h"
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/zeit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

ZeitPlFelder gueltig()
{
    ZeitPlFelder f;
    f.abstand = "30";
    f.spielzeit = "25";
    f.start_stunde = "09";
    f.start_minute = "30";
    return f;
}

} // namespace

TEST(ZeitPlRegeln, EintragZeigtRunde)
{
    EXPECT_EQ(ZeitPl_runde_von_eintrag(0), 0);  // "Alle Runden"
    EXPECT_EQ(ZeitPl_runde_von_eintrag(1), 0);  // "Runde 1"
    EXPECT_EQ(ZeitPl_runde_von_eintrag(2), 1);
    EXPECT_EQ(ZeitPl_runde_von_eintrag(12), 11);
}

// The bounds of the durations, and that each value is stored before it is tested.
TEST(ZeitPlRegeln, DauernMitIhrenGrenzen)
{
    struct Fall {
        const char* abstand;
        const char* spielzeit;
        int erwartet;
        int dauer, echt;  // what round 2 then holds
    };
    const Fall faelle[] = {
        {"270", "270", KEIN_FEHLER, 270, 270},
        {"1", "1", KEIN_FEHLER, 1, 1},
        {"271", "25", txt::SPIELABSTAND_FALSCH, 271, 25},  // the playing time is not read
        {"0", "25", txt::SPIELABSTAND_FALSCH, 0, 25},
        {"", "25", txt::SPIELABSTAND_FALSCH, 0, 25},
        {"abc", "25", txt::SPIELABSTAND_FALSCH, 0, 25},
        {"99999999999", "25", txt::SPIELABSTAND_FALSCH, 2147483647, 25},
        {"30", "0", txt::SPIELZEIT_FALSCH, 30, 0},
        {"30", "271", txt::SPIELZEIT_FALSCH, 30, 271},
        {"20", "25", txt::ABSTAND_KLEINER_SPIELZEIT, 20, 25},
        {" 40min", "+35", KEIN_FEHLER, 40, 35},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.abstand) + " / " + f.spielzeit);
        Zeit z;
        EXPECT_EQ(ZeitPl_dauern_lesen(z, 3, f.abstand, f.spielzeit), f.erwartet);
        EXPECT_EQ(z.SpDauerArray[2], f.dauer);
        EXPECT_EQ(z.SpEchteArray[2], f.echt);
        EXPECT_EQ(z.SpDauerArray[0], 30);  // other rounds untouched
    }
}

TEST(ZeitPlRegeln, AlleRundenUebernehmenDieWerteErstNachAllenRegeln)
{
    Zeit z;
    z.SpDauerArray[5] = 50;
    EXPECT_EQ(ZeitPl_dauern_lesen(z, 0, "40", "35"), KEIN_FEHLER);
    EXPECT_TRUE(z.is_spieldauer_einheitlich());
    EXPECT_EQ(z.SpDauerArray[11], 40);
    EXPECT_EQ(z.SpEchteArray[11], 35);

    Zeit y;
    y.SpDauerArray[5] = 50;
    EXPECT_EQ(ZeitPl_dauern_lesen(y, 0, "20", "35"), txt::ABSTAND_KLEINER_SPIELZEIT);
    EXPECT_EQ(y.SpDauerArray[0], 20);
    EXPECT_EQ(y.SpDauerArray[5], 50);  // refused: not copied to the others

    // "Runde 1" changes the first round only.
    Zeit x;
    EXPECT_EQ(ZeitPl_dauern_lesen(x, 1, "40", "35"), KEIN_FEHLER);
    EXPECT_FALSE(x.is_spieldauer_einheitlich());
}

TEST(ZeitPlRegeln, OkLiestStartUndPausenInIhrerReihenfolge)
{
    Zeit z;
    z.Pause_von[2] = 700;
    z.Pause_bis[2] = 710;
    ZeitPlFelder f = gueltig();
    f.pausen[0] = {true, "12", "00", "13", "0"};
    f.pausen[1] = {true, "15", "00", "14", "30"};  // ends before it starts: taken as entered
    EXPECT_EQ(ZeitPl_ok_regeln(f, 1, z), KEIN_FEHLER);
    EXPECT_EQ(z.Startzeit, 570);
    EXPECT_EQ(z.Pause_von[0], 720);
    EXPECT_EQ(z.Pause_bis[0], 780);
    EXPECT_EQ(z.Pause_von[1], 900);
    EXPECT_EQ(z.Pause_bis[1], 870);
    EXPECT_EQ(z.Pause_von[2], -1);  // unticked: no break
    EXPECT_EQ(z.Pause_bis[2], -1);
}

TEST(ZeitPlRegeln, OkStopptBeiDerErstenRegel)
{
    {
        // The durations come first, the start time is then not read.
        Zeit z;
        ZeitPlFelder f = gueltig();
        f.abstand = "0";
        f.start_stunde = "24";
        EXPECT_EQ(ZeitPl_ok_regeln(f, 1, z), txt::SPIELABSTAND_FALSCH);
        EXPECT_EQ(z.Startzeit, 600);
    }
    for (const auto& [h, m] : {std::pair{"24", "00"}, {"7", ""}, {"", "5"}, {"-1", "00"}, {"12", "60"}}) {
        Zeit z;
        ZeitPlFelder f = gueltig();
        f.start_stunde = h;
        f.start_minute = m;
        EXPECT_EQ(ZeitPl_ok_regeln(f, 1, z), txt::TURNIERBEGINN_FALSCH) << h << ":" << m;
    }
    {
        // A ticked break with an empty minute: the breaks after it keep their values.
        Zeit z;
        z.Pause_von[3] = 800;
        z.Pause_bis[3] = 810;
        ZeitPlFelder f = gueltig();
        f.pausen[0] = {true, "12", "00", "13", "00"};
        f.pausen[1] = {true, "15", "", "16", "00"};
        EXPECT_EQ(ZeitPl_ok_regeln(f, 1, z), txt::PAUSENZEIT_FALSCH);
        EXPECT_EQ(z.Pause_von[0], 720);
        EXPECT_EQ(z.Pause_von[1], -1);
        EXPECT_EQ(z.Pause_bis[1], 960);
        EXPECT_EQ(z.Pause_von[3], 800);
        EXPECT_EQ(z.Startzeit, 570);
    }
}

TEST(ZeitPlRegeln, HoechstePause)
{
    std::array<bool, ANZ_PAUSEN> an{};
    EXPECT_EQ(ZeitPl_hoechste_pause(an), -1);
    an[0] = true;
    EXPECT_EQ(ZeitPl_hoechste_pause(an), 0);
    an[5] = true;
    EXPECT_EQ(ZeitPl_hoechste_pause(an), 5);
}

// The pause field while the user types: the difference of what the two edits
// read, whatever they hold; empty (-1) when no valid pair of durations can
// have it.
TEST(ZeitPlRegeln, PauseAuchAnDenEndenDesZahlbereichs)
{
    constexpr int MIN = std::numeric_limits<int>::min();
    constexpr int MAX = std::numeric_limits<int>::max();
    const struct {
        int abstand, spielzeit, pause;
    } faelle[] = {
        {30, 25, 5},   {25, 30, -1},  {270, 270, 0}, {271, 1, 270}, {272, 1, -1},   {MIN, 25, -1},
        {MIN, MAX, -1}, {30, MIN, -1}, {MAX, MIN, -1}, {MAX, 25, -1}, {MIN, MIN, 0}, {MAX, -1, -1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ZeitPl_pause(f.abstand, f.spielzeit), f.pause) << f.abstand << " - " << f.spielzeit;
}
