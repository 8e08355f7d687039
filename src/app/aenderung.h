#pragma once

#include <QFlags>

// What changed in a tournament, as the document tells its views. A view lays
// itself out anew (the mode's screen layout and the scroll range from its
// extent, and the text extents and standings it kept for its paints) only
// when the schedule, the results or the presentation changed; a new title
// merely repaints. The hit cells are written by every paint.
enum class Aenderung : unsigned {
    Spielplan = 1u << 0,    // games, courts, times, teams, referees
    Ergebnisse = 1u << 1,   // results entered, a round started or ended
    Darstellung = 1u << 2,  // view mode, zoom, what the layout shows
    Titel = 1u << 3,        // the tournament's name
};
Q_DECLARE_FLAGS(Aenderungen, Aenderung)
Q_DECLARE_OPERATORS_FOR_FLAGS(Aenderungen)

// The changes after which a view's layout no longer holds.
inline constexpr Aenderungen LAYOUT_AENDERUNGEN = Aenderung::Spielplan | Aenderung::Ergebnisse | Aenderung::Darstellung;
