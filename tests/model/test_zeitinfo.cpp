#include "model/zeitinfo.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

Zeitinfo zi(int spieltag, int stunde, int minute) { return {spieltag, stunde, minute}; }

std::vector<Zeitinfo> inhalt(const Zeitinfos& l)
{
    return {l.info.begin(), l.info.begin() + l.anz};
}

} // namespace

TEST(Zeitinfos, HinzufuegenErkenntGleicheZeiten)
{
    struct Fall {
        const char* name;
        std::vector<Zeitinfo> vorher;
        Zeitinfo neu;
        int ergebnis;
        int anz_danach;
    };
    const std::vector<Fall> faelle = {
        {"neue Zeit", {}, zi(3, -1, -1), 1, 1},
        {"gleicher Termin", {zi(3, -1, -1)}, zi(3, -1, -1), 1, 1},
        {"gleicher Termin, andere Uhrzeit", {zi(3, 9, 0)}, zi(3, 11, 30), 1, 1},
        {"gleiche Uhrzeit ohne Termin", {zi(2, 10, 30)}, zi(-1, 10, 30), 1, 1},
        {"gleiche Uhrzeit, anderer Termin", {zi(2, 10, 30)}, zi(4, 10, 30), 1, 1},
        {"andere Minute", {zi(2, 10, 30)}, zi(-1, 10, 45), 1, 2},
        {"weder Termin noch Stunde", {}, zi(-1, -1, 15), 0, 0},
        // Two unset slots are no match: only a slot of 0 or more counts.
        {"beide ohne Termin", {zi(-1, 10, 0)}, zi(-1, 11, 0), 1, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zeitinfos l;
        for (const Zeitinfo& z : f.vorher) ASSERT_EQ(l.add(&z), 1);
        EXPECT_EQ(l.add(&f.neu), f.ergebnis);
        EXPECT_EQ(l.anz, f.anz_danach);
    }
    Zeitinfos l;
    EXPECT_EQ(l.add(nullptr), 0);
    EXPECT_EQ(l.anz, 0);
}

TEST(Zeitinfos, VolleListeLehntAbAuchVorhandeneZeiten)
{
    Zeitinfos l;
    for (int i = 0; i < MAX_TERMINE; ++i) {
        const Zeitinfo z = zi(i, -1, -1);
        ASSERT_EQ(l.add(&z), 1);
    }
    ASSERT_EQ(l.anz, MAX_TERMINE);
    const Zeitinfo neu = zi(MAX_TERMINE, -1, -1);
    const Zeitinfo vorhanden = zi(5, -1, -1);
    EXPECT_EQ(l.add(&neu), 0);
    EXPECT_EQ(l.add(&vorhanden), 0);
    EXPECT_EQ(l.anz, MAX_TERMINE);
}

TEST(Zeitinfos, Reihenfolge)
{
    EXPECT_TRUE(zi(0, 12, 0).kommt_vor(zi(-1, 8, 0)));  // placed before unplaced
    EXPECT_FALSE(zi(-1, 8, 0).kommt_vor(zi(0, 12, 0)));
    EXPECT_TRUE(zi(1, 12, 0).kommt_vor(zi(2, 8, 0)));   // slot before clock
    EXPECT_TRUE(zi(2, 8, 0).kommt_vor(zi(2, 9, 0)));
    EXPECT_TRUE(zi(2, 8, 10).kommt_vor(zi(2, 8, 20)));
    EXPECT_TRUE(zi(-1, 8, 10).kommt_vor(zi(-1, 9, 0)));
    EXPECT_FALSE(zi(2, 8, 10).kommt_vor(zi(2, 8, 10)));
}

TEST(Zeitinfos, SortierenLaesstEinOderZweiEintraegeStehen)
{
    Zeitinfos zwei;
    const Zeitinfo a = zi(5, -1, -1), b = zi(1, -1, -1);
    zwei.add(&a);
    zwei.add(&b);
    zwei.sortieren();
    EXPECT_EQ(inhalt(zwei), (std::vector<Zeitinfo>{a, b}));

    Zeitinfos l;
    for (const Zeitinfo& z : {zi(-1, 14, 0), zi(5, -1, -1), zi(-1, 9, 30), zi(1, -1, -1), zi(3, 10, 0)})
        l.add(&z);
    l.sortieren();
    EXPECT_EQ(inhalt(l), (std::vector<Zeitinfo>{zi(1, -1, -1), zi(3, 10, 0), zi(5, -1, -1), zi(-1, 9, 30),
                                                 zi(-1, 14, 0)}));
}

TEST(Zeitinfos, Ausgabe)
{
    Zeitinfos l;
    const Zeitinfo a = zi(2, 10, 30);
    l.add(&a);
    std::ostringstream os;
    l.ausgeben(os, "KO");
    EXPECT_EQ(os.str(), ">>>>>>>>>>>KO>>>>>>>>>>>>\n"
                        "#infos = 1\n"
                        "  Info 0:  Spieltag = 2, Stunde = 10, Minute = 30\n"
                        "<<<<<<<<<<<KO<<<<<<<<<<<<\n");
}
