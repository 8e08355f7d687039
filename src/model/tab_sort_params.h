#pragma once

#include <array>
#include <type_traits>

struct Turnier;

// One comparison between two rows of a standings table; the larger value ranks
// first. Values 9..19 are accepted in a priority list and compare as equal.
using Sortierkriterium = int;
inline constexpr Sortierkriterium KRITERIUM_LEER = -1;  // empty slot of the list
inline constexpr Sortierkriterium KRITERIUM_BUCHHOLZ = 0;
inline constexpr Sortierkriterium KRITERIUM_PUNKTE = 1;
inline constexpr Sortierkriterium KRITERIUM_BALLDIFFERENZ = 2;
inline constexpr Sortierkriterium KRITERIUM_BALLQUOTIENT = 3;
inline constexpr Sortierkriterium KRITERIUM_GEWONNENE_SAETZE = 4;
inline constexpr Sortierkriterium KRITERIUM_SATZDIFFERENZ = 5;
inline constexpr Sortierkriterium KRITERIUM_SATZQUOTIENT = 6;
inline constexpr Sortierkriterium KRITERIUM_GEWONNENE_SPIELE = 7;
inline constexpr Sortierkriterium KRITERIUM_DIREKTER_VERGLEICH = 8;
inline constexpr int ANZ_SORTIERKRITERIEN = 9;  // 0..8

// The string id of a criterion's label in the scoring dialog; -1 for the
// points, which always stand first and have no label, and for values outside 0..8.
[[nodiscard]] int sortierkriterium_text_id(Sortierkriterium k);

// The sort settings of one standings computation: 25 ints, copied whole into
// every table.
struct tab_sort_params {
    static constexpr int ANZ_PRIORITAETEN = 20;

    int Buchholz_ignorieren;  // criterion 0 never decides
    int schl_zuerst;          // more games on bad courts rank first (#Schl)
    int plan_19_6;            // standings of the fixed plan for 19 teams on 6 courts; not consulted
    int dopp_und_los;         // #Dopp, then the draw key, before the priorities
    int Runde;                // round of the standings; selects the draw-key variant; -1 none
    std::array<int, ANZ_PRIORITAETEN> m_sort_prioritaet;  // criteria in priority order; -1 empty

    tab_sort_params() { init(); }
    void init();
    void clear_prioritaeten();
    // init, then the preset's list (the preset is named by its string id; an
    // unknown id gives the list of "Balldifferenz").
    void set_vorgabe(int id);
    // The tournament's 20 priorities as they stand, repeats included; nothing
    // for a null tournament.
    void prioritaeten_uebernehmen(const Turnier* t);
    // 1 when all 20 priorities equal those of the other record; 0 for null.
    int prioritaeten_gleich(const tab_sort_params* andere) const;

    bool operator==(const tab_sort_params&) const = default;
};

static_assert(std::is_trivially_copyable_v<tab_sort_params>);
static_assert(sizeof(tab_sort_params) == 25 * 4);
