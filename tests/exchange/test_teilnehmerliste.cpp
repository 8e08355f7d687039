// Importing participant lists: which format a file is read in, the pairs of a
// participant file, and team names straight into the tournament.

#include "exchange/teilnehmerliste.h"

#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "support/temp_verzeichnis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const std::filesystem::path DATEN = std::filesystem::path(QUARNEL_TESTDATEN) / "teilnehmer";

std::string paarzeile(int i)
{
    const std::string n = std::to_string(i);
    return n + ";" + n + "01;Vor" + n + ";Nach" + n + ";" + n + "02;Vor;Nach;" + n + ";-1";
}

class Import : public ::testing::Test {
protected:
    TempVerzeichnis tmp;
    std::unique_ptr<Turnier> t = std::make_unique<Turnier>();
    std::unique_ptr<Teilnehmerliste> liste = std::make_unique<Teilnehmerliste>();

    TeilnehmerImport importieren(const std::string& inhalt)
    {
        datei_schreiben(tmp / "liste.txt", inhalt);
        return teilnehmerliste_importieren(tmp / "liste.txt", *t, *liste);
    }
};

TEST_F(Import, FormatNachDerErstenZeile)
{
    struct Fall {
        const char* inhalt;
        bool teilnehmerformat;
    };
    const Fall faelle[] = {
        {"1;101;Anna;Alt;102;Berta;Bau;0;0\n", true},  // eight ';'
        {"1;2;3;4;5;6\n", true},                       // five are enough
        {"1;2;3;4;5\n1;101;Anna;Alt;102;Berta;Bau;0;0\n", false},
        {"Nord;Sued\n", false},
        {"\n1;101;Anna;Alt;102;Berta;Bau;0;0\n", false},  // an empty first line
        {"   ;;;;;   \r\n", true},                         // trimmed, then counted
        {"", false},
    };
    for (const Fall& f : faelle) {
        datei_schreiben(tmp / "f.txt", f.inhalt);
        EXPECT_EQ(ist_teilnehmerformat(tmp / "f.txt"), f.teilnehmerformat) << f.inhalt;
    }
    EXPECT_FALSE(ist_teilnehmerformat(tmp / "fehlt.txt"));
}

TEST_F(Import, TeilnehmerdateiMitAbgelehntenZeilen)
{
    const TeilnehmerImport e = teilnehmerliste_importieren(DATEN / "zwei_gueltig_fuenf_abgelehnt.txt", *t, *liste);
    EXPECT_EQ(e.teilnehmerformat, 1);
    EXPECT_EQ(e.fehler, txt::ANZAHL_TEAMS_FALSCH);
    EXPECT_EQ(e.anzahl, 2);
    EXPECT_EQ(e.abgelehnt, 5);  // blank lines are not counted
    // The pairs read are returned all the same.
    EXPECT_EQ((*liste)[0].als_zeile(), "1;101;Anna;Alt;102;Berta;Bau;120;-1");
    EXPECT_EQ((*liste)[1].als_zeile(), "2;201;Clara;Cek;202;Dora;Dahl;-1;15");
    EXPECT_EQ((*liste)[2].als_zeile(), Doppel{}.als_zeile());
    EXPECT_EQ(t->AnzTeams, 0) << "a participant file leaves the tournament alone";
}

TEST_F(Import, TeilnehmerdateiHoechstens176Paare)
{
    std::string inhalt;
    for (int i = 1; i <= 200; ++i) inhalt += paarzeile(i) + "\r\n";
    inhalt += "kaputt\r\n";  // beyond the last pair read: never looked at
    const TeilnehmerImport e = importieren(inhalt);
    EXPECT_EQ(e.fehler, KEIN_FEHLER);
    EXPECT_EQ(e.anzahl, MAX_TEAMS);
    EXPECT_EQ(e.abgelehnt, 0);
    EXPECT_EQ((*liste)[175].als_zeile(), paarzeile(176));
}

TEST_F(Import, TeilnehmerzeilenDieKeinTeamFasst)
{
    // A line longer than a team's participant line is refused whole, also
    // when it is longer than any line the reader keeps.
    const std::string lang_255(225, 'x');  // brings the line of pair 3 to 255 characters
    std::string inhalt = paarzeile(1) + "\n" + paarzeile(2) + "\n";
    inhalt += "3;301;Vor3;Nach3;302;Vor;" + lang_255 + ";3;-1\n";                 // 255 characters
    inhalt += "4;401;Vor4;Nach4;402;Vor;" + lang_255 + "x;4;-1\n";                // 256
    inhalt += "5;501;Vor5;Nach5;502;Vor;Nach;5;" + std::string(2000, '9') + "\n";  // one line
    inhalt += "6;" + std::string(39, '6') + ";Vor6;Nach6;602;Vor;Nach;6;-1\n";
    inhalt += "7;" + std::string(40, '7') + ";Vor7;Nach7;702;Vor;Nach;7;-1\n";
    const TeilnehmerImport e = importieren(inhalt);
    ASSERT_EQ(e.fehler, KEIN_FEHLER);
    EXPECT_EQ(e.anzahl, 4);
    EXPECT_EQ(e.abgelehnt, 3);
    EXPECT_EQ((*liste)[2].als_zeile().size(), 255u);
    EXPECT_EQ((*liste)[3].Setznummer, 6);
    EXPECT_EQ(text_von((*liste)[3].spieler[0].Spielernr), std::string(39, '6'));
}

TEST_F(Import, NamenslisteInDasTurnier)
{
    t->AnzTeams = 9;
    t->teams[1].NrSeed = 7;
    t->teams[1].Flags = 3;
    t->teams[1].set_name_lang("lang");
    const TeilnehmerImport e = teilnehmerliste_importieren(DATEN / "namen_mit_semikolon.txt", *t, *liste);
    EXPECT_EQ(e.teilnehmerformat, 0);
    EXPECT_EQ(e.fehler, KEIN_FEHLER);
    EXPECT_EQ(e.anzahl, 4);
    EXPECT_EQ(e.abgelehnt, 0);
    ASSERT_EQ(t->AnzTeams, 4);
    EXPECT_EQ(t->teams[0].get_name(), "Nord;Sued");  // one ';' is part of the name
    EXPECT_EQ(t->teams[1].get_name(), "West");
    EXPECT_EQ(t->teams[2].get_name(), "Ost");
    EXPECT_EQ(t->teams[3].get_name(), "M\xfcnster");
    // Only the names change.
    EXPECT_EQ(t->teams[1].NrSeed, 7);
    EXPECT_EQ(t->teams[1].Flags, 3u);
    EXPECT_EQ(t->teams[1].get_name_lang(), "lang");
}

TEST_F(Import, NamenslisteGrenzen)
{
    std::string inhalt;
    for (int i = 1; i <= 200; ++i) inhalt += "Team " + std::to_string(i) + "\r\n";
    TeilnehmerImport e = importieren(inhalt);
    EXPECT_EQ(e.fehler, KEIN_FEHLER);
    EXPECT_EQ(e.anzahl, MAX_TEAMS);
    EXPECT_EQ(t->AnzTeams, MAX_TEAMS);
    EXPECT_EQ(t->teams[175].get_name(), "Team 176");

    // Two names are no failure of the import: the dialog decides.
    e = importieren("Nord\n\n\nSued\n");
    EXPECT_EQ(e.fehler, KEIN_FEHLER);
    EXPECT_EQ(e.anzahl, 2);
    EXPECT_EQ(t->AnzTeams, 2);

    // A long name keeps its first 40 characters; a very long line stays one name.
    const std::string name55 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz123";
    e = importieren(name55 + "\n" + std::string(2000, 'z') + "\nEnde\n");
    EXPECT_EQ(e.anzahl, 3);
    EXPECT_EQ(t->teams[0].get_name(), name55.substr(0, 40));
    EXPECT_EQ(t->teams[1].get_name(), std::string(40, 'z'));
    EXPECT_EQ(t->teams[2].get_name(), "Ende");
}

TEST_F(Import, DateiFehlt)
{
    t->AnzTeams = 5;
    const TeilnehmerImport e = teilnehmerliste_importieren(tmp / "fehlt.txt", *t, *liste);
    EXPECT_EQ(e.fehler, txt::TEILNEHMERDATEI_NICHT_GEOEFFNET);
    EXPECT_EQ(e.teilnehmerformat, 0);
    EXPECT_EQ(e.anzahl, 0);
    EXPECT_EQ(t->AnzTeams, 5);

    int anzahl = -1;
    int abgelehnt = -1;
    EXPECT_EQ(teilnehmerdatei_lesen(tmp / "fehlt.txt", *liste, anzahl, abgelehnt),
              txt::TEILNEHMERDATEI_NICHT_GEOEFFNET);
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(abgelehnt, 0);
}

TEST_F(Import, DateiDieSichNichtLesenLaesst)
{
    // A folder opens as a stream on some systems but yields no line: that is
    // no list of no names, and the teams already entered stay.
    std::filesystem::create_directory(tmp / "ordner");
    t->AnzTeams = 5;
    t->teams[0].set_name("Nord");
    const TeilnehmerImport e = teilnehmerliste_importieren(tmp / "ordner", *t, *liste);
    EXPECT_EQ(e.fehler, txt::TEILNEHMERDATEI_NICHT_GEOEFFNET);
    EXPECT_EQ(e.anzahl, 0);
    EXPECT_EQ(t->AnzTeams, 5);
    EXPECT_EQ(t->teams[0].get_name(), "Nord");

    int anzahl = -1;
    int abgelehnt = -1;
    EXPECT_EQ(teilnehmerdatei_lesen(tmp / "ordner", *liste, anzahl, abgelehnt), txt::TEILNEHMERDATEI_NICHT_GEOEFFNET);
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(abgelehnt, 0);
}

} // namespace
