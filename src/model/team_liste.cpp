// Team list operations: a new team with its name, the seed order of the team
// list, one team's seed number and the count of byes. (Adding and deleting
// teams rebuilds the tournament: ablauf/team_liste.cpp.)
#include "model/ascii.h"
#include "model/doppel.h"
#include "model/fehler.h"
#include "model/rueckfragen.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// "T_ 7_NN1": the number right-aligned in two places.
std::string platzhalter_name(int nummer, int spieler)
{
    std::string zahl = ascii::zahl_text(nummer);
    if (zahl.size() < 2) zahl.insert(0, 2 - zahl.size(), ' ');
    return "T_" + zahl + "_NN" + ascii::zahl_text(spieler);
}

// Another team in use already carries the name: the non-bye teams below
// max(AnzTeams, index), which takes in teams added earlier in the same
// change; stale slots beyond and stale bye copies never block a name.
bool name_vergeben(const Turnier& t, int index, std::string_view name)
{
    const int ende = std::min(std::max(t.AnzTeams, index), MAX_TEAMS);
    for (int j = 0; j < ende; ++j) {
        if (j == index || t.teams[j].Freilos != 0) continue;
        if (t.teams[j].get_name() == name) return true;
    }
    return false;
}

} // namespace

void Turnier::neues_team(int index)
{
    if (index < 0 || index >= MAX_TEAMS) return;
    Team& team = teams[index];
    team.init();
    team.Freilos = 0;
    team.NrSeed = index + 1;

    if (MitRL != 0) {
        const std::string nn1 = platzhalter_name(index + 1, 1);
        const std::string nn2 = platzhalter_name(index + 1, 2);
        Doppel d;
        d.setzen(index + 1, "", "", nn1, "", "", nn2, 0, 0);
        team.set_name_lang(d.als_zeile());
        team.set_name(d.teamname());
        return;
    }

    Nachricht prompt;
    prompt.id = txt::PROMPT_NEUES_TEAM;
    prompt.text = lade_text(txt::PROMPT_NEUES_TEAM);
    std::string name = ascii::zahl_text(index + 1);
    // The prompt offers no Cancel: it repeats until a valid name is given.
    for (;;) {
        if (!rueckfragen().text_abfragen(prompt, name, true)) {
            name.clear();
            continue;
        }
        if (name.empty() || name.size() > TEAMNAME_MAX) {
            meldung_mit_parametern(txt::TEAMNAME_LAENGE);
            continue;
        }
        if (name_vergeben(*this, index, name)) {
            meldung_mit_parametern(txt::TEAMNAME_DOPPELT);
            name.clear();
            continue;
        }
        break;
    }
    team.set_name(name);
}

void Turnier::teams_nach_setzplatz_sortieren()
{
    const int n = anz_teams();
    int m = 0;
    for (int i = 0; i < n; ++i)
        if (teams[i].Freilos == 0) ++m;

    if (m > 1) {
        bool getauscht = true;
        for (long durchgang = 0; getauscht && durchgang <= 1'000'000; ++durchgang) {
            getauscht = false;
            for (int i = 0; i + 1 < m; ++i)
                if (teams[i + 1].NrSeed < teams[i].NrSeed) {
                    std::swap(teams[i], teams[i + 1]);
                    getauscht = true;
                }
        }
    }
    for (int k = 0; k < m; ++k) set_setzplatz_index(k, k + 1);
}

void Turnier::set_setzplatz_index(int team, int setzplatz)
{
    if (team < 0 || team >= MAX_TEAMS) return;
    set_setzplatz(&teams[team], setzplatz);
}

void Turnier::set_setzplatz(Team* team, int setzplatz)
{
    if (!team) return;
    team->NrSeed = setzplatz;
    if (MitRL == 0) return;
    Doppel d;
    if (d.aus_zeile(team->get_name_lang()) != KEIN_FEHLER) return;
    d.Setznummer = setzplatz;
    team->set_name_lang(d.als_zeile());
}

int Turnier::get_anz_freilose() const
{
    const int anz = anz_teams();
    int n = 0;
    for (int i = 0; i < anz; ++i)
        if (teams[static_cast<std::size_t>(i)].Freilos != 0) ++n;
    return n;
}
