/*
 * Draws the planned items of one page. druck_seite walks the list's used items and hands each to
 * druck_printinfo, which skips items of other pages. It then looks up the painter of the item's
 * kind in the table and gives it a copy of the item, together with the rectangle viertel_rect cuts
 * for its quarters.
 */
#include "printing/druckseite.h"

#include "model/hilfen.h"
#include "model/turnier.h"
#include "printing/zeichenkontext.h"

#include <algorithm>

Seitenmaler Malertabelle::get(int art) const
{
    // Index 0 and the blank page have no painter, so their items draw nothing.
    if (art < 1 || art > PI_ANZ_ARTEN || art == PI_LEERE_SEITE) return nullptr;
    return maler[static_cast<std::size_t>(art)];
}

const Bildschirmeintrag* Malertabelle::fuer_modus(int modus) const
{
    // Modes of 0 or below match nothing, so an unset entry's default modus 0 is never returned.
    if (modus <= 0) return nullptr;
    // The first entry of the mode that has a painter wins; entries without one are passed over.
    for (const Bildschirmeintrag& e : bildschirm)
        if (e.modus == modus && e.maler) return &e;
    return nullptr;
}

Rect viertel_rect(const Rect& seite, const printinfo& item)
{
    Rect r = seite;
    const int w = seite.breite();
    const int h = seite.hoehe();
    // Quarters 1..2 span skaliere(w, 1, 4) to skaliere(w, 3, 4); the next item starting at quarter
    // 3 begins at that same value.
    if (h < w) {
        r.l = seite.l + skaliere(w, item.viertel_von, 4);
        r.r = seite.l + skaliere(w, item.viertel_bis + 1, 4);
    } else {
        r.t = seite.t + skaliere(h, item.viertel_von, 4);
        r.b = seite.t + skaliere(h, item.viertel_bis + 1, 4);
    }
    return r;
}

void druck_seite(Zeichenkontext& k, const printinfo_liste& liste, const Rect& druck_rect, int seite,
                 const Malertabelle& tabelle)
{
    const Turnier* t = k.get_turnier();
    if (!t) return;
    const int n = liste.genutzt();
    for (int i = 0; i < n; ++i) druck_printinfo(k, *t, liste, i, t->druckparameter, druck_rect, seite, tabelle);
}

void druck_printinfo(Zeichenkontext& k, const Turnier& t, const printinfo_liste& liste, int index,
                     const Druckparameter& dp, const Rect& druck_rect, int seite, const Malertabelle& tabelle)
{
    // An index outside the items vector draws nothing rather than reading past it.
    if (index < 0 || index >= static_cast<int>(liste.items.size())) return;
    const printinfo& item = liste.items[static_cast<std::size_t>(index)];
    // An item that found no place is never printed, whatever page is asked for.
    if (item.seite < 0 || item.seite != seite) return;
    const Seitenmaler maler = tabelle.get(item.dp);
    if (!maler) return;
    printinfo kopie = item;
    maler(k, t, kopie, liste, dp, viertel_rect(druck_rect, item));
}
