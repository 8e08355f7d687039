#pragma once

#include "printing/printinfo.h"
#include "printing/surface.h"

#include <array>

class Zeichenkontext;
struct Bildschirm;
struct Druckparameter;
struct Turnier;

// The painter of one kind of print item. It draws inside the rectangle cut
// for the item and may change its own copy of the item as it likes: the list
// of the job stays as planned, so that a page painted again (the preview
// does) is painted from the same items.
using Seitenmaler = void (*)(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste& liste,
                             const Druckparameter& dp, const Rect& rect);

// The painter of a kind in the view: it builds the item the view shows
// (the open round, the whole of it) and draws it below the tabs.
using Bildschirmmaler = void (*)(Bildschirm& b);

// How the view shows a kind: the view mode (FENSTER_...) that shows it, the
// record's question whether there is anything to show, and its painter.
struct Bildschirmeintrag {
    int modus = 0;
    bool (*zeigbar)(const Turnier& t) = nullptr;
    Bildschirmmaler maler = nullptr;
};

// The painters of each kind, on paper and in the view; a kind without one
// draws nothing there.
struct Malertabelle {
    std::array<Seitenmaler, PI_ANZ_ARTEN + 1> maler{};
    std::array<Bildschirmeintrag, PI_ANZ_ARTEN + 1> bildschirm{};

    // None for the blank page and for kinds outside 1..16.
    Seitenmaler get(int art) const;
    // The view's entry of the kind the view mode shows; none for a mode no
    // kind is shown in.
    const Bildschirmeintrag* fuer_modus(int modus) const;
};

// The painters of the program's printouts.
const Malertabelle& seitenmaler();

// The rectangle of the item's quarters on the page: columns of a page wider
// than high, rows otherwise (a square page too). Neighbouring items share
// their border exactly.
Rect viertel_rect(const Rect& seite, const printinfo& item);

// Draws every item of page index seite (the page number - 1) on the page
// rectangle, in list order; nothing without a tournament. The loop draws no
// frame, number or header of its own.
void druck_seite(Zeichenkontext& k, const printinfo_liste& liste, const Rect& druck_rect, int seite,
                 const Malertabelle& tabelle = seitenmaler());

// Draws item index of the list when it lies on page index seite.
void druck_printinfo(Zeichenkontext& k, const Turnier& t, const printinfo_liste& liste, int index,
                     const Druckparameter& dp, const Rect& druck_rect, int seite,
                     const Malertabelle& tabelle = seitenmaler());
