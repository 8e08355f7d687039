// The file sections of rounds, groups, cells, teams, courts, scoring rules,
// knock-out games and the time plan: what they write, and how leniently and
// safely they read.
#include "model/archiv.h"
#include "model/turnier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Joins the lines, ending each with CRLF as the writers end them.
std::string zeilen(const std::vector<std::string>& z)
{
    std::string s;
    for (const std::string& zeile : z) s += zeile + "\r\n";
    return s;
}

// An archive over the lines, with the section's begin marker already taken.
Archiv nach_anfang(const std::string& bytes, std::string_view anfang)
{
    // The section readers expect the begin marker already read, so it is taken here and checked.
    Archiv ar = Archiv::zum_lesen(bytes);
    std::string_view z;
    EXPECT_TRUE(ar.zeile_lesen(z));
    EXPECT_EQ(z, anfang);
    return ar;
}

// The lines left after a reader stopped, joined with |; empty means the input was used up.
std::string rest(Archiv& ar)
{
    std::string r;
    std::string_view z;
    while (ar.zeile_lesen(z)) r += std::string(z) + "|";
    return r;
}

// A cell section that sets only RTI0, so each cell's place in the grid can be told by its value.
std::vector<std::string> zelle(int rti0)
{
    return {">>RuEint>>", "            RTI0 = " + std::to_string(rti0), "<<RuEint<<"};
}

// Lets line lists be built by concatenation.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class RundeLesen : public ::testing::Test {
protected:
    void SetUp() override
    {
        t = std::make_unique<Turnier>();
        r = std::make_unique<Runde>();
    }
    // Reads a round from the lines, with t supplying the court count the cells are placed by, and
    // keeps what follows the round's end.
    void lesen(const std::vector<std::string>& z)
    {
        Archiv ar = nach_anfang(zeilen(z), ">>Runde>>");
        r->lesen(*t, ar);
        nachher = rest(ar);
    }
    std::unique_ptr<Turnier> t;
    std::unique_ptr<Runde> r;
    std::string nachher;
};

} // namespace

// Arrays are indented twelve blanks and single values six. Param is written as the decimal value
// of PARAM_PLATZHALTER, and Param2's bits as a signed int: 0x80000001 is 2^31 + 1, written as
// -2147483647. Reading back gives an equal cell.
TEST(RuEintDatei, ZeilenUndRueckweg)
{
    RuEint c;
    c.RTI = {5, -1, 7, -1, -1, -1};
    c.SatzH = {25, 9, -1, -1, -1};
    c.SatzV = {20, 25, -1, -1, -1};
    c.R_I_SR = 3;
    c.Param = PARAM_PLATZHALTER;
    c.Param2 = 0x80000001u;
    c.IndFeld = 4;
    c.IndSptg = 12;
    c.Leer = 1;
    Archiv ar;
    c.schreiben(ar);
    const std::string erwartet = zeilen({
        ">>RuEint>>",
        "            RTI0 = 5",
        "            RTI1 = -1",
        "            RTI2 = 7",
        "            RTI3 = -1",
        "            RTI4 = -1",
        "            RTI5 = -1",
        "            SatzH0 = 25",
        "            SatzH1 = 9",
        "            SatzH2 = -1",
        "            SatzH3 = -1",
        "            SatzH4 = -1",
        "            SatzV0 = 20",
        "            SatzV1 = 25",
        "            SatzV2 = -1",
        "            SatzV3 = -1",
        "            SatzV4 = -1",
        "      R-I_SR = 3",
        "      Param = 3952",
        "      Param2 = -2147483647",
        "      IndFeld = 4",
        "      IndSptg = 12",
        "      Leer = J",
        "<<RuEint<<",
    });
    EXPECT_EQ(ar.daten(), erwartet);

    Archiv ein = nach_anfang(ar.daten(), ">>RuEint>>");
    RuEint gelesen;
    gelesen.lesen(ein);
    EXPECT_EQ(gelesen, c);
}

// The old begin and end markers and the old key R-Index SR are read. RTI6 is past the six entries
// and changes nothing, lines without = and unknown keys are skipped, and reading stops after the
// old end marker.
TEST(RuEintDatei, AlteSchluesselUndMarken)
{
    Archiv ar = nach_anfang(zeilen({">>Rundeneinteilung>>", "      R-Index SR = 8", "      RTI6 = 4",
                                    "ohne Gleichheitszeichen", "      Unbekannt = 3", "      RTI1 = 2",
                                    "<<Rundeneinteilung<<", "danach"}),
                            ">>Rundeneinteilung>>");
    RuEint c;
    c.lesen(ar);
    EXPECT_EQ(c.R_I_SR, 8);
    EXPECT_EQ(c.RTI[1], 2);
    EXPECT_EQ(c.RTI[5], -1);
    EXPECT_EQ(rest(ar), "danach|");
}

// Each of the four per-place keys gets one line for each place in use, with unset ones as -1.
TEST(GruppeDatei, SchreibtNurDiePlaetzeInGebrauch)
{
    Gruppe g;
    g.Anzahl_Teams_in_Gruppe = 2;
    g.Level = 1;
    g.Teamindex[0] = 4;
    g.Teamindex[2] = 9;  // beyond the count: not written
    g.R_Index_letzte_Runde[1] = 6;
    Archiv ar;
    g.schreiben(ar);
    EXPECT_EQ(ar.daten(), zeilen({">>Gruppe>>", "      Anzahl Teams in Gruppe = 2", "      Level = 1",
                                  "      Teamindex0 = 4", "      Teamindex1 = -1", "      R-Index letzte Runde0 = -1",
                                  "      R-Index letzte Runde1 = 6", "      Plazierung letzte Runde0 = -1",
                                  "      Plazierung letzte Runde1 = -1", "<<Gruppe<<"}));

    // A count built in code beyond the capacity is written bounded.
    g.Anzahl_Teams_in_Gruppe = 99;
    // 99 is written as 35, with places 0 .. 34. Reading bounds 99 to 35 the same way, and
    // Teamindex34 still lands.
    Archiv gross;
    g.schreiben(gross);
    EXPECT_NE(gross.daten().find("Anzahl Teams in Gruppe = 35\r\n"), std::string::npos);
    EXPECT_NE(gross.daten().find("Teamindex34 = "), std::string::npos);
    EXPECT_EQ(gross.daten().find("Teamindex35 = "), std::string::npos);

    Archiv ein = nach_anfang(zeilen({">>Gruppe>>", "      Anzahl Teams in Gruppe = 99", "      Teamindex34 = 5",
                                     "      Teamindex35 = 6", "<<Gruppe<<"}),
                             ">>Gruppe>>");
    Gruppe gelesen;
    gelesen.lesen(ein);
    EXPECT_EQ(gelesen.Anzahl_Teams_in_Gruppe, 35);
    EXPECT_EQ(gelesen.Teamindex[34], 5);
}

// Writes a round and reads it back. The header keys come first in a fixed order, with flags as J
// or N, then all 200 start times, untouched ones as -1, before the first group; the last cell's
// end marker comes right before the round's.
TEST_F(RundeLesen, RueckwegEinerRunde)
{
    t->AnzFelder = 2;
    Runde& w = t->runden[0];
    w.Anzahl_Gruppen = 2;
    w.Gruppen[0].Anzahl_Teams_in_Gruppe = 2;
    w.Gruppen[0].Level = 0;
    w.Gruppen[0].Teamindex[0] = 0;
    w.Gruppen[0].Teamindex[1] = 1;
    w.Gruppen[1].Anzahl_Teams_in_Gruppe = 1;
    w.Gruppen[1].Level = 1;
    w.Gruppen[1].Teamindex[0] = 2;
    w.Zeitlich_unterschiedliche_Spiele_pro_Runde = 2;
    w.Spiele[0][0].RTI = {0, 1, -1, -1, -1, -1};
    w.Spiele[0][0].SatzH[0] = 25;
    w.Spiele[0][0].SatzV[0] = 23;
    w.Spiele[0][1].set_leer();
    w.Spiele[1][1].R_I_SR = 2;
    w.Spielbeginn[0] = 600;
    w.Spielbeginn[1] = 630;
    w.TagSpielbeginn = 1;
    w.Fertig_ausgewertet = 1;
    w.KOTB_Zwischenrunde = 1;
    w.AnzTeamsHalle1 = 3;

    Archiv ar;
    w.schreiben(*t, ar);
    const std::string& s = ar.daten();
    EXPECT_EQ(s.rfind(">>Runde>>\r\n      Anzahl Gruppen = 2\r\n"
                      "      Zeitlich unterschiedliche Spiele pro Runde = 2\r\n      AnzTeamsHalle1 = 3\r\n"
                      "      TagSpielbeginn = 1\r\n      Fertig ausgewertet = J\r\n      KOTB_Vorrunde = N\r\n"
                      "      KOTB_Zwischenrunde = J\r\n      Spielbeginn0 = 600\r\n",
                      0),
              0u);
    EXPECT_NE(s.find("      Spielbeginn199 = -1\r\n>>Gruppe>>\r\n"), std::string::npos);
    EXPECT_TRUE(s.ends_with("<<RuEint<<\r\n<<Runde<<\r\n"));

    Archiv ein = nach_anfang(s, ">>Runde>>");
    r->lesen(*t, ein);
    EXPECT_TRUE(*r == w);
    EXPECT_EQ(rest(ein), "");
}

// With a count of 2, the third and fourth group sections both go to group 2, the later one
// overwriting, so group 2 holds level 3 and group 3 stays untouched.
TEST_F(RundeLesen, UeberzaehligeGruppenLandenHinterDerLetztenGezaehlten)
{
    lesen({">>Runde>>", "      Anzahl Gruppen = 2", ">>Gruppe>>", "      Level = 0", "<<Gruppe<<", ">>Gruppe>>",
           "      Level = 1", "<<Gruppe<<", ">>Gruppe>>", "      Level = 2", "<<Gruppe<<", ">>Gruppe>>",
           "      Level = 3", "<<Gruppe<<", "<<Runde<<"});
    EXPECT_EQ(r->Anzahl_Gruppen, 2);
    EXPECT_EQ(r->Gruppen[0].Level, 0);
    EXPECT_EQ(r->Gruppen[1].Level, 1);
    EXPECT_EQ(r->Gruppen[2].Level, 3);
    EXPECT_EQ(r->Gruppen[3].Level, -1);
}

// With no slot count yet, five cells on two courts wrap within slot 0: cells 1 to 5 go to courts
// 0, 1, 0, 1, 0, leaving 5 and 4.
TEST_F(RundeLesen, ZellenVorDerTerminzahlLandenInTermin0)
{
    t->AnzFelder = 2;
    lesen(std::vector<std::string>{">>Runde>>"} + zelle(1) + zelle(2) + zelle(3) + zelle(4) + zelle(5) +
          std::vector<std::string>{"<<Runde<<"});
    EXPECT_EQ(r->Spiele[0][0].RTI[0], 5);
    EXPECT_EQ(r->Spiele[0][1].RTI[0], 4);
    EXPECT_EQ(r->Spiele[1][0].RTI[0], -1);
}

// Two slots of two courts hold four cells; the fifth wraps back to slot 0 court 0 and replaces 1.
TEST_F(RundeLesen, UeberzaehligeZellenBeginnenVorn)
{
    t->AnzFelder = 2;
    std::vector<std::string> z{">>Runde>>", "      Zeitlich unterschiedliche Spiele pro Runde = 2"};
    for (int i = 1; i <= 5; ++i) z = z + zelle(i);
    lesen(z + std::vector<std::string>{"<<Runde<<"});
    EXPECT_EQ(r->Spiele[0][0].RTI[0], 5);
    EXPECT_EQ(r->Spiele[0][1].RTI[0], 2);
    EXPECT_EQ(r->Spiele[1][0].RTI[0], 3);
    EXPECT_EQ(r->Spiele[1][1].RTI[0], 4);
    EXPECT_EQ(r->Spiele[2][0].RTI[0], -1);
}

// "Anzahl Gruppen" 176 is legal; a 177th group section has no group to go to.
TEST_F(RundeLesen, Gruppe177WirdGelesenUndVerworfen)
{
    // Sections 0 .. 175 fill the groups. The 177th is read to its end marker and dropped, so the
    // round key after it still counts and reading stops before danach.
    std::vector<std::string> z{">>Runde>>", "      Anzahl Gruppen = 176"};
    for (int g = 0; g < 177; ++g)
        z = z + std::vector<std::string>{">>Gruppe>>", "      Level = " + std::to_string(g), "<<Gruppe<<"};
    z = z + std::vector<std::string>{"      TagSpielbeginn = 2", "<<Runde<<", "danach"};
    lesen(z);
    EXPECT_EQ(r->Anzahl_Gruppen, 176);
    EXPECT_EQ(r->Gruppen[0].Level, 0);
    EXPECT_EQ(r->Gruppen[175].Level, 175);
    EXPECT_EQ(r->TagSpielbeginn, 2);
    EXPECT_EQ(nachher, "danach|");
}

// 500 is bounded to 176 groups and 200 slots; negative counts become 0.
TEST_F(RundeLesen, ZaehlerWerdenAufDieKapazitaetBegrenzt)
{
    lesen({">>Runde>>", "      Anzahl Gruppen = 500", "      Zeitlich unterschiedliche Spiele pro Runde = 500",
           "<<Runde<<"});
    EXPECT_EQ(r->Anzahl_Gruppen, 176);
    EXPECT_EQ(r->Zeitlich_unterschiedliche_Spiele_pro_Runde, 200);
    lesen({">>Runde>>", "      Anzahl Gruppen = -3", "      Zeitlich unterschiedliche Spiele pro Runde = -1",
           "<<Runde<<"});
    EXPECT_EQ(r->Anzahl_Gruppen, 0);
    EXPECT_EQ(r->Zeitlich_unterschiedliche_Spiele_pro_Runde, 0);
}

TEST_F(RundeLesen, FeldzahlNullOderUeber50BleibtImRaster)
{
    // 0 courts: one cell per slot.
    t->AnzFelder = 0;
    std::vector<std::string> z{">>Runde>>", "      Zeitlich unterschiedliche Spiele pro Runde = 3"};
    for (int i = 1; i <= 4; ++i) z = z + zelle(i);
    lesen(z + std::vector<std::string>{"<<Runde<<"});
    // With a slot count of 3 and 0 courts, cells 1, 2, 3 fill slots 0, 1, 2 and cell 4 wraps to
    // slot 0.
    EXPECT_EQ(r->Spiele[0][0].RTI[0], 4);
    EXPECT_EQ(r->Spiele[1][0].RTI[0], 2);
    EXPECT_EQ(r->Spiele[2][0].RTI[0], 3);
    EXPECT_EQ(r->Spiele[0][1].RTI[0], -1);

    // 99 courts: cells are placed on the 50 the grid has.
    t->AnzFelder = 99;
    r->init();
    z = {">>Runde>>", "      Zeitlich unterschiedliche Spiele pro Runde = 2"};
    for (int i = 0; i < 60; ++i) z = z + zelle(i);
    lesen(z + std::vector<std::string>{"<<Runde<<"});
    // Two slots of 50 hold cells 0 .. 99: cells 0 .. 49 fill slot 0, and 50 .. 59 fill slot 1
    // courts 0 .. 9.
    EXPECT_EQ(r->Spiele[0][49].RTI[0], 49);
    EXPECT_EQ(r->Spiele[1][0].RTI[0], 50);
    EXPECT_EQ(r->Spiele[1][9].RTI[0], 59);
    EXPECT_EQ(r->Spiele[1][10].RTI[0], -1);
}

// The slot count is bounded to 200 before cells are placed. With one court, cells 0 .. 199 fill
// slots 0 .. 199 and cells 200 .. 249 wrap onto slots 0 .. 49, so slot 50 keeps 50.
TEST_F(RundeLesen, VieleZellenBei500TerminenBleibenImRaster)
{
    t->AnzFelder = 1;
    std::vector<std::string> z{">>Runde>>", "      Zeitlich unterschiedliche Spiele pro Runde = 500"};
    for (int i = 0; i < 250; ++i) z = z + zelle(i);
    lesen(z + std::vector<std::string>{"<<Runde<<"});
    EXPECT_EQ(r->Zeitlich_unterschiedliche_Spiele_pro_Runde, 200);
    EXPECT_EQ(r->Spiele[199][0].RTI[0], 199);
    EXPECT_EQ(r->Spiele[0][0].RTI[0], 200);
    EXPECT_EQ(r->Spiele[49][0].RTI[0], 249);
    EXPECT_EQ(r->Spiele[50][0].RTI[0], 50);
}

// The input ends inside a cell with no end markers: values read so far stay, and every open
// section ends there.
TEST_F(RundeLesen, EndeDerEingabeBeendetJedenAbschnitt)
{
    t->AnzFelder = 1;
    lesen({">>Runde>>", "      Anzahl Gruppen = 1", "      Zeitlich unterschiedliche Spiele pro Runde = 1",
           ">>Gruppe>>", "      Level = 4", "<<Gruppe<<", ">>RuEint>>", "            RTI0 = 7", "      Leer = J"});
    EXPECT_EQ(r->Gruppen[0].Level, 4);
    EXPECT_EQ(r->Spiele[0][0].RTI[0], 7);
    EXPECT_EQ(r->Spiele[0][0].Leer, 1);
    EXPECT_EQ(nachher, "");
}

// Keys and markers must match exactly. Ja reads as yes and lowercase j as no, a lowercase key is
// ignored, and Spielbeginn200 is past the 200 starts. An end marker with a trailing blank is no
// end, so reading goes on to AnzTeamsHalle1 and the real end.
TEST_F(RundeLesen, SchluesselUndMarkenGenauWieGeschrieben)
{
    lesen({">>Runde>>", "      KOTB_Vorrunde = Ja", "      Fertig ausgewertet = j", "      tagspielbeginn = 4",
           "      Spielbeginn200 = 5", "      Spielbeginn199 = 1439", " >>Gruppe>>", "      Level = 3",
           "<<Runde<< ", "      AnzTeamsHalle1 = 12", "<<Runde<<"});
    EXPECT_EQ(r->KOTB_Vorrunde, 1);
    EXPECT_EQ(r->Fertig_ausgewertet, 0);
    EXPECT_EQ(r->TagSpielbeginn, 0);
    EXPECT_EQ(r->Spielbeginn[199], 1439);
    // An indented marker is no marker; its "Level" line is no round key.
    EXPECT_EQ(r->Gruppen[0].Level, -1);
    EXPECT_EQ(r->AnzTeamsHalle1, 12);
}

// The name is written byte for byte and Freilos as J or N; a read gives back an equal team.
TEST(TeamDatei, ZeilenUndRueckweg)
{
    Team t;
    t.set_name("Die \xC4rzte");
    t.Freilos = 1;
    t.NrSeed = 3;
    t.set_name_lang("1;2;Anna;Alt;3;Ben;Bau;4;5");
    t.Flags = 5;
    Archiv ar;
    t.schreiben(ar);
    EXPECT_EQ(ar.daten(), zeilen({">>Team>>", "      Name = Die \xC4rzte", "      Freilos = J",
                                  "      NameLang = 1;2;Anna;Alt;3;Ben;Bau;4;5", "      NrSeed = 3", "      Flags = 5",
                                  "<<Team<<"}));
    Archiv ein = nach_anfang(ar.daten(), ">>Team>>");
    Team gelesen;
    gelesen.lesen(ein);
    EXPECT_EQ(gelesen, t);

    // Empty names write no line and read back empty.
    Team leer;
    Archiv ar2;
    leer.schreiben(ar2);
    EXPECT_EQ(ar2.daten(),
              zeilen({">>Team>>", "      Freilos = N", "      NrSeed = -1", "      Flags = 0", "<<Team<<"}));
    Archiv ein2 = nach_anfang(ar2.daten(), ">>Team>>");
    Team gelesen2;
    gelesen2.lesen(ein2);
    EXPECT_EQ(gelesen2, leer);
}

// Name is cut to 40 characters and NameLang to 255; Flags = -1 reads as all 32 bits set.
TEST(TeamDatei, LangeNamenWerdenGekuerzt)
{
    const std::string name45(45, 'n');
    const std::string lang300(300, 'l');
    Archiv ar = nach_anfang(zeilen({">>Team>>", "      Name = " + name45, "      NameLang = " + lang300,
                                    "      Flags = -1", "<<Team<<"}),
                            ">>Team>>");
    Team t;
    t.lesen(ar);
    EXPECT_EQ(t.get_name(), std::string(40, 'n'));
    EXPECT_EQ(t.get_name_lang(), std::string(255, 'l'));
    EXPECT_EQ(t.Flags, 0xFFFFFFFFu);
}

// Each of the twelve rounds gets SpDauerArray and SpEchteArray lines, indented fifteen blanks,
// with 30 and 25 where not set. Then come start, delay and eight pauses, with -1 where unset.
TEST(ZeitDatei, ZeilenUndRueckweg)
{
    Zeit z;
    z.Startzeit = 540;
    z.SpDauerArray[11] = 20;
    z.Pause_von[0] = 720;
    z.Pause_bis[0] = 750;
    z.Verzoegerung = -5;
    Archiv ar;
    z.schreiben(ar);
    const std::string& s = ar.daten();
    EXPECT_EQ(s.rfind(">>Zeit>>\r\n               SpDauerArray0 = 30\r\n", 0), 0u);
    EXPECT_NE(s.find("               SpDauerArray11 = 20\r\n               SpEchteArray0 = 25\r\n"),
              std::string::npos);
    EXPECT_NE(s.find("               SpEchteArray11 = 25\r\n      Startzeit = 540\r\n      Verzoegerung = -5\r\n"
                     "      Pause 0 von = 720\r\n      Pause 0 bis = 750\r\n      Pause 1 von = -1\r\n"),
              std::string::npos);
    EXPECT_TRUE(s.ends_with("      Pause 7 bis = -1\r\n<<Zeit<<\r\n"));

    Archiv ein = nach_anfang(s, ">>Zeit>>");
    Zeit gelesen;
    gelesen.lesen(ein);
    EXPECT_EQ(gelesen, z);
}

// The old single keys set all twelve rounds: Spieldauer 20 applies everywhere, while Echte
// Spieldauer -1 leaves the 25 in place. Pause 8 is past the eight pauses, and Pause 7 is read.
TEST(ZeitDatei, AlteSpieldauerGiltFuerAlleRunden)
{
    Archiv ar = nach_anfang(zeilen({">>Zeit>>", "      Spieldauer = 20", "      Echte Spieldauer = -1",
                                    "      Pause 8 von = 100", "      Pause 7 bis = 1000", "<<Zeit<<"}),
                            ">>Zeit>>");
    Zeit z;
    z.lesen(ar);
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(z.SpDauerArray[r], 20);
        EXPECT_EQ(z.SpEchteArray[r], 25);
    }
    EXPECT_EQ(z.Pause_bis[7], 1000);

    Archiv ar2 = nach_anfang(zeilen({">>Zeit>>", "      Echte Spieldauer = 18", "<<Zeit<<"}), ">>Zeit>>");
    // A second read into the same object changes only what the section names: SpDauerArray keeps
    // the 20 from before.
    z.lesen(ar2);
    EXPECT_EQ(z.SpEchteArray[11], 18);
    EXPECT_EQ(z.SpDauerArray[0], 20);
}

// Spielinfo writes every field, with flags as J or N, and reads back equal. Feld writes only its
// markers, and its reader skips every line up to <<Feld<<, including a nested >>Team>> marker.
TEST(TeileDatei, SpielparameterSpielinfoUndFeld)
{
    Spielparameter sp;
    sp.SPP_PARAM = 5;
    sp.SPP_PPS = 3;
    sp.SPP_PPR = 0;
    sp.SPP_FLAGS = 3;
    Archiv ar;
    sp.schreiben(ar);
    EXPECT_EQ(ar.daten(), zeilen({">>Spielparameter>>", "      SPP_PARAM = 5", "      SPP_PPS = 3", "      SPP_PPR = 0",
                                  "      SPP_FLAGS = 3", "<<Spielparameter<<"}));
    Archiv ein = nach_anfang(ar.daten(), ">>Spielparameter>>");
    Spielparameter sp2;
    sp2.lesen(ein);
    EXPECT_EQ(sp2, sp);

    Spielinfo si;
    si.IndSI = 7;
    si.IndTeam0 = 3;
    si.DestWinner = 9;
    si.SourceWinner1 = 1;
    si.Freispiel = 1;
    si.MaxFeld = 4;
    si.Termin = 1;
    si.Stunde = 14;
    si.Minute = 30;
    Archiv ar2;
    si.schreiben(ar2);
    EXPECT_EQ(ar2.daten(),
              zeilen({">>Spielinfo>>", "      IndSI = 7", "      IndTeam0 = 3", "      IndTeam1 = -1",
                      "      DestWinner = 9", "      DestLoser = -1", "      SourceSpiel0 = -1", "      SourceSpiel1 = -1",
                      "      SourceWinner0 = N", "      SourceWinner1 = J", "      Freispiel = J", "      IndFeld = -1",
                      "      IndSpieltag = -1", "      MinFeld = 0", "      MaxFeld = 4", "      Spielcode = -1",
                      "      Termin = J", "      Stunde = 14", "      Minute = 30", "<<Spielinfo<<"}));
    Archiv ein2 = nach_anfang(ar2.daten(), ">>Spielinfo>>");
    Spielinfo si2;
    si2.lesen(ein2);
    EXPECT_EQ(si2, si);

    Feld f;
    Archiv ar3;
    f.schreiben(ar3);
    EXPECT_EQ(ar3.daten(), zeilen({">>Feld>>", "<<Feld<<"}));
    Archiv ein3 = nach_anfang(zeilen({">>Feld>>", "      Name = egal", ">>Team>>", "<<Feld<<", "danach"}), ">>Feld>>");
    f.lesen(ein3);
    EXPECT_EQ(rest(ein3), "danach|");
}
