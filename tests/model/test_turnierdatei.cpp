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

const std::string GOLDEN = std::string(QUARNEL_TESTDATEN) + "/turnierdatei/golden.qel";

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
    t->teams[1].set_name("K\xF6lner Haie");
    t->teams[1].NrSeed = 2;
    t->teams[2].set_name("M\xFCller / Schmidt");
    t->teams[2].set_name_lang("1;120;80;M\xFCller, Anna;Schmidt, Bea");
    t->teams[2].NrSeed = 3;
    t->teams[2].Flags = 3;
    t->teams[3].Freilos = 1;

    Runde& r0 = t->runden[0];
    r0.Anzahl_Gruppen = 1;
    gruppe(r0.Gruppen[0], 0, {0, 1, 2, 3}, {-1, -1, -1, -1});
    r0.Zeitlich_unterschiedliche_Spiele_pro_Runde = 3;
    r0.Spielbeginn[0] = 600;
    r0.Spielbeginn[1] = 630;
    r0.Spielbeginn[2] = 660;
    r0.Fertig_ausgewertet = 1;
    spiel(r0.Spiele[0][0], 0, 1, 2, {25, 23, 15}, {20, 25, 13});
    spiel(r0.Spiele[0][1], 2, 3, 0, {25, 25}, {10, 12});
    spiel(r0.Spiele[1][0], 0, 2, 1, {18, 25, 15}, {25, 21, 11});
    spiel(r0.Spiele[1][1], 1, 3, 2, {25, 25}, {23, 22});
    spiel(r0.Spiele[2][0], 0, 3, 1, {25, 25}, {5, 7});
    spiel(r0.Spiele[2][1], 1, 2, 3, {21, 25, 16}, {25, 19, 14});
    r0.Spiele[2][1].Param2 = 1;

    Runde& r1 = t->runden[1];
    r1.Anzahl_Gruppen = 2;
    gruppe(r1.Gruppen[0], 0, {0, 2}, {0, 1});
    gruppe(r1.Gruppen[1], 1, {-1, -1}, {2, 3});
    r1.Zeitlich_unterschiedliche_Spiele_pro_Runde = 2;
    r1.Spielbeginn[0] = 720;
    r1.Spielbeginn[1] = 750;
    spiel(r1.Spiele[0][0], 0, 1, 2);
    spiel(r1.Spiele[0][1], 2, 3, 0);
    r1.Spiele[1][0].Leer = 1;

    t->zeit.Pause_von[0] = 690;
    t->zeit.Pause_bis[0] = 720;
    text_kopieren(t->turniersystem.Formal, "[(4)][(2)(2)]");
    text_kopieren(t->turniersystem.Beschreibung, "Jeder gegen jeden, dann Platzierungsspiele");
    t->turniersystem.Modus = 1;
    t->turniersystem.AnzSpieleBerechnet = 8;
    t->druckparameter.DP_SR_anzeigen = 0;
    t->spielparameter[0].SPP_PARAM = 4;
    return t;
}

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
    kopf.bytes.fill(0x55);
    const Ladeergebnis erg = turnierdatei_lesen(golden, *t, kopf);
    EXPECT_EQ(erg.fehler, KEIN_FEHLER);
    EXPECT_FALSE(erg.unvollstaendig);
    EXPECT_EQ(kopf, Dateikopf{});
    EXPECT_TRUE(*t == *golden_turnier());
    EXPECT_EQ(turnierdatei_schreiben(*t, kopf), golden);
}
