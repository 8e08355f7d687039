// Participant lines of doubles teams: writing and parsing, the limits of a
// team's line, and the registration flags of a team.

#include "model/doppel.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/team.h"
#include "model/text_ids.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Doppel, ZeileHinUndZurueck)
{
    Doppel d;
    ASSERT_TRUE(d.setzen(3, "12", "Anna", "Berg", "15", "Eva", "Kurz", 100, -1));
    EXPECT_EQ(d.als_zeile(), "3;12;Anna;Berg;15;Eva;Kurz;100;-1");
    Doppel e;
    EXPECT_EQ(e.aus_zeile(d.als_zeile()), KEIN_FEHLER);
    EXPECT_EQ(e.als_zeile(), d.als_zeile());
    EXPECT_EQ(d.teamname(), "Berg / Kurz");

    // A new or cleared pair: no numbers, no texts.
    e.loeschen();
    EXPECT_EQ(e.als_zeile(), "-1;;;;;;;-1;-1");
}

TEST(Doppel, FelderZaehlen)
{
    struct Fall {
        const char* zeile;
        int erwartet;
    };
    const Fall faelle[] = {
        {"1;a;b;c;d", txt::TEILNEHMERZEILE_ZU_WENIGE_SPALTEN},
        {"", txt::TEILNEHMERZEILE_ZU_WENIGE_SPALTEN},
        {"1;a;b;c;d;", txt::TEILNEHMERZEILE_ZU_WENIGE_SPALTEN},  // an empty last text is no field
        {"1;a;b;c;d;;", KEIN_FEHLER},
        {"1;a;b;c;d;e", KEIN_FEHLER},
        {"1;a;b;c;d;e;f;2;3;;", KEIN_FEHLER},
        {"1;a;b;c;d;e;f;2;3; ;", KEIN_FEHLER},  // a blank tenth field is empty
        {"1;a;b;c;d;e;f;2;3;x", txt::TEILNEHMERZEILE_ZU_VIELE_SPALTEN},
    };
    for (const Fall& f : faelle) {
        Doppel d;
        EXPECT_EQ(d.aus_zeile(f.zeile), f.erwartet) << f.zeile;
    }
}

TEST(Doppel, LeereFelderBehaltenIhrenPlatz)
{
    Doppel d;
    EXPECT_EQ(d.aus_zeile(" 4 ; ; Anna ;Berg;15;Eva"), KEIN_FEHLER);
    EXPECT_EQ(d.Setznummer, 4);
    EXPECT_EQ(text_von(d.spieler[0].Spielernr), "");
    EXPECT_EQ(text_von(d.spieler[0].Vorname), "Anna");
    EXPECT_EQ(text_von(d.spieler[1].Spielernr), "15");
    EXPECT_EQ(text_von(d.spieler[1].Nachname), "");
    EXPECT_EQ(d.DVV_Punkte, -1);
    EXPECT_EQ(d.LV_Punkte, -1);

    // A record's text ends at a NUL; what stands before it is trimmed like any field.
    EXPECT_EQ(d.aus_zeile(std::string("1;102 \0x;a;b;c;d", 16)), KEIN_FEHLER);
    EXPECT_EQ(text_von(d.spieler[0].Spielernr), "102");

    // Too many fields: the first nine stay read.
    EXPECT_EQ(d.aus_zeile("1;a;b;c;d;e;f;x7;9;zu viel"), txt::TEILNEHMERZEILE_ZU_VIELE_SPALTEN);
    EXPECT_EQ(text_von(d.spieler[1].Nachname), "f");
    EXPECT_EQ(d.DVV_Punkte, 0);
    EXPECT_EQ(d.LV_Punkte, 9);
}

TEST(Doppel, ZahlenfelderUndGrenzen)
{
    struct Fall {
        std::string seed;
        int erwartet;
        bool passt_nicht;
    };
    const Fall faelle[] = {
        {"-1", -1, false},
        {"+5", 5, false},
        {"12x", 12, false},
        {"x12", 0, false},  // no leading digits
        {"2147483647", 2147483647, false},
        {"-2147483648", -2147483647 - 1, false},
        {"2147483648", 2147483647, true},
        {"-2147483649", -2147483647 - 1, true},
        {"99999999999999999999999", 2147483647, true},
    };
    for (const Fall& f : faelle) {
        Doppel d;
        bool passt_nicht = !f.passt_nicht;
        EXPECT_EQ(d.aus_zeile(f.seed + ";1;a;b;2;c;d;" + f.seed + ";0", passt_nicht), KEIN_FEHLER) << f.seed;
        EXPECT_EQ(d.Setznummer, f.erwartet) << f.seed;
        EXPECT_EQ(d.DVV_Punkte, f.erwartet) << f.seed;
        EXPECT_EQ(passt_nicht, f.passt_nicht) << f.seed;
    }
}

TEST(Doppel, ZeileDieKeinTeamFasst)
{
    // A player number of 39 characters fits its field, 40 do not.
    const std::string nr39(39, '7');
    const std::string nr40(40, '7');
    // Names that bring the whole line to exactly 255 characters, and one more.
    const std::string rest = "1;" + nr39 + ";a;b;2;c;;0;0";
    const std::string name_255(255 - rest.size(), 'n');
    const std::string name_256 = name_255 + "n";
    struct Fall {
        std::string zeile;
        bool passt_nicht;
    };
    const Fall faelle[] = {
        {"1;" + nr39 + ";a;b;2;c;d;0;0", false},
        {"1;" + nr40 + ";a;b;2;c;d;0;0", true},
        {"1;1;a;b;2;c;d;0;0;;;;;;;;;;;;" + nr40, false},  // only fields, not the line, are measured
        {"1;" + nr39 + ";a;b;2;c;" + name_255 + ";0;0", false},
        {"1;" + nr39 + ";a;b;2;c;" + name_256 + ";0;0", true},
        {"1;1;" + std::string(300, 'v') + ";b;2;c", true},
    };
    for (const Fall& f : faelle) {
        Doppel d;
        bool passt_nicht = !f.passt_nicht;
        d.aus_zeile(f.zeile, passt_nicht);
        EXPECT_EQ(passt_nicht, f.passt_nicht) << f.zeile.size() << ": " << f.zeile;
        // Whatever came in, no field holds more than it can.
        EXPECT_LE(text_von(d.spieler[0].Spielernr).size(), 39u);
        EXPECT_LE(text_von(d.spieler[0].Vorname).size(), 255u);
        if (!f.passt_nicht) {
            EXPECT_LE(d.als_zeile().size(), TEILNEHMERZEILE_MAX);
        }
    }
}

TEST(Doppel, LangeTexteWerdenGekuerzt)
{
    Doppel d;
    const std::string lang(300, 'x');
    EXPECT_EQ(d.aus_zeile("1;" + lang + ";" + lang + ";c;d;e"), KEIN_FEHLER);
    EXPECT_EQ(text_von(d.spieler[0].Spielernr).size(), 39u);
    EXPECT_EQ(text_von(d.spieler[0].Vorname).size(), 255u);
}

TEST(Doppel, TrennzeichenInSpielertextenWerdenAbgelehnt)
{
    Doppel d;
    ASSERT_TRUE(d.setzen(3, "12", "Anna", "Berg", "15", "Eva", "Kurz", 100, -1));
    const std::string vorher = d.als_zeile();
    EXPECT_FALSE(d.setzen(3, "12", "Anna;Maria", "Berg", "15", "Eva", "Kurz", 100, -1));
    EXPECT_FALSE(d.setzen(3, "12", "Anna", "Berg", "15", "Eva", "Kurz\r\n4;x", 100, -1));
    EXPECT_EQ(d.als_zeile(), vorher);

    Spieler s;
    ASSERT_TRUE(s.setzen("12", "Anna", "Berg"));
    EXPECT_FALSE(s.setzen("1;2", "Anna", "Berg"));
    EXPECT_EQ(text_von(s.Spielernr), "12");
    s.loeschen();
    EXPECT_EQ(text_von(s.Nachname), "");

    EXPECT_TRUE(spielertext_erlaubt("Müller-Lüdenscheidt"));
    EXPECT_FALSE(spielertext_erlaubt(";"));
}

TEST(Doppel, GesetztesPaarKommtUnveraendertZurueck)
{
    // Blanks around a text would be trimmed by the parse: the setter trims them first.
    Doppel d;
    ASSERT_TRUE(d.setzen(-1, " 12 ", "", " Anna Maria", "", "Eva ", "", 0, -2147483647 - 1));
    Doppel e;
    EXPECT_EQ(e.aus_zeile(d.als_zeile()), KEIN_FEHLER);
    EXPECT_EQ(e.als_zeile(), d.als_zeile());
    EXPECT_EQ(text_von(e.spieler[0].Nachname), "Anna Maria");
    EXPECT_EQ(e.LV_Punkte, -2147483647 - 1);

    // A text cut to its field must not end in a blank the parse would trim.
    const std::string nr = std::string(38, '1') + " 2";
    const std::string vorname = std::string(254, 'v') + " w";
    ASSERT_TRUE(d.setzen(1, nr, vorname, "b", "2", "c", "d", 0, 0));
    EXPECT_EQ(text_von(d.spieler[0].Spielernr), std::string(38, '1'));
    EXPECT_EQ(text_von(d.spieler[0].Vorname), std::string(254, 'v'));
    EXPECT_EQ(e.aus_zeile(d.als_zeile()), KEIN_FEHLER);
    EXPECT_EQ(e.als_zeile(), d.als_zeile());
}

TEST(Doppel, TeamnameHoechstens40Zeichen)
{
    EXPECT_EQ(paar_teamname("Berg", "Kurz"), "Berg / Kurz");
    const std::string name = paar_teamname(std::string(30, 'a'), std::string(30, 'b'));
    EXPECT_EQ(name, std::string(30, 'a') + " / " + std::string(7, 'b'));
    EXPECT_EQ(paar_teamname("", ""), " / ");
}

TEST(Team, Anmeldeflags)
{
    Team t;
    t.set_startgeld_bezahlt(1);
    EXPECT_EQ(t.Flags, TEAM_STARTGELD_BEZAHLT);
    t.set_anwesend(5);
    t.set_kaution_zurueck(1);
    EXPECT_EQ(t.Flags, 7u);
    t.set_startgeld_bezahlt(0);
    EXPECT_EQ(t.Flags, TEAM_ANWESEND | TEAM_KAUTION_ZURUECK);
    EXPECT_EQ(t.is_anwesend(), 1);
    EXPECT_EQ(t.is_startgeld_bezahlt(), 0);
    EXPECT_EQ(t.is_kaution_zurueck(), 1);
    // Bits the registration does not know stay as they are.
    t.Flags = 0x100;
    t.set_anwesend(1);
    t.set_anwesend(0);
    EXPECT_EQ(t.Flags, 0x100u);
}

} // namespace
