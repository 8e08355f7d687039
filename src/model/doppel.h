#pragma once

#include "model/grenzen.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

class Textleser;

// The participant line keeps its fields apart with ';' and is one line of a
// file: a player text holding either would shift every later field when the
// line is read back. Every setter of player texts refuses such a text, and
// the doubles dialog asks the same before it takes an edit.
bool spielertext_erlaubt(std::string_view text);

// The team name of a pair, "<last name 1> / <last name 2>", cut to the
// TEAMNAME_MAX characters a team name holds. Every place that names a pair
// team builds the name here.
std::string paar_teamname(std::string_view nachname1, std::string_view nachname2);

// One player of a doubles team.
struct Spieler {
    std::array<char, 40> Spielernr{};  // at most 39 bytes
    std::array<char, 256> Vorname{};   // at most 255 bytes
    std::array<char, 256> Nachname{};

    void loeschen() { *this = Spieler{}; }
    // Clears the player, then sets the three texts, each trimmed of blanks
    // (a parsed line trims them too) and cut to its field. A text that
    // spielertext_erlaubt refuses leaves the player unchanged: false.
    bool setzen(std::string_view nummer, std::string_view vorname, std::string_view nachname);
};

// A doubles team as it stands in one participant line:
// "seed;nr1;first1;last1;nr2;first2;last2;DVV points;LV points".
struct Doppel {
    int Setznummer = -1;
    int DVV_Punkte = -1;
    int LV_Punkte = -1;
    std::array<Spieler, 2> spieler{};

    void loeschen() { *this = Doppel{}; }
    // Clears the pair, then sets every field; false, with the pair unchanged,
    // when a player text is refused (spielertext_erlaubt).
    bool setzen(int setznummer, std::string_view nr1, std::string_view vorname1, std::string_view nachname1,
                std::string_view nr2, std::string_view vorname2, std::string_view nachname2, int dvv, int lv);
    // The participant line of the pair.
    std::string als_zeile() const;
    // Clears the pair and fills it from a participant line; KEIN_FEHLER, or
    // the id for too many or too few fields (what could be read stays filled).
    // A text longer than its field is cut to it.
    int aus_zeile(std::string_view zeile);
    // The same; passt_nicht tells whether the line holds more than a team can
    // keep: a number beyond 32 bits (kept saturated), a text cut to its field,
    // or a participant line of the pair longer than a team's NameLang holds.
    int aus_zeile(std::string_view zeile, bool& passt_nicht);
    // The pair's team name from its two last names (paar_teamname).
    std::string teamname() const;
    // Neither player has any text (number, first or last name): a line of
    // separators only, which names no pair.
    bool ohne_spieler() const;
};

static_assert(std::is_trivially_copyable_v<Doppel>);

// Longest participant line a team keeps (its NameLang).
inline constexpr std::size_t TEILNEHMERZEILE_MAX = 255;

using Teilnehmerliste = std::array<Doppel, MAX_TEAMS>;

// Opens a participant file or names list to read; nullptr when it cannot be
// opened or is no regular file: a folder, a device or a pipe never reads as
// a file does (/dev/zero is one endless line, and a pipe cannot be read twice
// to tell its encoding).
std::unique_ptr<std::FILE, int (*)(std::FILE*)> teilnehmerdatei_oeffnen(const std::filesystem::path& pfad);

// Reads a participant file (any line length; CR LF or LF; any encoding
// Textleser tells): every line that parses, fits a team and names a player
// becomes the next pair, up to MAX_TEAMS pairs (the rest of the file is not
// read); every other line that holds more than blanks and NUL bytes counts as
// rejected. KEIN_FEHLER; TEILNEHMERDATEI_NICHT_GEOEFFNET; or
// ANZAHL_TEAMS_FALSCH for fewer than 3 pairs (the pairs read are returned
// all the same).
[[nodiscard]] int teilnehmerdatei_lesen(const std::filesystem::path& pfad, Teilnehmerliste& liste, int& anzahl, int& abgelehnt);
// The same from a reader at its first line; ersetzt tells whether a line
// taken as a pair had a character Windows-1252 cannot hold (read as '?').
[[nodiscard]] int teilnehmerdatei_lesen(Textleser& leser, Teilnehmerliste& liste, int& anzahl, int& abgelehnt, bool& ersetzt);
