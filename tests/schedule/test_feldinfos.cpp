/*
 * Tests feldinfos, which keeps two independent lists of (match day, court) pairs, good and bad,
 * each capped at MAX_FELDINFOS. The tests fill both lists to the cap and read entries inside and
 * outside the filled range. They also check that clear resets the lists and check the text that
 * ausgeben prints.
 */
#include "schedule/feldinfos.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(Feldinfos, ListenSindUnabhaengigUndBegrenzt)
{
    feldinfos f;
    f.clear();
    for (int i = 0; i < MAX_FELDINFOS; ++i) ASSERT_EQ(f.add_gut(i, i % 7), 1);
    // Once a list is full, add returns 0 and the count stays at the cap.
    EXPECT_EQ(f.add_gut(999, 1), 0);
    EXPECT_EQ(f.count_gut(), MAX_FELDINFOS);
    EXPECT_EQ(f.count_schlecht(), 0);

    // The bad list still takes its own 150 places.
    for (int i = 0; i < MAX_FELDINFOS; ++i) ASSERT_EQ(f.add_schlecht(i, 40 + i % 3), 1);
    EXPECT_EQ(f.add_schlecht(999, 1), 0);
    EXPECT_EQ(f.count_schlecht(), MAX_FELDINFOS);

    int sptg = 0, feld = 0;
    EXPECT_EQ(f.get_gut(149, &sptg, &feld), 1);
    EXPECT_EQ(sptg, 149);
    EXPECT_EQ(feld, 149 % 7);
    EXPECT_EQ(f.get_schlecht(10, &sptg, &feld), 1);
    EXPECT_EQ(sptg, 10);
    EXPECT_EQ(feld, 41);
}

TEST(Feldinfos, LesenAusserhalbGibtKeinenPlatz)
{
    feldinfos f;
    f.clear();
    f.add_gut(3, 1);
    // Index 1 lies past the single entry, and 150 lies past the capacity. Each read returns 0 and
    // sets both outputs to -1.
    for (int i : {1, -1, 150}) {
        int sptg = 0, feld = 0;
        EXPECT_EQ(f.get_gut(i, &sptg, &feld), 0) << i;
        EXPECT_EQ(sptg, -1);
        EXPECT_EQ(feld, -1);
    }
    int sptg = 0, feld = 0;
    EXPECT_EQ(f.get_schlecht(0, &sptg, &feld), 0);
    EXPECT_EQ(sptg, -1);
    // Null output pointers are accepted for a valid index, and the read still reports 1.
    EXPECT_EQ(f.get_gut(0, nullptr, nullptr), 1);

    f.clear();
    EXPECT_EQ(f.count_gut(), 0);
    EXPECT_EQ(f.get_gut(0, &sptg, &feld), 0);
    // Clear resets the stored pairs to {-1, -1}, not only the count.
    EXPECT_EQ(f.eintraege[0].gut, (feldinfo_paar{-1, -1}));
}

TEST(Feldinfos, Ausgabe)
{
    feldinfos f;
    f.clear();
    f.add_gut(0, 2);
    f.add_schlecht(1, 4);
    std::ostringstream os;
    f.ausgeben(os, "R1");
    EXPECT_EQ(os.str(), "feldinfos R1 #Gute = 1, #Schlechte = 1\n"
                        "  Gut  0: Sptg 0, Feld 2\n"
                        "  Schlecht  0: Sptg 1, Feld 4\n");
}
