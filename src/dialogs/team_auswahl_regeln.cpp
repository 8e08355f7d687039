#include "dialogs/team_auswahl_regeln.h"

#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <algorithm>

std::vector<int> TeamAuswahl_eintraege(const Turnier& t)
{
    std::vector<int> eintraege;
    const int n = t.anz_teams();
    for (int i = 0; i < n; ++i)
        if (t.teams[static_cast<std::size_t>(i)].Freilos == 0) eintraege.push_back(i);
    return eintraege;
}

int TeamAuswahl_eintrag_von_team(const std::vector<int>& eintraege, int team)
{
    const auto it = std::find(eintraege.begin(), eintraege.end(), team);
    return team >= 0 && it != eintraege.end() ? static_cast<int>(it - eintraege.begin()) : -1;
}

int TeamAuswahl_anfangseintrag(int modus, const std::vector<int>& eintraege, int vorauswahl_team)
{
    if (modus == TEAMAUSWAHL_ZWEI) return -1;
    if (modus != TEAMAUSWAHL_SCHIEDSGERICHT) return 0;
    const int eintrag = TeamAuswahl_eintrag_von_team(eintraege, vorauswahl_team);
    return eintrag >= 0 ? eintrag : static_cast<int>(eintraege.size());
}

int TeamAuswahl_ok(int modus, const std::vector<int>& eintraege, const std::vector<int>& gewaehlt, int& erster,
                   int& zweiter)
{
    const auto team = [&eintraege](int eintrag) {
        return eintrag >= 0 && eintrag < static_cast<int>(eintraege.size())
                   ? eintraege[static_cast<std::size_t>(eintrag)]
                   : -1;
    };
    if (modus == TEAMAUSWAHL_ZWEI) {
        const std::size_t gelesen = std::min(gewaehlt.size(), static_cast<std::size_t>(TEAMAUSWAHL_MAX_GELESEN));
        if (gelesen != 2) return txt::GENAU_ZWEI_TEAMS;
        erster = team(gewaehlt[0]);
        zweiter = team(gewaehlt[1]);
        return KEIN_FEHLER;
    }
    // The organiser's entry stands after the teams and has no team: -1.
    erster = gewaehlt.empty() ? -1 : team(gewaehlt.front());
    return KEIN_FEHLER;
}
