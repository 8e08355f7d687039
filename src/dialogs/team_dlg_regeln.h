#pragma once

#include <string_view>

struct Team;

// OK of the team-data dialog, without widgets: the three check states go
// into the team first, then its name (Windows-1252) must have 1 to 40
// characters. KEIN_FEHLER with the name stored, or TEAMNAME_LAENGE.
int CTeamDlg_ok_regeln(Team& team, std::string_view name, int anwesend, int startgeld_bezahlt,
                       int kaution_zurueck);
