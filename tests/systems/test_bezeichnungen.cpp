#include "model/fehler.h"
#include "model/turnier.h"
#include "systems/bezeichnungen.h"
#include "systems/version.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The system of a notation, its summary filled from the parsed tournament.
std::unique_ptr<Turniersystem> system_aus(const std::string& formal, int teams)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = teams;
    t->turniersystem.set_formal(formal);
    EXPECT_EQ(t->runden_aus_modus_erzeugen(), KEIN_FEHLER) << formal;
    auto ts = std::make_unique<Turniersystem>(t->turniersystem);
    t->ts_uebersicht_fuellen(ts.get());
    return ts;
}

const std::string FUENFER = "F\xFCnfergruppen";
const std::string UEBER_KREUZ = "\xDC" "ber-Kreuz-Spiele";

} // namespace

TEST(Bezeichnungen, LevelnamenUnterDenDreiOptionssaetzen)
{
    struct Fall {
        const char* formal;
        int teams;
        int runde, level;
        const char* system;  // nullptr: the level is not the system's first
        std::string rundenname, modusbild;
    };
    const Fall faelle[] = {
        {"[(5,5,5)]", 15, 0, 0, "F\xFCnfergruppen", "3 5ergr.", "Drei " + FUENFER},
        {"[(4,4,3)]", 11, 0, 0, "Vierergruppen", "2 4ergr. + 1 3ergr.", "Zwei Vierergruppen + 1 Dreiergruppe"},
        {"[(4,4,3,3)]", 14, 0, 0, "Vierer- und Dreiergruppen", "2 4ergr. + 2 3ergr.",
         "Zwei Vierergruppen + Zwei Dreiergruppen"},
        {"[(12)]", 12, 0, 0, "Jeder gegen jeden", "Jeder gegen jeden", "Jeder gegen jeden"},
        {"[(2)(2)]", 4, 0, 0, "", "Finale", "Finale"},
        {"[(2)(2)]", 4, 0, 1, nullptr, "Spiel um Platz Drei", "Spiel um Platz Drei"},
        {"[(8)][(2,2)(2,2)]", 8, 1, 1, nullptr, UEBER_KREUZ, UEBER_KREUZ},
        {"[(2,2)(2,2)]", 8, 0, 0, "", "Halbfinale", "Halbfinale"},
        {"[(16)][(2,2,2,2)(8)]", 16, 1, 0, nullptr, "Viertelfinale", "Viertelfinale"},
        {"[(16)][(8)(2,2,2,2)]", 16, 1, 1, nullptr, UEBER_KREUZ, UEBER_KREUZ},
        {"[(16)][(8x2)]", 16, 1, 0, nullptr, "Finale", "Finale"},
        {"[(16)][(2,2,2,2,2,2,2,2)]", 16, 1, 0, nullptr, "Achtelfinale", "Achtelfinale"},
        {"[(14)][(7x2)]", 14, 1, 6, nullptr, "Spiel um Platz 13", "Spiel um Platz 13"},
        // Threes followed by at least as many pairs.
        {"[(12)][(3,3,2,2,2)]", 12, 1, 0, nullptr, UEBER_KREUZ, UEBER_KREUZ},
        // One group of each size: no count in front.
        {"[(4,3)]", 7, 0, 0, "Vierer- und Dreiergruppe", "4ergr. + 3ergr.", "Vierergruppe + Dreiergruppe"},
        // The other size occurs once: the system is named after the main size.
        {"[(4,3,3)]", 10, 0, 0, "Dreiergruppen", "4ergr. + 2 3ergr.", "Vierergruppe + Zwei Dreiergruppen"},
        {"[(4,4,3,3,3)]", 17, 0, 0, "Vierer- und Dreiergruppen", "2 4ergr. + 3 3ergr.",
         "Zwei Vierergruppen + Drei Dreiergruppen"},
        {"[(13,13)]", 26, 0, 0, "13ergruppen", "2 13ergr.", "Zwei 13ergruppen"},
        // A third size goes unnamed.
        {"[(5,4,3)]", 12, 0, 0, "F\xFCnfer- und Vierergruppe", "5ergr. + 4ergr.", "F\xFCnfergruppe + Vierergruppe"},
        // Single teams have no name.
        {"[(4)][(2)(X)]", 4, 1, 1, nullptr, "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.formal) + " Runde " + std::to_string(f.runde) + " Level " + std::to_string(f.level));
        const auto ts = system_aus(f.formal, f.teams);
        const LevelInfo& l = ts->uebersicht.runde[f.runde].level[f.level];
        EXPECT_EQ(l.get_bezeichnung(BezeichnungsOptionen::rundenspalte(-1)), f.rundenname);
        EXPECT_EQ(l.get_bezeichnung(BezeichnungsOptionen::modusbaum(-1)), f.modusbild);
        if (f.system) {
            EXPECT_EQ(ts->get_bezeichnung(BezeichnungsOptionen::systemliste()), f.system);
        }
    }
}

TEST(Bezeichnungen, RundennameIstDerErsteSpielendeLevel)
{
    const auto ts = system_aus("[(5,5)][(3,3)(2,2)][(X)]", 10);
    BezeichnungsOptionen o = BezeichnungsOptionen::rundenspalte(-1);
    o.runde = 7;
    EXPECT_EQ(ts->get_runden_bezeichnung(0, o), "2 5ergr.");
    EXPECT_EQ(ts->get_runden_bezeichnung(1, o), "2 3ergr.");
    // A round of single teams only, and rounds outside the summary: nothing.
    EXPECT_EQ(ts->get_runden_bezeichnung(2, o), "");
    EXPECT_EQ(ts->get_runden_bezeichnung(3, o), "");
    EXPECT_EQ(ts->get_runden_bezeichnung(-1, o), "");
    EXPECT_EQ(ts->get_runden_bezeichnung(12, o), "");
    EXPECT_EQ(o.runde, 7);
}

TEST(Bezeichnungen, BeschreibungGehtVor)
{
    auto ts = system_aus("[(5,5,5)]", 15);
    ts->set_beschreibung("Eigenes System");
    EXPECT_EQ(ts->get_bezeichnung(BezeichnungsOptionen::systemliste()), "Eigenes System");
    EXPECT_EQ(ts->get_bezeichnung(BezeichnungsOptionen::rundenspalte(-1)), "Eigenes System");

    int laenge = -1;
    EXPECT_EQ(ts->get_bezeichnung_mit_laenge(BezeichnungsOptionen::systemliste(), 251, laenge), "Eigenes System");
    EXPECT_EQ(laenge, 14);
    EXPECT_EQ(ts->get_bezeichnung_mit_laenge(BezeichnungsOptionen::systemliste(), 250, laenge), "");
    EXPECT_EQ(laenge, 0);

    ts->set_beschreibung("");
    EXPECT_EQ(ts->get_bezeichnung_mit_laenge(BezeichnungsOptionen::systemliste(), 256, laenge), FUENFER);
    EXPECT_EQ(laenge, 13);
}

TEST(Bezeichnungen, Woerter)
{
    EXPECT_EQ(get_zahlwort(1, true), "1");
    EXPECT_EQ(get_zahlwort(2, true), "Zwei");
    EXPECT_EQ(get_zahlwort(12, true), "Zw\xF6lf");
    EXPECT_EQ(get_zahlwort(13, true), "13");
    EXPECT_EQ(get_zahlwort(7, false), "7");
    EXPECT_EQ(get_zahlwort(0, true), "");
    EXPECT_EQ(get_zahlwort(-3, false), "");

    EXPECT_EQ(get_groessenwort(4, true), "Vierer");
    EXPECT_EQ(get_groessenwort(4, false), "4er");
    EXPECT_EQ(get_groessenwort(13, true), "13er");
    EXPECT_EQ(get_groessenwort(1, true), "");

    EXPECT_EQ(get_gruppenwort(true, true, false), "gr.");
    EXPECT_EQ(get_gruppenwort(false, true, true), "Gr.");
    EXPECT_EQ(get_gruppenwort(true, false, true), "Gruppen");
    EXPECT_EQ(get_gruppenwort(false, false, false), "gruppe");

    EXPECT_EQ(get_gruppenbezeichnung(4, true, true, false), "Vierergruppen");
    EXPECT_EQ(get_gruppenbezeichnung(4, false, false, false), "4ergruppe");
    EXPECT_EQ(get_gruppenbezeichnung(4, true, true, true), "Vierergr.");
    EXPECT_EQ(get_gruppenbezeichnung(1, true, true, true), "");

    EXPECT_EQ(get_ordinalwort(3, false, false, false), "dritter");
    EXPECT_EQ(get_ordinalwort(1, false, true, false), "Erster");
    EXPECT_EQ(get_ordinalwort(5, true, true, false), "F\xFCnfte");
    EXPECT_EQ(get_ordinalwort(12, true, false, false), "zw\xF6lfte");
    EXPECT_EQ(get_ordinalwort(3, false, true, true), "3.");
    EXPECT_EQ(get_ordinalwort(13, false, true, false), "13.");
    EXPECT_EQ(get_ordinalwort(13, true, false, false), "13.");
    EXPECT_EQ(get_ordinalwort(0, false, true, false), "");

    EXPECT_EQ(get_gruppenplatzwort(1), "Gruppenerste");
    EXPECT_EQ(get_gruppenplatzwort(13), "Gruppen13.");
    EXPECT_EQ(get_gruppenplaetze_text(2, 3), "Gruppenzweite und Gruppendritte");
    EXPECT_EQ(get_gruppenplaetze_text(1, 4), "Gruppenerste bis Gruppenvierte");
    EXPECT_EQ(get_gruppenplaetze_text(1, 3), "Gruppenerste bis Gruppendritte");
    EXPECT_EQ(get_gruppenplaetze_text(2, 0), "Gruppenzweite");
    EXPECT_EQ(get_gruppenplaetze_text(2, 2), "Gruppenzweite");
}

TEST(Bezeichnungen, TeamsEinesLevels)
{
    const auto ts = system_aus("[(5,5,5)][(3,3,3)(3,3)][(3)(3)(3)(2)(2)(2)]", 15);
    const TsUebersicht& u = ts->uebersicht;
    EXPECT_EQ(u.runde[0].level[0].get_anz_teams(), 15);  // typ 8
    EXPECT_EQ(u.runde[1].level[1].get_anz_teams(), 6);
    EXPECT_EQ(u.runde[2].level[3].get_anz_teams(), 2);   // typ 1

    const auto x = system_aus("[(12)][(2,2)(X)]", 12);
    EXPECT_EQ(x->uebersicht.runde[0].level[0].get_anz_teams(), 12);  // typ 6
    EXPECT_EQ(x->uebersicht.runde[1].level[0].get_anz_teams(), 4);   // typ 2
    EXPECT_EQ(x->uebersicht.runde[1].level[1].get_anz_teams(), 1);   // typ 7

    LevelInfo l;
    l.gruppe_zaehlen(4);
    l.gruppe_zaehlen(3);
    l.platz_von = 5;
    l.platz_bis = 2;
    EXPECT_EQ(l.get_anz_teams(), 7);  // untyped, no valid range: the sizes
    l.platz_bis = 9;
    EXPECT_EQ(l.get_anz_teams(), 5);
}

TEST(Bezeichnungen, Version)
{
    EXPECT_EQ(get_versionsnummer_text(420), "4.20");
    EXPECT_EQ(get_versionsnummer_text(400), "4");
    EXPECT_EQ(get_versionsnummer_text(405), "4.5");
    EXPECT_EQ(get_versionstext(), "4.0.4.20");
}
