#include "model/cp1252.h"

namespace cp1252 {
namespace {

// 0x80..0x9F; everything else is the code point of the same number.
constexpr char32_t kC1[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void utf8_anhaengen(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

char32_t zu_unicode(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F) return kC1[b - 0x80];
    return b;
}

bool aus_unicode(char32_t cp, unsigned char& b)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        b = static_cast<unsigned char>(cp);
        return true;
    }
    for (int i = 0; i < 32; ++i) {
        if (kC1[i] == cp) {
            b = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

std::string zu_utf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) utf8_anhaengen(out, zu_unicode(static_cast<unsigned char>(c)));
    return out;
}

std::string aus_utf8(std::string_view s, bool* ersetzt)
{
    std::string out;
    out.reserve(s.size());
    bool ers = false;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        std::size_t len = 0;
        if (b0 < 0x80) { cp = b0; len = 1; }
        else if ((b0 & 0xE0) == 0xC0) { cp = b0 & 0x1F; len = 2; }
        else if ((b0 & 0xF0) == 0xE0) { cp = b0 & 0x0F; len = 3; }
        else if ((b0 & 0xF8) == 0xF0) { cp = b0 & 0x07; len = 4; }
        bool gueltig = len != 0 && i + len <= s.size();
        for (std::size_t k = 1; gueltig && k < len; ++k) {
            const auto bk = static_cast<unsigned char>(s[i + k]);
            if ((bk & 0xC0) != 0x80) gueltig = false;
            else cp = (cp << 6) | (bk & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        if (gueltig) {
            static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
            if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) gueltig = false;
        }
        if (!gueltig) {
            out += '?';
            ers = true;
            ++i; // resynchronise at the next byte
            continue;
        }
        unsigned char b = 0;
        if (aus_unicode(cp, b)) {
            out += static_cast<char>(b);
        } else {
            out += '?';
            ers = true;
        }
        i += len;
    }
    if (ersetzt) *ersetzt = ers;
    return out;
}

} // namespace cp1252
