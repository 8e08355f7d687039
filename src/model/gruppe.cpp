#include "model/gruppe.h"

#include "model/archiv.h"

#include <algorithm>

void Gruppe::init()
{
    // Copied from one made at compile time: a record resets 1,056 groups,
    // and a fresh Gruppe{} fills its three arrays element by element in an
    // unoptimised (debug or fuzz) build.
    static constexpr Gruppe LEER{};
    *this = LEER;
}

int Gruppe::groesse() const { return std::clamp(Anzahl_Teams_in_Gruppe, 0, MAX_GRUPPENGROESSE); }

void Gruppe::schreiben(Archiv& ar) const
{
    // A record built in code may hold any count; the file never claims more
    // places than it lists.
    const int n = groesse();
    ar_zeile_schreiben(ar, ">>Gruppe>>");
    ar_schreibe_int(ar, n, "Anzahl Teams in Gruppe", 2);
    ar_schreibe_int(ar, Level, "Level", 2);
    ar_schreibe_int_array(ar, Teamindex.data(), n, "Teamindex", 2);
    ar_schreibe_int_array(ar, R_Index_letzte_Runde.data(), n, "R-Index letzte Runde", 2);
    ar_schreibe_int_array(ar, Plazierung_letzte_Runde.data(), n, "Plazierung letzte Runde", 2);
    ar_zeile_schreiben(ar, "<<Gruppe<<");
}

void Gruppe::lesen(Archiv& ar)
{
    std::string_view zeile;
    while (ar.zeile_lesen(zeile)) {
        if (zeile == "<<Gruppe<<") return;
        std::string_view key, wert;
        if (key_value_trennen(zeile, key, wert)) zeile_lesen(key, wert);
    }
}

void Gruppe::zeile_lesen(std::string_view key, std::string_view wert)
{
    bool gefunden = false;
    lies_int(wert, key, "Anzahl Teams in Gruppe", Anzahl_Teams_in_Gruppe, gefunden);
    if (gefunden) {
        Anzahl_Teams_in_Gruppe = std::clamp(Anzahl_Teams_in_Gruppe, 0, MAX_GRUPPENGROESSE);
        return;
    }
    lies_int(wert, key, "Level", Level, gefunden);
    lies_int_array(wert, key, "Teamindex", Teamindex, gefunden);
    lies_int_array(wert, key, "R-Index letzte Runde", R_Index_letzte_Runde, gefunden);
    lies_int_array(wert, key, "Plazierung letzte Runde", Plazierung_letzte_Runde, gefunden);
}
