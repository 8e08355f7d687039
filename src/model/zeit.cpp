#include "model/zeit.h"

#include "model/archiv.h"
#include "model/ascii.h"

#include <string>

namespace {

std::string pausen_key(int i, const char* art)
{
    return "Pause " + ascii::zahl_text(i) + " " + art;
}

} // namespace

void Zeit::init() { *this = Zeit{}; }

void Zeit::spieldauer_uebernehmen(int k)
{
    if (k < 0 || k >= MAX_RUNDEN) return;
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
        ar_schreibe_int(ar, Pause_von[i], pausen_key(i, "von").c_str(), 2);
        ar_schreibe_int(ar, Pause_bis[i], pausen_key(i, "bis").c_str(), 2);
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
    if (gefunden) return;

    // Older files hold one duration for all rounds.
    int dauer = -1;
    lies_int(wert, key, "Spieldauer", dauer, gefunden);
    if (gefunden) {
        if (dauer >= 0) SpDauerArray.fill(dauer);
        return;
    }
    lies_int(wert, key, "Echte Spieldauer", dauer, gefunden);
    if (gefunden) {
        if (dauer >= 0) SpEchteArray.fill(dauer);
        return;
    }

    if (key.size() < 11 || key.substr(0, 6) != "Pause ") return;
    for (int i = 0; i < ANZ_PAUSEN && !gefunden; ++i) {
        lies_int(wert, key, pausen_key(i, "von").c_str(), Pause_von[i], gefunden);
        lies_int(wert, key, pausen_key(i, "bis").c_str(), Pause_bis[i], gefunden);
    }
}
