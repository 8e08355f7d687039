#include "dialogs/kq_layout_dlg_regeln.h"

#include "model/ascii.h"
#include "model/text_ids.h"

int seitenzahl_lesen(std::string_view text) { return ascii::zahl_lesen(text); }

int kq_layout_ok_regel(bool mit_turniermodus, std::string_view breite, std::string_view hoehe)
{
    if (!mit_turniermodus) return -1;
    const auto passt = [](int n) { return n >= 1 && n <= 4; };
    // The count down is named first when both are wrong.
    if (!passt(seitenzahl_lesen(hoehe))) return txt::TM_HOEHE_FALSCH;
    if (!passt(seitenzahl_lesen(breite))) return txt::TM_BREITE_FALSCH;
    return -1;
}
