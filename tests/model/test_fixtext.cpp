/*
 * Tests text_kopieren, text_von and FixText, which copy text into fixed char buffers, cut it to
 * the room left for a final NUL or to a given limit, and end it with a NUL.
 */
#include "model/fixtext.h"

#include <gtest/gtest.h>

#include <array>
#include <type_traits>

TEST(FixText, SchneidetAnKapazitaetOderGrenzeUndEndetMitNul)
{
    // 44 bytes hold at most 43 characters plus the NUL; the limit 40 cuts earlier.
    char name[44];
    text_kopieren(name, std::string(60, 'x'), 40);
    EXPECT_EQ(std::string_view(name).size(), 40u);
    text_kopieren(name, std::string(60, 'y'));
    EXPECT_EQ(std::string_view(name).size(), 43u);
    text_kopieren(name, "kurz");
    EXPECT_STREQ(name, "kurz");
    text_kopieren(name, std::string_view("ab\0cd", 5));
    EXPECT_STREQ(name, "ab");

    std::array<char, 4> a{};
    // Four bytes hold three characters and the NUL, so the fourth byte is dropped.
    text_kopieren(a, "\xE4\xF6\xFC\xDF");
    EXPECT_EQ(text_von(a), "\xE4\xF6\xFC");

    FixText<8> f;
    f.setzen("Beachvolleyball");
    EXPECT_EQ(f.sv(), "Beachvo");
    f.setzen("Beach", 3);
    EXPECT_EQ(f.sv(), "Bea");
    static_assert(std::is_trivially_copyable_v<FixText<8>>);
}

TEST(FixText, TextVonEinemPufferOhneNulBleibtImPuffer)
{
    // Without a NUL, text_von stops at the array's end and gives all three bytes.
    char roh[3] = {'a', 'b', 'c'};
    EXPECT_EQ(text_von(roh), "abc");
}
