// BeaVIS exports of a double-out: the final standing and the game results,
// their file names, the stand-in name and write failures.

#include "exchange/beavis_export.h"

#include "ko/ko_hilfen.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "support/temp_verzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The lower team index wins every game.
int untere_gewinnt(int team0, int team1) { return team0 < team1 ? 0 : 1; }

class BeavisExport : public ::testing::Test {
protected:
    TempVerzeichnis tmp;
    std::unique_ptr<Turnier> t;

    void SetUp() override
    {
        t = ko_turnier(5, 2);
        text_kopieren(t->Turniername, "Strandturnier Nord");
        t->MitRL = 1;
        t->teams[0].set_name_lang("1;A1;Anna;Alt;A2;Berta;Bau;0;0");
        t->teams[1].set_name_lang("2 ; B1 ; Clara ; Cek ; B2 ; Dora ; Dahl ; -1 ; -1");
        t->teams[2].set_name("Nord");
        t->teams[2].set_name_lang("kein Teilnehmerformat");
        t->teams[3].set_name_lang("4;;Emma;Eck;D2;Frida;Fink;0;0");
        t->teams[4].set_name_lang("5;E1;Gabi;Gans;E2;Hanna;Horn;0;0");
    }
};

TEST_F(BeavisExport, Dateinamen)
{
    struct Fall {
        std::string turniername;
        std::string endstand, ergebnisse;
    };
    const Fall faelle[] = {
        {"Strandturnier Nord", "Strandturn_end_beavis.txt", "Strandturn_ergebnisse.txt"},
        {"Cup", "Cup_end_beavis.txt", "Cup_ergebnisse.txt"},
        {"", "_end_beavis.txt", "_ergebnisse.txt"},
        {"../a/b\\c\td", ".._a_b_c_d_end_beavis.txt", ".._a_b_c_d_ergebnisse.txt"},
        // Ten Windows-1252 characters, whatever they take in UTF-8.
        {"\xDC\xDF\xE4\xF6\xFC\x80\xC4\xD6\xC9\xE9\xE8", "\xDC\xDF\xE4\xF6\xFC\x80\xC4\xD6\xC9\xE9_end_beavis.txt",
         "\xDC\xDF\xE4\xF6\xFC\x80\xC4\xD6\xC9\xE9_ergebnisse.txt"},
    };
    for (const Fall& f : faelle) {
        text_kopieren(t->Turniername, f.turniername);
        EXPECT_EQ(beavis_endstand_name(*t), f.endstand) << f.turniername;
        EXPECT_EQ(beavis_ergebnisse_name(*t), f.ergebnisse) << f.turniername;
    }
}

TEST_F(BeavisExport, Endstand)
{
    bracket_spielen(*t, untere_gewinnt);
    ASSERT_TRUE(t->teams[5].Freilos) << "the bracket is padded with byes";
    std::string name;
    ASSERT_EQ(t->beavis_endstand_exportieren("", name), 1);
    EXPECT_EQ(name, "Strandturn_end_beavis.txt");
    // Byes are never listed; a line that does not parse names the team.
    EXPECT_EQ(datei_lesen(tmp / name), "1 ; A1 ; A2\r\n"
                                       "2 ; B1 ; B2\r\n"
                                       "3 ; Team Nord Spieler 1 ; Team Nord Spieler 2\r\n"
                                       "4 ;  ; D2\r\n"
                                       "5 ; E1 ; E2\r\n");

    // Teams that are no player pairs are named, whatever their line holds.
    t->MitRL = 0;
    t->teams[0].set_name("T 0");
    ASSERT_EQ(t->beavis_endstand_exportieren("", name), 1);
    EXPECT_EQ(datei_lesen(tmp / name).substr(0, 39), "1 ; Team T 0 Spieler 1 ; Team T 0 Spiel");
}

TEST_F(BeavisExport, EndstandOhneEntschiedeneSpieleIstLeer)
{
    std::string name;
    ASSERT_EQ(t->beavis_endstand_exportieren("", name), 1);
    EXPECT_TRUE(fs::exists(tmp / name));
    EXPECT_EQ(datei_lesen(tmp / name), "");
}

TEST_F(BeavisExport, EndstandNurFuerDoubleOut)
{
    auto standard = std::make_unique<Turnier>();
    text_kopieren(standard->Turniername, "Liga");
    std::string name = "vorher";
    EXPECT_EQ(standard->beavis_endstand_exportieren("", name), txt::NUR_KO_TURNIERE);
    EXPECT_EQ(beavis_meldung(txt::NUR_KO_TURNIERE), txt::NUR_KO_TURNIERE);
    EXPECT_TRUE(fs::is_empty(tmp.pfad())) << "no file before the refusal";
}

TEST(BeavisErgebnisse, EntschiedeneSpieleInSpielfolge)
{
    TempVerzeichnis tmp;
    auto t = ko_turnier(16, 3);
    text_kopieren(t->Turniername, "Cup");
    t->MitRL = 1;
    t->Feldoffset = 2;
    for (int i = 0; i < 16; ++i) {
        const std::string n = std::to_string(i);
        t->teams[static_cast<std::size_t>(i)].set_name_lang(n + ";N" + n + "a;V;N;N" + n + "b;V;N;0;0");
    }
    // Games 1 to 3 open the bracket on courts 3 to 5 (with the offset).
    const Spielinfo& s0 = t->spielinfos[0];
    const Spielinfo& s1 = t->spielinfos[1];
    ASSERT_EQ(s0.IndFeld, 0);
    ASSERT_EQ(s1.IndFeld, 1);
    ASSERT_EQ(s0.IndTeam0, 0);
    ASSERT_EQ(s0.IndTeam1, 15);
    saetze_eintragen(*t, 0, {{21, 15}, {18, 21}, {15, 10}});
    saetze_eintragen(*t, 1, {{15, 21}, {18, 21}});
    ASSERT_EQ(t->ko_ergebnisse_weitergeben(), KEIN_FEHLER);

    const std::string a = std::to_string(s1.IndTeam0);
    const std::string b = std::to_string(s1.IndTeam1);
    std::string name;
    ASSERT_EQ(t->beavis_ergebnisse_exportieren("", name), 1);
    EXPECT_EQ(name, "Cup_ergebnisse.txt");
    // Game 3 has no result and no line.
    EXPECT_EQ(datei_lesen(tmp / name), "1;N0a-N0b;N15a-N15b;2:1;21:15;18:21;15:10;0;3\r\n"
                                       "2;N" + a + "a-N" + a + "b;N" + b + "a-N" + b + "b;0:2;15:21;18:21;;0;4\r\n");
}

TEST_F(BeavisExport, OrdnerErsatznameUndSchreibfehler)
{
    std::string name;
    // Into the folder the caller names (the tournament file's).
    fs::create_directory(tmp / "turniere");
    ASSERT_EQ(t->beavis_ergebnisse_exportieren((tmp / "turniere").string(), name), 1);
    EXPECT_TRUE(fs::exists(tmp / "turniere" / "Strandturn_ergebnisse.txt"));
    EXPECT_FALSE(fs::exists(tmp / "Strandturn_ergebnisse.txt"));

    // The name cannot be created: "turnier.txt" beside it.
    fs::create_directory(tmp / "Strandturn_end_beavis.txt");
    ASSERT_EQ(t->beavis_endstand_exportieren("", name), 1);
    EXPECT_EQ(name, "turnier.txt");
    EXPECT_TRUE(fs::is_regular_file(tmp / "turnier.txt"));

    // Neither can be created.
    name.clear();
    EXPECT_EQ(t->beavis_endstand_exportieren((tmp / "fehlt").string(), name), 0);
    EXPECT_EQ(name, "turnier.txt");
    EXPECT_EQ(beavis_meldung(0), txt::EXPORT_NICHT_GESPEICHERT);
    EXPECT_EQ(beavis_meldung(1), txt::EXPORT_GESPEICHERT);

    // A device under the name is no file to replace: "turnier.txt" again,
    // and the device is neither written nor replaced.
    bracket_spielen(*t, untere_gewinnt);
    fs::create_symlink("/dev/full", tmp / "Strandturn_ergebnisse.txt");
    EXPECT_EQ(t->beavis_ergebnisse_exportieren("", name), 1);
    EXPECT_EQ(name, "turnier.txt");
    EXPECT_TRUE(fs::is_symlink(tmp / "Strandturn_ergebnisse.txt"));
}

} // namespace
