#include "model/archiv.h"

#include "model/ascii.h"
#include "model/fixtext.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>

namespace {

// Lines at or beyond this length stay unindented (the indentation rule of the
// line format), so that indenting never pushes a line past what old readers took.
constexpr std::size_t einrueck_grenze = 1024;

std::size_t einrueck_blanks(std::size_t zeilen_laenge, int level)
{
    if (level <= 0) return 0;
    const std::size_t blanks = static_cast<std::size_t>(level) * 3;
    return zeilen_laenge + blanks >= einrueck_grenze ? 0 : blanks;
}

std::string_view int_text(char (&puffer)[16], long long wert)
{
    auto r = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return {puffer, static_cast<std::size_t>(r.ptr - puffer)};
}

// A value as its line carries it. A line break cannot stand inside a value
// (the rest of the text would be read as a line of its own, which could close
// the section or set a key): a CR or LF is written as a blank. The blanks at
// the value's ends are left out, as the reader drops them: what is written is
// what reads back, so saving what was read gives the same bytes.
std::string_view zeilenwert(std::string_view wert, std::string& kopie)
{
    if (wert.find_first_of("\r\n") != std::string_view::npos) {
        kopie.assign(wert);
        for (char& c : kopie)
            if (c == '\r' || c == '\n') c = ' ';
        wert = kopie;
    }
    return blanks_weg(wert);
}

// The indented "key = value" line, without line end.
std::string kv_zeile(std::string_view key, std::string_view wert, int level)
{
    std::string kopie;
    wert = zeilenwert(wert, kopie);
    const std::size_t laenge = key.size() + 3 + wert.size();
    std::string zeile;
    zeile.reserve(laenge + static_cast<std::size_t>(level > 0 ? level * 3 : 0));
    zeile.append(einrueck_blanks(laenge, level), ' ');
    zeile.append(key);
    zeile.append(" = ");
    zeile.append(wert);
    return zeile;
}

// A decimal number as the typed readers take it: leading blanks, an optional
// sign and the digits that follow (0 without any). Saturates instead of
// overflowing; the range covers both int and unsigned flag words.
long long zahl_weit(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    long long v = 0;
    for (; i < s.size() && ascii::ist_ziffer(s[i]); ++i) {
        v = v * 10 + (s[i] - '0');
        if (v > 0xFFFFFFFFLL) v = 0xFFFFFFFFLL;
    }
    return neg ? -v : v;
}

// The key equals the name. Most keys a reader is offered belong to another
// reader, most of them of another length. Compared whole, not a character at
// a time: in the fuzzing build every comparison in a loop costs a call.
bool key_ist(std::string_view key, const char* name)
{
    const std::size_t n = std::strlen(name);
    return key.size() == n && std::memcmp(key.data(), name, n) == 0;
}

int int_saettigen(long long v)
{
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// A byte that stands in for a character the conversion to Windows-1252 could
// not keep: '?' with this mark, which the line loop takes off.
constexpr int ERSETZT = 0x100;

// The line loop of the stream channel. naechstes() gives the next byte (one
// marked ERSETZT too) or EOF. Keeps the bytes before the line's first CR, at
// most the limit, and reads past the rest up to the LF. erst_ersetzt gets the
// position of the first byte kept that was marked, npos without one. false
// when the input had no byte left.
template <class Quelle>
bool zeile_sammeln(Quelle naechstes, std::string& zeile, int laenge, std::size_t& erst_ersetzt)
{
    zeile.clear();
    erst_ersetzt = std::string::npos;
    const std::size_t grenze =
        laenge > 0 ? std::min(static_cast<std::size_t>(laenge - 1), DATEIZEILE_MAX) : DATEIZEILE_MAX;
    bool gelesen = false;
    bool voll = false;  // a CR or the limit came: the rest of the line is only read past
    for (;;) {
        const int c = naechstes();
        if (c == EOF) break;
        gelesen = true;
        if (c == '\n') break;
        if (voll) continue;
        if (c == '\r' || zeile.size() >= grenze) {
            voll = true;
            continue;
        }
        if ((c & ERSETZT) != 0 && erst_ersetzt == std::string::npos) erst_ersetzt = zeile.size();
        zeile.push_back(static_cast<char>(c & 0xFF));
    }
    return gelesen;
}

// A collected line as the readers deliver it: trimmed of blanks, or empty
// when nothing could be read.
bool zeile_abschliessen(bool ok, std::string& zeile, std::size_t* ersetzt_ab, std::size_t erst_ersetzt)
{
    if (!ok) {
        zeile.clear();
        if (ersetzt_ab) *ersetzt_ab = std::string::npos;
        return false;
    }
    const std::string_view getrimmt = blanks_weg(zeile);
    const std::size_t vorn = static_cast<std::size_t>(getrimmt.data() - zeile.data());
    // A '?' is no blank: a marked byte is never trimmed away.
    if (erst_ersetzt != std::string::npos) erst_ersetzt -= vorn;
    if (getrimmt.size() != zeile.size()) zeile = std::string(getrimmt);
    if (ersetzt_ab) *ersetzt_ab = erst_ersetzt;
    return true;
}

// Whether the stream's bytes, from its start to its end, are valid UTF-8
// holding at least one multi-byte character. Reads through a fixed buffer and
// stops at the first broken sequence.
bool utf8_mit_mehrbyte(std::FILE* f)
{
    if (std::fseek(f, 0, SEEK_SET) != 0) return false;
    cp1252::Dekoder dekoder(cp1252::Kodierung::utf8);
    char32_t cps[cp1252::Dekoder::MAX_AUS];
    unsigned char puffer[16384];
    for (;;) {
        const std::size_t n = std::fread(puffer, 1, sizeof puffer, f);
        for (std::size_t i = 0; i < n && !dekoder.fehlerhaft(); ++i) dekoder.byte(puffer[i], cps);
        if (dekoder.fehlerhaft() || std::ferror(f)) return false;
        if (n < sizeof puffer) break;
    }
    dekoder.ende(cps);
    return !dekoder.fehlerhaft() && dekoder.mehrbyte();
}

} // namespace

// ------------------------------------------------------------------ Archiv

Archiv Archiv::zum_lesen(std::string bytes)
{
    Archiv ar;
    ar.daten_ = std::move(bytes);
    return ar;
}

Archiv Archiv::zum_schreiben(std::string puffer)
{
    Archiv ar;
    ar.daten_ = std::move(puffer);
    ar.daten_.clear();
    return ar;
}

Archiv Archiv::zum_schreiben(Abfluss abfluss, std::size_t stueck)
{
    Archiv ar;
    ar.abfluss_ = std::move(abfluss);
    ar.stueck_ = std::max<std::size_t>(stueck, 1);
    // A line never reaches a few KB past the piece, so the buffer is
    // reserved once and never grows.
    ar.daten_.reserve(ar.stueck_ + 4096);
    return ar;
}

void Archiv::abfliessen()
{
    if (!daten_.empty() && !abfluss_(daten_)) abfluss_fehler_ = true;
    daten_.clear();
}

bool Archiv::abschliessen()
{
    if (abfluss_) abfliessen();
    return !abfluss_fehler_;
}

void Archiv::bytes_schreiben(const void* daten, std::size_t n)
{
    if (n) daten_.append(static_cast<const char*>(daten), n);
    nachschieben();
}

bool Archiv::bytes_lesen(void* ziel, std::size_t n)
{
    if (pos_ > daten_.size() || daten_.size() - pos_ < n) return false;
    if (n) std::memcpy(ziel, daten_.data() + pos_, n);
    pos_ += n;
    return true;
}

void Archiv::zeile_schreiben(std::string_view text)
{
    daten_.append(text);
    daten_.append("\r\n");
    nachschieben();
}

bool zeilenwert_leer(std::string_view wert)
{
    std::string kopie;
    return zeilenwert(wert, kopie).empty();
}

void Archiv::kv_zeile_schreiben(std::string_view key, std::string_view wert, int level)
{
    std::string kopie;
    kv_zeile_schreiben_roh(key, zeilenwert(wert, kopie), level);
}

void Archiv::kv_zeile_schreiben_roh(std::string_view key, std::string_view wert, int level)
{
    const std::size_t laenge = key.size() + 3 + wert.size();
    const std::size_t blanks = einrueck_blanks(laenge, level);
    // Most lines are short: put together on the stack and appended at once.
    char zeile[256];
    if (blanks + laenge + 2 <= sizeof zeile) {
        char* p = zeile;
        std::memset(p, ' ', blanks);
        p += blanks;
        std::memcpy(p, key.data(), key.size());
        p += key.size();
        std::memcpy(p, " = ", 3);
        p += 3;
        if (!wert.empty()) std::memcpy(p, wert.data(), wert.size());
        p += wert.size();
        std::memcpy(p, "\r\n", 2);
        daten_.append(zeile, static_cast<std::size_t>(p + 2 - zeile));
        nachschieben();
        return;
    }
    daten_.append(blanks, ' ');
    daten_.append(key);
    daten_.append(" = ");
    daten_.append(wert);
    daten_.append("\r\n");
    nachschieben();
}

bool Archiv::zeile_lesen(std::string_view& zeile)
{
    if (pos_ >= daten_.size()) {
        zeile = {};
        return false;
    }
    const char* anfang = daten_.data() + pos_;
    const std::size_t rest = daten_.size() - pos_;
    const void* lf = std::memchr(anfang, '\n', rest);
    std::size_t laenge = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - anfang) : rest;
    pos_ += lf ? laenge + 1 : laenge;
    // One CR before the line end belongs to it (also when the input stops
    // between CR and LF).
    if (laenge > 0 && anfang[laenge - 1] == '\r') --laenge;
    zeile = {anfang, laenge};
    return true;
}

bool Archiv::zeile_lesen(std::string& zeile, std::size_t max_len)
{
    std::string_view v;
    if (!zeile_lesen(v)) {
        zeile.clear();
        return false;
    }
    zeile.assign(v.substr(0, max_len));
    return true;
}

// ------------------------------------------------------------------ archive writers

void ar_zeile_schreiben(Archiv& ar, std::string_view text) { ar.zeile_schreiben(text); }

void ar_schreibe_int(Archiv& ar, int wert, const char* key, int level)
{
    char puffer[16];
    ar.kv_zeile_schreiben_roh(key, int_text(puffer, wert), level);
}

void ar_schreibe_flags(Archiv& ar, std::uint32_t wert, const char* key, int level)
{
    // Written as a signed number, as the format always had it; the reader
    // takes a negative value back to the same bits.
    ar_schreibe_int(ar, static_cast<std::int32_t>(wert), key, level);
}

void ar_schreibe_int_array(Archiv& ar, const int* werte, int anzahl, const char* key, int level)
{
    if (!werte) return;
    // The key with room for the index behind it, not a string per element.
    const std::size_t basis = std::strlen(key);
    if (basis > 200) {
        std::string k(key);
        char puffer[16];
        for (int i = 0; i < anzahl; ++i) {
            k.resize(basis);
            k.append(int_text(puffer, i));
            ar.kv_zeile_schreiben_roh(k, int_text(puffer, werte[i]), level);
        }
        return;
    }
    char k[224];
    std::memcpy(k, key, basis);
    char puffer[16];
    for (int i = 0; i < anzahl; ++i) {
        const auto ende = std::to_chars(k + basis, k + sizeof k, i).ptr;
        ar.kv_zeile_schreiben_roh(std::string_view(k, static_cast<std::size_t>(ende - k)),
                                  int_text(puffer, werte[i]), level);
    }
}

void ar_schreibe_jn(Archiv& ar, int wert, const char* key, int level)
{
    ar.kv_zeile_schreiben_roh(key, wert ? "J" : "N", level);
}

void ar_schreibe_string(Archiv& ar, std::string_view wert, const char* key, int level)
{
    ar.kv_zeile_schreiben(key, wert, level);
}

// ------------------------------------------------------------------ stream channel

void datei_zeile_schreiben(std::FILE* f, std::string_view text)
{
    if (!f) return;
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), f);
    std::fwrite("\r\n", 1, 2, f);
    std::fflush(f);
}

void datei_text_schreiben(std::FILE* f, std::string_view text)
{
    if (!f || text.empty()) return;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fflush(f);
}

bool datei_zeile_lesen(std::FILE* f, std::string& zeile, int laenge)
{
    if (!f) {
        zeile.clear();
        return false;
    }
    std::size_t ersetzt_ab = 0;
    const bool gelesen = zeile_sammeln([f] { return std::getc(f); }, zeile, laenge, ersetzt_ab);
    return zeile_abschliessen(gelesen && !std::ferror(f), zeile, nullptr, ersetzt_ab);
}

std::string datei_zeile_lesen(std::FILE* f, int laenge)
{
    std::string zeile;
    datei_zeile_lesen(f, zeile, laenge);
    return zeile;
}

// ------------------------------------------------------------------ Textleser

Textleser::Textleser(std::FILE* f) : f_(f)
{
    if (!f_) return;
    char kopf[3];
    const std::size_t n = std::fread(kopf, 1, sizeof kopf, f_);
    std::size_t mark = 0;
    kodierung_ = cp1252::bom_erkennen(std::string_view(kopf, n), mark);
    anfang_ = static_cast<long>(mark);
    if (kodierung_ == cp1252::Kodierung::windows1252 && !std::ferror(f_) && utf8_mit_mehrbyte(f_))
        kodierung_ = cp1252::Kodierung::utf8;
    zum_anfang();
}

bool Textleser::zum_anfang()
{
    dekoder_ = cp1252::Dekoder(kodierung_);
    vorrat_n_ = 0;
    vorrat_pos_ = 0;
    eingabe_zu_ende_ = false;
    if (!f_) return false;
    if (std::fseek(f_, anfang_, SEEK_SET) != 0) fehler_ = true;
    return !fehler_;
}

bool Textleser::fehler() const { return fehler_ || (f_ && std::ferror(f_)); }

int Textleser::naechstes()
{
    if (kodierung_ == cp1252::Kodierung::windows1252) return std::getc(f_);
    while (vorrat_pos_ >= vorrat_n_) {
        if (eingabe_zu_ende_) return EOF;
        char32_t cps[cp1252::Dekoder::MAX_AUS];
        int n = 0;
        const int b = std::getc(f_);
        if (b == EOF) {
            eingabe_zu_ende_ = true;
            n = dekoder_.ende(cps);
        } else {
            n = dekoder_.byte(static_cast<unsigned char>(b), cps);
        }
        for (int k = 0; k < n; ++k) {
            unsigned char byte = 0;
            vorrat_[k] = cp1252::aus_unicode(cps[k], byte) ? byte : (ERSETZT | '?');
        }
        vorrat_n_ = n;
        vorrat_pos_ = 0;
    }
    return vorrat_[vorrat_pos_++];
}

bool Textleser::zeile_lesen(std::string& zeile, int laenge, std::size_t* ersetzt_ab)
{
    if (!f_ || fehler_) {
        zeile.clear();
        if (ersetzt_ab) *ersetzt_ab = std::string::npos;
        return false;
    }
    std::size_t erst_ersetzt = 0;
    const bool gelesen = zeile_sammeln([this] { return naechstes(); }, zeile, laenge, erst_ersetzt);
    return zeile_abschliessen(gelesen && !std::ferror(f_), zeile, ersetzt_ab, erst_ersetzt);
}

void schreibe_int(std::FILE* f, int wert, const char* key, int level)
{
    char puffer[16];
    datei_zeile_schreiben(f, kv_zeile(key, int_text(puffer, wert), level));
}

void schreibe_flags(std::FILE* f, std::uint32_t wert, const char* key, int level)
{
    schreibe_int(f, static_cast<std::int32_t>(wert), key, level);
}

void schreibe_int_array(std::FILE* f, const int* werte, int anzahl, const char* key, int level)
{
    if (!werte) return;
    char puffer[16];
    for (int i = 0; i < anzahl; ++i) {
        std::string k(key);
        k.append(int_text(puffer, i));
        datei_zeile_schreiben(f, kv_zeile(k, int_text(puffer, werte[i]), level));
    }
}

void schreibe_string(std::FILE* f, std::string_view wert, const char* key, int level)
{
    datei_zeile_schreiben(f, kv_zeile(key, wert, level));
}

// ------------------------------------------------------------------ splitting

std::string_view blanks_weg(std::string_view text)
{
    // Plain loops: every line of a file passes here twice, and the library's
    // find_first_not_of looks each character up in a set.
    std::size_t a = 0;
    std::size_t e = text.size();
    while (a < e && text[a] == ' ') ++a;
    while (e > a && text[e - 1] == ' ') --e;
    // An empty result still points into the text: C functions downstream
    // (memchr, memcpy) must never see a null pointer.
    return text.substr(a, e - a);
}

int trennen_an_zeichen(std::string_view text, std::string_view& erstes, std::string_view& zweites,
                       char zeichen)
{
    if (text.empty()) {
        erstes = text;
        zweites = text;
        return 0;
    }
    const auto pos = text.find(zeichen);
    if (pos == std::string_view::npos) {
        erstes = blanks_weg(text);
        zweites = erstes;
        return 0;
    }
    zweites = blanks_weg(text.substr(pos + 1));
    if (zeichen == ' ') {
        erstes = blanks_weg(text.substr(0, pos));
        return 1;
    }
    // The part before the separator, which is no blank and so ends both
    // loops without a bound to test: half the comparisons (each a call in
    // the fuzzing build), for the most frequent split of all.
    const char* anfang = text.data();
    const char* trenner = anfang + pos;
    const char* a = anfang;
    while (*a == ' ') ++a;
    const char* e = trenner;
    if (a != trenner)
        while (e[-1] == ' ') --e;
    erstes = text.substr(static_cast<std::size_t>(a - anfang), static_cast<std::size_t>(e - a));
    return 1;
}

int key_value_trennen(std::string_view zeile, std::string_view& key, std::string_view& wert)
{
    return trennen_an_zeichen(zeile, key, wert, '=');
}

int trennen_an_zeichen(std::string_view text, std::string& erstes, std::string& zweites, char zeichen)
{
    std::string_view a, b;
    const int r = trennen_an_zeichen(text, a, b, zeichen);
    erstes.assign(a);
    zweites.assign(b);
    return r;
}

int key_value_trennen(std::string_view zeile, std::string& key, std::string& wert)
{
    return trennen_an_zeichen(zeile, key, wert, '=');
}

// ------------------------------------------------------------------ typed readers

void lies_int(std::string_view wert, std::string_view key, const char* name, int& ziel, bool& gefunden)
{
    if (gefunden || !key_ist(key, name)) return;
    ziel = int_saettigen(zahl_weit(wert));
    gefunden = true;
}

void lies_flags(std::string_view wert, std::string_view key, const char* name, std::uint32_t& ziel,
                bool& gefunden)
{
    if (gefunden || !key_ist(key, name)) return;
    // Written as signed numbers; a negative one stands for the same bits.
    long long v = zahl_weit(wert);
    if (v < INT_MIN) v = INT_MIN;
    ziel = static_cast<std::uint32_t>(v);
    gefunden = true;
}

void lies_jn(std::string_view wert, std::string_view key, const char* name, int& ziel, bool& gefunden)
{
    if (gefunden || !key_ist(key, name)) return;
    ziel = (!wert.empty() && wert[0] == 'J') ? 1 : 0;
    gefunden = true;
}

void lies_string(std::string_view wert, std::string_view key, const char* name, char* ziel,
                 std::size_t kapazitaet, bool& gefunden)
{
    if (gefunden || !ziel || !key_ist(key, name)) return;
    text_kopieren(ziel, kapazitaet, wert);
    gefunden = true;
}

int array_index(std::string_view key, const char* name)
{
    // The name, then nothing but digits. (A name that ended in a digit could
    // never be the part before the key's trailing run of digits.)
    std::size_t i = std::strlen(name);
    if (i == 0 || i >= key.size() || ascii::ist_ziffer(name[i - 1]) || std::memcmp(key.data(), name, i) != 0) return -1;
    long long index = 0;
    for (; i < key.size(); ++i) {
        if (!ascii::ist_ziffer(key[i])) return -1;
        index = index * 10 + (key[i] - '0');
        if (index > INT_MAX) index = INT_MAX;
    }
    return static_cast<int>(index);
}

void lies_int_array(std::string_view wert, std::string_view key, const char* name, int* feld, int anzahl,
                    bool& gefunden)
{
    if (gefunden || !feld) return;
    const int i = array_index(key, name);
    if (i < 0 || i >= anzahl) return;
    feld[i] = int_saettigen(zahl_weit(wert));
    gefunden = true;
}

void lies_bool_array(std::string_view wert, std::string_view key, const char* name, int* feld, int anzahl,
                     bool& gefunden)
{
    if (gefunden || !feld) return;
    const int i = array_index(key, name);
    if (i < 0 || i >= anzahl) return;
    feld[i] = zahl_weit(wert) != 0 ? 1 : 0;
    gefunden = true;
}
