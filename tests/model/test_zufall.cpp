#include "model/uhr.h"
#include "model/zufall.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<int> folge(int n)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(zufall_roh());
    return v;
}
LokaleZeit feste_zeit() { return {2026, 12, 14, 10, 20, 30}; }
} // namespace

TEST(Zufall, GleicherSeedGleicheFolgeImBereich)
{
    zufall_saeen(1234);
    const auto a = folge(1000);
    zufall_saeen(1234);
    EXPECT_EQ(folge(1000), a);
    zufall_saeen(1235);
    EXPECT_NE(folge(1000), a);
    for (int x : a) {
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 32767);
    }
    for (int i = 0; i < 1000; ++i) {
        const int r = zufallsindex(7);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 7);
        const int s = zufall_1_bis_n(3);
        EXPECT_GE(s, 1);
        EXPECT_LE(s, 3);
    }
}

TEST(Zufall, NichtPositivesNIstKeineDivisionDurchNull)
{
    EXPECT_EQ(zufallsindex(0), 0);
    EXPECT_EQ(zufallsindex(-5), 0);
    EXPECT_EQ(zufall_1_bis_n(0), 1);
}

TEST(Zufall, NeuSaeenAusDerUhrzeitGehtUeberDieUhr)
{
    const UhrQuelle vorher = uhr_setzen(feste_zeit);
    zufall_aus_uhrzeit_saeen();
    const auto a = folge(50);
    zufall_saeen(10 * 3600 + 20 * 60 + 30);
    EXPECT_EQ(folge(50), a);
    EXPECT_EQ(lokale_zeit().jahr, 2026);
    uhr_setzen(vorher);
}
