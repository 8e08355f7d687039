#include "dialogs/doppel_dlg_regeln.h"

#include "model/doppel.h"
#include "model/fehler.h"
#include "model/team.h"
#include "model/text_ids.h"
#include "qtbasis/dlg_werte.h"

int doppel_dlg_ok_regeln(Team& team, const DoppelEingaben& e)
{
    Doppel d;
    const auto& s = e.spieler;
    if (!d.setzen(e.setznummer, s[0], s[1], s[2], s[3], s[4], s[5], dlg_text_zu_int(e.dvv), dlg_text_zu_int(e.lv)))
        return txt::TEILNEHMERZEILE_ZU_VIELE_SPALTEN;
    // A line cut to its field would lose its last fields on the next reading.
    const std::string zeile = d.als_zeile();
    if (zeile.size() > TEILNEHMERZEILE_MAX) return txt::SPIELERANGABEN_ZU_LANG;
    team.set_anwesend(e.anwesend);
    team.set_startgeld_bezahlt(e.startgeld_bezahlt);
    team.set_kaution_zurueck(e.kaution_zurueck);
    team.set_name_lang(zeile);
    team.set_name(d.teamname());
    return KEIN_FEHLER;
}
