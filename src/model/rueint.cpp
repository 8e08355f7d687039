#include "model/rueint.h"

#include "model/archiv.h"
#include "model/ascii.h"

#include <charconv>
#include <cstring>

void RuEint::init() { *this = RuEint{}; }

void RuEint::set_leer()
{
    Leer = 1;
    RTI[0] = -1;
}

void RuEint::set_platzhalter()
{
    Param = PARAM_PLATZHALTER;
    RTI[0] = -1;
    Leer = 0;
}

void RuEint::clear_platzhalter()
{
    Param = 0;
    Leer = 0;
}

void RuEint::set_sr_manuell(int an)
{
    if (an)
        Param2 |= PARAM2_SR_MANUELL;
    else
        Param2 &= ~PARAM2_SR_MANUELL;
}

int RuEint::anz_saetze() const
{
    int n = 0;
    while (n < ANZ_SAETZE && SatzH[n] >= 0 && SatzV[n] >= 0) ++n;
    return n;
}

int RuEint::gewonnene_saetze(int seite) const
{
    if (seite != 0 && seite != 1) return 0;
    int n = 0;
    for (int i = 0; i < ANZ_SAETZE; ++i) {
        const int h = SatzH[i];
        const int v = SatzV[i];
        if (h < 0 || v < 0 || (h == 0 && v == 0)) continue;
        if (seite == 0 ? h > v : v > h) ++n;
    }
    return n;
}

int RuEint::anz_teams() const
{
    int n = 0;
    while (n < ANZ_RTI && RTI[n] >= 0) ++n;
    return n;
}

bool RuEint::is_beteiligt(int wert) const
{
    if (wert < 0) return false;
    if (R_I_SR == wert) return true;
    for (int t : RTI)
        if (t == wert) return true;
    return false;
}

std::string satz_text(int punkte1, int punkte2)
{
    if (punkte1 < 0 || punkte2 < 0) return "  :  ";
    std::string s;
    if (punkte1 < 10) s += ' ';
    s += ascii::zahl_text(punkte1);
    s += ':';
    if (punkte2 < 10) s += ' ';
    s += ascii::zahl_text(punkte2);
    return s;
}

// ------------------------------------------------------------------ file section

namespace {

// A cell as this program writes it: these lines in this order, each the
// text up to the value, then the value and CR LF. A file holds up to 120,000
// cells and nearly all of its lines are theirs, so both ways run over this
// list in one go instead of line by line through the general key/value
// code; the bytes and the values are those of the general code.
enum class Wert { rti, satz_h, satz_v, sr, param, param2, ind_feld, ind_sptg, leer };
struct Zellenzeile {
    std::string_view kopf;
    Wert wert;
    int index;
};
constexpr std::string_view ZELLE_ANFANG = ">>RuEint>>\r\n";
constexpr std::string_view ZELLE_ENDE = "<<RuEint<<\r\n";
constexpr Zellenzeile ZELLENZEILEN[] = {
    {"            RTI0 = ", Wert::rti, 0},     {"            RTI1 = ", Wert::rti, 1},
    {"            RTI2 = ", Wert::rti, 2},     {"            RTI3 = ", Wert::rti, 3},
    {"            RTI4 = ", Wert::rti, 4},     {"            RTI5 = ", Wert::rti, 5},
    {"            SatzH0 = ", Wert::satz_h, 0}, {"            SatzH1 = ", Wert::satz_h, 1},
    {"            SatzH2 = ", Wert::satz_h, 2}, {"            SatzH3 = ", Wert::satz_h, 3},
    {"            SatzH4 = ", Wert::satz_h, 4}, {"            SatzV0 = ", Wert::satz_v, 0},
    {"            SatzV1 = ", Wert::satz_v, 1}, {"            SatzV2 = ", Wert::satz_v, 2},
    {"            SatzV3 = ", Wert::satz_v, 3}, {"            SatzV4 = ", Wert::satz_v, 4},
    {"      R-I_SR = ", Wert::sr, 0},            {"      Param = ", Wert::param, 0},
    {"      Param2 = ", Wert::param2, 0},        {"      IndFeld = ", Wert::ind_feld, 0},
    {"      IndSptg = ", Wert::ind_sptg, 0},     {"      Leer = ", Wert::leer, 0},
};
static_assert(ANZ_RTI == 6 && ANZ_SAETZE == 5, "the cell's lines list every team entry and set");

// The field of an integer line (Leer is written as J or N instead).
template <class Z>
auto& feld_von(Z& z, const Zellenzeile& zeile)
{
    const auto i = static_cast<std::size_t>(zeile.index);
    switch (zeile.wert) {
    case Wert::rti: return z.RTI[i];
    case Wert::satz_h: return z.SatzH[i];
    case Wert::satz_v: return z.SatzV[i];
    case Wert::sr: return z.R_I_SR;
    case Wert::param: return z.Param;
    case Wert::ind_feld: return z.IndFeld;
    case Wert::ind_sptg: return z.IndSptg;
    case Wert::param2:
    case Wert::leer: break;
    }
    return z.Leer;
}

// The longest cell: every line's head, an int of 11 characters and CR LF.
constexpr std::size_t zellen_hoechstlaenge()
{
    std::size_t n = ZELLE_ANFANG.size() + ZELLE_ENDE.size();
    for (const Zellenzeile& z : ZELLENZEILEN) n += z.kopf.size() + 11 + 2;
    return n;
}

// A value as written, in the form that reads back the same through the
// typed readers: an optional '-' and 1 to 9 digits, then CR LF. Anything
// else (a longer number, blanks, another line end) is left to them.
bool zahl_lesen(std::string_view text, std::size_t& pos, int& wert)
{
    std::size_t i = pos;
    const bool neg = i < text.size() && text[i] == '-';
    if (neg) ++i;
    const std::size_t ziffern_ab = i;
    int v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - ziffern_ab < 9) v = v * 10 + (text[i++] - '0');
    if (i == ziffern_ab || text.substr(i, 2) != "\r\n") return false;
    wert = neg ? -v : v;
    pos = i + 2;
    return true;
}

// The cell as this program wrote it, read into zelle, and the archive moved
// past it; false (and nothing read or changed) for any other text.
bool wie_geschrieben_lesen(RuEint& zelle, Archiv& ar)
{
    const std::string_view text = ar.rest();
    RuEint z = zelle;
    std::size_t pos = 0;
    for (const Zellenzeile& zeile : ZELLENZEILEN) {
        if (text.substr(pos, zeile.kopf.size()) != zeile.kopf) return false;
        pos += zeile.kopf.size();
        if (zeile.wert == Wert::leer) {
            if (pos >= text.size() || (text[pos] != 'J' && text[pos] != 'N') || text.substr(pos + 1, 2) != "\r\n")
                return false;
            z.Leer = text[pos] == 'J' ? 1 : 0;
            pos += 3;
            continue;
        }
        int wert = 0;
        if (!zahl_lesen(text, pos, wert)) return false;
        if (zeile.wert == Wert::param2)
            z.Param2 = static_cast<std::uint32_t>(wert);
        else
            feld_von(z, zeile) = wert;
    }
    if (text.substr(pos, ZELLE_ENDE.size()) != ZELLE_ENDE) return false;
    zelle = z;
    ar.ueberspringen(pos + ZELLE_ENDE.size());
    return true;
}

} // namespace

void RuEint::schreiben(Archiv& ar) const
{
    char puffer[zellen_hoechstlaenge()];
    char* p = puffer;
    const auto anhaengen = [&p](std::string_view text) {
        std::memcpy(p, text.data(), text.size());
        p += text.size();
    };
    anhaengen(ZELLE_ANFANG);
    for (const Zellenzeile& z : ZELLENZEILEN) {
        anhaengen(z.kopf);
        if (z.wert == Wert::leer) {
            *p++ = Leer ? 'J' : 'N';
        } else {
            // Param2 as a signed number, as the format always had it.
            const int wert = z.wert == Wert::param2 ? static_cast<std::int32_t>(Param2) : feld_von(*this, z);
            p = std::to_chars(p, puffer + sizeof puffer, wert).ptr;
        }
        anhaengen("\r\n");
    }
    anhaengen(ZELLE_ENDE);
    ar.bytes_schreiben(puffer, static_cast<std::size_t>(p - puffer));
}

void RuEint::lesen(Archiv& ar)
{
    if (wie_geschrieben_lesen(*this, ar)) return;
    std::string_view zeile;
    while (ar.zeile_lesen(zeile)) {
        if (zeile == "<<RuEint<<" || zeile == "<<Rundeneinteilung<<") return;
        std::string_view key, wert;
        if (key_value_trennen(zeile, key, wert)) zeile_lesen(key, wert);
    }
}

void RuEint::zeile_lesen(std::string_view key, std::string_view wert)
{
    // A cell is 22 lines and a big file holds 24,000 cells: each line goes
    // straight to the readers whose key starts with its first letter (no key
    // matches two readers, so the one that takes it is the same).
    if (key.empty()) return;
    bool gefunden = false;
    switch (key[0]) {
    case 'R':
        lies_int_array(wert, key, "RTI", RTI, gefunden);
        lies_int(wert, key, "R-I_SR", R_I_SR, gefunden);
        lies_int(wert, key, "R-Index SR", R_I_SR, gefunden);  // older files
        break;
    case 'S':
        lies_int_array(wert, key, "SatzH", SatzH, gefunden);
        lies_int_array(wert, key, "SatzV", SatzV, gefunden);
        break;
    case 'P':
        lies_int(wert, key, "Param", Param, gefunden);
        lies_flags(wert, key, "Param2", Param2, gefunden);
        break;
    case 'I':
        lies_int(wert, key, "IndFeld", IndFeld, gefunden);
        lies_int(wert, key, "IndSptg", IndSptg, gefunden);
        break;
    case 'L': lies_jn(wert, key, "Leer", Leer, gefunden); break;
    default: break;
    }
}
