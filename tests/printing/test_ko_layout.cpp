#include "druck_test_hilfen.h"
#include "ko_testturnier.h"
#include "printing/doppel_ko.h"
#include "printing/ko_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// A bracket typed in by hand: per game its code and the winner sources of
// its two sides (-1 none). The last two games are third place and final.
struct HandSpiel {
    int code;
    int quelle0;
    int quelle1;
};

void bracket_von_hand(Turnier& t, int teams, const std::vector<HandSpiel>& spiele)
{
    t.turniersystem.Modus = MODUS_DOUBLE_OUT;
    t.AnzTeams = teams;
    t.AnzRunden = 1;
    t.AnzSpielInfos = static_cast<int>(spiele.size());
    for (std::size_t i = 0; i < spiele.size(); ++i) {
        Spielinfo& si = t.spielinfos[i];
        si.init();
        si.IndSI = static_cast<int>(i);
        si.Spielcode = spiele[i].code;
        si.SourceSpiel0 = spiele[i].quelle0;
        si.SourceWinner0 = spiele[i].quelle0 >= 0 ? 1 : 0;
        si.SourceSpiel1 = spiele[i].quelle1;
        si.SourceWinner1 = spiele[i].quelle1 >= 0 ? 1 : 0;
    }
}

std::set<int> spiele_im_level(const KoLayout& ko, int l)
{
    std::set<int> s;
    const KoLevel& lv = ko.level[static_cast<std::size_t>(l)];
    for (int i = 0; i < lv.anz; ++i) s.insert(lv.spiele[static_cast<std::size_t>(i)].IndSpiel);
    return s;
}

} // namespace

TEST(KoLayout, SpielInLevelEintragen)
{
    auto ko = std::make_unique<KoLayout>();
    ko->init();
    ko->Startlevel = 15;
    EXPECT_EQ(ko->add_spiel(3, 30), 0);
    EXPECT_EQ(ko->add_spiel(3, -1), 0);
    EXPECT_EQ(ko->add_spiel(-1, 10), 0);
    EXPECT_EQ(ko->Minlevel, -1);

    EXPECT_EQ(ko->add_spiel(3, 12), 1);
    EXPECT_EQ(ko->add_spiel(3, 12), 1);  // already there: no second slot
    EXPECT_EQ(ko->level[12].anz, 1);
    EXPECT_EQ(ko->level[12].spiele[0].WinnerPool, 1);
    EXPECT_EQ(ko->add_spiel(4, 18), 1);
    EXPECT_EQ(ko->level[18].spiele[0].WinnerPool, 0);
    EXPECT_EQ(ko->Minlevel, 12);
    EXPECT_EQ(ko->Maxlevel, 18);
    EXPECT_EQ(ko->get_anz_level(), 7);

    ASSERT_NE(ko->find_slot(4), nullptr);
    EXPECT_EQ(ko->find_slot(4), &ko->level[18].spiele[0]);
    EXPECT_EQ(ko->find_slot(5), nullptr);
    EXPECT_EQ(ko->find_slot(-1), nullptr);

    for (int g = 100; g < 159; ++g) EXPECT_EQ(ko->add_spiel(g, 12), 1);
    EXPECT_EQ(ko->level[12].anz, 60);
    EXPECT_EQ(ko->add_spiel(7, 12), 0);  // full
    EXPECT_EQ(ko->add_spiel(3, 12), 1);  // but still holds its games
}

// Both bracket sizes: winner bracket left, loser bracket right of the start
// level; the semi-finals halfway between the bracket area's edges and the
// centre line, which for 24 teams lies 6/11.6 of the area's height above
// its bottom.
TEST(KoLayout, BracketsDerBeidenGroessen)
{
    struct Fall {
        int teams;
        int min_level, max_level;
        std::set<int> links_aussen;  // the first games, in the outermost winner column
        double faktor_start_sh;
    };
    const Fall faelle[] = {
        {16, 12, 19, {0, 1, 2, 3, 4, 5, 6, 7}, 0.18},
        {24, 11, 20, {0, 1, 2, 3, 4, 5, 6, 7}, 0.1982758620689655},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.teams);
        auto t = ko_bracket(f.teams);
        Zeichnung z(true);
        z.fonts_anlegen();
        auto ko = std::make_unique<KoLayout>();
        const Rect bereich{100, 200, 4700, 3200};
        doppel_ko_layout(z.k, bereich, *t, *ko);

        EXPECT_EQ(ko->Startlevel, 15);
        EXPECT_EQ(ko->Minlevel, f.min_level);
        EXPECT_EQ(ko->Maxlevel, f.max_level);
        EXPECT_EQ(spiele_im_level(*ko, f.min_level), f.links_aussen);
        EXPECT_EQ(ko->fakt_start_sh, f.faktor_start_sh);
        const int n = t->AnzSpielInfos;
        const int h1 = ko_spiel_mit_code(*t, 4);
        const int h2 = ko_spiel_mit_code(*t, 4, h1 + 1);
        EXPECT_EQ(spiele_im_level(*ko, 15), (std::set<int>{n - 1, n - 2, h1, h2}));

        const Rect& baum = ko->rc_baum;
        const int fh = z.k.get_fonthoehe();
        EXPECT_EQ(baum, (Rect{120, static_cast<int>(200 + 3.5 * fh), 4680, 3200 - static_cast<int>(2.5 * fh)}));
        const int mitte = f.teams == 24 ? static_cast<int>(baum.b - 6.0 * baum.hoehe() / 11.6) : (baum.t + baum.b) / 2;
        EXPECT_EQ(ko->mitte_y, mitte);
        EXPECT_EQ(ko->find_slot(h1)->cen, (baum.t + mitte) / 2);
        EXPECT_EQ(ko->find_slot(h2)->cen, (baum.b + mitte) / 2);
        const int sh = static_cast<int>(baum.hoehe() * f.faktor_start_sh);
        EXPECT_EQ(ko->level[15].sh, sh);
        EXPECT_EQ(ko->find_slot(n - 1)->cen, mitte);
        EXPECT_EQ(ko->find_slot(n - 1)->Top, static_cast<int>(mitte + sh / 2.0));

        // A game of the loser bracket's first column hangs on the line of
        // the semi-final it leads to.
        const KoSlot& erster = ko->level[16].spiele[0];
        EXPECT_EQ(erster.WinnerPool, 0);
        EXPECT_EQ(erster.cen, ko->find_slot(h1)->cen);
        EXPECT_EQ(ko->level[16].IstLinks, 0);
        EXPECT_EQ(ko->level[14].IstLinks, 1);
    }
}

// Seven levels in a bracket area 876 wide: columns of 99, the start column
// 272 wide, the last one ending 866 right of the area's left edge.
TEST(KoLayout, SpaltenbreitenUndZoomKnoepfe)
{
    auto t = std::make_unique<Turnier>();
    bracket_von_hand(*t, 40,
                     {{1, -1, -1}, {2, 0, -1}, {2, 1, -1},     // winner bracket, three columns
                      {3, -1, -1}, {3, 3, -1}, {3, 4, -1},     // loser bracket, three columns
                      {4, 2, 5},   {4, -1, -1}, {6, -1, -1}, {5, -1, -1}});
    Zeichnung z(false);
    z.fonts_anlegen();
    auto ko = std::make_unique<KoLayout>();
    doppel_ko_layout(z.k, {0, 0, 916, 600}, *t, *ko);

    EXPECT_EQ(ko->Minlevel, 12);
    EXPECT_EQ(ko->Maxlevel, 18);
    EXPECT_EQ(ko->dx_level, 99);
    EXPECT_EQ(ko->level[15].right - ko->level[15].Left, 272);
    EXPECT_EQ(ko->level[12].Left, 20);
    EXPECT_EQ(ko->level[18].right, 20 + 866);
    // Other sizes: halves leftward, 0.8 x halves rightward.
    EXPECT_EQ(ko->level[13].faktsh, 0.25);
    EXPECT_EQ(ko->level[17].faktsh, 0.8 * 0.25);

    // The grid of the zoom buttons: 3 wide between the area's corner and
    // the winner heading, then at most 100 x 60.
    const int y1 = std::min(ko->rc_teams.b, 60);
    ASSERT_GE(ko->rc_gewinnerrunde.l - 30 - 25, 100);
    EXPECT_EQ(ko->rc_zoom[0], (Rect{25 + 3, 2, 25 + 33 - 3, y1 / 2 - 2}));
    EXPECT_EQ(ko->rc_zoom[5], (Rect{25 + 66 + 3, y1 / 2 + 2, 25 + 66 + 33 - 3, y1 / 2 + y1 / 2 - 2}));
}

// A narrow chart: the grid moves to the area's left edge, 90 wide, with
// gaps of 1; a low one is made 40 high.
TEST(KoLayout, SchmaleZoomKnoepfe)
{
    auto t = ko_bracket(16);
    Zeichnung z(false);  // no fonts measured: a font height of 8
    auto ko = std::make_unique<KoLayout>();
    doppel_ko_layout(z.k, {0, 0, 300, 200}, *t, *ko);
    ASSERT_LT(ko->rc_gewinnerrunde.l - 30 - 25, 90);
    ASSERT_LT(ko->rc_teams.b, 40);
    const std::array<Rect, 6> erwartet{{{21, 1, 49, 19},
                                        {51, 1, 79, 19},
                                        {81, 1, 109, 19},
                                        {21, 21, 49, 39},
                                        {51, 21, 79, 39},
                                        {81, 21, 109, 39}}};
    EXPECT_EQ(ko->rc_zoom, erwartet);
}

// A level that is full takes no further game, and the walk goes on past it.
TEST(KoLayout, VollesLevelWirdUebersprungen)
{
    auto t = ko_bracket(16);
    auto ko = std::make_unique<KoLayout>();
    ko->init();
    for (int g = 100; g < 160; ++g) ko->add_spiel(g, 14);
    ko->levels_berechnen(*t);
    EXPECT_EQ(ko->level[14].anz, 60);
    EXPECT_EQ(ko->find_slot(20), nullptr);  // the winner bracket's final
    EXPECT_EQ(spiele_im_level(*ko, 13), (std::set<int>{8, 9, 10, 11}));
    EXPECT_EQ(spiele_im_level(*ko, 12), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// Source links that form a cycle (a damaged file) walk outward one level a
// step: the walks stop at the outermost columns, and the chart is drawn.
TEST(KoLayout, ZyklischeQuellenEndenAmRand)
{
    auto t = std::make_unique<Turnier>();
    bracket_von_hand(*t, 16,
                     {{2, 1, -1}, {2, 0, -1},   // winner bracket: 0 <-> 1
                      {3, 3, -1}, {3, 2, 2},    // loser bracket: 2 <-> 3, twice
                      {4, 0, 2},  {4, 4, 4},  {6, -1, -1}, {5, -1, -1}});
    for (bool papier : {true, false}) {
        SCOPED_TRACE(papier);
        Zeichnung z(papier);
        z.fonts_anlegen();
        printinfo item;
        draw_doppel_ko(z.k, {0, 0, 2000, 1500}, *t, t->druckparameter, item);
        EXPECT_FALSE(z.dc.texte().empty());

        auto ko = std::make_unique<KoLayout>();
        doppel_ko_layout(z.k, {0, 0, 2000, 1500}, *t, *ko);
        EXPECT_EQ(ko->Minlevel, 0);
        EXPECT_EQ(ko->Maxlevel, KO_ANZ_LEVEL - 1);
        EXPECT_FALSE(spiele_im_level(*ko, 0).empty());
        EXPECT_EQ(spiele_im_level(*ko, KO_ANZ_LEVEL - 1), std::set<int>{3});
    }
}
