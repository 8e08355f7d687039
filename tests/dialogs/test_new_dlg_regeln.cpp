#include "dialogs/new_dlg_regeln.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "model/turniersystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// A tournament and an import as the dialog holds them (both far too big for
// the stack), with fields that pass every rule.
struct Fall {
    std::unique_ptr<Turnier> kopie = std::make_unique<Turnier>();
    std::unique_ptr<NewDlgImport> import = std::make_unique<NewDlgImport>();
    NewDlgFelder felder{"Sommercup", "3", "8", "10", "00", "30"};

    Fall() { art(MODUS_KOTB); }  // a pair tournament of 7+ needs no engine step on OK
    void art(int modus) { kopie->turniersystem.Modus = modus; }
    int ok() { return NewDlg_ok_regeln(felder, *import, *kopie); }
};

} // namespace

TEST(NewDlgRegeln, PaarturnierAbSiebenPersonenSchliesstOhneEngine)
{
    Fall f;
    EXPECT_EQ(f.ok(), KEIN_FEHLER);
    EXPECT_EQ(text_von(f.kopie->Turniername), "Sommercup");
    EXPECT_EQ(f.kopie->AnzTeams, 8);
    EXPECT_EQ(f.kopie->AnzFelder, 3);
    EXPECT_EQ(f.kopie->zeit.Startzeit, 600);
    EXPECT_TRUE(f.kopie->is_kotb());
}

// Each rule on its own: what fails with its message, and what passes (a
// passing value is stored and never gives that rule's message).
TEST(NewDlgRegeln, JedeRegelMitIhrenGrenzen)
{
    struct Regel {
        const char* name;
        std::function<void(NewDlgFelder&)> setzen;
        int meldung;      // the rule's message
        bool scheitert;   // true: the rule refuses
        std::function<bool(const Turnier&)> gespeichert;  // for a passing value
    };
    const std::string name50(50, 'x');
    const std::string name51(51, 'x');
    const std::string umlaute50(50, '\xE4');  // 50 bytes of "ä"
    const Regel regeln[] = {
        {"2 Teams", [](auto& f) { f.anz_teams = "2"; }, txt::ANZAHL_TEAMS_FALSCH, true, {}},
        {"177 Teams", [](auto& f) { f.anz_teams = "177"; }, txt::ANZAHL_TEAMS_FALSCH, true, {}},
        {"keine Teamzahl", [](auto& f) { f.anz_teams = ""; }, txt::ANZAHL_TEAMS_FALSCH, true, {}},
        {"Ueberlauf", [](auto& f) { f.anz_teams = "99999999999999999999"; }, txt::ANZAHL_TEAMS_FALSCH, true, {}},
        {"3 Teams", [](auto& f) { f.anz_teams = "3"; }, txt::ANZAHL_TEAMS_FALSCH, false,
         [](const Turnier& t) { return t.AnzTeams == 3; }},
        {"176 Teams", [](auto& f) { f.anz_teams = "176"; }, txt::ANZAHL_TEAMS_FALSCH, false,
         [](const Turnier& t) { return t.AnzTeams == 176; }},
        {"12abc wie atoi", [](auto& f) { f.anz_teams = "12abc"; }, txt::ANZAHL_TEAMS_FALSCH, false,
         [](const Turnier& t) { return t.AnzTeams == 12; }},
        {"0 Felder", [](auto& f) { f.anz_felder = "0"; }, txt::ANZAHL_FELDER_FALSCH, true, {}},
        {"51 Felder", [](auto& f) { f.anz_felder = "51"; }, txt::ANZAHL_FELDER_FALSCH, true, {}},
        {"50 Felder", [](auto& f) { f.anz_felder = "50"; }, txt::ANZAHL_FELDER_FALSCH, false,
         [](const Turnier& t) { return t.AnzFelder == 50; }},
        {"leerer Name", [](auto& f) { f.turniername = ""; }, txt::TURNIERNAME_FALSCH, true, {}},
        {"51 Zeichen", [&](auto& f) { f.turniername = name51; }, txt::TURNIERNAME_FALSCH, true, {}},
        {"50 Zeichen", [&](auto& f) { f.turniername = name50; }, txt::TURNIERNAME_FALSCH, false,
         [&](const Turnier& t) { return text_von(t.Turniername) == name50; }},
        {"50 Umlaute", [&](auto& f) { f.turniername = umlaute50; }, txt::TURNIERNAME_FALSCH, false,
         [&](const Turnier& t) { return text_von(t.Turniername) == umlaute50; }},
        {"24 Uhr", [](auto& f) { f.stunde = "24"; }, txt::TURNIERBEGINN_FALSCH, true, {}},
        {"60 Minuten", [](auto& f) { f.minute = "60"; }, txt::TURNIERBEGINN_FALSCH, true, {}},
        {"leere Minuten", [](auto& f) { f.minute = ""; }, txt::TURNIERBEGINN_FALSCH, true, {}},
        {"leere Stunden", [](auto& f) { f.stunde = ""; }, txt::TURNIERBEGINN_FALSCH, true, {}},
        {"7:5", [](auto& f) { f.stunde = "7"; f.minute = "5"; }, txt::TURNIERBEGINN_FALSCH, false,
         [](const Turnier& t) { return t.zeit.Startzeit == 425; }},
        {"23:59", [](auto& f) { f.stunde = "23"; f.minute = "59"; }, txt::TURNIERBEGINN_FALSCH, false,
         [](const Turnier& t) { return t.zeit.Startzeit == 1439; }},
    };
    for (const Regel& r : regeln) {
        SCOPED_TRACE(r.name);
        Fall f;
        r.setzen(f.felder);
        const int rc = f.ok();
        if (r.scheitert) {
            EXPECT_EQ(rc, r.meldung);
        } else {
            EXPECT_NE(rc, r.meldung);
            EXPECT_TRUE(r.gespeichert(*f.kopie));
        }
    }
}

// Two rules fail at once: the one checked first is reported, and what the
// steps before it stored stays in the copy.
TEST(NewDlgRegeln, BeiZweiFehlernGewinntDerFruehere)
{
    struct Zwei {
        const char* name;
        std::function<void(NewDlgFelder&)> setzen;
        int meldung;
    };
    const Zwei faelle[] = {
        {"Teams und Felder", [](auto& f) { f.anz_teams = "2"; f.anz_felder = "0"; }, txt::ANZAHL_TEAMS_FALSCH},
        {"Felder und Name", [](auto& f) { f.anz_felder = "51"; f.turniername = ""; }, txt::ANZAHL_FELDER_FALSCH},
        {"Name und Beginn", [](auto& f) { f.turniername = ""; f.stunde = "25"; }, txt::TURNIERNAME_FALSCH},
        {"Teams und Beginn", [](auto& f) { f.anz_teams = "177"; f.minute = ""; }, txt::ANZAHL_TEAMS_FALSCH},
        {"Felder und Beginn", [](auto& f) { f.anz_felder = "0"; f.stunde = ""; }, txt::ANZAHL_FELDER_FALSCH},
    };
    for (const Zwei& z : faelle) {
        SCOPED_TRACE(z.name);
        Fall f;
        z.setzen(f.felder);
        EXPECT_EQ(f.ok(), z.meldung);
    }

    Fall f;
    f.felder.anz_felder = "0";
    ASSERT_EQ(f.ok(), txt::ANZAHL_FELDER_FALSCH);
    EXPECT_EQ(f.kopie->AnzTeams, 8);         // stored before the failing step
    EXPECT_EQ(f.kopie->Turniername[0], '\0');  // not reached
}

TEST(NewDlgRegeln, SpieldauerUnterZweiWirdZweiInJederRunde)
{
    for (const char* dauer : {"", "1", "0", "-5"}) {
        SCOPED_TRACE(dauer);
        Fall f;
        f.felder.spieldauer = dauer;
        ASSERT_EQ(f.ok(), KEIN_FEHLER);
        for (int r = 0; r < MAX_RUNDEN; ++r) {
            EXPECT_EQ(f.kopie->zeit.SpDauerArray[r], 2);
            EXPECT_EQ(f.kopie->zeit.SpEchteArray[r], 2);
        }
    }
    Fall f;
    f.kopie->zeit.SpDauerArray[5] = 99;
    f.felder.spieldauer = "45";
    ASSERT_EQ(f.ok(), KEIN_FEHLER);
    for (int r = 0; r < MAX_RUNDEN; ++r) EXPECT_EQ(f.kopie->zeit.SpDauerArray[r], 45);
}

// A duration the time plan would refuse is refused here too, with its
// message, before anything is built from it: the copy keeps its old durations.
TEST(NewDlgRegeln, SpieldauerHoechstensWieImZeitplan)
{
    const struct {
        const char* dauer;
        int erwartet;
    } faelle[] = {
        {"270", KEIN_FEHLER},
        {"269", KEIN_FEHLER},
        {"2", KEIN_FEHLER},
        {"271", txt::SPIELABSTAND_FALSCH},
        {"2147483647", txt::SPIELABSTAND_FALSCH},
        {"99999999999", txt::SPIELABSTAND_FALSCH},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.dauer);
        for (const int modus : {MODUS_STANDARD, MODUS_KOTB, MODUS_DOUBLE_OUT}) {
            Fall f;
            f.art(modus);
            f.felder.spieldauer = fall.dauer;
            f.felder.stunde = "9";
            ASSERT_EQ(f.ok(), fall.erwartet);
            const bool gilt = fall.erwartet == KEIN_FEHLER;
            for (int r = 0; r < MAX_RUNDEN; ++r) {
                EXPECT_EQ(f.kopie->zeit.SpDauerArray[r], gilt ? std::stoi(fall.dauer) : Zeit{}.SpDauerArray[r]);
                EXPECT_EQ(f.kopie->zeit.SpEchteArray[r], gilt ? std::stoi(fall.dauer) : Zeit{}.SpEchteArray[r]);
            }
            if (!gilt) {
                EXPECT_EQ(f.kopie->zeit.Startzeit, Zeit{}.Startzeit);  // not reached
                EXPECT_EQ(f.kopie->turniersystem.AnzSpieleBerechnet, 0);
            }
        }
    }
}

TEST(NewDlgRegeln, NamenslisteVonZweiNamenScheitertBeiJedemOk)
{
    Fall f;
    f.import->namensliste = 1;
    f.felder.anz_teams = "2";  // what the disabled edit shows
    EXPECT_EQ(f.ok(), txt::ANZAHL_TEAMS_FALSCH);
    EXPECT_EQ(f.ok(), txt::ANZAHL_TEAMS_FALSCH);
    f.art(MODUS_STANDARD);
    EXPECT_EQ(f.ok(), txt::ANZAHL_TEAMS_FALSCH);
}

TEST(NewDlgRegeln, PaarturnierUnterSiebenWirdStandardturnierMitSpielplan)
{
    Fall f;
    f.felder.anz_teams = "6";
    const int rc = f.ok();
    ASSERT_EQ(rc, KEIN_FEHLER);
    EXPECT_TRUE(f.kopie->is_standardturnier());
    EXPECT_GT(f.kopie->AnzRunden, 0);
    EXPECT_GT(f.kopie->turniersystem.AnzSpieleBerechnet, 0);
}

TEST(NewDlgRegeln, StandardturnierMitHundertzwanzigTeamsHatKeinenModus)
{
    Fall f;
    f.art(MODUS_STANDARD);
    f.felder.anz_teams = "120";
    const int rc = f.ok();
    EXPECT_EQ(rc, txt::KEIN_TURNIERMODUS);
}

TEST(NewDlgRegeln, DoubleOutMitFuenfundzwanzigTeamsScheitert)
{
    Fall f;
    f.art(MODUS_DOUBLE_OUT);
    f.felder.anz_teams = "25";
    const int rc = f.ok();
    EXPECT_EQ(rc, txt::KO_ZU_VIELE_TEAMS);
}

TEST(NewDlgRegeln, StandardturnierBekommtSystemUndSpielplan)
{
    Fall f;
    f.art(MODUS_STANDARD);
    f.felder.anz_teams = "10";
    const int rc = f.ok();
    ASSERT_EQ(rc, KEIN_FEHLER);
    EXPECT_GT(f.kopie->AnzRunden, 0);
    EXPECT_GT(f.kopie->turniersystem.AnzSpieleBerechnet, 0);
}

TEST(NewDlgRegeln, NachOkEinspaltigAbFuenfFeldernUndTeamsNummeriert)
{
    struct Nach {
        int felder;
        int namensliste;
        int mit_rl;
        int einspaltig;
        bool nummern_als_namen;
        bool setzplaetze;
    };
    const Nach faelle[] = {
        {4, 0, 0, 0, true, true},
        {5, 0, 0, 1, true, true},
        {50, 1, 0, 1, false, true},  // names from the list stay
        {3, 0, 1, 0, false, false},  // pairs keep names and seeds
    };
    for (const Nach& n : faelle) {
        SCOPED_TRACE(n.felder * 100 + n.namensliste * 10 + n.mit_rl);
        auto t = std::make_unique<Turnier>();
        auto import = std::make_unique<NewDlgImport>();
        t->AnzTeams = 12;
        t->AnzFelder = n.felder;
        t->MitRL = n.mit_rl;
        import->namensliste = n.namensliste;
        for (int i = 0; i < 12; ++i) {
            t->teams[static_cast<std::size_t>(i)].set_name("Team " + std::to_string(i));
            t->teams[static_cast<std::size_t>(i)].NrSeed = 40 - i;
        }
        t->teams[12].set_name("bleibt");
        NewDlg_nach_ok(*t, *import);
        EXPECT_EQ(t->IntPar[0], n.einspaltig);
        for (int i = 0; i < 12; ++i) {
            const Team& team = t->teams[static_cast<std::size_t>(i)];
            EXPECT_EQ(team.get_name(), n.nummern_als_namen ? std::to_string(i + 1) : "Team " + std::to_string(i));
            EXPECT_EQ(team.NrSeed, n.setzplaetze ? i + 1 : 40 - i);
        }
        EXPECT_EQ(t->teams[12].get_name(), "bleibt");
    }
}
