#include "exchange/html_export_optionen.h"

void HtmlExportOptionen::init()
{
    statistik = 0;
    tabellen = 1;
    ergebnisse = 1;
    erste_runde = 0;
    letzte_runde = 999;
}
