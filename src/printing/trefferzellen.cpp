#include "printing/trefferzellen.h"

void spielrect::init()
{
    ind_feld = -1;
    ind_spielnr = -1;
    ko_spiel = -1;
    layout = 1;
    rect = {-1, -1, -1, -1};
}

bool spielrect::is_gueltig() const { return ko_spiel >= 0 || (rect.l >= 0 && ind_feld >= 0 && ind_spielnr >= 0); }
