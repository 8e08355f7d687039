#include "app/befehlsregeln.h"

#include "ablauf/operationen.h"
#include "app/befehle.h"
#include "app/dialogregister.h"
#include "model/turnier.h"
#include "printing/bildschirm.h"

#include <algorithm>

namespace {

bool modusregel(int id, const Turnier* t, Befehlsstatus& st)
{
    const int m = t ? t->Fenstermodus : -1;
    const bool einspaltig = t && t->is_spielplan_einspaltig();
    switch (id) {
    case cmd::SPIELPLAN_MEHRSPALTIG: st = {t != nullptr, !einspaltig && m == FENSTER_SPIELPLAN}; return true;
    case cmd::SPIELPLAN_EINSPALTIG:
        st = {t && spielplan_einspaltig_angeboten(*t), einspaltig && m == FENSTER_SPIELPLAN};
        return true;
    case cmd::SPIELPLAN: st = {t != nullptr, m == FENSTER_SPIELPLAN}; return true;
    case cmd::GRUPPENEINTEILUNG: st = {t && t->has_gruppeneinteilung(), m == FENSTER_GRUPPENEINTEILUNG}; return true;
    case cmd::TABELLEN: st = {t && t->has_tabellen(), m == FENSTER_TABELLEN}; return true;
    case cmd::SPIELERGEBNISSE:
        st = {t && t->has_ergebnisliste(), m == FENSTER_SPIELERGEBNISSE || m == FENSTER_ERGEBNISSE_NACH_GRUPPEN};
        return true;
    case cmd::ENDSTAND: st = {t && t->endstand_verfuegbar(), m == FENSTER_ENDSTAND}; return true;
    case cmd::TURNIERMODUS: st = {t && t->has_turniermodus(), m == FENSTER_TURNIERMODUS}; return true;
    default: return false;
    }
}

} // namespace

int runden_index(int id)
{
    const auto it = std::find(cmd::RUNDEN.begin(), cmd::RUNDEN.end(), id);
    return it == cmd::RUNDEN.end() ? -1 : static_cast<int>(it - cmd::RUNDEN.begin());
}

bool punkt_in_knopf(const Point& p, const Rect& r)
{
    return r.l >= 0 && r.l < r.r && r.l < p.x && p.x < r.r && r.t < p.y && p.y < r.b;
}

bool befehlsregel(int id, const Befehlslage& lage, Befehlsstatus& st)
{
    const Turnier* t = lage.turnier;
    static const Dialogregister leer;
    const Dialogregister& d = lage.dialoge ? *lage.dialoge : leer;
    const auto mit = [&](bool aktiv) {
        st = {aktiv, false};
        return true;
    };
    if (modusregel(id, t, st)) return true;
    if (const int n = runden_index(id); n >= 0) {
        st = {t && t->AnzRunden >= n + 1, t && t->Akt_Runde == n};
        return true;
    }
    switch (id) {
    case cmd::ERGEBNISEINGABE_BEGINNEN: return mit(t && vor_ergebniseingabe(*t));
    case cmd::RUNDE_BEENDEN: return mit(t && runde_beenden_anbieten(*t));
    case cmd::TURNIER_UND_TEAMNAMEN: return mit(t && d.TNDlg_ausfuehren);
    case cmd::TURNIERPARAMETER: return mit(t && vor_ergebniseingabe(*t) && d.TSDlg_ausfuehren);
    case cmd::ZEITPLAN_SPIELDAUER: return mit(t && vor_ergebniseingabe(*t) && d.ZeitPl_ausfuehren);
    case cmd::SPIELWERTUNG: return mit(t && spielwertung_angeboten(*t) && d.sppdlg_ausfuehren);
    case cmd::DRUCKEN:
    case cmd::DRUCKEN_DIREKT:
    case cmd::SEITENANSICHT: return mit(t != nullptr);
    case cmd::AUSDRUCK_LAYOUT: return mit(t && d.kq_layout_dlg_ausfuehren);
    case cmd::HTML_EXPORT: return mit(t && d.htmlex_dlg_ausfuehren);
    case cmd::SPIELTERMINE_VERSCHIEBEN: return mit(t && d.zahl_abfragen);
    case cmd::SPIEL_MIT_VORIGEM: return mit(t && kann_spiel_termin_tauschen(*t, lage.dok_auswahl, true));
    case cmd::SPIEL_MIT_NAECHSTEM: return mit(t && kann_spiel_termin_tauschen(*t, lage.dok_auswahl, false));
    case cmd::SPIEL_AUF_FREIES_FELD: return mit(t && kann_spiel_auf_freies_feld(*t, lage.dok_auswahl));
    case cmd::SPIEL_FELD_LINKS:
    case cmd::SPIEL_FELD_RECHTS: return mit(t && kann_spiel_feld_wechseln(*t, lage.dok_auswahl));
    case cmd::TEAMS_HINZUFUEGEN: return mit(t && teams_hinzufuegen_angeboten(*t));
    case cmd::TEAMS_LOESCHEN: return mit(t && teams_loeschen_angeboten(*t) && d.TeamAuswahlDlg_ausfuehren);
    case cmd::BEAVIS_ENDSTAND: return mit(t && beavis_endstand_angeboten(*t));
    case cmd::BEAVIS_ERGEBNISSE: return mit(t && beavis_ergebnisse_angeboten(*t));
    case cmd::SCHIEDSGERICHT_BESTIMMEN:
        return mit(t && kann_schiedsgericht_bestimmen(*t, lage.view_auswahl) && d.TeamAuswahlDlg_ausfuehren);
    case cmd::SETZLISTE_TEAMDATEN: return mit(t && d.SetzlisteDlg_ausfuehren);
    case cmd::VIEW_PROGRAMMEINSTELLUNGEN: return mit(static_cast<bool>(d.CKqFontDlg_ausfuehren));
    case cmd::DOK_HILFE_ALLGEMEIN: return mit(static_cast<bool>(d.HilfeAllgDlg));
    case cmd::DOK_HILFE_TURNIERPARAMETER:
        return mit(t ? static_cast<bool>(d.TreeDlg_ausfuehren) : static_cast<bool>(d.TSHlpDlg));
    case cmd::DOK_HILFE_DRUCKPARAMETER: return mit(true);
    default: return false;
    }
}
