#pragma once

#include <cstddef>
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
// Appends the UTF-8 bytes of one code point.
void utf8_anhaengen(std::string& aus, char32_t cp);

// UTF-8 to Windows-1252. A character the code page cannot hold, and every
// invalid UTF-8 sequence, becomes '?' and sets *ersetzt (when given).
std::string aus_utf8(std::string_view utf8, bool* ersetzt = nullptr);

// How the bytes of a text file stand for its characters.
enum class Kodierung { windows1252, utf8, utf16le, utf16be };

// The encoding a byte-order mark at the start of the bytes names, and the
// mark's length; windows1252 and 0 without a mark.
Kodierung bom_erkennen(std::string_view anfang, std::size_t& laenge);

// What a broken sequence decodes to: a code point no Windows-1252 byte stands
// for, so that converting it gives '?' like any other character the code
// page cannot hold.
inline constexpr char32_t UNGUELTIG = 0xFFFD;

// UTF-8 or UTF-16 decoded a byte at a time, for text that is never held
// whole. A broken UTF-8 sequence gives one UNGUELTIG for each byte it took
// (as aus_utf8 has it); a UTF-16 surrogate without its partner, and a byte
// left over at the end, give one UNGUELTIG.
class Dekoder {
public:
    // Code points one call can give at most.
    static constexpr int MAX_AUS = 4;

    explicit Dekoder(Kodierung k) : kodierung_(k) {}

    // Takes the next byte; the code points it completes go to aus, their
    // number is returned.
    int byte(unsigned char b, char32_t (&aus)[MAX_AUS]);
    // The input ends: a sequence left open gives its UNGUELTIG.
    int ende(char32_t (&aus)[MAX_AUS]);

    // Some sequence so far was broken.
    bool fehlerhaft() const { return fehlerhaft_; }
    // Some character so far took more than one byte in UTF-8.
    bool mehrbyte() const { return mehrbyte_; }

private:
    int utf8_byte(unsigned char b, char32_t (&aus)[MAX_AUS]);
    int utf16_byte(unsigned char b, char32_t (&aus)[MAX_AUS]);
    int abbrechen(char32_t (&aus)[MAX_AUS]);

    Kodierung kodierung_;
    char32_t cp_ = 0;            // the code point (UTF-8) or unit (UTF-16) being built
    char32_t hoch_ = 0;          // UTF-16: a high surrogate waiting for its partner
    std::uint8_t erwartet_ = 0;  // UTF-8: bytes the open sequence takes in all
    std::uint8_t gelesen_ = 0;   // bytes of the open sequence (or unit) so far
    bool fehlerhaft_ = false;
    bool mehrbyte_ = false;
};

} // namespace cp1252
