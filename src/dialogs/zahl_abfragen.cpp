#include "dialogs/zahl_abfragen.h"

#include "model/ascii.h"
#include "model/rueckfragen.h"
#include "model/text_ids.h"
#include "qtbasis/dlg_werte.h"

#include <string>

int zahl_abfragen(const Nachricht& prompt, int anfangswert, int minimum, int maximum, int* wert)
{
    std::string text = ascii::zahl_text(anfangswert);
    if (!rueckfragen().text_abfragen(prompt, text, false)) return 0;
    const int zahl = dlg_text_zu_int(text);
    if (zahl < minimum || zahl > maximum) {
        zahlen_melden(txt::WERT_ZWISCHEN, {minimum, maximum});
        return 0;
    }
    if (wert) *wert = zahl;
    return 1;
}
