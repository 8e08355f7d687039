#include "model/cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, JedesByteUeberlebtDenWegUeberUtf8)
{
    std::string alle;
    for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
    bool ersetzt = true;
    EXPECT_EQ(cp1252::aus_utf8(cp1252::zu_utf8(alle), &ersetzt), alle);
    EXPECT_FALSE(ersetzt);
}

TEST(Cp1252, EuroUndUmlaute)
{
    EXPECT_EQ(cp1252::aus_utf8("€"), "\x80");
    EXPECT_EQ(cp1252::aus_utf8("ä"), "\xE4");
    EXPECT_EQ(cp1252::zu_utf8("\x80\xE4\xDF"), "€äß");
    EXPECT_EQ(cp1252::zu_utf8("\x9F"), "Ÿ");  // differs from Latin-1 here
    EXPECT_EQ(cp1252::zu_utf8("\x81"), "\xC2\x81");
}

TEST(Cp1252, NichtDarstellbaresUndUngueltigesWirdFragezeichen)
{
    struct Fall { std::string ein, aus; };
    for (const Fall& f : {Fall{"a\xE2\x82\xBF" "b", "a?b"},  // U+20BF bitcoin sign
                          Fall{"\xF0\x9F\x98\x80", "?"},    // emoji
                          Fall{"x\xC3", "x?"},               // cut sequence
                          Fall{"\xE2\x82" "A\xC3\xA4", "??A\xE4"}, // broken off: the next character stays
                          Fall{"\xC0\xAF", "??"},            // overlong
                          Fall{"\xED\xA0\x80", "???"},       // surrogate
                          Fall{"\xFF", "?"}}) {
        bool ersetzt = false;
        EXPECT_EQ(cp1252::aus_utf8(f.ein, &ersetzt), f.aus);
        EXPECT_TRUE(ersetzt);
    }
}
