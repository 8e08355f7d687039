// The round summary of a tournament system, read off a built tournament.

#include "model/texte.h"
#include "model/turnier.h"
#include "model/turniersystem.h"

#include <algorithm>

void Turnier::ts_uebersicht_fuellen(Turniersystem* ts) const
{
    if (!ts) return;
    TsUebersicht& u = ts->uebersicht;
    u.init();
    u.anz_runden = AnzRunden;
    u.anz_teams = AnzTeams;

    // The other kinds have no levels to summarise; they only get a text the
    // naming can show.
    int beschreibung_id = -1;
    if (is_kotb()) beschreibung_id = txt::TS_KOTB;
    else if (is_schweizer_system()) beschreibung_id = txt::TS_SCHWEIZER_SYSTEM;
    else if (is_double_out()) beschreibung_id = txt::TS_DOUBLE_OUT;
    if (beschreibung_id >= 0) {
        if (ts->get_beschreibung().empty()) ts->set_beschreibung(lade_text(beschreibung_id));
        return;
    }

    const int anz_r = anz_runden();
    for (int i = 0; i < anz_r; ++i) {
        const Runde& r = runden[i];
        TsRunde& tr = u.runde[i];
        const int anz_gruppen = r.anz_gruppen();

        // Levels start where the level number grows; the parser numbers them
        // 0, 1, 2, ... in group order.
        int c = r.Gruppen[0].Level;
        tr.anzahl_level = 1;
        tr.level_start[0] = 0;
        for (int j = 0; j < anz_gruppen; ++j) {
            const Gruppe& g = r.Gruppen[j];
            tr.gruppengroesse[tr.anzahl_gruppen] = g.groesse();
            if (g.Level > c && tr.anzahl_level < MAX_LEVEL) {
                tr.level_start[tr.anzahl_level] = j;
                ++tr.anzahl_level;
                c = g.Level;
            }
            ++tr.anzahl_gruppen;
        }

        int platz = 0;
        for (int l = 0; l < tr.anzahl_level; ++l) {
            LevelInfo& info = tr.level[l];
            info.platz_von = platz;
            for (int k = tr.level_start[l]; k >= 0 && k < anz_gruppen && r.Gruppen[k].Level == l; ++k) {
                const int groesse = r.Gruppen[k].groesse();
                info.gruppe_zaehlen(groesse);
                platz += groesse;
                info.platz_bis = platz - 1;
            }
            info.typ_bestimmen(AnzTeams);
        }
    }
}
