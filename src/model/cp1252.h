#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Windows-1252 <-> Unicode by our own table. The five bytes that Windows-1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 code points of
// the same number, so every byte of a file survives a round trip.
namespace cp1252 {

// Code point of one Windows-1252 byte.
char32_t zu_unicode(unsigned char b);

// Windows-1252 byte for a code point; false when the code page cannot hold it.
bool aus_unicode(char32_t cp, unsigned char& b);

std::string zu_utf8(std::string_view bytes);

// UTF-8 to Windows-1252. A character the code page cannot hold, and every
// invalid UTF-8 sequence, becomes '?' and sets *ersetzt (when given).
std::string aus_utf8(std::string_view utf8, bool* ersetzt = nullptr);

} // namespace cp1252
