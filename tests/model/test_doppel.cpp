// Participant lines of doubles teams: writing and parsing.

#include "model/doppel.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/text_ids.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Doppel, ZeileHinUndZurueck)
{
    Doppel d;
    d.setzen(3, "12", "Anna", "Berg", "15", "Eva", "Kurz", 100, -1);
    EXPECT_EQ(d.als_zeile(), "3;12;Anna;Berg;15;Eva;Kurz;100;-1");
    Doppel e;
    EXPECT_EQ(e.aus_zeile(d.als_zeile()), KEIN_FEHLER);
    EXPECT_EQ(e.als_zeile(), d.als_zeile());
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

    // Too many fields: the first nine stay read.
    EXPECT_EQ(d.aus_zeile("1;a;b;c;d;e;f;x7;9;zu viel"), txt::TEILNEHMERZEILE_ZU_VIELE_SPALTEN);
    EXPECT_EQ(text_von(d.spieler[1].Nachname), "f");
    EXPECT_EQ(d.DVV_Punkte, 0);
    EXPECT_EQ(d.LV_Punkte, 9);
}

TEST(Doppel, LangeTexteWerdenGekuerzt)
{
    Doppel d;
    const std::string lang(300, 'x');
    EXPECT_EQ(d.aus_zeile("1;" + lang + ";" + lang + ";c;d;e"), KEIN_FEHLER);
    EXPECT_EQ(text_von(d.spieler[0].Spielernr).size(), 39u);
    EXPECT_EQ(text_von(d.spieler[0].Vorname).size(), 255u);
}

} // namespace
