/*
 * Tests for the sort settings of a table. A record starts with its four switches at 0, Runde at -1
 * and every priority slot at -1. clear_prioritaeten empties only the list, while init and
 * set_vorgabe reset the whole record. set_vorgabe then writes a preset list. prioritaeten_gleich
 * compares the lists alone, and sortierkriterium_text_id gives each criterion its label id.
 */
#include "model/tab_sort_params.h"
#include "model/text_ids.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

std::vector<int> liste(const tab_sort_params& p)
{
    // Copies every slot, so EXPECT_EQ compares the whole array, including the -1 tail, and prints
    // it when a case fails.
    return {p.m_sort_prioritaet.begin(), p.m_sort_prioritaet.end()};
}

// The given criteria, then -1 up to 20 entries.
std::vector<int> aufgefuellt(std::vector<int> v)
{
    // The -1 fill also shapes the empty case: aufgefuellt({}) is twenty entries of -1. A
    // nine-criterion preset gets eleven of them.
    v.resize(tab_sort_params::ANZ_PRIORITAETEN, -1);
    return v;
}

} // namespace

TEST(TabSortParams, InitUndLeeren)
{
    tab_sort_params p;
    EXPECT_EQ(p.Buchholz_ignorieren, 0);
    EXPECT_EQ(p.schl_zuerst, 0);
    EXPECT_EQ(p.plan_19_6, 0);
    EXPECT_EQ(p.dopp_und_los, 0);
    EXPECT_EQ(p.Runde, -1);
    EXPECT_EQ(liste(p), aufgefuellt({}));

    p.Buchholz_ignorieren = 1;
    p.schl_zuerst = 1;
    p.plan_19_6 = 1;
    p.dopp_und_los = 1;
    p.Runde = 3;
    p.m_sort_prioritaet[0] = 4;
    p.m_sort_prioritaet[19] = 8;
    // Only the list is emptied: the four switches stay 1, so their sum is 4, and Runde keeps 3.
    // init is what restores the default record.
    p.clear_prioritaeten();
    EXPECT_EQ(liste(p), aufgefuellt({}));
    EXPECT_EQ(p.Buchholz_ignorieren + p.schl_zuerst + p.plan_19_6 + p.dopp_und_los, 4);
    EXPECT_EQ(p.Runde, 3);

    p.init();
    EXPECT_TRUE(p == tab_sort_params());
}

TEST(TabSortParams, Vorgaben)
{
    struct Fall {
        int id;
        std::vector<int> liste;
    };
    const Fall faelle[] = {
        {txt::VORGABE_VOLLEYBALL, {1, 7, 6, 3, 0, 2, 4, 5, 8}},
        {txt::VORGABE_SAETZE_SATZDIFF_BALLDIFF, {1, 4, 5, 0, 2, 3, 6, 7, 8}},
        {txt::VORGABE_SATZDIFF_BALLDIFF, {1, 5, 0, 2, 3, 4, 6, 7, 8}},
        {txt::VORGABE_SATZDIFF_SAETZE_BALLDIFF, {1, 5, 4, 0, 2, 3, 6, 7, 8}},
        {txt::VORGABE_BALLDIFF, {1, 0, 2, 3, 4, 5, 6, 7, 8}},
        // Ids that name no preset give the list of "Balldifferenz".
        {0, {1, 0, 2, 3, 4, 5, 6, 7, 8}},
        {7, {1, 0, 2, 3, 4, 5, 6, 7, 8}},
        {99, {1, 0, 2, 3, 4, 5, 6, 7, 8}},
        {-1, {1, 0, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.id);
        tab_sort_params p;
        // The preset starts from a reset record: switches and round too.
        p.Buchholz_ignorieren = 1;
        p.dopp_und_los = 1;
        p.Runde = 5;
        // Filling every slot with 8 shows that set_vorgabe overwrites the whole list, since the
        // slots after a preset's nine criteria must come back as -1.
        p.m_sort_prioritaet.fill(8);
        p.set_vorgabe(f.id);
        EXPECT_EQ(liste(p), aufgefuellt(f.liste));
        EXPECT_EQ(p.Buchholz_ignorieren, 0);
        EXPECT_EQ(p.dopp_und_los, 0);
        EXPECT_EQ(p.Runde, -1);
    }
}

TEST(TabSortParams, PrioritaetenGleich)
{
    tab_sort_params a, b;
    a.set_vorgabe(txt::VORGABE_SATZDIFF_BALLDIFF);
    b.set_vorgabe(txt::VORGABE_SATZDIFF_BALLDIFF);
    b.Runde = 4;
    b.Buchholz_ignorieren = 1;
    EXPECT_EQ(a.prioritaeten_gleich(&b), 1);  // only the priorities count
    // The last slot, index 19, still counts, so the comparison covers the whole list.
    b.m_sort_prioritaet[19] = 0;
    EXPECT_EQ(a.prioritaeten_gleich(&b), 0);

    // Null is never equal, also for two empty lists.
    tab_sort_params leer;
    EXPECT_EQ(leer.prioritaeten_gleich(nullptr), 0);
    EXPECT_EQ(a.prioritaeten_gleich(nullptr), 0);
    // A record compared with itself is equal, even when its list is empty.
    EXPECT_EQ(leer.prioritaeten_gleich(&leer), 1);
}

TEST(TabSortParams, KriteriumTexte)
{
    EXPECT_EQ(sortierkriterium_text_id(KRITERIUM_BUCHHOLZ), txt::KRIT_BUCHHOLZ);
    EXPECT_EQ(sortierkriterium_text_id(KRITERIUM_DIREKTER_VERGLEICH), txt::KRIT_DIREKTER_VERGLEICH);
    // The points always stand first and have no label.
    EXPECT_EQ(sortierkriterium_text_id(KRITERIUM_PUNKTE), -1);
    EXPECT_EQ(sortierkriterium_text_id(KRITERIUM_LEER), -1);
    // Criterion 9 also has no label.
    EXPECT_EQ(sortierkriterium_text_id(9), -1);
}
