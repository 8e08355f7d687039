#pragma once

#include <string>
#include <vector>

struct Druckparameter;
struct Turnier;

// What the print selection dialog decides without its widgets.

// The refusal of OK for the settings as read from the controls, for a
// tournament of anz_runden rounds: 41488 when no round and no
// round-independent printout is chosen, else the first receipt check that
// fails (the entry fee's, then the deposit's), else -1.
int kq_print_ok_regel(const Druckparameter& dp, int anz_runden);

// One entry of a team combo box: its text and its team (-1: every team).
struct TeamEintrag {
    std::string text;
    int team = -1;
};

// The entries of a team combo box: " ---Alle Teams--- " first, then every
// team's name sorted without regard to case; a name that repeats keeps an
// entry for each of its teams.
std::vector<TeamEintrag> team_eintraege(const Turnier& t);

// The entry that shows the team: the first one with that index, entry 0 for
// -1 or an index no entry has.
int team_eintrag_zu(const std::vector<TeamEintrag>& eintraege, int team);
