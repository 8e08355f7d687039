/*
 * Keeps the time plan and moves it to and from the file's ">>Zeit>>" section. schreiben writes
 * both duration arrays, start, delay and every break under keys that pausen_key builds once. lesen
 * splits each line into key and value and hands them to zeile_lesen. zeile_lesen tries the current
 * keys first, then the single-duration keys of older files, then the break keys.
 */
#include "model/zeit.h"

#include "model/archiv.h"
#include "model/ascii.h"

#include <array>
#include <string>

namespace {

// "Pause <i> von" and "Pause <i> bis", made once: every save writes them
// and every line of a break read looks them up.
const std::string& pausen_key(int i, bool bis)
{
    // The table is built on the first call and shared by writing and reading; i must lie in
    // 0..ANZ_PAUSEN-1, which both callers keep.
    static const auto keys = [] {
        std::array<std::array<std::string, 2>, ANZ_PAUSEN> k;
        for (int j = 0; j < ANZ_PAUSEN; ++j) {
            k[static_cast<std::size_t>(j)][0] = "Pause " + ascii::zahl_text(j) + " von";
            k[static_cast<std::size_t>(j)][1] = "Pause " + ascii::zahl_text(j) + " bis";
        }
        return k;
    }();
    return keys[static_cast<std::size_t>(i)][bis ? 1 : 0];
}

} // namespace

// Assigning a default-built Zeit brings back every member initialiser: start 600, durations 30 and
// 25, no breaks, no delay.
void Zeit::init() { *this = Zeit{}; }

void Zeit::spieldauer_uebernehmen(int k)
{
    if (k < 0 || k >= MAX_RUNDEN) return;
    // Every round gets round k's value; e.g. k = 3 with SpDauerArray[3] = 40 gives 40 in all
    // rounds.
    SpDauerArray.fill(SpDauerArray[k]);
    SpEchteArray.fill(SpEchteArray[k]);
}

bool Zeit::is_spieldauer_einheitlich() const
{
    for (int r = 1; r < MAX_RUNDEN; ++r)
        if (SpDauerArray[r] != SpDauerArray[0] || SpEchteArray[r] != SpEchteArray[0]) return false;
    return true;
}

int Zeit::get_anz_pausen() const
{
    // Counting stops at the first break with an unset start or end, so a set break after such a
    // gap is not counted.
    int n = 0;
    while (n < ANZ_PAUSEN && Pause_von[n] >= 0 && Pause_bis[n] >= 0) ++n;
    return n;
}

// ------------------------------------------------------------------ file section

void Zeit::schreiben(Archiv& ar) const
{
    ar_zeile_schreiben(ar, ">>Zeit>>");
    ar_schreibe_int_array(ar, SpDauerArray, "SpDauerArray", 5);
    ar_schreibe_int_array(ar, SpEchteArray, "SpEchteArray", 5);
    ar_schreibe_int(ar, Startzeit, "Startzeit", 2);
    ar_schreibe_int(ar, Verzoegerung, "Verzoegerung", 2);
    for (int i = 0; i < ANZ_PAUSEN; ++i) {
        ar_schreibe_int(ar, Pause_von[i], pausen_key(i, false).c_str(), 2);
        ar_schreibe_int(ar, Pause_bis[i], pausen_key(i, true).c_str(), 2);
    }
    ar_zeile_schreiben(ar, "<<Zeit<<");
}

void Zeit::lesen(Archiv& ar)
{
    std::string_view zeile;
    while (ar.zeile_lesen(zeile)) {
        if (zeile == "<<Zeit<<") return;
        std::string_view key, wert;
        if (key_value_trennen(zeile, key, wert)) zeile_lesen(key, wert);
    }
}

void Zeit::zeile_lesen(std::string_view key, std::string_view wert)
{
    bool gefunden = false;
    lies_int_array(wert, key, "SpDauerArray", SpDauerArray, gefunden);
    lies_int_array(wert, key, "SpEchteArray", SpEchteArray, gefunden);
    lies_int(wert, key, "Startzeit", Startzeit, gefunden);
    lies_int(wert, key, "Verzoegerung", Verzoegerung, gefunden);
    // Once a current key has matched, the old and break keys are not tried.
    if (gefunden) return;

    // Older files hold one duration for all rounds.
    int dauer = -1;
    lies_int(wert, key, "Spieldauer", dauer, gefunden);
    if (gefunden) {
        // A negative old value leaves the durations as they were.
        if (dauer >= 0) SpDauerArray.fill(dauer);
        return;
    }
    lies_int(wert, key, "Echte Spieldauer", dauer, gefunden);
    if (gefunden) {
        if (dauer >= 0) SpEchteArray.fill(dauer);
        return;
    }

    // The shortest break key, "Pause 0 von", has eleven characters; shorter keys and other
    // prefixes are no break keys.
    if (key.size() < 11 || key.substr(0, 6) != "Pause ") return;
    // The break's number read from the key, then the key compared whole
    // with the two of that break only.
    int i = 0;
    std::size_t ziffern = 6;
    while (ziffern < key.size() && ascii::ist_ziffer(key[ziffern]) && i < ANZ_PAUSEN) i = i * 10 + (key[ziffern++] - '0');
    // No digit after the prefix, or a number of ANZ_PAUSEN or more, matches no break.
    if (ziffern == 6 || i >= ANZ_PAUSEN) return;
    lies_int(wert, key, pausen_key(i, false).c_str(), Pause_von[static_cast<std::size_t>(i)], gefunden);
    lies_int(wert, key, pausen_key(i, true).c_str(), Pause_bis[static_cast<std::size_t>(i)], gefunden);
}
