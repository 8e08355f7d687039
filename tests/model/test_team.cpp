// The small records of the tournament: teams, scoring rules, knock-out
// games, the time plan, and the game references of the view.
#include "model/druckauftrag.h"
#include "model/spielinfo.h"
#include "model/spielparameter.h"
#include "model/team.h"
#include "model/turnier.h"
#include "model/zeit.h"
#include "model/zeitinfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(Team, VorgabenUndNameMitHoechstens40Zeichen)
{
    Team t;
    t.Freilos = 1;
    t.NrSeed = 4;
    t.Flags = 7;
    // The long name is set here so that init can be seen clearing it as well.
    t.set_name_lang("1;123;Anna;Alt;456;Ben;Bau;10;20");
    t.set_name(std::string(50, 'x'));
    // set_name keeps at most 40 characters, so a 50-character name reads back as 40.
    EXPECT_EQ(t.get_name(), std::string(40, 'x'));
    t.init();
    EXPECT_EQ(t.get_name(), "");
    EXPECT_EQ(t.get_name_lang(), "");
    EXPECT_EQ(t.Freilos, 0);
    // After init, NrSeed is -1 rather than 0, as in a default Team.
    EXPECT_EQ(t.NrSeed, -1);
    EXPECT_EQ(t.Flags, 0u);
    EXPECT_EQ(t, Team{});
}

TEST(Spielparameter, SatzzahlenJeModus)
{
    struct Fall {
        int modus, max, min;
    };
    // Each case is mode, then expected most and fewest sets. Mode 4 plays up to three with at
    // least two, and mode 5 up to five with at least three. The modes 7 and -3 fall back to one
    // set.
    const Fall faelle[] = {{0, 1, 1}, {1, 1, 1}, {2, 2, 2}, {3, 2, 2}, {4, 3, 2}, {5, 5, 3}, {7, 1, 1}, {-3, 1, 1}};
    Spielparameter sp;
    for (const Fall& f : faelle) {
        sp.SPP_PARAM = f.modus;
        EXPECT_EQ(sp.max_saetze(), f.max) << f.modus;
        EXPECT_EQ(sp.min_saetze(), f.min) << f.modus;
    }
}

// The modes are the numbers the file keeps, and a number that is no mode
// counts as one set without winning sets.
TEST(Spielparameter, SatzmodusIstDieZahlDerDatei)
{
    Spielparameter sp;
    // The default SPP_PARAM is 2, which reads as zwei_saetze_getrennt.
    EXPECT_EQ(sp.satzmodus(), Satzmodus::zwei_saetze_getrennt);
    for (std::size_t i = 0; i < SATZMODI.size(); ++i) {
        const Satzmodus m = SATZMODI[i];
        sp.set_satzmodus(m);
        // SATZMODI lists the modes in file order, so entry i is stored as i + 1.
        EXPECT_EQ(sp.SPP_PARAM, static_cast<int>(i) + 1);
        EXPECT_EQ(sp.satzmodus(), m);
        EXPECT_EQ(min_saetze(m), sp.min_saetze());
        EXPECT_EQ(max_saetze(m), sp.max_saetze());
        // Only modes 4 and 5 use winning sets. These are the two whose fewest sets is below their
        // most in SatzzahlenJeModus.
        EXPECT_EQ(mit_gewinnsaetzen(m), i + 1 == 4 || i + 1 == 5) << i + 1;
    }
    sp.SPP_PARAM = 7;
    EXPECT_FALSE(mit_gewinnsaetzen(sp.satzmodus()));
    EXPECT_EQ(min_saetze(sp.satzmodus()), 1);
    EXPECT_EQ(max_saetze(sp.satzmodus()), 1);
}

TEST(Spielparameter, FlagsUndVergleich)
{
    Spielparameter sp;
    EXPECT_EQ(sp.SPP_PARAM, 2);
    EXPECT_EQ(sp.SPP_PPS, 2);
    EXPECT_EQ(sp.SPP_PPR, 1);
    EXPECT_EQ(sp.SPP_FLAGS, 0u);

    sp.SPP_FLAGS = 8;
    // Any nonzero argument switches the flag on. From 8, the two setters give 11, so the 32 flag
    // adds 1 and the 21 flag adds 2, while the 8 stays untouched.
    sp.set_21_bei_32_saetzen(5);
    EXPECT_TRUE(sp.is_21_bei_32_saetzen());
    EXPECT_FALSE(sp.is_21_bei_21_saetzen());
    sp.set_21_bei_21_saetzen(1);
    EXPECT_EQ(sp.SPP_FLAGS, 11u);
    sp.set_21_bei_32_saetzen(0);
    EXPECT_EQ(sp.SPP_FLAGS, 10u);
    // Clearing a flag that is already clear leaves the value at 10.
    sp.set_21_bei_32_saetzen(0);
    EXPECT_EQ(sp.SPP_FLAGS, 10u);

    Spielparameter anders = sp;
    EXPECT_TRUE(sp.is_gleich(anders));
    anders.SPP_PPR = 0;
    // is_gleich also sees SPP_PPR, so a change there alone makes the records differ.
    EXPECT_FALSE(sp.is_gleich(anders));
    sp.init();
    EXPECT_EQ(sp, Spielparameter{});
}

TEST(Spielparameter, TabellenMustertext)
{
    std::string text = "alt";
    tabellen_mustertext(0, 0, text);
    EXPECT_EQ(text, "alt");
    // A value of 0 or below leaves the text as it was. A positive value writes the pattern, as
    // with 88 giving " 88- 88" and 7 giving " 7- 7".
    tabellen_mustertext(1, -5, text);
    EXPECT_EQ(text, "alt");
    tabellen_mustertext(0, 88, text);
    EXPECT_EQ(text, " 88- 88");
    tabellen_mustertext(1, 7, text);
    EXPECT_EQ(text, " 7- 7");
}

TEST(Spielinfo, VorgabenUndZustaende)
{
    Spielinfo si;
    EXPECT_EQ(si.IndSI, -1);
    EXPECT_EQ(si.MaxFeld, 999);
    EXPECT_EQ(si.MinFeld, 0);
    EXPECT_EQ(si.Spielcode, -1);
    EXPECT_FALSE(si.has_seiten());
    EXPECT_FALSE(si.has_teams());

    si.IndTeam0 = 3;
    si.SourceSpiel1 = 5;
    // With team 0 and source game 1 set, has_seiten is already true, while has_teams waits for
    // IndTeam1.
    EXPECT_TRUE(si.has_seiten());
    EXPECT_FALSE(si.has_teams());
    si.IndTeam1 = 4;
    EXPECT_TRUE(si.has_teams());
    EXPECT_FALSE(si.is_angesetzt());
    si.IndFeld = 0;
    // Field index 0 counts as placed, so -1 must be the unset value.
    EXPECT_TRUE(si.is_angesetzt());
    si.Freispiel = 1;
    EXPECT_TRUE(si.is_freispiel());
    si.init();
    EXPECT_EQ(si, Spielinfo{});
}

TEST(Spielinfo, Startzeit)
{
    auto t = std::make_unique<Turnier>();
    t->zeit.Startzeit = 9 * 60 + 15;

    Spielinfo fest;
    fest.Termin = 1;
    fest.Stunde = 14;
    fest.Minute = 30;
    fest.IndSpieltag = 3;
    Zeitinfo z;
    fest.get_startzeit(t.get(), &z);
    // Termin 1 with hour and minute set gives a fixed time. The result is the game's own slot and
    // time, and the tournament's Startzeit is not used.
    EXPECT_EQ(z, (Zeitinfo{3, 14, 30}));

    Spielinfo erster;
    erster.IndSpieltag = 0;
    z.init();
    erster.get_startzeit(t.get(), &z);
    // A game in slot 0 without a fixed time gets the tournament start, 555 minutes, split into 9
    // and 15.
    EXPECT_EQ(z, (Zeitinfo{0, 9, 15}));

    // Not placed and no fixed time: what the caller put there stays.
    Spielinfo offen;
    z = Zeitinfo{7, 8, 9};
    offen.get_startzeit(t.get(), &z);
    EXPECT_EQ(z, (Zeitinfo{7, 8, 9}));
    // A later slot without fixed time sets only the slot.
    offen.IndSpieltag = 5;
    offen.get_startzeit(t.get(), &z);
    EXPECT_EQ(z, (Zeitinfo{5, 8, 9}));

    // With either pointer null, nothing is written, so z keeps {5, 8, 9}.
    fest.get_startzeit(nullptr, &z);
    fest.get_startzeit(t.get(), nullptr);
    EXPECT_EQ(z, (Zeitinfo{5, 8, 9}));
}

TEST(Zeit, VorgabenUndSpieldauer)
{
    Zeit z;
    // Startzeit counts minutes, as 9 * 60 + 15 above shows: 600 is 10:00.
    EXPECT_EQ(z.Startzeit, 600);
    EXPECT_EQ(z.SpDauerArray[11], 30);
    EXPECT_EQ(z.SpEchteArray[0], 25);
    EXPECT_EQ(z.Pause_von[7], -1);
    EXPECT_EQ(z.Verzoegerung, 0);
    EXPECT_TRUE(z.is_spieldauer_einheitlich());

    z.SpDauerArray[4] = 40;
    z.SpEchteArray[4] = 33;
    EXPECT_FALSE(z.is_spieldauer_einheitlich());
    const Zeit vorher = z;
    z.spieldauer_uebernehmen(12);
    // 12 and -1 lie outside the twelve entries and change nothing.
    z.spieldauer_uebernehmen(-1);
    EXPECT_EQ(z, vorher);
    // Copies entry 4 of both arrays into every entry, which makes the durations uniform again.
    z.spieldauer_uebernehmen(4);
    EXPECT_TRUE(z.is_spieldauer_einheitlich());
    EXPECT_EQ(z.SpDauerArray[0], 40);
    EXPECT_EQ(z.SpEchteArray[11], 33);

    z.SpEchteArray[11] = 34;
    // Uniformity checks the played times too, not only the planned durations.
    EXPECT_FALSE(z.is_spieldauer_einheitlich());
    z.init();
    EXPECT_EQ(z, Zeit{});
}

TEST(Zeit, PausenZaehlenBisZurErstenUnvollstaendigen)
{
    Zeit z;
    EXPECT_EQ(z.get_anz_pausen(), 0);
    z.Pause_von[0] = 720;
    z.Pause_bis[0] = 750;
    z.Pause_von[1] = 900;
    z.Pause_bis[1] = 910;
    z.Pause_von[2] = 1000;
    for (int i = 3; i < 8; ++i) {
        z.Pause_von[i] = 1100 + i;
        z.Pause_bis[i] = 1200 + i;
    }
    // Counting stops at pause 2, which has no end, so the five complete pauses after it are not
    // counted. Once it gets its end, all eight count.
    EXPECT_EQ(z.get_anz_pausen(), 2);
    z.Pause_bis[2] = 1010;
    EXPECT_EQ(z.get_anz_pausen(), 8);
}

TEST(SpielRef, InitUndDruckauftrag)
{
    SpielRef r{1, 2, 3, 4};
    r.init();
    EXPECT_EQ(r, SpielRef{});
    EXPECT_EQ(r.indsi, -1);

    Druckauftrag d;
    d.spiel = SpielRef{5, 6, 7, 8};
    d.aktiv = 1;
    d.init();
    EXPECT_EQ(d, Druckauftrag{});
    EXPECT_EQ(d.spiel.indsrfeld, -1);
    EXPECT_EQ(d.aktiv, 0);
}

TEST(Zeitinfos, ClearSetztAlleEintraegeZurueck)
{
    auto liste = std::make_unique<Zeitinfos>();
    EXPECT_EQ(liste->anz, 0);
    // Fresh entries equal Zeitinfo{}, and clear writes {-1, -1, -1} to each entry. Entry 199 shows
    // that the two are the same.
    EXPECT_EQ(liste->info[199], Zeitinfo{});
    liste->anz = 3;
    liste->info[0] = {1, 10, 30};
    liste->info[199] = {2, 11, 0};
    liste->clear();
    EXPECT_EQ(liste->anz, 0);
    EXPECT_EQ(liste->info[0], (Zeitinfo{-1, -1, -1}));
    EXPECT_EQ(liste->info[199], Zeitinfo{});
}
