#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

// Locale-free character and number helpers for the engine. The C library's
// isspace/toupper/atoi/strtod follow the process locale (which Qt sets from
// the environment) and are undefined for negative chars; texts here are
// Windows-1252 bytes, so only ASCII is classified.
namespace ascii {

constexpr bool ist_ziffer(char c) { return c >= '0' && c <= '9'; }
constexpr bool ist_leer(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
constexpr bool ist_buchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr char gross(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char klein(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Like atoi, without locale: skips leading white space, takes an optional sign
// and as many digits as follow; 0 when there are none. Saturates at the int range.
inline int zahl_lesen(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && ist_leer(s[i])) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) { neg = s[i] == '-'; ++i; }
    long long v = 0;
    for (; i < s.size() && ist_ziffer(s[i]); ++i) {
        v = v * 10 + (s[i] - '0');
        if (v > 2147483648LL) { v = 2147483648LL; }
    }
    if (neg) v = -v;
    if (v > 2147483647LL) v = 2147483647LL;
    return static_cast<int>(v);
}

// Like atof, without locale (always a decimal point): leading white space, then
// as much of a number as parses; 0.0 when none.
inline double kommazahl_lesen(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && ist_leer(s[i])) ++i;
    if (i < s.size() && s[i] == '+') ++i;
    double v = 0.0;
    auto r = std::from_chars(s.data() + i, s.data() + s.size(), v, std::chars_format::general);
    if (r.ec != std::errc()) return 0.0;
    return v;
}

inline std::string zahl_text(long long v)
{
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// "%.<stellen>f" with a decimal point whatever the locale.
inline std::string kommazahl_text(double v, int stellen)
{
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, stellen);
    if (r.ec != std::errc()) return "0";
    return std::string(buf, r.ptr);
}

} // namespace ascii
