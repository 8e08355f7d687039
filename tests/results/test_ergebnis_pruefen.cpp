// Reading the typed set scores of a game and checking them against the
// round's scoring rules.
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "results/ergebnis_pruefen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A tournament of the kind whose round 0 has one group of `gruppe` teams
// with the set mode; the game is positions 0 and 1.
std::unique_ptr<Turnier> turnier(int modus_art, int gruppe, int satzmodus)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = modus_art;
    t->AnzTeams = gruppe;
    t->AnzRunden = 1;
    Runde& r = t->runden[0];
    r.Anzahl_Gruppen = 1;
    r.Gruppen[0].Anzahl_Teams_in_Gruppe = gruppe;
    r.Gruppen[0].Level = 0;
    t->spielparameter[0].SPP_PARAM = satzmodus;
    t->AnzSaeKOTB = 3;
    return t;
}

struct Fall {
    const char* name;
    int art;
    int gruppe;
    int satzmodus;
    std::vector<std::pair<std::string, std::string>> zeilen;
    int erwartet;
};

int eingeben(const Turnier& t, const std::vector<std::pair<std::string, std::string>>& zeilen, RuEint& spiel)
{
    Satztexte heim{};
    Satztexte gast{};
    for (std::size_t i = 0; i < zeilen.size() && i < heim.size(); ++i) {
        heim[i] = zeilen[i].first;
        gast[i] = zeilen[i].second;
    }
    return ergebnis_eingabe_pruefen(t, 0, heim, gast, spiel);
}

constexpr int STD = MODUS_STANDARD;
constexpr int DO = MODUS_DOUBLE_OUT;
constexpr int KOTB = MODUS_KOTB;
constexpr int CH = MODUS_SCHWEIZER_SYSTEM;
constexpr int OK = KEIN_FEHLER;

} // namespace

TEST(ErgebnisPruefen, FaelleNachSatzmodusUndTurnierart)
{
    const std::vector<Fall> faelle = {
        // Two winning sets.
        {"2:0, dritter Satz leer", STD, 4, 4, {{"25", "20"}, {"25", "22"}, {"", ""}}, OK},
        {"3:0 bei zwei Gewinnsaetzen", STD, 4, 4, {{"25", "20"}, {"25", "22"}, {"15", "10"}}, txt::ZWEI_GEWINNSAETZE},
        {"Sieger verliert den letzten Satz", STD, 4, 4, {{"25", "20"}, {"25", "20"}, {"10", "15"}},
         txt::LETZTER_SATZ_GESAMTSIEGER},
        {"2:1 mit Sieg im dritten Satz", STD, 4, 4, {{"25", "20"}, {"20", "25"}, {"15", "10"}}, OK},
        {"1:1", STD, 4, 4, {{"25", "20"}, {"20", "25"}, {"", ""}}, txt::GEWINNSAETZE_GLEICH},
        {"unentschiedener Satz", STD, 4, 4, {{"25", "20"}, {"25", "25"}}, txt::GEWINNSATZ_UNENTSCHIEDEN},
        {"zweiter Pflichtsatz fehlt", STD, 4, 4, {{"25", "20"}}, txt::ZAHLENWERT_UNGUELTIG},
        // Three winning sets.
        {"3:1", STD, 4, 5, {{"25", "20"}, {"25", "20"}, {"20", "25"}, {"25", "10"}}, OK},
        {"2:1 bei drei Gewinnsaetzen", STD, 4, 5, {{"25", "20"}, {"25", "20"}, {"20", "25"}},
         txt::DREI_GEWINNSAETZE},
        {"Luecke vor einem Satz (Modus 5)", STD, 4, 5,
         {{"25", "20"}, {"25", "20"}, {"20", "25"}, {"", ""}, {"25", "20"}}, txt::ZAHLENWERT_UNGUELTIG},
        {"3:2 mit Sieg im fuenften Satz", STD, 4, 5,
         {{"25", "20"}, {"20", "25"}, {"25", "20"}, {"20", "25"}, {"15", "13"}}, OK},
        // Knock-out draws.
        {"Gruppe von zwei, gleiche Ballsumme", STD, 2, 2, {{"25", "20"}, {"20", "25"}}, txt::KO_SPIEL_UNENTSCHIEDEN},
        {"Gruppe von zwei, verschiedene Ballsumme", STD, 2, 2, {{"25", "20"}, {"20", "24"}}, OK},
        {"Gruppe von zwei, zusammengezaehlt", STD, 2, 3, {{"25", "20"}, {"20", "25"}}, txt::KO_SPIEL_UNENTSCHIEDEN},
        {"Gruppe von drei, gleiche Ballsumme", STD, 3, 2, {{"25", "20"}, {"20", "25"}}, OK},
        // Ball sums beyond the int range are still compared exactly.
        {"Gruppe von zwei, Ballsumme ueber int", STD, 2, 2, {{"2147483647", "0"}, {"1", "0"}}, OK},
        {"Gruppe von zwei, gleiche Ballsumme ueber int", STD, 2, 3, {{"2147483647", "2147483646"}, {"1", "2"}},
         txt::KO_SPIEL_UNENTSCHIEDEN},
        {"ein Satz unentschieden, Gruppe von drei", STD, 3, 1, {{"20", "20"}}, OK},
        {"ein Satz unentschieden, Double-out", DO, 8, 1, {{"20", "20"}}, txt::KO_SPIEL_UNENTSCHIEDEN},
        {"ein Satz unentschieden, Schweizer System", CH, 2, 1, {{"20", "20"}}, OK},
        // Reading the texts.
        {"Gastwert fehlt", STD, 3, 1, {{"25", ""}}, txt::ZAHLENWERT_UNGUELTIG},
        {"2a zaehlt als leer", STD, 3, 1, {{"2a", "20"}}, txt::ZAHLENWERT_UNGUELTIG},
        {"Vorzeichen und Leerzeichen zaehlen als leer", STD, 3, 1, {{"+25", " 20"}}, txt::ZAHLENWERT_UNGUELTIG},
        {"beide leer", STD, 3, 1, {{" ", "-"}}, txt::ZAHLENWERT_UNGUELTIG},
        {"zu grosse Zahl", STD, 3, 1, {{"99999999999", "20"}}, txt::ZAHLENWERT_UNGUELTIG},
        {"zu grosse Zahl auf beiden Seiten", STD, 3, 1, {{"99999999999", "99999999999"}}, txt::ZAHLENWERT_UNGUELTIG},
        {"fuehrende Nullen", STD, 3, 1, {{"0025", "0020"}}, OK},
        {"groesster int", STD, 3, 1, {{"2147483647", "0"}}, OK},
        // Rows beyond those shown are not read.
        {"Modus 1 liest nur eine Zeile", STD, 3, 1, {{"25", "20"}, {"25", ""}}, OK},
        // The pair tournament takes any complete rows.
        {"Paarturnier: unentschieden", KOTB, 4, 4, {{"20", "20"}, {"", ""}, {"", ""}}, OK},
        {"Paarturnier: halbe Zeile", KOTB, 4, 4, {{"20", "20"}, {"", "3"}}, txt::ZAHLENWERT_UNGUELTIG},
        {"Paarturnier: Luecke", KOTB, 4, 4, {{"20", "20"}, {"", ""}, {"21", "19"}}, txt::ZAHLENWERT_UNGUELTIG},
        {"Paarturnier: leer", KOTB, 4, 4, {}, OK},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto t = turnier(f.art, f.gruppe, f.satzmodus);
        RuEint spiel;
        spiel.RTI[0] = 0;
        spiel.RTI[1] = 1;
        EXPECT_EQ(eingeben(*t, f.zeilen, spiel), f.erwartet);
    }
}

TEST(ErgebnisPruefen, ZeilenWerdenInDieSpielkopieGeschriebenSpaetereSaetzeBleiben)
{
    auto t = turnier(STD, 4, 4);  // three rows shown
    RuEint spiel;
    spiel.RTI = {0, 1, -1, -1, -1, -1};
    spiel.SatzH = {1, 2, 3, 4, 5};
    spiel.SatzV = {6, 7, 8, 9, 10};
    EXPECT_EQ(eingeben(*t, {{"25", "20"}, {"007", "25"}, {"15", "x"}}, spiel), txt::ZAHLENWERT_UNGUELTIG);
    EXPECT_EQ(spiel.SatzH, (std::array<int, ANZ_SAETZE>{25, 7, 15, 4, 5}));
    EXPECT_EQ(spiel.SatzV, (std::array<int, ANZ_SAETZE>{20, 25, -1, 9, 10}));
}

TEST(ErgebnisPruefen, StandardfaelleDerPruefungAllein)
{
    auto t = turnier(STD, 2, 1);
    RuEint spiel;
    spiel.RTI[0] = 0;
    spiel.RTI[1] = 1;
    spiel.SatzH[0] = 10;
    spiel.SatzV[0] = 10;
    // A negative round is never checked; a group of two makes a draw a knock-out fault.
    EXPECT_EQ(ergebnis_pruefen(*t, -1, spiel), KEIN_FEHLER);
    EXPECT_EQ(ergebnis_pruefen(*t, 0, spiel), txt::KO_SPIEL_UNENTSCHIEDEN);
    // A first position that belongs to no group is no knock-out game.
    spiel.RTI[0] = 7;
    EXPECT_EQ(ergebnis_pruefen(*t, 0, spiel), KEIN_FEHLER);
    // A round beyond the record is checked like set mode 1 without rows.
    EXPECT_EQ(ergebnis_pruefen(*t, MAX_RUNDEN, spiel), KEIN_FEHLER);
}

TEST(ErgebnisPruefen, SatzwertLesen)
{
    bool gross = false;
    EXPECT_EQ(satzwert_lesen("0", gross), 0);
    EXPECT_FALSE(gross);
    EXPECT_EQ(satzwert_lesen("2147483648", gross), -1);
    EXPECT_TRUE(gross);
    EXPECT_EQ(satzwert_lesen("-5", gross), -1);
    EXPECT_FALSE(gross);
    EXPECT_EQ(satzwert_lesen("", gross), -1);
    EXPECT_EQ(satzwert_lesen("\xB2", gross), -1);  // a superscript two is no digit
}
