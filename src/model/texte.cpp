#include "model/texte.h"

#include "model/ascii.h"
#include "model/rueckfragen.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

struct Eintrag {
    int id;
    std::string_view text;
};

constexpr Eintrag kTexte[] = {
#include "texte_data.inc"
};

static_assert(std::is_sorted(std::begin(kTexte), std::end(kTexte),
                             [](const Eintrag& a, const Eintrag& b) { return a.id < b.id; }));

const Eintrag* finden(int id)
{
    auto it = std::lower_bound(std::begin(kTexte), std::end(kTexte), id,
                               [](const Eintrag& e, int i) { return e.id < i; });
    if (it == std::end(kTexte) || it->id != id) return nullptr;
    return it;
}

constexpr int kMeldungMax = 699;
// One byte more than the filling may write: max characters and the NUL.
constexpr int kMeldungPuffer = kMeldungMax + 1;

void meldung_fuellen(char (&buf)[kMeldungPuffer], int id, const char* p0, const char* p1,
                     const char* p2, const char* p3)
{
    lade_text(id, buf, kMeldungMax);
    fuelle_platzhalter(buf, kMeldungMax, p0, p1, p2, p3);
}

Nachricht nachricht_bauen(int id, const char* p0, const char* p1, const char* p2, const char* p3)
{
    char buf[kMeldungPuffer];
    meldung_fuellen(buf, id, p0, p1, p2, p3);
    Nachricht n;
    n.id = id;
    const char* ps[4] = {p0, p1, p2, p3};
    for (int i = 0; i < 4; ++i)
        if (ps[i]) n.parameter[i] = ps[i];
    n.text = buf;
    return n;
}

} // namespace

std::string_view text_roh(int id)
{
    const Eintrag* e = finden(id);
    return e ? e->text : std::string_view{};
}

bool text_vorhanden(int id) { return finden(id) != nullptr; }

void lade_text(int id, char* buf, int size)
{
    if (!buf || size <= 0) return;
    buf[0] = '\0';
    const Eintrag* e = finden(id);
    if (!e) return;
    if (static_cast<long>(e->text.size()) >= static_cast<long>(size) - 3) return;
    std::memcpy(buf, e->text.data(), e->text.size());
    buf[e->text.size()] = '\0';
}

void lade_text_254(int id, char* buf) { lade_text(id, buf, 254); }

std::string lade_text(int id) { return std::string(text_roh(id)); }

void ersetze_platzhalter(char* text, const char* wert, int d, int max)
{
    if (!text || !wert || max > 780) return;
    if (max < 0) max = 0;
    char kopie[800];
    std::size_t len = strnlen(text, 799);
    std::memcpy(kopie, text, len);
    kopie[len] = '\0';
    const char ziffer = static_cast<char>('0' + d);
    const bool d_gueltig = d >= 0 && d <= 9;
    int n = 0;
    for (std::size_t i = 0; i < len; ++i) {
        if (d_gueltig && kopie[i] == '%' && kopie[i + 1] == ziffer) {
            for (const char* w = wert; *w && n < max; ++w) text[n++] = *w;
            ++i;
        } else if (n < max) {
            text[n++] = kopie[i];
        }
    }
    text[n] = '\0';
}

void ersetze_platzhalter_int(char* text, int wert, int d)
{
    const std::string s = ascii::zahl_text(wert);
    ersetze_platzhalter(text, s.c_str(), d, 255);
}

void fuelle_platzhalter(char* text, int max, const char* p0, const char* p1, const char* p2,
                        const char* p3)
{
    const char* ps[4] = {p0, p1, p2, p3};
    for (int i = 0; i < 4; ++i)
        if (ps[i]) ersetze_platzhalter(text, ps[i], i, max);
}

void fuelle_platzhalter_255(char* text, const char* p0, const char* p1, const char* p2,
                            const char* p3)
{
    fuelle_platzhalter(text, 255, p0, p1, p2, p3);
}

std::string meldungstext(int id, const char* p0, const char* p1, const char* p2, const char* p3)
{
    char buf[kMeldungPuffer];
    meldung_fuellen(buf, id, p0, p1, p2, p3);
    return buf;
}

int meldung_mit_parametern(int id, const char* p0, const char* p1, const char* p2, const char* p3)
{
    return rueckfragen().meldung(nachricht_bauen(id, p0, p1, p2, p3));
}

bool frage_ja_nein_mit_parametern(int id, const char* p0, const char* p1, const char* p2,
                                  const char* p3)
{
    return rueckfragen().frage_ja_nein(nachricht_bauen(id, p0, p1, p2, p3));
}

bool frage_ok_abbrechen_mit_parametern(int id, const char* p0, const char* p1, const char* p2,
                                       const char* p3)
{
    return rueckfragen().frage_ok_abbrechen(nachricht_bauen(id, p0, p1, p2, p3));
}

int funktion_nicht_fertig() { return meldung_mit_parametern(txt::FUNKTION_NICHT_FERTIG); }

std::string get_runden_text(int n) { return lade_text(txt::RUNDE) + " " + ascii::zahl_text(n); }

std::string get_platz_text(int n)
{
    return lade_text(txt::SPIEL_UM_PLATZ) + " " + ascii::zahl_text(n);
}

std::string roemische_zahl(int n)
{
    static constexpr const char* kZahlen[10] = {"I", "II", "III", "IV", "V",
                                                "VI", "VII", "VIII", "IX", "X"};
    if (n < 1 || n > 10) return {};
    return kZahlen[n - 1];
}

void sortiervorgaben_liste(int* ids, int& anz, int kapazitaet)
{
    static constexpr int kVorgaben[] = {
        txt::VORGABE_SAETZE_SATZDIFF_BALLDIFF, txt::VORGABE_SATZDIFF_BALLDIFF,
        txt::VORGABE_SATZDIFF_SAETZE_BALLDIFF, txt::VORGABE_BALLDIFF, txt::VORGABE_VOLLEYBALL};
    anz = 0;
    for (int id : kVorgaben) {
        if (anz >= kapazitaet) break;
        ids[anz++] = id;
    }
}
