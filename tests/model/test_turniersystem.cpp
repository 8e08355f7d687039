#include "model/archiv.h"
#include "model/turniersystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

LevelInfo level_aus(const std::vector<int>& groessen)
{
    LevelInfo l;
    for (int s : groessen) l.gruppe_zaehlen(s);
    return l;
}

} // namespace

TEST(Turniersystem, FrischesSystemIstLeererStandard)
{
    auto ts = std::make_unique<Turniersystem>();
    EXPECT_EQ(ts->Modus, MODUS_STANDARD);
    EXPECT_TRUE(ts->is_standardturnier());
    EXPECT_EQ(ts->get_beschreibung(), "");
    EXPECT_EQ(ts->get_formal(), "");
    EXPECT_EQ(ts->AnzSpieleBerechnet, 0);
    EXPECT_EQ(ts->knotencode, -1);
    EXPECT_EQ(ts->uebersicht.anz_runden, 0);
    EXPECT_EQ(ts->uebersicht.runde[11].level_start[175], -1);
    EXPECT_EQ(ts->uebersicht.runde[11].level[175].platz_von, -1);
    EXPECT_EQ(ts->uebersicht.runde[11].level[175].reserve, -1);

    // init brings a used record back to exactly the fresh one.
    auto frisch = std::make_unique<Turniersystem>(*ts);
    ts->set_formal("[(4,4)][(2,2)(2,2)]");
    ts->Modus = MODUS_KOTB;
    ts->knotencode = 7;
    ts->uebersicht.runde[3].level[2].gruppe_zaehlen(5);
    ts->init();
    EXPECT_TRUE(*ts == *frisch);
}

TEST(Turniersystem, UnbekannteArtLaeuftAlsStandard)
{
    struct Fall {
        int modus;
        bool standard, schweizer, kotb, double_out;
    };
    const Fall faelle[] = {
        {0, true, false, false, false},  {1, true, false, false, false},
        {2, false, true, false, false},  {3, false, false, true, false},
        {4, false, false, false, true},  {5, true, false, false, false},
        {-1, true, false, false, false},
    };
    auto ts = std::make_unique<Turniersystem>();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modus);
        ts->Modus = f.modus;
        EXPECT_EQ(ts->is_standardturnier(), f.standard);
        EXPECT_EQ(ts->is_schweizer_system(), f.schweizer);
        EXPECT_EQ(ts->is_kotb(), f.kotb);
        EXPECT_EQ(ts->is_double_out(), f.double_out);
    }
}

// The kind the operations switch on agrees with the four tests, damaged values included.
TEST(Turniersystem, ArtStimmtMitDenVierTestsUeberein)
{
    auto ts = std::make_unique<Turniersystem>();
    for (int modus : {-1, 0, 1, 2, 3, 4, 5, 1000}) {
        SCOPED_TRACE(modus);
        ts->Modus = modus;
        const Turnierart art = ts->get_art();
        EXPECT_EQ(art == Turnierart::standard, ts->is_standardturnier());
        EXPECT_EQ(art == Turnierart::schweizer_system, ts->is_schweizer_system());
        EXPECT_EQ(art == Turnierart::kotb, ts->is_kotb());
        EXPECT_EQ(art == Turnierart::double_out, ts->is_double_out());
    }
}

TEST(LevelInfo, GruppenZaehlenNachGroesseInReihenfolgeDesAuftretens)
{
    LevelInfo l = level_aus({3, 2, 3, 2, 2, 4});
    EXPECT_EQ(l.get_anz_groessen(), 3);
    EXPECT_EQ(l.get_groesse(0), 3);
    EXPECT_EQ(l.get_anzahl(0), 2);
    EXPECT_EQ(l.get_groesse(1), 2);
    EXPECT_EQ(l.get_anzahl(1), 3);
    EXPECT_EQ(l.get_groesse(2), 4);
    EXPECT_EQ(l.get_anzahl(2), 1);
}

TEST(LevelInfo, ZugriffeAusserhalbDerNeunGroessen)
{
    LevelInfo l;
    l.set_groesse(8, 6);
    l.set_anzahl(8, 2);
    l.set_groesse(9, 5);
    l.set_anzahl(-1, 5);
    EXPECT_EQ(l.get_groesse(8), 6);
    EXPECT_EQ(l.get_anzahl(8), 2);
    EXPECT_EQ(l.get_groesse(9), 0);
    EXPECT_EQ(l.get_anzahl(-1), 0);
    LevelInfo leer;
    leer.set_groesse(8, 6);
    leer.set_anzahl(8, 2);
    EXPECT_TRUE(l == leer);
}

// Ten and more distinct sizes: the count goes on, the kept sizes stop at nine
// and nothing is read or written past them.
TEST(LevelInfo, ZehnVerschiedeneGroessenBleibenImFeld)
{
    LevelInfo l = level_aus({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(l.get_anz_groessen(), 10);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(l.get_groesse(i), i + 1);
        EXPECT_EQ(l.get_anzahl(i), 1);
    }
    EXPECT_EQ(l.get_groesse(9), 0);

    // A kept size is still found and counted; a size beyond the nine is not
    // recorded, so each of its groups counts as a new size.
    l.gruppe_zaehlen(9);
    l.gruppe_zaehlen(10);
    l.gruppe_zaehlen(11);
    EXPECT_EQ(l.get_anzahl(8), 2);
    EXPECT_EQ(l.get_anz_groessen(), 12);
    EXPECT_EQ(l.platz_von, -1);
    EXPECT_EQ(l.reserve, -1);

    // A count raised from outside past the nine does not widen the search.
    LevelInfo m;
    m.set_anz_groessen(40);
    m.gruppe_zaehlen(3);
    EXPECT_EQ(m.get_anz_groessen(), 41);
    EXPECT_EQ(m.get_anzahl(0), 0);
}

TEST(LevelInfo, TypAusDenGruppengroessen)
{
    struct Fall {
        std::vector<int> groessen;
        int anz_teams;
        int typ;
    };
    const Fall faelle[] = {
        {{2}, 8, LEVEL_FINALE},
        {{2, 2}, 8, LEVEL_HALBFINALE},
        {{2, 2, 2, 2}, 8, LEVEL_VIERTELFINALE},
        {{2, 2, 2, 2, 2, 2, 2, 2}, 16, LEVEL_ACHTELFINALE},
        {{2, 2, 2}, 8, LEVEL_UEBERKREUZ},
        {std::vector<int>(16, 2), 32, LEVEL_UEBERKREUZ},
        {{3, 3, 2, 2, 2}, 12, LEVEL_UEBERKREUZ},
        {{3, 3, 2, 2}, 10, LEVEL_UEBERKREUZ},
        {{3, 3, 3, 2}, 11, LEVEL_GRUPPEN},
        {{2, 2, 3, 3}, 10, LEVEL_GRUPPEN},
        {{3, 2, 4}, 9, LEVEL_UEBERKREUZ},  // only the first two sizes count
        {{6}, 6, LEVEL_JEDER_GEGEN_JEDEN},
        {{3, 3}, 6, LEVEL_GRUPPEN},
        {{2}, 2, LEVEL_JEDER_GEGEN_JEDEN},
        {{1, 1}, 4, LEVEL_EINZELTEAMS},
        {{1}, 1, LEVEL_EINZELTEAMS},
        {{4, 4}, 8, LEVEL_GRUPPEN},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.groessen));
        LevelInfo l = level_aus(f.groessen);
        l.typ_bestimmen(f.anz_teams);
        EXPECT_EQ(l.typ, f.typ);
    }

    // A final whose places do not start at 0 is still a final.
    LevelInfo spaeter = level_aus({2});
    spaeter.platz_von = 4;
    spaeter.platz_bis = 5;
    spaeter.typ_bestimmen(8);
    EXPECT_EQ(spaeter.typ, LEVEL_FINALE);

    // Nothing counted: the type stays as it was.
    LevelInfo leer;
    leer.typ = LEVEL_HALBFINALE;
    leer.typ_bestimmen(8);
    EXPECT_EQ(leer.typ, LEVEL_HALBFINALE);
}

TEST(TsRunde, ErsterSpielLevelUeberspringtEinzelteams)
{
    TsRunde r;
    EXPECT_EQ(r.get_erster_spiel_level(), -1);
    r.anzahl_level = 3;
    r.level[0].typ = LEVEL_EINZELTEAMS;
    r.level[1].typ = LEVEL_FINALE;
    r.level[2].typ = LEVEL_EINZELTEAMS;
    EXPECT_EQ(r.get_erster_spiel_level(), 1);
    r.level[1].typ = LEVEL_EINZELTEAMS;
    EXPECT_EQ(r.get_erster_spiel_level(), -1);
    // Stale levels beyond the count do not count, and a damaged count stays in the array.
    r.level[3].typ = LEVEL_GRUPPEN;
    EXPECT_EQ(r.get_erster_spiel_level(), -1);
    r.anzahl_level = 1000;
    EXPECT_EQ(r.get_erster_spiel_level(), 3);
}

TEST(TsListe, AlleEintraegeFrisch)
{
    auto liste = ts_liste_erzeugen();
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->anzahl, 0);
    auto frisch = std::make_unique<Turniersystem>();
    for (const Turniersystem& e : liste->eintraege) EXPECT_TRUE(e == *frisch);
}

// ---- the ">>Turniersystem>>" section

namespace {

// Reads the section from bytes that start with its begin marker.
void abschnitt_lesen(const std::string& bytes, Turniersystem& ts)
{
    Archiv ar = Archiv::zum_lesen(bytes);
    std::string zeile;
    ASSERT_TRUE(ar.zeile_lesen(zeile));
    ASSERT_EQ(zeile, ">>Turniersystem>>");
    ts.lesen(ar);
}

} // namespace

TEST(TurniersystemDatei, SchreibtDieAbschnittszeilen)
{
    auto ts = std::make_unique<Turniersystem>();
    ts->set_formal("[(4,4)][(2,2)(2,2)]");
    ts->set_beschreibung("Zwei Vierer");
    ts->Modus = MODUS_STANDARD;
    ts->AnzSpieleBerechnet = 16;
    Archiv ar;
    ts->schreiben(ar);
    EXPECT_EQ(ar.daten(), ">>Turniersystem>>\r\n"
                          "      Formal = [(4,4)][(2,2)(2,2)]\r\n"
                          "      Beschreibung = Zwei Vierer\r\n"
                          "      Modus = 1\r\n"
                          "      AnzSpieleBerechnet = 16\r\n"
                          "<<Turniersystem<<\r\n");
}

TEST(TurniersystemDatei, HinUndZurueck)
{
    auto ts = std::make_unique<Turniersystem>();
    ts->set_formal("2x[(3,3)][(2)(2)(2)]");
    ts->set_beschreibung(std::string(255, 'b'));
    ts->Modus = MODUS_DOUBLE_OUT;
    ts->AnzSpieleBerechnet = 42;
    ts->knotencode = 12;
    ts->uebersicht.anz_runden = 2;
    ts->uebersicht.doppelrundig = 1;
    ts->uebersicht.runde[0].level[0].gruppe_zaehlen(3);

    Archiv ar;
    ts->schreiben(ar);
    ar_zeile_schreiben(ar, "danach");

    auto zurueck = std::make_unique<Turniersystem>();
    Archiv leser = Archiv::zum_lesen(ar.daten());
    std::string zeile;
    ASSERT_TRUE(leser.zeile_lesen(zeile));
    zurueck->lesen(leser);

    EXPECT_EQ(zurueck->get_formal(), ts->get_formal());
    EXPECT_EQ(zurueck->get_beschreibung(), ts->get_beschreibung());
    EXPECT_EQ(zurueck->Modus, MODUS_DOUBLE_OUT);
    EXPECT_EQ(zurueck->AnzSpieleBerechnet, 42);
    // Neither the summary nor the node code is stored.
    auto frisch = std::make_unique<Turniersystem>();
    EXPECT_TRUE(zurueck->uebersicht == frisch->uebersicht);
    EXPECT_EQ(zurueck->knotencode, -1);
    // The reader stops at its end marker and leaves the rest to its caller.
    ASSERT_TRUE(leser.zeile_lesen(zeile));
    EXPECT_EQ(zeile, "danach");
}

TEST(TurniersystemDatei, LangeTexteKommenGanzZurueckUndWerdenAufIhrFeldGekuerzt)
{
    // A notation of 1020 characters makes a line longer than 1023 characters;
    // it must come back whole.
    std::string notation = "[(" + std::string(1016, '2') + ")]";
    ASSERT_EQ(notation.size(), 1020u);
    auto ts = std::make_unique<Turniersystem>();
    ts->set_formal(notation);
    Archiv ar;
    ts->schreiben(ar);
    auto zurueck = std::make_unique<Turniersystem>();
    abschnitt_lesen(ar.daten(), *zurueck);
    EXPECT_EQ(zurueck->get_formal(), notation);

    // Longer values are cut to their fields, and the rest of their line is no
    // line of its own (it would set Modus).
    std::string lang_formal(1100, 'F');
    std::string lang_text = std::string(300, 'x') + " Modus = 3";
    auto gekuerzt = std::make_unique<Turniersystem>();
    abschnitt_lesen(">>Turniersystem>>\r\n      Formal = " + lang_formal + "\r\n      Beschreibung = " +
                        lang_text + "\r\n<<Turniersystem<<\r\n",
                    *gekuerzt);
    EXPECT_EQ(gekuerzt->get_formal(), std::string(1023, 'F'));
    EXPECT_EQ(gekuerzt->get_beschreibung(), std::string(255, 'x'));
    EXPECT_EQ(gekuerzt->Modus, MODUS_STANDARD);
}

TEST(TurniersystemDatei, NachsichtigesLesen)
{
    auto ts = std::make_unique<Turniersystem>();
    ts->set_formal("alt");
    ts->AnzSpieleBerechnet = 9;
    // Keys in any order, unknown keys and lines without "=" ignored, missing
    // keys keep their values, blanks around the value lost, LF alone accepted,
    // and the end of the input ends the section.
    abschnitt_lesen(">>Turniersystem>>\n"
                    "      Modus = 5\r\n"
                    "Unbekannt = 3\r\n"
                    "ohne Gleichheitszeichen\r\n"
                    "      modus = 2\r\n"
                    "      Beschreibung =   mit Rand   \n",
                    *ts);
    EXPECT_EQ(ts->Modus, 5);
    EXPECT_TRUE(ts->is_standardturnier());
    EXPECT_EQ(ts->get_beschreibung(), "mit Rand");
    EXPECT_EQ(ts->get_formal(), "alt");
    EXPECT_EQ(ts->AnzSpieleBerechnet, 9);
}
