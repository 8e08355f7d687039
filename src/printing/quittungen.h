#pragma once

#include "printing/printinfo.h"
#include "printing/surface.h"

#include <array>

class Zeichenkontext;
struct Druckparameter;
struct Turnier;

// The layout of one receipt, made afresh for each receipt: seven rows on a
// scale of 820 (heading 150, five rows of 100, the signature 170) and the
// texts that go into them. Row 5 is the empty space above the signature line.
struct QuittungLayout {
    int links = -1;   // left edge of the texts
    int rechts = -1;  // right edge of the texts
    std::array<int, 10> zeile_oben{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int, 10> zeile_unten{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    char titel[256] = {};
    char betrag[256] = {};
    char fuer[256] = {};
    char dank[256] = {};
    char ort_datum[256] = {};
    char unterschrift[256] = {};

    void init() { *this = QuittungLayout{}; }
};

enum class Quittungsart { Startgeld, Kautionrueckgabe };

// The first team from ab on that gets a receipt: a bye place names nobody.
// The number of teams when there is none.
int quittungsteam_ab(const Turnier& t, int ab);

// Cuts the rectangle into n receipts side by side, a fortieth of its width
// between them; n up to 1 gives the whole rectangle. out needs room for n.
void quittungen_aufteilen(const Rect& rect, Rect* out, int n);

// The rows and texts of the receipt of a team; the rectangle comes back
// with the margins at top and bottom that a receipt smaller than a page has.
void quittung_layout(Zeichenkontext& k, const Turnier& t, const printinfo& item, const Druckparameter& dp,
                     Quittungsart art, int team, Rect& rect, QuittungLayout& layout);
void draw_quittung(Zeichenkontext& k, const Turnier& t, const printinfo& item, const Druckparameter& dp, int team,
                   const Rect& rect, const QuittungLayout& layout);
void draw_quittungsrahmen(Zeichenkontext& k, int x0, int y0, int x1, int y1);

// One receipt for the team; nothing for a team number that is no team (the
// empty second half of the last item) or a bye.
void druck_quittung_startgeld(Zeichenkontext& k, const Turnier& t, const printinfo& item, const Druckparameter& dp,
                              const Rect& rect, int team);
void druck_quittung_kautionrueckgabe(Zeichenkontext& k, const Turnier& t, const printinfo& item,
                                     const Druckparameter& dp, const Rect& rect, int team);
