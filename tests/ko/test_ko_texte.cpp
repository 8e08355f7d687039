// Texts of a knock-out game, the rows of the knock-out time plan and the
// BeaVIS result line.

#include "ko_hilfen.h"

#include "ko/ko_texte.h"
#include "model/hilfen.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace {

TEST(KoTexte, Seitennamen)
{
    auto t = ko_turnier(12, 8);
    struct Fall {
        int spiel, seite;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {0, 0, "T0"},
        {0, 1, "Freilos"},         // seed 16 of 12 teams
        {21, 1, "Sieger #12"},     // game 22: winner of game 12
        {13, 1, "Verlierer #3"},   // game 14: loser of game 3
        {0, 2, ""},
        {0, -1, ""},
        {30, 0, ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(t->get_ko_seitenname(f.spiel, f.seite), f.erwartet) << f.spiel << "/" << f.seite;
    // A source beyond the games (a damaged file) names no game.
    t->spielinfos[21].SourceSpiel1 = INT_MAX;
    EXPECT_EQ(t->get_ko_seitenname(21, 1), "");
    t->spielinfos[21].SourceSpiel1 = MAX_SPIELINFOS;
    EXPECT_EQ(t->get_ko_seitenname(21, 1), "");
    EXPECT_EQ(sieger_text(3), "Sieger #3");
    EXPECT_EQ(verlierer_text(41), "Verlierer #41");
}

TEST(KoTexte, SchiedsgerichtUndTermin)
{
    auto t = ko_turnier(16, 3);
    EXPECT_EQ(t->get_ko_schiedsgericht(2), "T1");
    EXPECT_EQ(t->get_ko_schiedsgericht(3), "") << "not placed";
    Spielinfo& si = t->spielinfos[9];
    EXPECT_EQ(t->get_ko_termin_text(9), "");
    si.Termin = 1;
    si.Stunde = 9;
    si.Minute = 5;
    EXPECT_EQ(t->get_ko_termin_text(9), " 9:05");
    // Hours from a damaged file too large for minutes of the day.
    si.Stunde = INT_MAX / 30;
    EXPECT_EQ(t->get_ko_termin_text(9), "?");
    EXPECT_EQ(t->get_ko_zeit_text(1), "?");
}

TEST(KoZeitplan, ZeilenUndSpiele)
{
    auto t = ko_turnier(16, 3);
    t->zeit.Startzeit = 600;
    // Games 1..3 in slot 0 share the start time; the unplaced games have no time.
    EXPECT_EQ(t->get_anz_ko_zeiten(), 1);
    EXPECT_EQ(t->get_ko_zeit_text(0), "10:00");
    EXPECT_EQ(t->get_ko_zeit_text(1), "");
    EXPECT_EQ(t->get_ko_zeit_text(-1), "");
    EXPECT_EQ(t->get_ko_spiel_zu_zeit(1, 0), &t->spielinfos[1]);
    EXPECT_EQ(t->get_ko_spiel_zu_zeit(3, 0), nullptr);
    EXPECT_EQ(t->get_ko_spiel_zu_zeit(-1, 0), nullptr);
    EXPECT_EQ(t->get_ko_spiel_zu_zeit(0, 1), nullptr);

    // A fixed time makes a row of its own; an unplaced game without a fixed
    // court is counted among the games without a column.
    Spielinfo& fest = t->spielinfos[9];
    fest.Termin = 1;
    fest.Stunde = 12;
    fest.Minute = 0;
    ASSERT_EQ(t->get_anz_ko_zeiten(), 2);
    EXPECT_EQ(t->get_ko_zeit_text(1), "12:00");
    EXPECT_EQ(t->get_ko_spiel_zu_zeit(0, 1), &fest);
    EXPECT_EQ(t->get_ko_spiel_zu_zeit(1, 1), nullptr);
    fest.MinFeld = 2;
    fest.MaxFeld = 2;
    EXPECT_EQ(t->get_ko_spiel_zu_zeit(2, 1), &fest);
    EXPECT_EQ(t->get_ko_spiel_zu_zeit(0, 1), nullptr);

    // A later slot makes a row in game order: game 6 in slot 4 comes before
    // game 10's fixed time, and the row holds the game of that slot.
    t->runden[0].Spiele[4][0].set_leer();
    ASSERT_EQ(t->ko_spiel_auf_feld(5, 4, 0), 1);
    ASSERT_EQ(t->get_anz_ko_zeiten(), 3);
    EXPECT_EQ(t->get_ko_zeit_text(1), "");
    EXPECT_EQ(t->get_ko_zeit_text(2), "12:00");
    EXPECT_EQ(t->get_ko_spiel_zu_zeit(0, 1), &t->spielinfos[5]);
    EXPECT_EQ(t->get_ko_spiel_zu_zeit(0, 4), nullptr);
    EXPECT_EQ(t->get_ko_spiel_zu_zeit(2, 2), &fest);
}

class KoBeavis : public ::testing::Test {
protected:
    void SetUp() override
    {
        t = ko_turnier(16, 3);
        t->MitRL = 1;
        t->teams[0].set_name_lang("1;A1;Anna;Alt;A2;Berta;Bau;0;0");
        t->teams[15].set_name_lang("16;B1;Clara;Cek;B2;Dora;Dahl;0;0");
        t->Feldoffset = 2;
    }
    std::unique_ptr<Turnier> t;
};

TEST_F(KoBeavis, DreiUndZweiSaetze)
{
    std::string zeile = "alt";
    saetze_eintragen(*t, 0, {{21, 15}, {18, 21}, {15, 10}});
    EXPECT_EQ(t->beavis_ergebniszeile(0, zeile), 1);
    EXPECT_EQ(zeile, "1;A1-A2;B1-B2;2:1;21:15;18:21;15:10;0;3");
    saetze_eintragen(*t, 0, {{21, 15}, {21, 18}});
    EXPECT_EQ(t->beavis_ergebniszeile(0, zeile), 1);
    EXPECT_EQ(zeile, "1;A1-A2;B1-B2;2:0;21:15;21:18;;0;3");
    // A game decided in the first set alone keeps the missing second set as stored.
    saetze_eintragen(*t, 0, {{21, 15}});
    EXPECT_EQ(t->beavis_ergebniszeile(0, zeile), 1);
    EXPECT_EQ(zeile, "1;A1-A2;B1-B2;1:0;21:15;-1:-1;;0;3");
}

TEST_F(KoBeavis, KeineZeileOhneEntschiedenesGespieltesSpiel)
{
    std::string zeile = "alt";
    EXPECT_EQ(t->beavis_ergebniszeile(0, zeile), 0) << "undecided";
    EXPECT_EQ(zeile, "");
    zeile = "alt";
    EXPECT_EQ(t->beavis_ergebniszeile(3, zeile), 0) << "not placed";
    EXPECT_EQ(zeile, "");
    auto b = ko_turnier(12, 3);
    zeile = "alt";
    EXPECT_EQ(b->beavis_ergebniszeile(0, zeile), 0) << "a bye game";
    EXPECT_EQ(zeile, "");
}

} // namespace
