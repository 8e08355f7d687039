#pragma once

#include "model/cp1252.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// Key/value text lines, the one line format of every data and settings file:
// indentation (3 blanks a level), key, " = ", value. Sections run between
// begin and end markers (">>Team>>" ... "<<Team<<") that are never indented.
//
// Two channels carry the lines:
//  - the archive (`Archiv`): the tournament file and its backup, built in or
//    read from a byte buffer; the document moves the bytes to and from disk.
//    Lines end with CR LF; a read line is untrimmed.
//  - the stream (std::FILE*): settings files, participant lists, exports.
//    Lines end with CR LF; a read line is trimmed of blanks.
//
// Neither channel ever splits a long line: were its rest taken as a line of
// its own, a long user text could smuggle in a key ("Akt.Runde = 7" at the end
// of a team name). The archive reads whole lines and the typed readers cut
// values to their destination; the stream keeps no more of a line than its
// longest destination takes (DATEIZEILE_MAX) and skips the rest, so that a
// file of one endless line costs no memory.

class Archiv {
public:
    // An empty archive to write into.
    Archiv() = default;
    // An archive that reads the given bytes.
    static Archiv zum_lesen(std::string bytes);
    // An empty archive that writes into the given buffer, keeping its
    // capacity (a buffer reused from save to save grows only once).
    static Archiv zum_schreiben(std::string puffer);
    // Takes the written bytes piece by piece; false when it could not keep
    // them (the file's write failed). It is handed every piece, also after
    // it failed, so that it can count what the whole would have needed.
    using Abfluss = std::function<bool(std::string_view)>;
    // An archive that hands its bytes to abfluss in pieces of about `stueck`
    // bytes instead of keeping them all: a big file is written while it is
    // still being put together, through one small buffer. The last piece
    // goes with abschliessen().
    static Archiv zum_schreiben(Abfluss abfluss, std::size_t stueck);
    // Hands over what is left; false when abfluss refused any piece.
    bool abschliessen();

    // Raw bytes (the eight-byte head of the tournament file).
    void bytes_schreiben(const void* daten, std::size_t n);
    // false (and nothing read) when fewer than n bytes are left.
    bool bytes_lesen(void* ziel, std::size_t n);

    // The text, then CR LF.
    void zeile_schreiben(std::string_view text);
    // "key = value" after 3 * level blanks (none when the line would then
    // reach 1024 characters), then CR LF. The value is written whole, a CR
    // or LF in it as a blank (a line break would end the line), without the
    // blanks at its ends (which the reader drops).
    void kv_zeile_schreiben(std::string_view key, std::string_view wert, int level);
    // The same for a value known to hold no line break and no blank at its
    // ends (a number, "J", "N"): most lines of a file, written without the
    // checks.
    void kv_zeile_schreiben_roh(std::string_view key, std::string_view wert, int level);
    void reservieren(std::size_t n) { daten_.reserve(n); }

    // The next line without its CR LF or LF (one CR before the end is
    // dropped), consumed whole; delivered cut to max_len characters. false at
    // the end of the input, where no line is delivered: a reader must treat
    // that as the end of every section it is in.
    bool zeile_lesen(std::string& zeile, std::size_t max_len = static_cast<std::size_t>(-1));
    // The same as a view into the archive's bytes, valid until the archive
    // changes; no copy.
    bool zeile_lesen(std::string_view& zeile);

    // The bytes not read yet, valid until the archive changes; a reader that
    // takes some of them itself moves past them with ueberspringen.
    std::string_view rest() const
    {
        return pos_ < daten_.size() ? std::string_view(daten_).substr(pos_) : std::string_view();
    }
    void ueberspringen(std::size_t n) { pos_ = std::min(pos_ + std::min(n, rest().size()), daten_.size()); }

    const std::string& daten() const { return daten_; }
    std::string daten_nehmen() { return std::move(daten_); }
    bool am_ende() const { return pos_ >= daten_.size(); }
    std::size_t position() const { return pos_; }

private:
    void nachschieben()
    {
        if (abfluss_ && daten_.size() >= stueck_) abfliessen();
    }
    void abfliessen();

    std::string daten_;
    std::size_t pos_ = 0;
    Abfluss abfluss_;
    std::size_t stueck_ = 0;
    bool abfluss_fehler_ = false;
};

// ---- archive writers: line "key = value" indented by 3 * level blanks
void ar_zeile_schreiben(Archiv& ar, std::string_view text);
void ar_schreibe_int(Archiv& ar, int wert, const char* key, int level);
void ar_schreibe_flags(Archiv& ar, std::uint32_t wert, const char* key, int level);
// One line per element: "<key><i> = <value>".
void ar_schreibe_int_array(Archiv& ar, const int* werte, int anzahl, const char* key, int level);
// "J" for non-zero, "N" for 0.
void ar_schreibe_jn(Archiv& ar, int wert, const char* key, int level);
void ar_schreibe_string(Archiv& ar, std::string_view wert, const char* key, int level);
// Whether the text, written as a value, comes out empty: nothing but blanks
// and line breaks. A writer that leaves out the line of an empty text must
// leave out such a one too, or the next save, of what was read back, differs.
bool zeilenwert_leer(std::string_view wert);

// ---- stream channel (files opened in binary mode; lines end with CR LF)
void datei_zeile_schreiben(std::FILE* f, std::string_view text);
void datei_text_schreiben(std::FILE* f, std::string_view text);

// The most a read line keeps: the longest text any line of a stream fills.
inline constexpr std::size_t DATEIZEILE_MAX = 1023;

// The next line: read up to its LF, cut at its first CR, keeping at most
// laenge - 1 characters when laenge > 0 and never more than DATEIZEILE_MAX
// (the rest of the line is read past, never taken as a line of its own),
// trimmed of blanks (not tabs). The empty text at the end, on an error or
// without a stream.
std::string datei_zeile_lesen(std::FILE* f, int laenge = 0);
// false at the end of the stream (then zeile is empty).
bool datei_zeile_lesen(std::FILE* f, std::string& zeile, int laenge = 0);

// A text file from elsewhere (participant and names lists), read in lines as
// datei_zeile_lesen reads them but always as Windows-1252. A file that starts
// with a byte-order mark is UTF-8, UTF-16 LE or UTF-16 BE as the mark says;
// one without a mark whose bytes are valid UTF-8 holding at least one
// multi-byte character is UTF-8 (a Windows-1252 text with umlauts practically
// never is); every other file is Windows-1252 and read byte for byte. Text
// decoded from UTF-8 or UTF-16 is converted to Windows-1252, a character the
// code page cannot hold (and a broken sequence) becoming '?'.
//
// Telling UTF-8 reads the stream once through a fixed buffer and then goes
// back, so the stream must be seekable (a regular file): one that is not
// counts as a read error.
class Textleser {
public:
    // Takes the stream at its start (nullptr: a reader that reads nothing).
    explicit Textleser(std::FILE* f);
    Textleser(const Textleser&) = delete;
    Textleser& operator=(const Textleser&) = delete;

    cp1252::Kodierung kodierung() const { return kodierung_; }

    // The next line as datei_zeile_lesen gives it, in Windows-1252. ersetzt_ab
    // (when given) gets the position in the line of the first '?' that stands
    // for a character that could not be converted, npos without one.
    bool zeile_lesen(std::string& zeile, int laenge = 0, std::size_t* ersetzt_ab = nullptr);
    // Back to the first line (past the byte-order mark); false on failure.
    bool zum_anfang();
    // A read or seek failed: what was read is not the whole file.
    bool fehler() const;

private:
    int naechstes();

    std::FILE* f_;
    cp1252::Kodierung kodierung_ = cp1252::Kodierung::windows1252;
    cp1252::Dekoder dekoder_{cp1252::Kodierung::windows1252};
    long anfang_ = 0;  // where the text starts, past the mark
    bool fehler_ = false;
    bool eingabe_zu_ende_ = false;
    // Converted bytes of the last code points decoded, not yet taken.
    int vorrat_[cp1252::Dekoder::MAX_AUS] = {};
    int vorrat_n_ = 0;
    int vorrat_pos_ = 0;
};

void schreibe_int(std::FILE* f, int wert, const char* key, int level);
void schreibe_flags(std::FILE* f, std::uint32_t wert, const char* key, int level);
void schreibe_int_array(std::FILE* f, const int* werte, int anzahl, const char* key, int level);
void schreibe_string(std::FILE* f, std::string_view wert, const char* key, int level);

// ---- splitting a line
// Splits at the first '=': both parts trimmed of blanks; 1. Empty text: 0 and
// both empty. No '=': 0, erstes = the trimmed text, zweites = a copy of it.
int key_value_trennen(std::string_view zeile, std::string& key, std::string& wert);
int trennen_an_zeichen(std::string_view text, std::string& erstes, std::string& zweites, char zeichen);
// The same as views into zeile (no copies), for the hot read path.
int key_value_trennen(std::string_view zeile, std::string_view& key, std::string_view& wert);
int trennen_an_zeichen(std::string_view text, std::string_view& erstes, std::string_view& zweites,
                       char zeichen);
// Leading and trailing blanks (blanks only) removed.
std::string_view blanks_weg(std::string_view text);

// ---- typed readers: each does nothing when gefunden is already set; when the
// key matches (exactly, with case) it stores the value and sets gefunden.
void lies_int(std::string_view wert, std::string_view key, const char* name, int& ziel, bool& gefunden);
void lies_flags(std::string_view wert, std::string_view key, const char* name, std::uint32_t& ziel,
                bool& gefunden);
// 1 when the value begins with 'J', else 0.
void lies_jn(std::string_view wert, std::string_view key, const char* name, int& ziel, bool& gefunden);
// The whole value, cut to the capacity (NUL included).
void lies_string(std::string_view wert, std::string_view key, const char* name, char* ziel,
                 std::size_t kapazitaet, bool& gefunden);
template <std::size_t N>
void lies_string(std::string_view wert, std::string_view key, const char* name, char (&ziel)[N],
                 bool& gefunden)
{
    lies_string(wert, key, name, ziel, N, gefunden);
}
// Key = name followed by decimal digits spelling an index 0 .. anzahl - 1.
void lies_int_array(std::string_view wert, std::string_view key, const char* name, int* feld, int anzahl,
                    bool& gefunden);
void lies_bool_array(std::string_view wert, std::string_view key, const char* name, int* feld, int anzahl,
                     bool& gefunden);

// The array index an array key names, or -1 when the key is not name + digits.
// A run of digits beyond the int range gives INT_MAX, never a wrapped index.
int array_index(std::string_view key, const char* name);

// Overloads for the std::array members of the records.
template <std::size_t N>
void lies_string(std::string_view wert, std::string_view key, const char* name, std::array<char, N>& ziel,
                 bool& gefunden)
{
    lies_string(wert, key, name, ziel.data(), N, gefunden);
}
template <std::size_t N>
void lies_int_array(std::string_view wert, std::string_view key, const char* name, std::array<int, N>& feld,
                    bool& gefunden)
{
    lies_int_array(wert, key, name, feld.data(), static_cast<int>(N), gefunden);
}
template <std::size_t N>
void lies_bool_array(std::string_view wert, std::string_view key, const char* name, std::array<int, N>& feld,
                     bool& gefunden)
{
    lies_bool_array(wert, key, name, feld.data(), static_cast<int>(N), gefunden);
}
template <std::size_t N>
void ar_schreibe_int_array(Archiv& ar, const std::array<int, N>& werte, const char* key, int level)
{
    ar_schreibe_int_array(ar, werte.data(), static_cast<int>(N), key, level);
}
