// Importing participant lists: which format a file is read in, the pairs of a
// participant file, and team names straight into the tournament.

#include "exchange/teilnehmerliste.h"

#include "model/cp1252.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "support/temp_verzeichnis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::filesystem::path DATEN = std::filesystem::path(QUARNEL_TESTDATEN) / "teilnehmer";

std::string paarzeile(int i)
{
    const std::string n = std::to_string(i);
    return n + ";" + n + "01;Vor" + n + ";Nach" + n + ";" + n + "02;Vor;Nach;" + n + ";-1";
}

// The forms an editor saves a text in.
enum class Form { windows1252, utf8, utf8_bom, utf16le, utf16be };

std::string kodieren(std::u32string_view text, Form form)
{
    std::string aus;
    if (form == Form::utf8_bom) aus = "\xEF\xBB\xBF";
    if (form == Form::utf16le) aus = "\xFF\xFE";
    if (form == Form::utf16be) aus = "\xFE\xFF";
    const auto einheit = [&](char32_t e) {
        const char hoch = static_cast<char>(e >> 8), tief = static_cast<char>(e & 0xFF);
        aus += form == Form::utf16le ? std::string{tief, hoch} : std::string{hoch, tief};
    };
    for (const char32_t c : text) {
        switch (form) {
        case Form::windows1252:  // only the characters Latin-1 shares with it
            EXPECT_TRUE(c < 0x80 || (c >= 0xA0 && c <= 0xFF));
            aus += static_cast<char>(c);
            break;
        case Form::utf8:
        case Form::utf8_bom:
            cp1252::utf8_anhaengen(aus, c);
            break;
        case Form::utf16le:
        case Form::utf16be:
            if (c < 0x10000) {
                einheit(c);
            } else {
                einheit(0xD800 + ((c - 0x10000) >> 10));
                einheit(0xDC00 + ((c - 0x10000) & 0x3FF));
            }
            break;
        }
    }
    return aus;
}

constexpr Form ALLE_FORMEN[] = {Form::windows1252, Form::utf8, Form::utf8_bom, Form::utf16le, Form::utf16be};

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

TEST_F(Import, NamenslisteInJederKodierung)
{
    using namespace std::string_view_literals;
    struct Fall {
        const char* was;
        std::string bytes;
        std::vector<std::string> namen;  // Windows-1252
        int ersetzt;
    };
    const std::vector<std::string> staedte = {"M\xFCnster", "K\xF6ln", "Gie\xDF" "en"};
    const std::u32string_view staedte_text = U"M\u00fcnster\r\nK\u00f6ln\r\n\r\n  Gie\u00dfen  ";
    const Fall faelle[] = {
        {"ASCII", kodieren(U"Nord\r\nSued\r\n", Form::windows1252), {"Nord", "Sued"}, 0},
        {"Windows-1252", kodieren(staedte_text, Form::windows1252), staedte, 0},
        {"UTF-8", kodieren(staedte_text, Form::utf8), staedte, 0},
        {"UTF-8 mit BOM", kodieren(staedte_text, Form::utf8_bom), staedte, 0},
        {"UTF-8 mit BOM, nur ASCII", kodieren(U"Nord\nSued", Form::utf8_bom), {"Nord", "Sued"}, 0},
        {"UTF-16 LE", kodieren(staedte_text, Form::utf16le), staedte, 0},
        {"UTF-16 BE", kodieren(staedte_text, Form::utf16be), staedte, 0},
        {"NUL-Zeilen", kodieren(U"Nord\n\0\0\0\n \0 \0\r\n\0Ost\nSued\0\n"sv, Form::windows1252), {"Nord", "Sued"}, 0},
        {"NUL-Zeilen UTF-16", kodieren(U"Nord\n\0\0\nSued"sv, Form::utf16le), {"Nord", "Sued"}, 0},
        {"nicht in Windows-1252", kodieren(U"\u0141\u00f3d\u017a\nWroc\u0142aw\n\U0001F3D0 Cup", Form::utf8),
         {"?\xF3" "d?", "Wroc?aw", "? Cup"}, 1},
        {"nicht in Windows-1252, UTF-16", kodieren(U"Nord\n\U0001F3D0", Form::utf16be), {"Nord", "?"}, 1},
        // A team keeps 40 characters: a '?' beyond them is no '?' in the tournament.
        {"ersetzt hinter dem Namen", kodieren(U"\u00c4" + std::u32string(40, U'x') + U"\u0141", Form::utf8),
         {"\xC4" + std::string(39, 'x')}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        datei_schreiben(tmp / "liste.txt", f.bytes);
        t->AnzTeams = 0;
        const TeilnehmerImport e = teilnehmerliste_importieren(tmp / "liste.txt", *t, *liste);
        EXPECT_EQ(e.teilnehmerformat, 0);
        EXPECT_EQ(e.fehler, KEIN_FEHLER);
        EXPECT_EQ(e.ersetzt, f.ersetzt);
        ASSERT_EQ(t->AnzTeams, static_cast<int>(f.namen.size()));
        for (std::size_t i = 0; i < f.namen.size(); ++i) EXPECT_EQ(t->teams[i].get_name(), f.namen[i]);
    }
}

TEST_F(Import, TeilnehmerdateiInJederKodierung)
{
    // A mark before the first seed once turned it into 0, and a UTF-16 file
    // read as pairs of nothing.
    const std::u32string text = U"1;101;J\u00fcrgen;M\u00fcller;102;\u00c8ve;Stra\u00df;10;-1\r\n"
                                U"2;201;Anna;Alt;202;Berta;Bau;20;5\r\n"
                                U"3;301;Emma;Eck;302;Frida;Fink;0;0\r\n";
    for (const Form form : ALLE_FORMEN) {
        SCOPED_TRACE(static_cast<int>(form));
        const TeilnehmerImport e = importieren(kodieren(text, form));
        EXPECT_EQ(e.teilnehmerformat, 1);
        EXPECT_EQ(e.fehler, KEIN_FEHLER);
        EXPECT_EQ(e.anzahl, 3);
        EXPECT_EQ(e.abgelehnt, 0);
        EXPECT_EQ(e.ersetzt, 0);
        EXPECT_EQ((*liste)[0].als_zeile(), "1;101;J\xFCrgen;M\xFCller;102;\xC8ve;Stra\xDF;10;-1");
        EXPECT_EQ((*liste)[2].als_zeile(), "3;301;Emma;Eck;302;Frida;Fink;0;0");
    }
    // A character the code page cannot hold, in a pair taken and in one refused.
    const TeilnehmerImport e =
        importieren(kodieren(text + U"4;401;\u0141ukasz;Nowak;402;Ola;Kowalska;0;0\r\n", Form::utf16le));
    EXPECT_EQ(e.anzahl, 4);
    EXPECT_EQ(e.ersetzt, 1);
    EXPECT_EQ((*liste)[3].als_zeile(), "4;401;?ukasz;Nowak;402;Ola;Kowalska;0;0");
    const TeilnehmerImport abgelehnt = importieren(kodieren(text + U"4;\u0141;;\n", Form::utf8));
    EXPECT_EQ(abgelehnt.anzahl, 3);
    EXPECT_EQ(abgelehnt.abgelehnt, 1);
    EXPECT_EQ(abgelehnt.ersetzt, 0);
}

TEST_F(Import, TeilnehmerzeileOhneSpielerIstKeinPaar)
{
    std::string inhalt = paarzeile(1) + "\r\n" + paarzeile(2) + "\r\n";
    inhalt += "Kaputt;;;;;;;;\r\n";
    inhalt += "7; ;  ; ;;  ;;1;2\r\n";
    inhalt += std::string("\0\0 \0\r\n", 6);  // nothing at all: not counted
    inhalt += "3;301;;;;;;0;0\r\n";                  // a player number is a player
    const TeilnehmerImport e = importieren(inhalt);
    EXPECT_EQ(e.fehler, KEIN_FEHLER);
    EXPECT_EQ(e.anzahl, 3);
    EXPECT_EQ(e.abgelehnt, 2);
    EXPECT_EQ((*liste)[2].als_zeile(), "3;301;;;;;;0;0");
    EXPECT_EQ((*liste)[3].als_zeile(), Doppel{}.als_zeile());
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

    // A device that never ends (read past as one endless line, it would
    // never come back) is no list either.
    if (std::filesystem::exists("/dev/zero")) {
        const TeilnehmerImport z = teilnehmerliste_importieren("/dev/zero", *t, *liste);
        EXPECT_EQ(z.fehler, txt::TEILNEHMERDATEI_NICHT_GEOEFFNET);
        EXPECT_EQ(t->AnzTeams, 5);
        EXPECT_FALSE(ist_teilnehmerformat("/dev/zero"));
    }
}

} // namespace
