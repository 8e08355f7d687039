#include "app/dialogregister.h"

#include "app/einstellungsordner.h"
#include "dialogs/htmlex_dlg.h"
#include "dialogs/kqfont_dlg.h"
#include "dialogs/hilfe_allg_dlg.h"
#include "dialogs/kq_layout_dlg.h"
#include "dialogs/kq_print_dlg.h"
#include "dialogs/setzliste_dlg.h"
#include "dialogs/spedlg.h"
#include "dialogs/spielinfo_dlg.h"
#include "dialogs/sppdlg.h"
#include "dialogs/team_auswahl_dlg.h"
#include "dialogs/tn_dlg.h"
#include "dialogs/tree_dlg.h"
#include "dialogs/ts_hlp_dlg.h"
#include "dialogs/tsdlg.h"
#include "dialogs/zahl_abfragen.h"
#include "dialogs/zeit_pl.h"

namespace {

Dialogregister dialoge_des_programms()
{
    Dialogregister r;
    r.TNDlg_ausfuehren = [](Turnier* t, QWidget* eltern) { return TNDlg_ausfuehren(t, eltern); };
    r.ZeitPl_ausfuehren = [](Zeit* zeit, const Turnier& t, QWidget* eltern) {
        return ZeitPl_ausfuehren(zeit, t, eltern);
    };
    r.sppdlg_ausfuehren = [](Turnier* t, int nur_lesen, QWidget* eltern) { return sppdlg_ausfuehren(t, nur_lesen, eltern); };
    r.SetzlisteDlg_ausfuehren = [](Turnier* t, QWidget* eltern) { return SetzlisteDlg_ausfuehren(t, eltern); };
    r.spielinfo_dlg_ausfuehren = [](Turnier* t, int spiel, QWidget* eltern) { return spielinfo_dlg_ausfuehren(t, spiel, eltern); };
    r.TeamAuswahlDlg_ausfuehren = [](const Turnier& t, int modus, int* erster, int* zweiter, QWidget* eltern) {
        return TeamAuswahlDlg_ausfuehren(t, modus, erster, zweiter, eltern);
    };
    r.zahl_abfragen = zahl_abfragen;
    r.HilfeAllgDlg = [](QWidget* eltern) { HilfeAllgDlg_zeigen(eltern); };
    r.TSHlpDlg = [](QWidget* eltern) { TSHlpDlg_zeigen(eltern); };
    r.TreeDlg_ausfuehren = [](const Turnier* t, int modus, QWidget* eltern) {
        return TreeDlg_ausfuehren(t, modus, eltern);
    };
    r.spedlg_ausfuehren = spedlg_ausfuehren;
    r.htmlex_dlg_ausfuehren = [](const Turnier& t, HtmlExportOptionen* o, QWidget* eltern) {
        return htmlex_dlg_ausfuehren(t, o, eltern);
    };
    r.CKqFontDlg_ausfuehren = [](QWidget* eltern) {
        FontParameter& fp = globale_fontparameter();
        if (!CKqFontDlg_ausfuehren(&fp, eltern)) return 0;
        (void)fp.speichern(einstellungsordner());  // no message, as for every settings file
        return 1;
    };
    r.TSDlg_ausfuehren = [](Turnier* t, QWidget* eltern) { return TSDlg_ausfuehren(t, eltern); };
    r.kq_print_dlg_ausfuehren = [](const Turnier* t, Druckparameter* dp, QWidget* eltern) {
        return kq_print_dlg_ausfuehren(t, dp, eltern);
    };
    r.kq_layout_dlg_ausfuehren = [](const Turnier* t, Druckparameter* dp, QWidget* eltern) {
        return kq_layout_dlg_ausfuehren(t, dp, eltern);
    };
    return r;
}

} // namespace

Dialogregister& dialogregister()
{
    static Dialogregister r = dialoge_des_programms();
    return r;
}
