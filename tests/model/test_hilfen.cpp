/*
 * Tests the small helpers for times, number formatting, rounding and scaling, bit flags, trimming
 * and indenting text, HTML blanks, Roman numerals and fixed texts. Each test feeds edge values
 * such as zero, negatives and lengths at a buffer bound, and checks the exact result.
 */
#include "model/hilfen.h"
#include "model/texte.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(Uhrzeit, FormatiertStundenOhneUmbruchUndMinutenZweistellig)
{
    // 570 minutes is 9 h 30 min; hours are padded to two places, 1500 gives 25:00 rather than
    // wrapping past midnight, and negative minutes give a question mark.
    EXPECT_EQ(format_uhrzeit(570), " 9:30");
    EXPECT_EQ(format_uhrzeit(1500), "25:00");
    EXPECT_EQ(format_uhrzeit(605), "10:05");
    EXPECT_EQ(format_uhrzeit(0), " 0:00");
    EXPECT_EQ(format_uhrzeit(-5), "?");
}

TEST(Zahlen, FormatIntBreite)
{
    // The width pads with leading blanks; a number wider than the width, or a width of zero or
    // below, is left as it is.
    EXPECT_EQ(format_int_breite(7, 1), "7");
    EXPECT_EQ(format_int_breite(7, 3), "  7");
    EXPECT_EQ(format_int_breite(-7, 5), "   -7");
    EXPECT_EQ(format_int_breite(12345, 2), "12345");
    EXPECT_EQ(format_int_breite(3, 8), "       3");
    EXPECT_EQ(format_int_breite(3, 0), "3");
    EXPECT_EQ(format_int_breite(3, -4), "3");
}

TEST(Zahlen, KaufmaennischRundenNimmtDenGanzzahlteilZurNull)
{
    struct Fall { double x; int erwartet; };
    // Positive values round half up (2.5 to 3, 7.999 to 8), while negative values keep only their
    // integer part (-2.7 to -2, -0.4 to 0).
    for (const Fall f : {Fall{2.5, 3}, {2.49, 2}, {-2.5, -2}, {-2.7, -2}, {0.0, 0}, {7.999, 8}, {-0.4, 0}})
        EXPECT_EQ(kaufm_runden(f.x), f.erwartet) << f.x;
}

TEST(Zahlen, Skaliere)
{
    struct Fall { int a, b, c, erwartet; };
    // Results are a·b/c rounded to the nearest integer: 10·2/3 = 6.67 gives 7 and 100·199/200 =
    // 99.5 gives 100; a divisor of zero or below gives -1.
    for (const Fall f : {Fall{10, 1, 3, 3}, {10, 2, 3, 7}, {10, 3, 3, 10}, {10, 4, 3, 13}, {10, 1, 0, -1},
                         {10, 0, 0, -1}, {10, 0, 5, 0}, {10, 5, -1, -1}, {100, 199, 200, 100}})
        EXPECT_EQ(skaliere(f.a, f.b, f.c), f.erwartet) << f.a << "," << f.b << "," << f.c;
}

TEST(Zahlen, MittelwerteUndMittlererIndex)
{
    // The plain mean truncates toward zero, so (-3 + 0)/2 gives -1; the rounded-up mean does not
    // overflow at the int maximum.
    EXPECT_EQ(mittelwert(3, 4), 3);
    EXPECT_EQ(mittelwert(-3, 0), -1);
    EXPECT_EQ(mittelwert_aufgerundet(3, 4), 4);
    EXPECT_EQ(mittelwert_aufgerundet(3, 3), 3);
    EXPECT_EQ(mittelwert_aufgerundet(4, 4), 4);
    EXPECT_EQ(mittelwert_aufgerundet(2147483647, 2147483647), 2147483647);
    // The middle index is (a - 1)/2 for positive counts; zero and negative counts give 0.
    for (int a : {1, 2}) EXPECT_EQ(mittlerer_index(a), 0);
    for (int a : {3, 4}) EXPECT_EQ(mittlerer_index(a), 1);
    EXPECT_EQ(mittlerer_index(0), 0);
    EXPECT_EQ(mittlerer_index(-3), 0);
    int x = 1, y = 2;
    swap_int(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
}

TEST(Flags, TestUndSet)
{
    EXPECT_EQ(test_flag(0b1010, 0b0010), 1);
    EXPECT_EQ(test_flag(0b1010, 0b0101), 0);
    // A zero mask never tests true, even against all bits set.
    EXPECT_EQ(test_flag(-1, 0), 0);
    int w = 0b1000;
    set_flag(w, 0b0001, 1);
    EXPECT_EQ(w, 0b1001);
    set_flag(w, 0b0001, 1);
    EXPECT_EQ(w, 0b1001);
    set_flag(w, 0b1000, 0);
    EXPECT_EQ(w, 0b0001);
    set_flag(w, 0b0110, 2);  // any non-zero switches on, also for a wider mask
    EXPECT_EQ(w, 0b0111);
    set_flag(w, 0b0011, 0);
    EXPECT_EQ(w, 0b0100);
    EXPECT_EQ(zeichen_in_menge('b', "abc", 3), 1);
    EXPECT_EQ(zeichen_in_menge('c', "abc", 2), 0);
}

TEST(Textzeilen, TrimEntferntNurBlanks)
{
    // Only blanks count, so the leading tab stays while the trailing blanks go.
    char a[] = "\tWort  ";
    trim(a);
    EXPECT_STREQ(a, "\tWort");
    char b[] = "     ";
    trim(b);
    EXPECT_STREQ(b, "");
    char c[] = "  links";
    trim_links(c);
    EXPECT_STREQ(c, "links");
    char d[] = "   ";
    trim_links(d);
    EXPECT_STREQ(d, "   ");  // left to trim_rechts
    std::string s = "  a b  ";
    trim(s);
    EXPECT_EQ(s, "a b");
}

TEST(Textzeilen, Teilstring)
{
    // The arguments are the first and last index, both inclusive: (1, 4) gives bcde; an end past
    // the last character, an end before the start, or a negative start gives an empty string.
    EXPECT_EQ(teilstring("abcde", 1, 5), "");
    EXPECT_EQ(teilstring("abcde", 1, 4), "bcde");
    EXPECT_EQ(teilstring("abcde", 2, 2), "c");
    EXPECT_EQ(teilstring("abcde", 3, 2), "");
    EXPECT_EQ(teilstring("abcde", -1, 2), "");
    EXPECT_EQ(teilstring("", 0, 0), "");
}

TEST(Textzeilen, EinrueckenBis1024Zeichen)
{
    std::string z = "x";
    // Each level adds three blanks. The result must stay within 1023 characters or the string is
    // left as it was: 1017 + 6 = 1023 fits, 1020 + 6 does not.
    einruecken(z, 2);
    EXPECT_EQ(z, "      x");
    std::string lang(1020, 'a');
    einruecken(lang, 2);
    EXPECT_EQ(lang.size(), 1020u);
    std::string knapp(1017, 'a');
    einruecken(knapp, 2);
    EXPECT_EQ(knapp.size(), 1023u);
}

TEST(Textzeilen, BlankZuNbspHoertNach250ZeichenAuf)
{
    char buf[257];
    std::memset(buf, ' ', 100);
    buf[100] = '\0';
    // A hundred blanks would need 600 bytes, but the output stops at 42 entities (252 bytes); a
    // text of 255 other characters is cut to 251.
    blank_zu_nbsp(buf);
    std::string erwartet;
    for (int i = 0; i < 42; ++i) erwartet += "&nbsp;";
    EXPECT_EQ(std::string(buf), erwartet);

    char voll[257];
    std::memset(voll, 'x', 255);
    voll[255] = '\0';
    blank_zu_nbsp(voll);
    EXPECT_EQ(std::strlen(voll), 251u);

    char gemischt[257] = "a b";
    blank_zu_nbsp(gemischt);
    EXPECT_STREQ(gemischt, "a&nbsp;b");
}

TEST(Texte, RoemischeZahlenUndRundenTexte)
{
    // Roman numerals exist only from 1 to 10; outside that range the text is empty.
    EXPECT_EQ(roemische_zahl(1), "I");
    EXPECT_EQ(roemische_zahl(4), "IV");
    EXPECT_EQ(roemische_zahl(10), "X");
    EXPECT_EQ(roemische_zahl(11), "");
    EXPECT_EQ(roemische_zahl(0), "");
    EXPECT_EQ(get_runden_text(3), "Runde 3");
    EXPECT_EQ(get_platz_text(5), "Spiel um Platz 5");
}

TEST(Texte, SortiervorgabenListeStopptAnDerKapazitaet)
{
    int ids[8] = {};
    int anz = -1;
    // With room for 8 ids the list has 5 entries, and with room for 2 it stops at 2; the fifth id
    // is the plain number 1, whose text lade_text looks up.
    sortiervorgaben_liste(ids, anz, 8);
    ASSERT_EQ(anz, 5);
    EXPECT_EQ(ids[0], txt::VORGABE_SAETZE_SATZDIFF_BALLDIFF);
    EXPECT_EQ(ids[3], txt::VORGABE_BALLDIFF);
    EXPECT_EQ(ids[4], 1);
    EXPECT_EQ(lade_text(ids[4]), "Gewonnene Spiele/Satzquotient/Ballquotient [Volleyball]");
    int zwei[2] = {};
    sortiervorgaben_liste(zwei, anz, 2);
    EXPECT_EQ(anz, 2);
    EXPECT_EQ(zwei[1], txt::VORGABE_SATZDIFF_BALLDIFF);
}
