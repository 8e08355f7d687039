/*
 * Exercises the round grid of a Runde: game counts for each tournament kind, bounds-checked cell
 * access, group lookup, the per-slot play query, slot exchange, moving games to the left, sorting
 * a slot by group with its cap of 1000 exchanges, sorting a knock-out list, and copying a
 * slot-by-court matrix. Each test builds its Turnier or Runde on the heap, fills cells through
 * spiel and gruppen_setzen, calls one method and checks the return value or the cells. Cells are
 * addressed as Spiele[slot][court]. The checks read a first team of -1 as a court without a game.
 */
#include "model/runde.h"
#include "model/turnier.h"
#include "schedule/termin_feld_matrix.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Builds a cell with teams a and b in the first two entries and referee sr, where the default -1
// means no referee; the assertions compare whole cells, so the remaining entries must keep the
// defaults.
RuEint spiel(int a, int b, int sr = -1)
{
    RuEint c;
    c.RTI[0] = a;
    c.RTI[1] = b;
    c.R_I_SR = sr;
    return c;
}

// Groups of the given sizes, all on level 0, so that the running positions
// go place by place across the groups.
void gruppen_setzen(Runde& r, std::vector<int> groessen)
{
    // Only the first groessen.size() groups are set; groups past that count keep whatever they
    // held, and Anzahl_Gruppen limits the round to the groups written here.
    r.Anzahl_Gruppen = static_cast<int>(groessen.size());
    for (std::size_t g = 0; g < groessen.size(); ++g) {
        r.Gruppen[g].Anzahl_Teams_in_Gruppe = groessen[g];
        r.Gruppen[g].Level = 0;
    }
}

// The first teams of the cells of one slot, court by court.
std::vector<int> erste_teams(const Runde& r, int termin, int felder)
{
    std::vector<int> v;
    // Reads only RTI[0] of courts 0 to felder - 1, which is enough to tell games apart because
    // every game in these tests has a distinct first team.
    for (int f = 0; f < felder; ++f) v.push_back(r.Spiele[termin][f].RTI[0]);
    return v;
}

} // namespace

TEST(Rundenraster, AnzahlSpieleStandard)
{
    auto t = std::make_unique<Turnier>();
    t->AnzFelder = 3;
    Runde& r = t->runden[0];

    // Several groups: the round robins, whatever the grid holds.
    gruppen_setzen(r, {4, 3, 1, 0});
    r.Zeitlich_unterschiedliche_Spiele_pro_Runde = 10;
    for (int s = 0; s < 10; ++s) r.Spiele[s][0] = spiel(0, 1);
    // Groups of 4 and 3 give 4·3/2 + 3·2/2 = 9 games; groups of 1 and 0 add none, and the ten
    // cells in the grid change nothing.
    EXPECT_EQ(r.get_anz_spiele(*t), 6 + 3);

    // One group of 4: six games, twelve once the grid holds a seventh, on
    // any of the 50 courts.
    r.spiele_loeschen();
    gruppen_setzen(r, {4});
    // With the grid cleared, the count is the plain round robin of one group of 4, 4·3/2 = 6.
    EXPECT_EQ(r.get_anz_spiele(*t), 6) << "no slot in use";
    r.Zeitlich_unterschiedliche_Spiele_pro_Runde = 3;
    // Three slots with two courts each hold six games, exactly the round robin, so the count stays
    // 6.
    for (int s = 0; s < 3; ++s)
        for (int f = 0; f < 2; ++f) r.Spiele[s][f] = spiel(f, f + 2);
    EXPECT_EQ(r.get_anz_spiele(*t), 6);
    // Court 45 lies past AnzFelder = 3 but is still read; the seventh game exceeds the six of the
    // round robin, and the count doubles to 12.
    r.Spiele[2][45] = spiel(0, 3);
    EXPECT_EQ(r.get_anz_spiele(*t), 12);
    // Cells beyond the slots in use do not count.
    r.Spiele[2][45].init();
    // Slot 3 lies past the three slots in use, so its game is not read and the count returns to 6.
    r.Spiele[3][0] = spiel(0, 3);
    EXPECT_EQ(r.get_anz_spiele(*t), 6);
}

// In these two kinds the count is the number of real games in the grid, read only within AnzFelder
// courts and the slots in use.
TEST(Rundenraster, AnzahlSpieleSchweizUndPaarturnier)
{
    for (int modus : {MODUS_SCHWEIZER_SYSTEM, MODUS_KOTB}) {
        SCOPED_TRACE(modus);
        auto t = std::make_unique<Turnier>();
        t->turniersystem.Modus = modus;
        t->AnzFelder = 2;
        Runde& r = t->runden[0];
        gruppen_setzen(r, {8});
        r.Zeitlich_unterschiedliche_Spiele_pro_Runde = 2;
        r.Spiele[0][0] = spiel(0, 1);
        r.Spiele[0][1] = spiel(2, 3);
        r.Spiele[1][1] = spiel(4, 5);
        // An empty-marked cell is not a game, so only cells [0][0], [0][1] and [1][1] count,
        // giving 3.
        r.Spiele[1][0].set_leer();
        r.Spiele[1][2] = spiel(6, 7);  // beyond the courts in use
        r.Spiele[2][0] = spiel(6, 7);  // beyond the slots in use
        EXPECT_EQ(r.get_anz_spiele(*t), 3);
    }
}

TEST(Rundenraster, AnzahlSpieleDoubleOut)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_DOUBLE_OUT;
    t->AnzSpielInfos = 30;
    t->spielinfos[4].Freispiel = 1;
    t->spielinfos[17].Freispiel = 1;
    t->spielinfos[40].Freispiel = 1;  // beyond the games in use
    // The count comes from the tournament's game infos and not from the round's cells: 30 infos in
    // use minus the byes at 4 and 17 gives 28, and the bye at 40 lies past AnzSpielInfos.
    EXPECT_EQ(t->runden[0].get_anz_spiele(*t), 28);
}

TEST(Rundenraster, ZelleUndSpielgruppe)
{
    auto rp = std::make_unique<Runde>();
    Runde& r = *rp;
    r.init();
    // The grid has 200 slots and 50 courts; an index outside either range, negative ones included,
    // returns nullptr instead of a cell.
    EXPECT_EQ(r.get_rueint(0, 0), &r.Spiele[0][0]);
    EXPECT_EQ(r.get_rueint(199, 49), &r.Spiele[199][49]);
    EXPECT_EQ(r.get_rueint(200, 0), nullptr);
    EXPECT_EQ(r.get_rueint(0, 50), nullptr);
    EXPECT_EQ(r.get_rueint(-1, 0), nullptr);
    // The const overload checks bounds in the same way.
    EXPECT_EQ(std::as_const(r).get_rueint(0, -1), nullptr);

    gruppen_setzen(r, {4, 1, 3, 0, 5});
    struct Fall {
        int erste, k, ergebnis;
    };
    // Sizes are {4,1,3,0,5}, so only groups 0, 2 and 4 have two or more teams. The call returns
    // the k-th such group at or after index erste: (0,1) gives 2, (3,0) gives 4, a negative erste
    // is read as 0, and k < 0 or no group left gives -1.
    for (const Fall& f : {Fall{0, 0, 0}, Fall{0, 1, 2}, Fall{0, 2, 4}, Fall{0, 3, -1}, Fall{1, 0, 2},
                          Fall{3, 0, 4}, Fall{-5, 0, 0}, Fall{0, -1, -1}, Fall{9, 0, -1}})
        EXPECT_EQ(r.find_spielgruppe(f.erste, f.k), f.ergebnis) << f.erste << ", " << f.k;
}

TEST(Rundenraster, SpieltImTermin)
{
    auto rp = std::make_unique<Runde>();
    Runde& r = *rp;
    r.init();
    r.Spiele[5][0] = spiel(1, 2, 9);
    r.Spiele[5][2] = spiel(3, 4);
    r.Spiele[5][1].RTI[2] = 7;  // only the first two entries count
    // The result is 1 if the team is one of the first two entries of a cell on courts 0 to felder
    // - 1 of the slot. Team 2 sits on court 0, so one court is enough.
    EXPECT_EQ(r.spielt_im_termin(2, 1, 5), 1);
    EXPECT_EQ(r.spielt_im_termin(3, 3, 5), 1);
    EXPECT_EQ(r.spielt_im_termin(3, 2, 5), 0) << "court 2 is not among the first two";
    EXPECT_EQ(r.spielt_im_termin(9, 3, 5), 0) << "referees do not play";
    EXPECT_EQ(r.spielt_im_termin(7, 3, 5), 0);
    EXPECT_EQ(r.spielt_im_termin(1, 3, 4), 0);
    // Team -1 must not match, even though the cells of slot 0 are untouched.
    EXPECT_EQ(r.spielt_im_termin(-1, 3, 0), 0);
    EXPECT_EQ(r.spielt_im_termin(1, 3, 200), 0);
    // A court count past the grid's 50 still finds team 1 on court 0.
    EXPECT_EQ(r.spielt_im_termin(1, 999, 5), 1);
}

TEST(Rundenraster, TermineTauschen)
{
    auto r = std::make_unique<Runde>();
    r->init();
    r->Spiele[0][0] = spiel(1, 2);
    r->Spiele[0][49] = spiel(3, 4);
    r->Spiele[7][10].set_leer();
    // The snapshot copies the whole array, so the comparison below catches a change in any cell.
    const auto vorher = r->Spiele;
    for (auto [a, b] : {std::pair{0, 0}, std::pair{0, 200}, std::pair{200, 0}, std::pair{-1, 7}}) {
        r->termine_tauschen(a, b);
        // Swapping a slot with itself, or with a slot outside 0 to 199, must leave every cell as
        // it was.
        EXPECT_TRUE(r->Spiele == vorher) << a << ", " << b;
    }
    // The swap moves whole rows: slot 7 gets both games, and slot 0 gets slot 7's empty mark on
    // court 10 and its untouched court 0.
    r->termine_tauschen(0, 7);
    EXPECT_EQ(r->Spiele[7][0], spiel(1, 2));
    EXPECT_EQ(r->Spiele[7][49], spiel(3, 4));
    EXPECT_TRUE(r->Spiele[0][10].is_leer());
    EXPECT_FALSE(r->Spiele[0][0].is_spiel());
}

TEST(Rundenraster, SpieleNachLinksSchieben)
{
    auto t = std::make_unique<Turnier>();
    t->AnzFelder = 4;
    Runde& r = t->runden[0];
    r.Zeitlich_unterschiedliche_Spiele_pro_Runde = 2;
    r.Spiele[0][1] = spiel(10, 11);
    r.Spiele[0][3] = spiel(30, 31);
    r.Spiele[1][0].set_leer();  // left empty counts as no game
    r.Spiele[1][2] = spiel(20, 21);
    r.Spiele[2][3] = spiel(40, 41);  // beyond the slots in use
    // Within each slot in use and the first AnzFelder courts, games move to the lowest courts and
    // keep their order: slot 0 goes from (-,10,-,30) to (10,30,-,-).
    r.spiele_nach_links_schieben(*t);
    EXPECT_EQ(erste_teams(r, 0, 4), (std::vector<int>{10, 30, -1, -1}));
    EXPECT_EQ(erste_teams(r, 1, 4), (std::vector<int>{20, -1, -1, -1}));
    EXPECT_TRUE(r.Spiele[1][1].is_leer()) << "the empty mark moves with its cell";
    EXPECT_EQ(erste_teams(r, 2, 4), (std::vector<int>{-1, -1, -1, 40}));
}

TEST(Rundenraster, SpieleImTerminSortieren)
{
    auto t = std::make_unique<Turnier>();
    t->AnzFelder = 5;
    Runde& r = t->runden[0];
    // Two groups of four: group 0 holds positions 0, 2, 4, 6, group 1 1, 3, 5, 7.
    gruppen_setzen(r, {4, 4});
    r.Zeitlich_unterschiedliche_Spiele_pro_Runde = 1;
    r.Spiele[0][0].set_leer();
    r.Spiele[0][1] = spiel(1, 3);
    r.Spiele[0][2] = spiel(2, 0, 5);
    r.Spiele[0][3] = spiel(0, 2, 4);
    r.Spiele[0][4] = spiel(6, 0);
    // Position p is in group p % 2 here. Group 0 games come before the group 1 game, group 0 comes
    // out with first teams 0, 2, 6, and the empty-marked cell ends up last.
    r.spiele_im_termin_sortieren(*t);
    EXPECT_EQ(r.Spiele[0][0], spiel(0, 2, 4));
    EXPECT_EQ(r.Spiele[0][1], spiel(2, 0, 5));
    EXPECT_EQ(r.Spiele[0][2], spiel(6, 0));
    EXPECT_EQ(r.Spiele[0][3], spiel(1, 3));
    EXPECT_TRUE(r.Spiele[0][4].is_leer());
}

TEST(Rundenraster, SortierenBrichtNachTausendDurchlaeufenAb)
{
    // Fifty games in reverse group order need 1225 exchanges; the slot stops
    // after 1000 and keeps 225 pairs out of order.
    auto t = std::make_unique<Turnier>();
    t->AnzFelder = MAX_FELDER;
    Runde& r = t->runden[0];
    // The group index equals the first team of each game (49 - f is below 50), which lets
    // erste_teams read the groups directly below.
    gruppen_setzen(r, std::vector<int>(50, 2));  // group g: positions g and 50 + g
    r.Zeitlich_unterschiedliche_Spiele_pro_Runde = 1;
    // Court f holds group 49 - f, a fully reversed order with 50·49/2 = 1225 pairs out of place.
    for (int f = 0; f < MAX_FELDER; ++f) r.Spiele[0][f] = spiel(49 - f, 99 - f);
    r.spiele_im_termin_sortieren(*t);

    const std::vector<int> gruppen = erste_teams(r, 0, MAX_FELDER);
    int fehlstellungen = 0;
    // Counts the pairs i < j where a higher group stands to the left; each adjacent exchange
    // removes exactly one such pair.
    for (int i = 0; i < MAX_FELDER; ++i)
        for (int j = i + 1; j < MAX_FELDER; ++j)
            if (gruppen[i] > gruppen[j]) ++fehlstellungen;
    EXPECT_EQ(fehlstellungen, 1225 - 1000);
}

TEST(Rundenraster, SpiellisteNachKoSpielSortieren)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_DOUBLE_OUT;
    t->AnzSpielInfos = 3;
    const int platz[3][2] = {{4, 1}, {0, 0}, {2, 3}};  // slot, court of games 0..2
    for (int i = 0; i < 3; ++i) {
        t->spielinfos[i].IndSpieltag = platz[i][0];
        t->spielinfos[i].IndFeld = platz[i][1];
    }
    // The marker team in RTI[0] lets the order be read back after the sort; IndSptg and IndFeld
    // are the slot and court matched against the game infos.
    auto zelle = [](int sptg, int feld, int kennung) {
        RuEint c = spiel(kennung, kennung + 1);
        c.IndSptg = sptg;
        c.IndFeld = feld;
        return c;
    };
    std::vector<RuEint> liste = {zelle(2, 3, 20), zelle(7, 7, 70), zelle(4, 1, 40), zelle(9, 9, 90),
                                 zelle(0, 0, 0)};
    // Each cell finds the game info with the same slot and court: (4,1) is game 0, (0,0) game 1
    // and (2,3) game 2. Cells come out in order of that index, with the unmatched 70 and 90 ahead.
    Runde::spielliste_nach_ko_index_sortieren(*t, liste.data(), static_cast<int>(liste.size()));
    std::vector<int> kennungen;
    for (const RuEint& c : liste) kennungen.push_back(c.RTI[0]);
    // Cells with no game info (-1) first, in their old order.
    EXPECT_EQ(kennungen, (std::vector<int>{70, 90, 40, 0, 20}));
    // A null list with a nonzero count must return without touching anything.
    Runde::spielliste_nach_ko_index_sortieren(*t, nullptr, 5);
}

TEST(Rundenraster, TerminFeldMatrixKopieren)
{
    auto quelle = std::make_unique<TerminFeldMatrix>();
    auto ziel = std::make_unique<TerminFeldMatrix>();
    // The far corner [199][49] checks that the copy reaches the full extent of the array.
    quelle->m[199][49] = 7;
    quelle->m[0][0] = 3;
    TerminFeldMatrix::kopieren(quelle.get(), nullptr);
    TerminFeldMatrix::kopieren(nullptr, ziel.get());
    // Neither call with a null argument changes the target.
    EXPECT_EQ(ziel->m[0][0], 0);
    TerminFeldMatrix::kopieren(quelle.get(), ziel.get());
    EXPECT_EQ(ziel->m, quelle->m);
}
