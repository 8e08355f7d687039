#pragma once

#include <string_view>

// OK of the knock-out game dialog, without widgets: the two court numbers as
// typed (read like atoi), the tournament's first court offset and its court
// count. KEIN_FEHLER with the two 0-based court indexes, or the message of
// the first failing rule: highest below lowest, then a court that does not
// exist.
int spielinfo_felder_pruefen(std::string_view min_text, std::string_view max_text, int feldoffset, int anz_felder,
                             int& min_feld, int& max_feld);

// The lowest court number shown for a game: its first allowed court, within
// the tournament's courts (a file may hold any number there).
int spielinfo_min_feld_anzeige(int min_feld, int feldoffset, int anz_felder);

// The highest court number shown for a game: its last allowed court, lowered
// to the tournament's last court (MaxFeld is 999 by default).
int spielinfo_max_feld_anzeige(int max_feld, int feldoffset, int anz_felder);
