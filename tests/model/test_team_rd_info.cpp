#include "model/team_rd_info.h"
#include "model/turnier.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

team_rd_sptg_info mit_gegner(std::initializer_list<int> gegner)
{
    team_rd_sptg_info s;
    s.init();
    s.leer = 0;
    for (int g : gegner) s.gegner[static_cast<std::size_t>(s.anz_gegner++)] = g;
    return s;
}

} // namespace

TEST(TeamRdInfo, NachInitOhneDienst)
{
    team_rd_info info;
    info.info[7].leer = 0;
    info.info[7].feld = 3;
    info.info[7].anz_gegner = 1;
    info.info[7].gegner[0] = 2;
    info.init();
    auto t = std::make_unique<Turnier>();
    for (const team_rd_sptg_info& s : info.info) {
        EXPECT_EQ(s.leer, 1);
        EXPECT_EQ(s.ref, 0);
        EXPECT_EQ(s.feld, -1);
        EXPECT_EQ(s.anz_gegner, 0);
        for (int g : s.gegner) EXPECT_EQ(g, -1);
        EXPECT_EQ(s.get_gegner_liste(*t, 1), "");
    }
}

TEST(TeamRdInfo, NamenBreiteNachAnzahl)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = 6;
    const std::string lang(40, 'x');  // the longest name a team can have
    for (int i = 0; i < 6; ++i) t->teams[static_cast<std::size_t>(i)].set_name(lang);

    const int breite_lang[] = {246, 121, 79, 58, 46, 37};
    const int breite_kurz[] = {24, 12, 8, 6, 4, 4};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        team_rd_sptg_info s;
        s.init();
        s.anz_gegner = n;
        for (int i = 0; i < n; ++i) s.gegner[static_cast<std::size_t>(i)] = i;
        for (int form : {1, 0}) {
            const std::size_t w = static_cast<std::size_t>(form ? breite_lang[n - 1] : breite_kurz[n - 1]);
            std::string erwartet;
            for (int i = 0; i < n; ++i) erwartet += (i ? ", " : "") + lang.substr(0, w);
            EXPECT_EQ(s.get_gegner_liste(*t, form), erwartet);
        }
    }
}

TEST(TeamRdInfo, PaarspielMitVierPersonenKurzform)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = 4;
    t->teams[0].set_name("Anna");
    t->teams[1].set_name("Bartholomaeus");         // 13 letters
    t->teams[2].set_name("M\xFC" "llerstra\xDF" "e");  // 12 Windows-1252 bytes
    t->teams[3].set_name("Ich");
    // Person 3 plays with 0 against 1 and 2: three others, 8 bytes each.
    const team_rd_sptg_info s = mit_gegner({0, 1, 2});
    EXPECT_EQ(s.get_gegner_liste(*t, 0), "Anna, Bartholo, M\xFC" "llerst");
    EXPECT_EQ(s.get_gegner_liste(*t, 1), "Anna, Bartholomaeus, M\xFC" "llerstra\xDF" "e");
}

TEST(TeamRdInfo, UnbekannteWerteGebenLeereNamen)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = 2;
    t->teams[0].set_name("A");
    t->teams[1].set_name("B");
    t->teams[5].set_name("stale");  // beyond AnzTeams
    EXPECT_EQ(mit_gegner({1, 5, 900, 0}).get_gegner_liste(*t, 1), "B, , , A");

    team_rd_sptg_info kaputt = mit_gegner({0, 1});
    kaputt.anz_gegner = 1000;  // more than the entries hold
    EXPECT_EQ(kaputt.get_gegner_liste(*t, 0), "A, B, , , , ");
}

TEST(TeamRdInfo, Ausgabe)
{
    team_rd_info info;
    info.init();
    info.info[0] = mit_gegner({4, 7, 9, 11});
    info.info[0].feld = 2;

    std::ostringstream kurz;
    info.ausgeben(kurz, -1);
    EXPECT_EQ(kurz.str(), "---------team_rd_info -1-------\n");

    std::ostringstream os;
    info.ausgeben(os, 3);
    const std::string s = os.str();
    EXPECT_EQ(s.substr(0, s.find("team_rd_sptg_info 1\n")),
              "---------team_rd_info 3-------\n"
              "team_rd_sptg_info 0\n"
              "  leer = 0, feld = 2, ref = 0, #gegner = 4 (4, 7, 9)\n");
    EXPECT_NE(s.find("team_rd_sptg_info 199\n  leer = 1, feld = -1, ref = 0, #gegner = 0 (-1, -1, -1)\n"),
              std::string::npos);
}
