#include "schedule/paarungstabelle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// "a-b a-b ..." of one table round.
std::string runde_text(const Paarungstabelle& p, int runde)
{
    std::string s;
    for (int g = 0; g < p.get_spiele_pro_runde(); ++g) {
        int a = 0;
        int b = 0;
        p.get_paar(g, runde, a, b);
        if (!s.empty()) s += ' ';
        s += std::to_string(a) + '-' + std::to_string(b);
    }
    return s;
}

std::vector<std::string> alle_runden(const Paarungstabelle& p)
{
    std::vector<std::string> r;
    for (int i = 0; i < p.get_anz_runden(); ++i) r.push_back(runde_text(p, i));
    return r;
}

} // namespace

TEST(Paarungstabelle, FesteTabellenFuerDreiVierFuenf)
{
    struct Fall {
        int n;
        std::vector<std::string> runden;
    };
    const Fall faelle[] = {
        {3, {"0-1", "1-2", "2-0"}},
        {4, {"0-1 2-3", "2-0 3-1", "1-2 0-3"}},
        {5, {"0-1 2-3", "4-1 2-0", "1-3 0-4", "1-2 3-4", "3-0 4-2"}},
    };
    for (const Fall& f : faelle) {
        auto p = std::make_unique<Paarungstabelle>();
        ASSERT_EQ(p->erzeugen(f.n), 1) << f.n;
        EXPECT_EQ(p->get_anz_teams(), f.n);
        EXPECT_EQ(p->get_spiele_pro_runde(), f.n / 2);
        EXPECT_EQ(alle_runden(*p), f.runden) << f.n;
    }
}

TEST(Paarungstabelle, KreisverfahrenFuerZweiSechsSieben)
{
    auto p = std::make_unique<Paarungstabelle>();
    ASSERT_EQ(p->erzeugen(2), 1);
    EXPECT_EQ(alle_runden(*p), (std::vector<std::string>{"0-1"}));

    ASSERT_EQ(p->erzeugen(6), 1);
    EXPECT_EQ(alle_runden(*p),
              (std::vector<std::string>{"0-1 2-3 4-5", "2-0 5-1 3-4", "0-5 4-2 1-3", "4-0 3-5 2-1", "0-3 1-4 5-2"}));

    ASSERT_EQ(p->erzeugen(7), 1);
    EXPECT_EQ(alle_runden(*p), (std::vector<std::string>{"0-1 2-3 4-5", "6-2 5-0 3-4", "1-5 4-6 0-3", "2-4 3-1 6-0",
                                                         "5-3 0-2 1-6", "4-0 6-5 2-1", "3-6 1-4 5-2"}));
}

// Every size the scheduler can meet gives a complete round robin, with the
// counts that go with it.
TEST(Paarungstabelle, JedeGroesseBestehtDiePruefung)
{
    auto p = std::make_unique<Paarungstabelle>();
    for (int n = 2; n <= 35; ++n) {
        p->clear();
        ASSERT_EQ(p->erzeugen(n), 1) << n;
        EXPECT_EQ(p->pruefen(), 1) << n;
        EXPECT_EQ(p->get_anz_runden(), n % 2 == 0 ? n - 1 : n) << n;
        // The k-th game walks the table round by round and ends after n(n-1)/2.
        const int spiele = n * (n - 1) / 2;
        int a = 0;
        int b = 0;
        p->get_paarung(spiele - 1, a, b);
        EXPECT_GE(a, 0) << n;
        p->get_paarung(spiele, a, b);
        EXPECT_EQ(a, -1) << n;
        EXPECT_EQ(b, -1) << n;
    }
}

TEST(Paarungstabelle, GroessenAusserhalbLassenDieTabelleStehen)
{
    auto p = std::make_unique<Paarungstabelle>();
    ASSERT_EQ(p->erzeugen(4), 1);
    for (int n : {1, 36, 0, -3}) {
        EXPECT_EQ(p->erzeugen(n), 0) << n;
        EXPECT_EQ(p->get_anz_teams(), 4);
        EXPECT_EQ(alle_runden(*p), (std::vector<std::string>{"0-1 2-3", "2-0 3-1", "1-2 0-3"}));
    }
}

TEST(Paarungstabelle, PaarungZaehltInRundenfolge)
{
    auto p = std::make_unique<Paarungstabelle>();
    ASSERT_EQ(p->erzeugen(4), 1);
    const int erwartet[][2] = {{0, 1}, {2, 3}, {2, 0}, {3, 1}, {1, 2}, {0, 3}, {-1, -1}};
    for (int k = 0; k < 7; ++k) {
        int a = 0;
        int b = 0;
        p->get_paarung(k, a, b);
        EXPECT_EQ(a, erwartet[k][0]) << k;
        EXPECT_EQ(b, erwartet[k][1]) << k;
    }
    int a = 0;
    int b = 0;
    p->get_paarung(-1, a, b);
    EXPECT_EQ(a, -1);

    // A cleared table has no games.
    p->clear();
    p->get_paarung(0, a, b);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(p->pruefen(), 0);
}

// A smaller table built over a larger one hands out only its own games.
TEST(Paarungstabelle, NeuerAufbauLaesstKeineAltenSpieleStehen)
{
    auto p = std::make_unique<Paarungstabelle>();
    ASSERT_EQ(p->erzeugen(8), 1);
    ASSERT_EQ(p->erzeugen(6), 1);
    int a = 0;
    int b = 0;
    p->get_paarung(15, a, b);
    EXPECT_EQ(a, -1);
    p->get_paar(3, 0, a, b);
    EXPECT_EQ(a, -1);
}

// Writing an entry: within the table it changes the game order, outside it
// nothing; a broken table fails the check.
TEST(Paarungstabelle, SetPaarUndPruefung)
{
    auto p = std::make_unique<Paarungstabelle>();
    ASSERT_EQ(p->erzeugen(4), 1);
    p->set_paar(2, 0, 0, 1);  // game 2 does not exist
    p->set_paar(0, 3, 0, 1);  // round 3 does not exist
    EXPECT_EQ(p->pruefen(), 1);
    int a = 0;
    int b = 0;
    p->get_paar(0, 3, a, b);
    EXPECT_EQ(a, -1);

    p->set_paar(1, 0, 3, 2);
    p->get_paarung(1, a, b);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(p->pruefen(), 1);

    p->set_paar(1, 0, 0, 2);  // place 0 twice in round 0
    EXPECT_EQ(p->pruefen(), 0);
    p->set_paar(1, 0, 2, 4);  // place outside the group
    EXPECT_EQ(p->pruefen(), 0);
    p->set_paar(1, 0, -1, -1);  // a missing game leaves a pair unmet
    EXPECT_EQ(p->pruefen(), 0);
    // The missing game is skipped when counting.
    p->get_paarung(1, a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
}
