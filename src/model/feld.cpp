#include "model/feld.h"

#include "model/archiv.h"

void Feld::schreiben(Archiv& ar) const
{
    ar_zeile_schreiben(ar, ">>Feld>>");
    ar_zeile_schreiben(ar, "<<Feld<<");
}

void Feld::lesen(Archiv& ar)
{
    std::string_view zeile;
    while (ar.zeile_lesen(zeile))
        if (zeile == "<<Feld<<") return;
}
