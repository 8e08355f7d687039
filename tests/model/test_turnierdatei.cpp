/*
 * Tests the tournament file reader and writer. golden_turnier builds in memory the record that the
 * golden file on disk must match byte for byte. The tests write it, read it back and compare whole
 * records with operator==, and they pass hand-built inline files through oeffnen and datei to
 * check section counts, capacities, key parsing, the eight-byte head and cut-off input. The writer
 * is used in three forms: returning a string, filling a caller's buffer, and handing pieces to a
 * callback that may refuse them. Each test builds its own records with make_unique, and only the
 * golden file is shared between tests.
 */
#include "model/archiv.h"
#include "model/fixtext.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turnierdatei.h"
#include "support/temp_verzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// QUARNEL_TESTDATEN must come from the build as something a std::string can be built from, so the
// tests find the golden file wherever the data directory lies.
const std::string GOLDEN = std::string(QUARNEL_TESTDATEN) + "/turnierdatei/golden.qel";

// Fills one game cell: the two team indices, the referee index, and set by set h into SatzH and v
// into SatzV. v needs at least as many entries as h, since both are indexed up to h.size(). For
// example, {25, 23, 15} with {20, 25, 13} stores 25:20, 23:25 and 15:13. With the default empty
// vectors the set arrays keep their values.
void spiel(RuEint& z, int a, int b, int sr, std::vector<int> h = {}, std::vector<int> v = {})
{
    z.RTI[0] = a;
    z.RTI[1] = b;
    z.R_I_SR = sr;
    for (std::size_t i = 0; i < h.size(); ++i) {
        z.SatzH[i] = h[i];
        z.SatzV[i] = v[i];
    }
}

// The team count comes from the length of teams, and for every slot i the team index and the index
// from the last round are copied. herkunft must be at least as long as teams.
void gruppe(Gruppe& g, int level, std::vector<int> teams, std::vector<int> herkunft)
{
    g.Anzahl_Teams_in_Gruppe = static_cast<int>(teams.size());
    g.Level = level;
    for (std::size_t i = 0; i < teams.size(); ++i) {
        g.Teamindex[i] = teams[i];
        g.R_Index_letzte_Runde[i] = herkunft[i];
    }
}

// The small tournament of golden.qel (tests/data/turnierdatei/golden_erzeugen.py
// writes the same one from the file layout): four teams, one with an umlaut
// and one with a participant line, two courts, a round robin with results and
// a round of placement games, a break, one changed print option.
std::unique_ptr<Turnier> golden_turnier()
{
    // The record is filled field by field, so every value that differs from a fresh Turnier must
    // appear in the golden bytes.
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "Sommer Cup");
    t->AnzTeams = 4;
    t->AnzFelder = 2;
    t->AnzRunden = 2;
    t->Akt_Runde = 1;
    t->Wird_ausgewertet = 1;
    t->MitRL = 1;

    t->teams[0].set_name("Beach Boys");
    t->teams[0].NrSeed = 1;
    t->teams[0].Flags = 1;
    // The name bytes above 0x7F are stored and written as they stand.
    t->teams[1].set_name("K\xF6lner Haie");
    t->teams[1].NrSeed = 2;
    t->teams[2].set_name("M\xFCller / Schmidt");
    // The long name is kept as one semicolon-separated string, so the writer must carry its
    // separators through unchanged.
    t->teams[2].set_name_lang("1;120;80;M\xFCller, Anna;Schmidt, Bea");
    t->teams[2].NrSeed = 3;
    t->teams[2].Flags = 3;
    // The fourth team gets no name and is marked only by Freilos.
    t->teams[3].Freilos = 1;

    Runde& r0 = t->runden[0];
    r0.Anzahl_Gruppen = 1;
    gruppe(r0.Gruppen[0], 0, {0, 1, 2, 3}, {-1, -1, -1, -1});
    // The first index of Spiele runs over these three time slots (600, 630, 660). The second index
    // runs over the cells of a slot, here two because there are two courts.
    r0.Zeitlich_unterschiedliche_Spiele_pro_Runde = 3;
    r0.Spielbeginn[0] = 600;
    r0.Spielbeginn[1] = 630;
    r0.Spielbeginn[2] = 660;
    r0.Fertig_ausgewertet = 1;
    // Six games across three slots of two cells: every pair of the four teams meets exactly once.
    spiel(r0.Spiele[0][0], 0, 1, 2, {25, 23, 15}, {20, 25, 13});
    spiel(r0.Spiele[0][1], 2, 3, 0, {25, 25}, {10, 12});
    spiel(r0.Spiele[1][0], 0, 2, 1, {18, 25, 15}, {25, 21, 11});
    spiel(r0.Spiele[1][1], 1, 3, 2, {25, 25}, {23, 22});
    spiel(r0.Spiele[2][0], 0, 3, 1, {25, 25}, {5, 7});
    spiel(r0.Spiele[2][1], 1, 2, 3, {21, 25, 16}, {25, 19, 14});
    // A single nonzero Param2 checks that this member is written and read for one cell only.
    r0.Spiele[2][1].Param2 = 1;

    Runde& r1 = t->runden[1];
    r1.Anzahl_Gruppen = 2;
    gruppe(r1.Gruppen[0], 0, {0, 2}, {0, 1});
    // The second group of the placement round has no teams yet (-1) but does have origins 2 and 3.
    gruppe(r1.Gruppen[1], 1, {-1, -1}, {2, 3});
    r1.Zeitlich_unterschiedliche_Spiele_pro_Runde = 2;
    r1.Spielbeginn[0] = 720;
    r1.Spielbeginn[1] = 750;
    spiel(r1.Spiele[0][0], 0, 1, 2);
    spiel(r1.Spiele[0][1], 2, 3, 0);
    // Slot 1 is marked empty, with no teams, so an empty cell is part of the golden bytes too.
    r1.Spiele[1][0].Leer = 1;

    // The break at 690..720 lies after round 0's last start (660) and ends at round 1's first
    // start (720).
    t->zeit.Pause_von[0] = 690;
    t->zeit.Pause_bis[0] = 720;
    text_kopieren(t->turniersystem.Formal, "[(4)][(2)(2)]");
    text_kopieren(t->turniersystem.Beschreibung, "Jeder gegen jeden, dann Platzierungsspiele");
    t->turniersystem.Modus = 1;
    // 8 counts the 6 round-robin games plus the 2 placement games of round 1.
    t->turniersystem.AnzSpieleBerechnet = 8;
    t->druckparameter.DP_SR_anzeigen = 0;
    t->spielparameter[0].SPP_PARAM = 4;
    return t;
}

// Used where the test does not care about the head; the head that was read is thrown away.
Ladeergebnis oeffnen(const std::string& bytes, Turnier& t)
{
    Dateikopf kopf;
    return turnierdatei_lesen(bytes, t, kopf);
}

// The ">>Turnier>>" section of a small inline file: the head, the lines.
std::string datei(const std::string& zeilen) { return std::string(8, '\0') + zeilen; }

} // namespace

TEST(Turnierdatei, GoldenDateiByteFuerByte)
{
    const std::string golden = datei_lesen(GOLDEN);
    ASSERT_FALSE(golden.empty());
    auto t = golden_turnier();
    const std::string geschrieben = turnierdatei_schreiben(*t, Dateikopf{});
    // The sizes are asserted first so a mismatch reports two lengths and stops, instead of
    // printing a diff of two whole files.
    ASSERT_EQ(geschrieben.size(), golden.size());
    EXPECT_EQ(geschrieben, golden);
    // The key of Verlaengern holds the single byte E4.
    EXPECT_NE(geschrieben.find("      Verl\xE4ngern = 0\r\n"), std::string::npos);
}

TEST(Turnierdatei, OeffnenUndSpeichernGibtDieselbenBytes)
{
    const std::string golden = datei_lesen(GOLDEN);
    auto t = std::make_unique<Turnier>();
    Dateikopf kopf;
    // The head is filled with 0x55 so the check below proves the reader overwrote it with the
    // file's own head.
    kopf.bytes.fill(0x55);
    const Ladeergebnis erg = turnierdatei_lesen(golden, *t, kopf);
    EXPECT_EQ(erg.fehler, KEIN_FEHLER);
    EXPECT_FALSE(erg.unvollstaendig);
    // The golden file's head equals a default Dateikopf, so every 0x55 byte was replaced.
    EXPECT_EQ(kopf, Dateikopf{});
    EXPECT_TRUE(*t == *golden_turnier());
    EXPECT_EQ(turnierdatei_schreiben(*t, kopf), golden);
}

// A file handed over piece by piece while it is put together is the same
// file; a sink that fails is told every later piece too, so that its caller
// learns what the whole would have needed.
TEST(Turnierdatei, StueckweiseGeschriebenGleichGanz)
{
    auto t = golden_turnier();
    const std::string ganz = turnierdatei_schreiben(*t, Dateikopf{});
    // Piece sizes go from one byte, which forces a hand-over after every write, up to one MiB.
    for (const std::size_t stueck : {std::size_t{1}, std::size_t{1000}, std::size_t{1} << 20}) {
        std::vector<std::string> teile;
        ASSERT_TRUE(turnierdatei_schreiben(*t, Dateikopf{}, [&](std::string_view teil) {
            teile.emplace_back(teil);
            return true;
        }, stueck));
        std::string zusammen;
        for (std::size_t i = 0; i < teile.size(); ++i) {
            // Only the last piece may fall short of the requested size.
            if (i + 1 < teile.size()) EXPECT_GE(teile[i].size(), stueck);
            // A piece goes as soon as what was written last fills it (a
            // line, a game's cell): the buffer holds little more than one.
            EXPECT_LT(teile[i].size(), stueck + 4096) << stueck << " " << i;
            // The sink must never receive an empty piece.
            EXPECT_FALSE(teile[i].empty());
            zusammen += teile[i];
        }
        EXPECT_EQ(zusammen, ganz) << stueck;
    }
    int aufrufe = 0;
    std::size_t gezaehlt = 0;
    // This sink refuses only the second piece. The writer reports false, yet it keeps calling, and
    // the byte total still equals the whole file.
    EXPECT_FALSE(turnierdatei_schreiben(*t, Dateikopf{}, [&](std::string_view teil) {
        gezaehlt += teil.size();
        return ++aufrufe != 2;
    }, 1000));
    EXPECT_GT(aufrufe, 2);
    EXPECT_EQ(gezaehlt, ganz.size());
}

// Opening reads into a new record without resetting it again: that must
// give exactly the record a used one gets after its full reset.
TEST(Turnierdatei, NeuerDatensatzLiestWieEinGanzZurueckgesetzter)
{
    const std::string golden = datei_lesen(GOLDEN);
    auto gebraucht = golden_turnier();
    // Without a full reset before reading, this 7 would survive and the comparison with the
    // freshly read record would fail.
    gebraucht->runden[5].Spiele[199][49].RTI[0] = 7;  // far past every count of the file
    Dateikopf k1, k2;
    ASSERT_EQ(turnierdatei_lesen(golden, *gebraucht, k1).fehler, KEIN_FEHLER);
    auto neu = std::make_unique<Turnier>();
    // The true tells the reader the record is new. The result must equal what the used record got.
    ASSERT_EQ(turnierdatei_lesen(golden, *neu, k2, true).fehler, KEIN_FEHLER);
    EXPECT_TRUE(*neu == *gebraucht);

    auto zurueckgesetzt = golden_turnier();
    // After init a filled record must equal a freshly made one, which is the equality that lets a
    // new record skip the reset.
    zurueckgesetzt->init();
    EXPECT_TRUE(*std::make_unique<Turnier>() == *zurueckgesetzt);
}

TEST(Turnierdatei, GezaehlteAbschnitteBestimmenDieAnzahlen)
{
    auto t = std::make_unique<Turnier>();
    // Two teams under a key that claims five; the count key of the courts
    // places the cells but the sections decide.
    std::string s = ">>Turnier>>\r\n      AnzTeams = 5\r\n      AnzFelder = 7\r\n      AnzRunden = 4\r\n";
    s += ">>Team>>\r\n      Name = A\r\n<<Team<<\r\n>>Team>>\r\n      Name = B\r\n<<Team<<\r\n";
    s += ">>Feld>>\r\n<<Feld<<\r\n<<Turnier<<\r\n";
    // A claimed 5 teams with two team sections reads as 2. A claimed 7 courts with one court
    // section reads as 1. A claimed 4 rounds with no round sections reads as 0.
    const Ladeergebnis erg = oeffnen(datei(s), *t);
    EXPECT_FALSE(erg.unvollstaendig);
    EXPECT_EQ(t->AnzTeams, 2);
    EXPECT_EQ(t->AnzFelder, 1);
    EXPECT_EQ(t->AnzRunden, 0);
    EXPECT_EQ(t->teams[1].get_name(), "B");
    // Without court sections a file reads with 0 courts.
    EXPECT_EQ(oeffnen(datei(">>Turnier>>\r\n      AnzFelder = 3\r\n<<Turnier<<\r\n"), *t).fehler, KEIN_FEHLER);
    EXPECT_EQ(t->AnzFelder, 0);
}

TEST(Turnierdatei, AbschnitteUeberDerKapazitaetWerdenNichtGelesen)
{
    auto t = std::make_unique<Turnier>();
    std::string s = ">>Turnier>>\r\n";
    for (int i = 0; i < 13; ++i)
        s += ">>Runde>>\r\n      Anzahl Gruppen = " + std::to_string(i + 1) + "\r\n      TagSpielbeginn = 3\r\n<<Runde<<\r\n";
    // The lines of a 61st game info reach the tournament's parser, which
    // knows none of them.
    for (int i = 0; i < 61; ++i)
        s += ">>Spielinfo>>\r\n      Spielcode = " + std::to_string(i) + "\r\n<<Spielinfo<<\r\n";
    // This count key comes after the sections and still loses: the 60 stored game infos decide.
    s += "      AnzSpielInfos = 99\r\n<<Turnier<<\r\n";
    const Ladeergebnis erg = oeffnen(datei(s), *t);
    EXPECT_FALSE(erg.unvollstaendig);
    EXPECT_EQ(t->AnzRunden, 12);
    EXPECT_EQ(t->runden[11].Anzahl_Gruppen, 12);
    // Codes run 0..60, so code 59 at index 59 is the sixtieth section, and the one with code 60
    // was not kept.
    EXPECT_EQ(t->spielinfos[59].Spielcode, 59);
    EXPECT_EQ(t->AnzSpielInfos, 60);
    // The skipped lines must not spill into other parts, such as the teams.
    EXPECT_EQ(t->AnzTeams, 0);
}

TEST(Turnierdatei, SpielparameterWerdenNurBeiEinsBisZehnSaetzenKopiert)
{
    struct Fall {
        int abschnitte;
        int erwartet_in_11;  // SPP_PARAM of set 11 afterwards
    } faelle[] = {{0, 2}, {1, 1}, {3, 3}, {10, 10}, {11, 2}, {12, 12}, {14, 12}};
    for (const auto& f : faelle) {
        auto t = std::make_unique<Turnier>();
        std::string s = ">>Turnier>>\r\n";
        for (int i = 0; i < f.abschnitte; ++i)
            s += ">>Spielparameter>>\r\n      SPP_PARAM = " + std::to_string(i + 1) + "\r\n<<Spielparameter<<\r\n";
        s += "<<Turnier<<\r\n";
        oeffnen(datei(s), *t);
        EXPECT_EQ(t->spielparameter[11].SPP_PARAM, f.erwartet_in_11) << f.abschnitte;
        if (f.abschnitte == 3) {
            // With three sections, sets 3 to 11 must equal set 2, the last one read.
            for (int i = 3; i < 12; ++i) EXPECT_TRUE(t->spielparameter[i] == t->spielparameter[2]);
        }
    }
}

TEST(Turnierdatei, AlteSchluesselUndAbschnitteWerdenUeberlesen)
{
    const std::string golden = datei_lesen(GOLDEN);
    auto ohne = std::make_unique<Turnier>();
    oeffnen(golden, *ohne);

    // Keys of older versions, the evaluation weights, and the old names of
    // a round's cells and of their referee key.
    std::string alt = golden;
    const std::string zusatz = "      SR anzeigen = J\r\n      Zeiten anzeigen = N\r\n"
                               ">>Bewertungsparameter>>\r\n      AnzGewichte = 100\r\n"
                               "            Gewicht0 = 4000\r\n<<Bewertungsparameter<<\r\n";
    // The old keys and the weights section go before the first team section, so they sit inside
    // the tournament section.
    alt.insert(alt.find(">>Team>>"), zusatz);
    auto pos = alt.find(">>RuEint>>");
    // Only the first game cell and the first referee key after it are renamed, so the file mixes
    // old and new names and must still read the same as the unchanged file.
    alt.replace(pos, 10, ">>Rundeneinteilung>>");
    pos = alt.find("<<RuEint<<", pos);
    alt.replace(pos, 10, "<<Rundeneinteilung<<");
    pos = alt.find("R-I_SR", pos);
    alt.replace(pos, 6, "R-Index SR");
    auto mit = std::make_unique<Turnier>();
    const Ladeergebnis erg = oeffnen(alt, *mit);
    EXPECT_FALSE(erg.unvollstaendig);
    EXPECT_TRUE(*mit == *ohne);
}

TEST(Turnierdatei, NachDemLesen)
{
    struct Fall {
        std::string zeilen;
        int zoom_x, zoom_y;
        std::vector<int> prioritaeten;  // IntPar 20.. (the rest -1)
    } faelle[] = {
        {"      Version = 123\r\n", 100, 100, {1, 4, 5, 0, 2, 3, 6, 7, 8}},
        {"               IntPar9 = 0\r\n               IntPar10 = -5\r\n", 100, 100, {1, 4, 5, 0, 2, 3, 6, 7, 8}},
        {"               IntPar9 = 20\r\n               IntPar10 = 999\r\n", 45, 300, {1, 4, 5, 0, 2, 3, 6, 7, 8}},
        {"               IntPar19 = 0\r\n", 100, 100, {1, 4, 5, 0, 2, 3, 6, 7, 8}},
        {"               IntPar19 = 1\r\n", 100, 100, {1, 5, 0, 2, 3, 4, 6, 7, 8}},
        {"               IntPar19 = 3\r\n", 100, 100, {1, 0, 2, 3, 4, 5, 6, 7, 8}},
        {"               IntPar19 = 4\r\n", 100, 100, {}},
        {"               IntPar19 = -3\r\n               IntPar20 = 8\r\n", 100, 100, {8, 4, 5, 0, 2, 3, 6, 7, 8}},
    };
    for (const auto& f : faelle) {
        auto t = std::make_unique<Turnier>();
        oeffnen(datei(">>Turnier>>\r\n" + f.zeilen + "<<Turnier<<\r\n"), *t);
        // Whatever Version the file holds, here 123, the record ends with 400.
        EXPECT_EQ(t->Version, 400);
        EXPECT_EQ(t->IntPar[9], f.zoom_x) << f.zeilen;
        EXPECT_EQ(t->IntPar[10], f.zoom_y) << f.zeilen;
        // After reading IntPar19 is always negative, whatever the file gave.
        EXPECT_LT(t->IntPar[19], 0) << f.zeilen;
        for (int i = 0; i < 20; ++i) {
            const int soll = i < static_cast<int>(f.prioritaeten.size()) ? f.prioritaeten[i] : -1;
            EXPECT_EQ(t->IntPar[20 + i], soll) << f.zeilen << " priority " << i;
        }
    }
}

TEST(Turnierdatei, SchluesselZeilen)
{
    auto t = std::make_unique<Turnier>();
    // Among the lines: leading digits are taken from "7abc", a key with no indentation and no
    // spaces before "=" still counts, and the lowercase repeat must not change Akt_Runde.
    const std::string s = ">>Turnier>>\r\n"
                          "   Akt.Runde = 7abc\r\n"
                          "Fenstermodus=   6\r\n"
                          "      akt.runde = 9\r\n"
                          "      Verl\xE4ngern = 2\r\n"
                          "      Doppelrundig = Ja\r\n"
                          "      MitRL = j\r\n"
                          "      FeldwechselVermeiden = 1\r\n"
                          "      Turniername =  Cup = Pokal  \r\n"
                          "      IntPar4294967296 = 5\r\n"
                          "      IntPar300 = 5\r\n"
                          "      IntPar299 = 5\r\n"
                          "      AnzGewichte = 3\r\n"
                          "      Gewicht0 = 3\r\n"
                          "ohne Gleichheitszeichen\r\n"
                          "<<Turnier<<\r\n";
    oeffnen(datei(s), *t);
    EXPECT_EQ(t->Akt_Runde, 7);
    EXPECT_EQ(t->Fenstermodus, 6);
    EXPECT_EQ(t->Verlaengern, 2);
    // "Ja" gives 1, while "j" and "1" leave these switches at 0.
    EXPECT_EQ(t->Doppelrundig, 1);
    EXPECT_EQ(t->MitRL, 0);
    EXPECT_EQ(t->FeldwechselVermeiden, 0);
    // The value starts after the first " = " and loses its outer spaces, so the inner " = " stays.
    EXPECT_EQ(text_von(t->Turniername), "Cup = Pokal");
    EXPECT_EQ(t->IntPar[299], 5);
    auto frisch = std::make_unique<Turnier>();
    // An index too large for 32 bits, which would wrap to slot 0, and index 300, one past the last
    // slot, must both leave slots 0 to 298 as a fresh record has them, while 299 is stored.
    for (int i = 0; i < 299; ++i) EXPECT_EQ(t->IntPar[i], frisch->IntPar[i]) << i;
}

TEST(Turnierdatei, KopfWirdGetragenUndNichtGeprueft)
{
    auto t = golden_turnier();
    Dateikopf kopf;
    // The head gets the bytes F8 to FF so every position is distinct and none is zero.
    for (unsigned i = 0; i < 8; ++i) kopf.bytes[i] = static_cast<unsigned char>(0xF8 + i);
    const std::string bytes = turnierdatei_schreiben(*t, kopf);
    EXPECT_EQ(bytes.substr(0, 8), "\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF");
    EXPECT_EQ(bytes.substr(8, 13), ">>Turnier>>\r\n");
    // 13 is the length of the section lines including CR LF.
    EXPECT_EQ(bytes.substr(bytes.size() - 13), "<<Turnier<<\r\n");

    auto gelesen = std::make_unique<Turnier>();
    Dateikopf neu;
    EXPECT_EQ(turnierdatei_lesen(bytes, *gelesen, neu).fehler, KEIN_FEHLER);
    // Any head is accepted and handed back unchanged.
    EXPECT_EQ(neu, kopf);

    // A reused buffer is replaced, not appended to.
    std::string puffer = "alter Inhalt";
    turnierdatei_schreiben(*t, kopf, puffer);
    EXPECT_EQ(puffer, bytes);
}

TEST(Turnierdatei, ZuKurzOderAbgeschnitten)
{
    auto t = golden_turnier();
    const std::string golden = datei_lesen(GOLDEN);

    // Fewer than eight bytes: nothing is read, the record stays.
    for (std::size_t n : {0u, 1u, 7u}) {
        Dateikopf kopf;
        kopf.bytes.fill(9);
        // Inputs of 0, 1 and 7 bytes are all shorter than the eight-byte head.
        const Ladeergebnis erg = turnierdatei_lesen(golden.substr(0, n), *t, kopf);
        EXPECT_EQ(erg.fehler, txt::DATEI_ZU_KURZ);
        EXPECT_EQ(kopf.bytes[0], 9);
        EXPECT_EQ(t->AnzTeams, 4);
    }
    // Both error ids must have a message text to show.
    EXPECT_FALSE(lade_text(txt::DATEI_ZU_KURZ).empty());
    EXPECT_FALSE(lade_text(txt::DATEI_UNVOLLSTAENDIG).empty());

    // The head and nothing after it, or only blank lines: no tournament at
    // all, and nothing is taken over.
    for (const std::string rest : {"", "\r\n", "\r\n   \r\n\n"}) {
        Dateikopf kopf;
        kopf.bytes.fill(9);
        // Eight zero bytes followed by nothing or only blank lines is a head with no tournament
        // section.
        const Ladeergebnis erg = turnierdatei_lesen(std::string(8, '\0') + rest, *t, kopf);
        EXPECT_EQ(erg.fehler, txt::KEINE_TURNIERDATEI) << rest.size();
        EXPECT_FALSE(erg.unvollstaendig);
        EXPECT_EQ(kopf.bytes[0], 9);
    }

    Ladeergebnis erg;

    // Cut inside a round: the counts are those of the sections begun.
    const auto schnitt = golden.find(">>RuEint>>", golden.find(">>Runde>>") + 1);
    erg = oeffnen(golden.substr(0, schnitt + 40), *t);
    EXPECT_TRUE(erg.unvollstaendig);
    EXPECT_EQ(t->AnzTeams, 4);
    EXPECT_EQ(t->AnzRunden, 1);
    EXPECT_EQ(t->runden[0].Anzahl_Gruppen, 1);

    // An unterminated team section takes the closing line as one of its own.
    erg = oeffnen(datei(">>Turnier>>\r\n>>Team>>\r\n      Name = A\r\n<<Turnier<<\r\n"), *t);
    EXPECT_TRUE(erg.unvollstaendig);
    EXPECT_EQ(t->AnzTeams, 1);

    // Only the very last line missing; and the whole file with LF only.
    erg = oeffnen(golden.substr(0, golden.size() - 13), *t);
    EXPECT_TRUE(erg.unvollstaendig);
    std::string nur_lf;
    for (char c : golden)
        if (c != '\r') nur_lf += c;
    // With every CR removed, the file must still read completely and give the golden record.
    erg = oeffnen(nur_lf, *t);
    EXPECT_FALSE(erg.unvollstaendig);
    EXPECT_TRUE(*t == *golden_turnier());
}

TEST(Turnierdatei, VollesTurnierKommtGanzZurueck)
{
    // Every count at the record's capacity and every member away from its
    // default: a writer that stops one short, or a reader that places a cell
    // or an array entry one off, changes the tournament.
    auto t = std::make_unique<Turnier>();
    // A fixed-seed linear congruential generator makes the values repeatable. Unsigned wrap-around
    // is well defined, and the shift plus % 20001 - 10000 keeps every value in -10000..10000.
    unsigned s = 12345;
    auto z = [&s] {
        s = s * 1103515245u + 12345u;
        return static_cast<int>((s >> 8) % 20001) - 10000;
    };
    t->AnzTeams = MAX_TEAMS;
    t->AnzFelder = MAX_FELDER;
    t->AnzRunden = MAX_RUNDEN;
    t->AnzSpielInfos = MAX_SPIELINFOS;
    t->Akt_Runde = 11;
    t->Fenstermodus = z();
    // The reader keeps these within the ranges of the parameter dialog.
    t->Verlaengern = (z() + 10000) % 11;
    t->Feldoffset = (z() + 10000) % 10000;  // the reader keeps it within 0..9999
    t->Teams_pro_Team = (z() + 10000) % 3 + 1;
    t->AnzSpKOTB = z();
    t->MaxPauKOTB = z();
    t->AnzSaeKOTB = (z() + 10000) % 3 + 1;
    t->Doppelrundig = t->FeldwechselVermeiden = t->Wird_ausgewertet = t->MitRL = t->OptDurchVert = 1;
    for (int& x : t->IntPar) x = z();
    // 150 and 77 lie inside the 45..300 zoom range, so the read-back keeps them.
    t->IntPar[intpar::ZOOM_X] = 150;
    t->IntPar[intpar::ZOOM_Y] = 77;
    t->IntPar[intpar::ALTE_SORTIER_VORGABE] = -1;
    // Rounds and courts the reader keeps within the record's counts.
    t->IntPar[intpar::KOTB_VORRUNDEN] = 4;
    t->IntPar[intpar::KOTB_ZWISCHENRUNDEN] = 2;
    t->IntPar[intpar::ERSTES_SCHLECHTES_FELD] = 17;
    t->IntPar[intpar::FELDER_HALLE1] = 23;
    t->IntPar[intpar::SCHWEIZER_AB_RUNDE] = 5;
    // ";" and "=" occur in the format's own lines, so names carrying them check that values come
    // back whole.
    text_kopieren(t->Turniername, "Cup \xE4;=x");
    text_kopieren(t->Feldname, "Feld\x80");
    for (int i = 0; i < MAX_TEAMS; ++i) {
        Team& tm = t->teams[static_cast<std::size_t>(i)];
        tm.set_name("T" + std::to_string(i) + "\xE4;=");
        tm.set_name_lang("L;" + std::to_string(i) + "=\x9F");
        tm.Freilos = i % 2;
        tm.NrSeed = z();
        // The high bit makes the flags exceed the int range, so they must be carried as unsigned.
        tm.Flags = 0x80000000u | static_cast<unsigned>(i);
    }
    for (Runde& r : t->runden) {
        r.Anzahl_Gruppen = 5;
        r.Zeitlich_unterschiedliche_Spiele_pro_Runde = 7;
        r.AnzTeamsHalle1 = z();
        r.TagSpielbeginn = z();
        r.Fertig_ausgewertet = r.KOTB_Vorrunde = r.KOTB_Zwischenrunde = 1;
        for (int& x : r.Spielbeginn) x = z();
        for (int g = 0; g < 5; ++g) {
            Gruppe& gr = r.Gruppen[static_cast<std::size_t>(g)];
            // Full groups make the reader place every slot of the three group arrays.
            gr.Anzahl_Teams_in_Gruppe = MAX_GRUPPENGROESSE;
            gr.Level = z();
            for (int& x : gr.Teamindex) x = z();
            for (int& x : gr.R_Index_letzte_Runde) x = z();
            for (int& x : gr.Plazierung_letzte_Runde) x = z();
        }
        for (int termin = 0; termin < 7; ++termin)
            for (RuEint& c : r.Spiele[static_cast<std::size_t>(termin)]) {
                for (int& x : c.RTI) x = z();
                for (int& x : c.SatzH) x = z();
                for (int& x : c.SatzV) x = z();
                c.R_I_SR = z();
                c.Param = z();
                // All bits set checks that Param2 is carried as a full unsigned value.
                c.Param2 = 0xFFFFFFFFu;
                c.IndFeld = z();
                c.IndSptg = z();
                // Every cell is marked empty, yet all of its members must still come back.
                c.Leer = 1;
            }
    }
    for (int& x : t->zeit.SpDauerArray) x = z();
    for (int& x : t->zeit.SpEchteArray) x = z();
    for (int i = 0; i < ANZ_PAUSEN; ++i) {
        // Distinct values for each pause index catch an entry shifted by one.
        t->zeit.Pause_von[static_cast<std::size_t>(i)] = 100 + i;
        t->zeit.Pause_bis[static_cast<std::size_t>(i)] = 200 + i;
    }
    t->zeit.Startzeit = z();
    t->zeit.Verzoegerung = z();
    for (Spielparameter& sp : t->spielparameter) {
        sp.SPP_PARAM = z();
        sp.SPP_PPS = z();
        sp.SPP_PPR = z();
    }
    for (Spielinfo& si : t->spielinfos) {
        for (int* x : {&si.IndSI, &si.IndTeam0, &si.IndTeam1, &si.DestWinner, &si.DestLoser, &si.SourceSpiel0,
                       &si.SourceSpiel1, &si.IndFeld, &si.IndSpieltag, &si.MinFeld, &si.MaxFeld, &si.Spielcode,
                       &si.Stunde, &si.Minute})
            *x = z();
        si.SourceWinner0 = si.SourceWinner1 = si.Freispiel = si.Termin = 1;
    }
    t->turniersystem.set_formal("[(4)]");
    t->turniersystem.set_beschreibung("B\xFC;=");
    t->turniersystem.Modus = 3;
    t->turniersystem.AnzSpieleBerechnet = z();

    auto gelesen = std::make_unique<Turnier>();
    EXPECT_FALSE(oeffnen(turnierdatei_schreiben(*t, Dateikopf{}), *gelesen).unvollstaendig);
    // The parts are compared first, so a failure names teams, rounds or game infos before the
    // whole-record check.
    EXPECT_TRUE(gelesen->teams == t->teams);
    EXPECT_TRUE(gelesen->runden == t->runden);
    EXPECT_TRUE(gelesen->spielinfos == t->spielinfos);
    EXPECT_TRUE(*gelesen == *t);
}
