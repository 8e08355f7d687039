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

} // namespace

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
    Dekoder dekoder(Kodierung::utf8);
    char32_t cps[Dekoder::MAX_AUS];
    const auto anhaengen = [&](int n) {
        for (int k = 0; k < n; ++k) {
            unsigned char b = 0;
            if (aus_unicode(cps[k], b)) {
                out += static_cast<char>(b);
            } else {
                out += '?';
                ers = true;
            }
        }
    };
    for (char c : s) anhaengen(dekoder.byte(static_cast<unsigned char>(c), cps));
    anhaengen(dekoder.ende(cps));
    if (ersetzt) *ersetzt = ers;
    return out;
}

Kodierung bom_erkennen(std::string_view anfang, std::size_t& laenge)
{
    if (anfang.substr(0, 3) == "\xEF\xBB\xBF") {
        laenge = 3;
        return Kodierung::utf8;
    }
    if (anfang.substr(0, 2) == "\xFF\xFE") {
        laenge = 2;
        return Kodierung::utf16le;
    }
    if (anfang.substr(0, 2) == "\xFE\xFF") {
        laenge = 2;
        return Kodierung::utf16be;
    }
    laenge = 0;
    return Kodierung::windows1252;
}

// ------------------------------------------------------------------ Dekoder

int Dekoder::byte(unsigned char b, char32_t (&aus)[MAX_AUS])
{
    switch (kodierung_) {
    case Kodierung::utf8: return utf8_byte(b, aus);
    case Kodierung::utf16le:
    case Kodierung::utf16be: return utf16_byte(b, aus);
    case Kodierung::windows1252: break;
    }
    aus[0] = zu_unicode(b);
    return 1;
}

int Dekoder::ende(char32_t (&aus)[MAX_AUS])
{
    if (kodierung_ == Kodierung::utf8) return abbrechen(aus);
    int n = 0;
    if (hoch_ != 0) aus[n++] = UNGUELTIG;
    if (gelesen_ != 0) aus[n++] = UNGUELTIG;
    hoch_ = 0;
    gelesen_ = 0;
    if (n) fehlerhaft_ = true;
    return n;
}

// A UTF-8 sequence that breaks off: one UNGUELTIG for each byte it took, so
// that the byte that broke it starts afresh.
int Dekoder::abbrechen(char32_t (&aus)[MAX_AUS])
{
    const int n = gelesen_;
    for (int k = 0; k < n; ++k) aus[k] = UNGUELTIG;
    if (n) fehlerhaft_ = true;
    erwartet_ = 0;
    gelesen_ = 0;
    return n;
}

int Dekoder::utf8_byte(unsigned char b, char32_t (&aus)[MAX_AUS])
{
    int n = 0;
    if (erwartet_ != 0) {
        if ((b & 0xC0) == 0x80) {
            cp_ = (cp_ << 6) | (b & 0x3F);
            if (++gelesen_ < erwartet_) return 0;
            // Overlong forms, surrogates and values past U+10FFFF are not characters.
            static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
            if (cp_ < kMin[erwartet_] || cp_ > 0x10FFFF || (cp_ >= 0xD800 && cp_ <= 0xDFFF))
                return abbrechen(aus);
            erwartet_ = 0;
            gelesen_ = 0;
            mehrbyte_ = true;
            aus[0] = cp_;
            return 1;
        }
        n = abbrechen(aus);
    }
    if (b < 0x80) {
        aus[n++] = b;
        return n;
    }
    if ((b & 0xE0) == 0xC0) {
        cp_ = b & 0x1F;
        erwartet_ = 2;
    } else if ((b & 0xF0) == 0xE0) {
        cp_ = b & 0x0F;
        erwartet_ = 3;
    } else if ((b & 0xF8) == 0xF0) {
        cp_ = b & 0x07;
        erwartet_ = 4;
    } else {
        fehlerhaft_ = true;
        aus[n++] = UNGUELTIG;
        return n;
    }
    gelesen_ = 1;
    return n;
}

int Dekoder::utf16_byte(unsigned char b, char32_t (&aus)[MAX_AUS])
{
    if (gelesen_ == 0) {
        cp_ = b;
        gelesen_ = 1;
        return 0;
    }
    gelesen_ = 0;
    const char32_t einheit = kodierung_ == Kodierung::utf16le ? (cp_ | (char32_t{b} << 8)) : ((cp_ << 8) | b);
    int n = 0;
    if (hoch_ != 0) {
        if (einheit >= 0xDC00 && einheit <= 0xDFFF) {
            aus[0] = 0x10000 + ((hoch_ - 0xD800) << 10) + (einheit - 0xDC00);
            hoch_ = 0;
            return 1;
        }
        hoch_ = 0;
        fehlerhaft_ = true;
        aus[n++] = UNGUELTIG;
    }
    if (einheit >= 0xD800 && einheit <= 0xDBFF) {
        hoch_ = einheit;
        return n;
    }
    if (einheit >= 0xDC00 && einheit <= 0xDFFF) {
        fehlerhaft_ = true;
        aus[n++] = UNGUELTIG;
        return n;
    }
    aus[n++] = einheit;
    return n;
}

} // namespace cp1252
