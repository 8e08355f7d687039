// The sign with a court's number, to be put up at the court.
#include "model/turnier.h"
#include "printing/tagesdrucke.h"
#include "printing/zeichenkontext.h"

#include <algorithm>

namespace {

// A digit box is 1.45 times as high as wide.
constexpr double HOEHE_ZU_BREITE = 1.45;
// Below this height a box is not shrunk any further.
constexpr int MIN_HOEHE = 20;

} // namespace

void druck_feldnummer(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste&,
                      const Druckparameter&, const Rect& rect)
{
    Surface& dc = k.dc();
    FontWahl font(dc, k.get_font(1, 0, 0));
    StiftWahl stift(dc, Zeichenkontext::pen_duenn);

    const int m = static_cast<int>(0.025 * rect.breite());
    const int l = rect.l + m;
    const int o = rect.t + m;
    const int r = rect.r - m;
    const int u = rect.b - m;
    const int n = item.feld_von + t.Feldoffset + 1;

    const int W = r - l;
    const int H = u - o;
    const int x = (l + r) / 2;
    const int y = (o + u) / 2;
    // A thirtieth of the height per step, but at least one unit: a sign
    // below 30 units would otherwise never shrink and never end.
    const int s = std::max(1, H / 30);

    int h = H;
    if (n < 10) {
        int w = 0;
        while (true) {
            w = static_cast<int>(h / HOEHE_ZU_BREITE);
            if (w <= W || h <= MIN_HOEHE) break;
            h -= s;
        }
        k.draw_zahl_kasten(n, x - w / 2, y - h / 2, x + w / 2, y + h / 2);
        return;
    }

    int w = 0;
    int g = 0;
    while (true) {
        w = static_cast<int>(h / HOEHE_ZU_BREITE);
        g = static_cast<int>(w * 0.1);
        if (2 * w + g <= W || h <= MIN_HOEHE) break;
        h -= s;
    }
    k.draw_zahl_kasten((n - n % 10) / 10, x - g / 2 - w, y - h / 2, x - g / 2, y + h / 2);
    k.draw_zahl_kasten(n % 10, x + g / 2, y - h / 2, x + g / 2 + w, y + h / 2);
}
