/*
 * Small standalone helpers for showing times and numbers, rounding and scaling integers, bit
 * flags, and trimming, cutting and indenting text. They share no state and need no calling order;
 * trim() just chains trim_rechts and trim_links.
 */
#include "model/hilfen.h"

#include "model/ascii.h"

#include <cstring>

// Example: 605 gives h = 10, m = 5 and so "10:05"; 65 gives " 1:05".
std::string format_uhrzeit(int minuten)
{
    if (minuten < 0) return "?";
    const int h = minuten / 60;
    const int m = minuten % 60;
    std::string s = h < 10 ? " " : "";
    s += ascii::zahl_text(h);
    s += ':';
    if (m < 10) s += '0';
    s += ascii::zahl_text(m);
    return s;
}

std::string format_int_breite(int wert, int breite)
{
    std::string s = ascii::zahl_text(wert);
    if (breite > 0 && static_cast<int>(s.size()) < breite)
        s.insert(0, static_cast<std::size_t>(breite) - s.size(), ' ');
    return s;
}

int kaufm_runden(double x)
{
    // The cast truncates towards zero, so for a negative x the remainder is never positive: -2.5
    // gives -2.
    const int ganz = static_cast<int>(x);
    return (x - ganz >= 0.5) ? ganz + 1 : ganz;
}

int skaliere(int a, int b, int c)
{
    if (c <= 0) return -1;
    if (b == 0) return 0;
    if (b == c) return a;
    // Example: a = 10, b = 1, c = 3 gives 3.33, rounded to 3.
    int r = kaufm_runden(a * (static_cast<double>(b) / static_cast<double>(c)));
    if (r < 0) r = 0;
    // When b is at most c, the result is kept between 0 and a.
    if (b <= c && r > a) r = a;
    return r;
}

// The sum is taken in long long so that two large ints cannot overflow; the division truncates
// towards zero.
int mittelwert(int a, int b) { return static_cast<int>((static_cast<long long>(a) + b) / 2); }

int mittelwert_aufgerundet(int a, int b)
{
    // Each value is halved on its own so that no sum can overflow. Example: 3 and 5 give 1 + 2 + 1
    // = 4.
    return a / 2 + b / 2 + ((a % 2 != 0 || b % 2 != 0) ? 1 : 0);
}

// For an even count this is the lower of the two middle indexes: 4 gives 1.
int mittlerer_index(int a) { return a > 0 ? (a - 1) / 2 : 0; }

void swap_int(int& a, int& b)
{
    const int t = a;
    a = b;
    b = t;
}

int test_flag(int flags, int maske) { return (maske != 0 && (flags & maske) != 0) ? 1 : 0; }

void set_flag(int& flags, int maske, int an)
{
    if (an) flags |= maske;
    else flags &= ~maske;
}

int zeichen_in_menge(char c, const char* menge, int laenge)
{
    if (!menge) return 0;
    for (int i = 0; i < laenge; ++i)
        if (menge[i] == c) return 1;
    return 0;
}

void trim_rechts(char* text)
{
    if (!text) return;
    std::size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') --n;
    text[n] = '\0';
}

void trim_links(char* text)
{
    if (!text) return;
    std::size_t i = 0;
    while (text[i] == ' ') ++i;
    if (text[i] == '\0') return;  // blanks only: trim_rechts empties it
    // The source and target overlap, hence memmove; the + 1 moves the terminator too.
    std::memmove(text, text + i, std::strlen(text + i) + 1);
}

void trim(char* text)
{
    trim_rechts(text);
    trim_links(text);
}

void trim(std::string& text)
{
    const auto a = text.find_first_not_of(' ');
    if (a == std::string::npos) {
        text.clear();
        return;
    }
    const auto e = text.find_last_not_of(' ');
    text = text.substr(a, e - a + 1);
}

std::string teilstring(std::string_view quelle, int von, int bis)
{
    const int len = static_cast<int>(quelle.size());
    if (bis >= len || len == 0 || bis < von || von < 0) return {};
    return std::string(quelle.substr(static_cast<std::size_t>(von),
                                     static_cast<std::size_t>(bis - von + 1)));
}

void einruecken(std::string& zeile, int level)
{
    if (level <= 0) return;
    const std::size_t blanks = static_cast<std::size_t>(level) * 3;
    if (zeile.size() + blanks >= 1024) return;
    zeile.insert(0, blanks, ' ');
}

void blank_zu_nbsp(char* text)
{
    if (!text) return;
    // The output grows ahead of the reading position in the same buffer, so the input is read from
    // a copy.
    char kopie[256];
    const std::size_t len = strnlen(text, 255);
    std::memcpy(kopie, text, len);
    kopie[len] = '\0';
    std::size_t n = 0;
    for (std::size_t i = 0; i < len; ++i) {
        if (kopie[i] == ' ') {
            std::memcpy(text + n, "&nbsp;", 6);
            n += 6;
        } else {
            text[n++] = kopie[i];
        }
        // n is at most 250 before a step adds up to 6, so it never passes 256.
        if (n > 250) break;
    }
    text[n] = '\0';
}
