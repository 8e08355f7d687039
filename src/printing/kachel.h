#pragma once

#include "printing/printinfo.h"
#include "printing/surface.h"

#include <algorithm>
#include <optional>

// A chart printed over several pages: each page shows its tile of one chart
// several pages large.

// The rectangle of the whole chart, placed so that this page's tile (its row
// and column of the item) lies on the page; none unless the chart is printed
// and the item spans more than one page down or across.
inline std::optional<Rect> kachel_rect(bool printing, const Rect& seite, const printinfo& item)
{
    int runter = 0;
    int quer = 0;
    item.get_seiten(runter, quer);
    if (!printing || (runter <= 1 && quer <= 1)) return std::nullopt;
    runter = std::max(runter, 1);
    quer = std::max(quer, 1);
    int zeile = 0;
    int spalte = 0;
    item.get_seitenposition(zeile, spalte);
    zeile = std::clamp(zeile, 0, runter - 1);
    spalte = std::clamp(spalte, 0, quer - 1);
    const int w = seite.breite();
    const int h = seite.hoehe();
    return Rect{seite.l - spalte * w, seite.t - zeile * h, seite.l + quer * w - spalte * w,
                seite.t + runter * h - zeile * h};
}

// Clips drawing to the page while a tile is drawn: a PDF keeps what lies
// beyond the page in the page's content, where a search or a copy would find
// the neighbouring tiles. The previous clip comes back afterwards.
class KachelClip {
public:
    KachelClip(Surface& dc, const Rect& seite, bool aktiv) : dc_(aktiv ? &dc : nullptr)
    {
        if (dc_) vorher_ = dc_->setClip(seite);
    }
    ~KachelClip()
    {
        if (dc_) dc_->setClip(vorher_);
    }
    KachelClip(const KachelClip&) = delete;
    KachelClip& operator=(const KachelClip&) = delete;

private:
    Surface* dc_;
    std::optional<Rect> vorher_;
};
