#pragma once

#include <string_view>

// What the print layout dialog decides without its widgets.

// A page count of the tournament-mode chart as its edit holds it, read like
// atoi ("12abc" is 12, an empty text 0).
int seitenzahl_lesen(std::string_view text);

// The refusal of OK for the chart's page counts across (breite) and down
// (hoehe): 41681 when the count down lies outside 1..4, else 41680 when the
// count across does, else -1. Without the chart anything passes.
int kq_layout_ok_regel(bool mit_turniermodus, std::string_view breite, std::string_view hoehe);
