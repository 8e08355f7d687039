#include "model/dateiname.h"

#include <gtest/gtest.h>

#include <string>

TEST(Dateiname, SchneidetZeichenUndErsetztWasKeinNameTragenDarf)
{
    struct Fall {
        std::string text;
        std::size_t max;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {"Beachcup 2026", 12, "Beachcup 202"},
        {"Beach", 10, "Beach"},
        {"../../etc/x", 20, ".._.._etc_x"},
        {"a\\b", 10, "a_b"},
        {std::string("a\0b", 3), 10, "a_b"},
        {"\x01Tab\tEnde\x7F", 20, "_Tab_Ende_"},
        {"M\xFCnster Cup", 7, "M\xFCnster"}, // one byte per character: the umlaut counts once
        {"", 10, ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(dateiname_bestandteil(f.text, f.max), f.erwartet) << f.text;
    EXPECT_EQ(dateiname_bestandteil("ohne/Grenze"), "ohne_Grenze");
}
