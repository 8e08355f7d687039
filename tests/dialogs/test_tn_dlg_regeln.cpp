#include "dialogs/team_dlg_regeln.h"
#include "dialogs/tn_dlg_regeln.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A tournament of n teams "T1".."Tn".
std::unique_ptr<Turnier> turnier(int n)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = n;
    for (int i = 0; i < n; ++i) t->teams[static_cast<std::size_t>(i)].set_name("T" + std::to_string(i + 1));
    text_kopieren(t->Turniername, "Cup");
    return t;
}

std::string name(const Turnier& t, int i) { return std::string(t.teams[static_cast<std::size_t>(i)].get_name()); }

} // namespace

TEST(TNDlgRegeln, ApostrophNurBeiLangenNamenAufS)
{
    EXPECT_EQ(TNDlg_ohne_apostroph("M\xFCller's"), "M\xFCllers");
    EXPECT_EQ(TNDlg_ohne_apostroph("Ab's"), "Abs");
    EXPECT_EQ(TNDlg_ohne_apostroph("A's"), "A's");
    EXPECT_EQ(TNDlg_ohne_apostroph("Bob's Team"), "Bob's Team");
    EXPECT_EQ(TNDlg_ohne_apostroph("Jones\x92s"), "Jones\x92s");  // only the ASCII apostrophe
    EXPECT_EQ(TNDlg_ohne_apostroph("Hans'S"), "Hans'S");
}

// The page's names in their order: a refused name stops the commit, the
// names before it stay stored, byes are skipped.
TEST(TNDlgRegeln, SeiteUebernehmen)
{
    auto t = turnier(5);
    t->teams[1].Freilos = 1;
    EXPECT_EQ(TNDlg_seite_uebernehmen(*t, 0, 4, {"Adler's", "", "B\xE4ren", "", "Eulen"}), txt::TEAMNAME_LAENGE);
    EXPECT_EQ(name(*t, 0), "Adlers");
    EXPECT_EQ(name(*t, 1), "T2");  // the bye's empty edit does not count
    EXPECT_EQ(name(*t, 2), "B\xE4ren");
    EXPECT_EQ(name(*t, 3), "T4");
    EXPECT_EQ(name(*t, 4), "T5");

    const std::string lang45(45, 'x');
    EXPECT_EQ(TNDlg_seite_uebernehmen(*t, 0, 4, {"A", "", "B", lang45, "E"}), txt::TEAMNAME_LAENGE);
    EXPECT_EQ(name(*t, 3), "T4");
    // With player pairs a long name is taken and stored as its first 40 characters.
    t->MitRL = 1;
    EXPECT_EQ(TNDlg_seite_uebernehmen(*t, 0, 4, {"A", "", "B", lang45 + "'s", "E"}), KEIN_FEHLER);
    EXPECT_EQ(name(*t, 3), std::string(40, 'x'));
    EXPECT_EQ(name(*t, 4), "E");
}

TEST(TNDlgRegeln, SeiteZweiSchreibtAbTeam41)
{
    auto t = turnier(45);
    std::vector<std::string> texte(5);
    for (int i = 0; i < 5; ++i) texte[static_cast<std::size_t>(i)] = "N" + std::to_string(41 + i);
    EXPECT_EQ(TNDlg_seite_uebernehmen(*t, 40, 44, texte), KEIN_FEHLER);
    EXPECT_EQ(name(*t, 39), "T40");
    EXPECT_EQ(name(*t, 40), "N41");
    EXPECT_EQ(name(*t, 44), "N45");
}

TEST(TNDlgRegeln, OkPrueftAlleTeamsUndDannDenTurniernamen)
{
    struct Fall {
        const char* was;
        std::vector<std::string> seite;  // teams 0..2
        std::string turniername;
        int erwartet;
    };
    const std::string t40(40, 'a');
    const Fall faelle[] = {
        {"gueltig", {"A", "B", "C"}, "Pokal", KEIN_FEHLER},
        {"gross und klein", {"Team", "team", "C"}, "Pokal", KEIN_FEHLER},
        {"gleich", {"A", "B", "A"}, "Pokal", txt::TEAMNAME_DOPPELT},
        {"wie Team 4", {"A", "B", "T4"}, "Pokal", txt::TEAMNAME_DOPPELT},
        // Two names that agree in their first 40 characters are the same name.
        {"gleich in 40", {t40 + "x", t40 + "y", "C"}, "Pokal", txt::TEAMNAME_DOPPELT},
        {"leer", {"A", "", "C"}, "Pokal", txt::TEAMNAME_LAENGE},
        {"Turniername leer", {"A", "B", "C"}, "", txt::TURNIERNAME_FALSCH},
        {"Turniername 50", {"A", "B", "C"}, std::string(50, 'p'), KEIN_FEHLER},
        {"Turniername 51", {"A", "B", "C"}, std::string(51, 'p'), txt::TURNIERNAME_FALSCH},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto t = turnier(5);
        t->MitRL = 1;
        EXPECT_EQ(TNDlg_ok_regeln(*t, 0, 2, f.seite, f.turniername), f.erwartet);
        EXPECT_EQ(text_von(t->Turniername), f.erwartet == KEIN_FEHLER ? f.turniername : "Cup");
    }
}

TEST(TNDlgRegeln, FreiloseWerdenNichtVerglichen)
{
    auto t = turnier(4);
    t->teams[3].Freilos = 1;
    t->teams[3].set_name("A");
    EXPECT_EQ(TNDlg_ok_regeln(*t, 0, 3, {"A", "B", "C", "A"}, "Cup"), KEIN_FEHLER);
    // A name on another page that is empty is refused.
    auto u = turnier(45);
    u->teams[42].set_name("");
    EXPECT_EQ(TNDlg_ok_regeln(*u, 0, 39, {}, "Cup"), txt::TEAMNAME_LAENGE);
}

TEST(CTeamDlgRegeln, FlagsZuerstDannDerName)
{
    Team team;
    team.set_name("Alt");
    EXPECT_EQ(CTeamDlg_ok_regeln(team, "", 1, 0, 1), txt::TEAMNAME_LAENGE);
    EXPECT_EQ(team.is_anwesend(), 1);
    EXPECT_EQ(team.is_startgeld_bezahlt(), 0);
    EXPECT_EQ(team.is_kaution_zurueck(), 1);
    EXPECT_EQ(team.get_name(), "Alt");
    EXPECT_EQ(CTeamDlg_ok_regeln(team, std::string(41, 'n'), 0, 1, 0), txt::TEAMNAME_LAENGE);
    EXPECT_EQ(CTeamDlg_ok_regeln(team, std::string(40, 'n'), 0, 1, 0), KEIN_FEHLER);
    EXPECT_EQ(team.get_name(), std::string(40, 'n'));
    EXPECT_EQ(team.is_anwesend(), 0);
    EXPECT_EQ(team.is_startgeld_bezahlt(), 1);
}
