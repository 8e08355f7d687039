#include "dialogs/htmlex_dlg_regeln.h"

#include "exchange/html_export_optionen.h"
#include "model/fehler.h"
#include "model/text_ids.h"
#include "qtbasis/dlg_werte.h"

#include <algorithm>

HtmlexRundentexte htmlex_rundentexte(const HtmlExportOptionen& o, int anz_runden)
{
    return {dlg_int_text(o.erste_runde + 1), dlg_int_text(std::min(o.letzte_runde, anz_runden - 1) + 1)};
}

int htmlex_ok_regeln(std::string_view erste, std::string_view letzte, int anz_runden, HtmlExportOptionen& o)
{
    const int a = dlg_text_zu_int(erste);
    const int b = dlg_text_zu_int(letzte);
    if (a < 1 || a > anz_runden || b < 1 || b > anz_runden || a > b) return txt::HTML_RUNDEN_BEREICH;
    o.erste_runde = a - 1;
    o.letzte_runde = b - 1;
    return KEIN_FEHLER;
}
