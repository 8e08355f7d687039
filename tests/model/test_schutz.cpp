#include <gtest/gtest.h>

#include <array>
#include <cstdio>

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
