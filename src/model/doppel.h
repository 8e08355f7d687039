#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

// One player of a doubles team.
struct Spieler {
    std::array<char, 40> Spielernr{};  // at most 39 bytes
    std::array<char, 256> Vorname{};   // at most 255 bytes
    std::array<char, 256> Nachname{};

    void loeschen() { *this = Spieler{}; }
    // Clears the player, then sets the three texts (each cut to its field).
    void setzen(std::string_view nummer, std::string_view vorname, std::string_view nachname);
};

// A doubles team as it stands in one participant line:
// "seed;nr1;first1;last1;nr2;first2;last2;DVV points;LV points".
struct Doppel {
    int Setznummer = -1;
    int DVV_Punkte = -1;
    int LV_Punkte = -1;
    std::array<Spieler, 2> spieler{};

    void loeschen() { *this = Doppel{}; }
    void setzen(int setznummer, std::string_view nr1, std::string_view vorname1, std::string_view nachname1,
                std::string_view nr2, std::string_view vorname2, std::string_view nachname2, int dvv, int lv);
    // The participant line of the pair.
    std::string als_zeile() const;
    // Clears the pair and fills it from a participant line; KEIN_FEHLER, or
    // the id for too many or too few fields (what could be read stays filled).
    int aus_zeile(std::string_view zeile);
};

static_assert(std::is_trivially_copyable_v<Doppel>);
