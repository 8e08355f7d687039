#include <gtest/gtest.h>

#include <array>
#include <cstdio>

// The test build checks every std::array index: an index off by one inside
// the large tournament record must fail loudly, even where AddressSanitizer
// sees only valid memory of a neighbouring member.
TEST(SchutzDeathTest, ArrayIndexHinterDemEndeBrichtAb)
{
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
