#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

class Archiv;

// A team name holds at most this many bytes (its buffer has room for a few more).
inline constexpr std::size_t TEAMNAME_MAX = 40;

// Bits of Team::Flags.
inline constexpr std::uint32_t TEAM_ANWESEND = 1;
inline constexpr std::uint32_t TEAM_STARTGELD_BEZAHLT = 2;
inline constexpr std::uint32_t TEAM_KAUTION_ZURUECK = 4;

// One team (one person in the pair tournament).
struct Team {
    std::array<char, 44> Name{};      // at most TEAMNAME_MAX bytes
    int Freilos = 0;                  // a bye: a place holder that plays no games
    int NrSeed = -1;                  // seed number 1..n; -1 none
    std::array<char, 256> NameLang{}; // long name; the participant line when the tournament has MitRL
    std::uint32_t Flags = 0;          // TEAM_ANWESEND, TEAM_STARTGELD_BEZAHLT, TEAM_KAUTION_ZURUECK

    void init();
    void exit() {}

    std::string_view get_name() const;
    // Cut to TEAMNAME_MAX bytes.
    void set_name(std::string_view name);
    std::string_view get_name_lang() const;
    void set_name_lang(std::string_view name);

    // Flags of a doubles team's registration: 1 when set.
    int is_anwesend() const { return (Flags & TEAM_ANWESEND) != 0 ? 1 : 0; }
    int is_startgeld_bezahlt() const { return (Flags & TEAM_STARTGELD_BEZAHLT) != 0 ? 1 : 0; }
    int is_kaution_zurueck() const { return (Flags & TEAM_KAUTION_ZURUECK) != 0 ? 1 : 0; }
    void set_anwesend(int an) { flag_setzen(TEAM_ANWESEND, an); }
    void set_startgeld_bezahlt(int an) { flag_setzen(TEAM_STARTGELD_BEZAHLT, an); }
    void set_kaution_zurueck(int an) { flag_setzen(TEAM_KAUTION_ZURUECK, an); }

    // The ">>Team>>" section.
    void schreiben(Archiv& ar) const;
    // Called after ">>Team>>"; reads up to "<<Team<<" or the end of the input.
    void lesen(Archiv& ar);
    void zeile_lesen(std::string_view key, std::string_view wert);

    bool operator==(const Team&) const = default;

private:
    void flag_setzen(std::uint32_t maske, int an) { Flags = an != 0 ? (Flags | maske) : (Flags & ~maske); }
};

static_assert(std::is_trivially_copyable_v<Team>);
static_assert(sizeof(Team) == 44 + 256 + 3 * 4);
