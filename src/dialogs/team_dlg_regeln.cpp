#include "dialogs/team_dlg_regeln.h"

#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/team.h"

int CTeamDlg_ok_regeln(Team& team, std::string_view name, int anwesend, int startgeld_bezahlt,
                       int kaution_zurueck)
{
    team.set_anwesend(anwesend);
    team.set_startgeld_bezahlt(startgeld_bezahlt);
    team.set_kaution_zurueck(kaution_zurueck);
    if (name.empty() || name.size() > TEAMNAME_MAX) return txt::TEAMNAME_LAENGE;
    team.set_name(name);
    return KEIN_FEHLER;
}
