#include "dialogs/spielinfo_dlg_regeln.h"

#include "model/fehler.h"
#include "model/text_ids.h"
#include "qtbasis/dlg_werte.h"

#include <algorithm>
#include <cstdint>

int spielinfo_felder_pruefen(std::string_view min_text, std::string_view max_text, int feldoffset, int anz_felder,
                             int& min_feld, int& max_feld)
{
    // In 64 bits: a typed number saturates at the int range, and subtracting
    // the offset from it must not overflow.
    const std::int64_t versatz = static_cast<std::int64_t>(feldoffset) + 1;
    const std::int64_t lo = dlg_text_zu_int(min_text) - versatz;
    const std::int64_t hi = dlg_text_zu_int(max_text) - versatz;
    if (hi < lo) return txt::FELD_MAX_UNTER_MIN;
    if (lo < 0 || lo >= anz_felder || hi < 0 || hi >= anz_felder) return txt::FELDNUMMER_UNGUELTIG;
    min_feld = static_cast<int>(lo);
    max_feld = static_cast<int>(hi);
    return KEIN_FEHLER;
}

int spielinfo_min_feld_anzeige(int min_feld, int feldoffset, int anz_felder)
{
    return std::clamp(min_feld, 0, std::max(anz_felder - 1, 0)) + feldoffset + 1;
}

int spielinfo_max_feld_anzeige(int max_feld, int feldoffset, int anz_felder)
{
    if (max_feld >= anz_felder) max_feld = anz_felder - 1;
    return max_feld + feldoffset + 1;
}
