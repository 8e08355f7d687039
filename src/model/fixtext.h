#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

// Copies Windows-1252 bytes into a fixed char buffer of a record. The text is
// cut to the buffer (or to a smaller explicit limit, e.g. 40 bytes of a team
// name in a 44-byte buffer) and always NUL-terminated.
inline void text_kopieren(char* dest, std::size_t capacity, std::string_view src,
                          std::size_t max_len = static_cast<std::size_t>(-1))
{
    if (capacity == 0) return;
    std::size_t n = src.size();
    // A source may carry an embedded NUL: the text ends there. (An empty view
    // may have a null data pointer, which memchr must not see.)
    if (n != 0)
        if (const void* nul = std::memchr(src.data(), '\0', n))
            n = static_cast<std::size_t>(static_cast<const char*>(nul) - src.data());
    if (n > capacity - 1) n = capacity - 1;
    if (n > max_len) n = max_len;
    if (n) std::memmove(dest, src.data(), n);
    dest[n] = '\0';
}

template <std::size_t N>
inline void text_kopieren(char (&dest)[N], std::string_view src,
                          std::size_t max_len = N - 1)
{
    text_kopieren(dest, N, src, max_len);
}

template <std::size_t N>
inline void text_kopieren(std::array<char, N>& dest, std::string_view src,
                          std::size_t max_len = N - 1)
{
    text_kopieren(dest.data(), N, src, max_len);
}

// The text of a fixed buffer, up to its NUL or its capacity, whichever comes first.
inline std::string_view text_von(const char* buf, std::size_t capacity)
{
    if (capacity == 0) return {};
    const void* nul = std::memchr(buf, '\0', capacity);
    return {buf, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - buf) : capacity};
}

template <std::size_t N>
inline std::string_view text_von(const char (&buf)[N]) { return text_von(buf, N); }

template <std::size_t N>
inline std::string_view text_von(const std::array<char, N>& buf) { return text_von(buf.data(), N); }

// A NUL-terminated text of at most N - 1 bytes inside a record; trivially copyable.
template <std::size_t N>
struct FixText {
    static_assert(N >= 1);
    char z[N];

    void setzen(std::string_view s, std::size_t max_len = N - 1) { text_kopieren(z, s, max_len); }
    void leeren() { z[0] = '\0'; }
    std::string_view sv() const { return text_von(z); }
    const char* c_str() const { return z; }
    char* data() { return z; }
    bool leer() const { return z[0] == '\0'; }
    static constexpr std::size_t kapazitaet() { return N; }
};
