#include "model/turnier.h"
#include "model/turniersystem.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

// The test build checks every std::array index: an index off by one inside
// the large tournament record must fail loudly, even where AddressSanitizer
// sees only valid memory of a neighbouring member.
TEST(SchutzDeathTest, ArrayIndexHinterDemEndeBrichtAb)
{
#ifndef _GLIBCXX_ASSERTIONS
    GTEST_SKIP() << "std::array checks its index only with _GLIBCXX_ASSERTIONS, which this build "
                    "does not define (the sanitizer build does: QUARNEL_SANITIZE=ON)";
#endif
    struct Satz {
        std::array<int, 3> a;
        int nachbar;
    };
    EXPECT_DEATH(
        {
            Satz s{};
            volatile std::size_t i = 3;
            s.a[i] = 1;
            std::printf("%d\n", s.nachbar);
        },
        "");
}

// A tournament record and a list of systems lie in storage rounded up to
// whole 2 MB and kept after their delete; neither the rounding nor the
// keeping may hide a write past the record or after the delete from
// AddressSanitizer.
TEST(SchutzDeathTest, SchreibenHinterDemGrossenSatzBrichtAb)
{
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "needs AddressSanitizer (the sanitizer build: QUARNEL_SANITIZE=ON)";
#endif
    EXPECT_DEATH(
        {
            auto t = std::make_unique<Turnier>();
            volatile std::size_t hinter = sizeof(Turnier);
            reinterpret_cast<volatile unsigned char*>(t.get())[hinter] = 1;
        },
        "use-after-poison");
    EXPECT_DEATH(
        {
            auto l = std::make_unique<TsListe>();
            volatile std::size_t hinter = sizeof(TsListe) + 4096;
            reinterpret_cast<volatile unsigned char*>(l.get())[hinter] = 1;
        },
        "use-after-poison");
    // Its storage is kept for the next record after the delete.
    EXPECT_DEATH(
        {
            auto t = std::make_unique<Turnier>();
            volatile int* anz = &t->AnzTeams;
            t.reset();
            *anz = 1;
        },
        "use-after-poison");
}

// Records are whole and independent: made, copied, written to their last
// byte and given back in any order, each on storage of its own.
TEST(GrosserSpeicher, SaetzeSindGanzUndGetrennt)
{
    std::vector<std::unique_ptr<Turnier>> saetze;
    for (int i = 0; i < 3; ++i) saetze.push_back(std::make_unique<Turnier>());
    auto liste = std::make_unique<TsListe>();
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        Turnier& t = *saetze[i];
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&t) % (std::uintptr_t{2} << 20), 0u);
        t.AnzTeams = static_cast<int>(10 + i);
        t.spielinfos.back().DestWinner = static_cast<int>(i);
    }
    liste->eintraege.back().knotencode = 77;
    saetze.erase(saetze.begin() + 1);
    *saetze[0] = *saetze[1];
    EXPECT_EQ(saetze[0]->AnzTeams, 12);
    EXPECT_EQ(saetze[0]->spielinfos.back().DestWinner, 2);
    EXPECT_EQ(liste->eintraege.back().knotencode, 77);
}
