// The group assignment of a round: a grid of boxes, one per playing group.
#include "model/druckparameter.h"
#include "model/hilfen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/listenzeilen.h"
#include "printing/seitentexte.h"
#include "printing/tagesdrucke.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Raster {
    int spalten;
    int zeilen;
};

// Columns and rows for n boxes on a body wider than high (quer) or not.
Raster raster(int n, bool quer)
{
    if (n <= 1) return {1, 1};
    if (n == 2) return quer ? Raster{2, 1} : Raster{1, 2};
    if (n == 3) return quer ? Raster{3, 1} : Raster{1, 3};
    if (n == 4) return {2, 2};
    if (n <= 6) return quer ? Raster{3, 2} : Raster{2, 3};
    const int spalten = quer ? 4 : 2;
    return {spalten, (n + spalten - 1) / spalten};
}

} // namespace

void druck_gruppeneinteilung(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste&,
                             const Druckparameter& dp, const Rect& rect)
{
    Rect titel, inhalt;
    k.seitenkopf_layout(rect, titel, inhalt);
    const std::string text = titel_mit_runde(t, txt::GRUPPENEINTEILUNG, item.Runde);
    k.draw_seitenkopf(titel, text.c_str());

    int erste = -1;
    const int n = t.count_spielgruppen(item.Runde, item.eg, item.lg, erste);
    if (n <= 0) return;
    const Runde& rd = t.runden[static_cast<std::size_t>(item.Runde)];

    const int W = inhalt.breite();
    const int H = inhalt.hoehe();
    const Raster g = raster(n, W > H);
    // Every box is sized for the first group, so the name bands line up.
    const int basis = t.get_gruppengroesse(item.Runde, erste);
    for (int nr = 0; nr < n; ++nr) {
        const int gruppe = rd.find_spielgruppe(erste, nr);
        if (gruppe < 0) break;
        const int zeile = nr / g.spalten;
        const int spalte = nr % g.spalten;
        draw_gruppe(k, t, item.Runde, gruppe, inhalt.l + skaliere(W, spalte, g.spalten),
                    inhalt.t + skaliere(H, zeile, g.zeilen), inhalt.l + skaliere(W, spalte + 1, g.spalten),
                    inhalt.t + skaliere(H, zeile + 1, g.zeilen), dp, basis);
    }
}

void draw_gruppe(Zeichenkontext& k, const Turnier& t, int runde, int gruppe, int x0, int y0, int x1, int y1,
                 const Druckparameter&, int basis_teams)
{
    const int m = static_cast<int>(0.5 * k.get_fonthoehe());
    x0 += m;
    y0 += m;
    x1 -= m;
    y1 -= m;
    const int band = y0 + skaliere(y1 - y0, 1, basis_teams + 1) + 7;

    Surface& dc = k.dc();
    // A band or a row too low for the ink of its text, clear of the frame
    // and the band's line, takes a smaller size, so that no text is cut or
    // runs into the next.
    const int rahmen = k.linienrand(k.get_rahmenstift());
    const int strich = k.linienrand(Zeichenkontext::pen_duenn);
    {
        const std::string name = t.get_gruppenname(runde, gruppe, false);
        FontWahl kopf(dc, k.erste_passende({k.get_font_kopf(), k.get_font(1, 1, 1), k.get_font(0, 1, 1),
                                            k.get_font_sizesmall()},
                                           {{name, Rect{x0, y0, x1, band}, {rahmen, rahmen, rahmen, strich}}},
                                           Align::Center));
        k.draw_text_mitte(x0, y0, x1, band, name.c_str());
    }
    {
        const int teams = std::max(t.get_gruppengroesse(runde, gruppe), 0);
        const int rest = y1 - band;
        // The teams keep from the frame the gap a list's rows keep from
        // theirs: a capital's bar on the line would read as part of it.
        const int rand = k.listenrand();
        std::vector<Zeichenkontext::TextInBox> zeilen;
        for (int i = 0; i < teams; ++i)
            zeilen.push_back({t.get_teamname_gruppenplatz(runde, gruppe, i),
                              Rect{x0, band + skaliere(rest, i, teams), x1, band + skaliere(rest, i + 1, teams)},
                              {rand, i == 0 ? strich : 0, rand, i == teams - 1 ? rand : 0}});
        FontWahl text(dc, k.erste_passende({k.get_font_text(), k.get_font(0, 1, 0), k.get_font_sizesmall()}, zeilen,
                                           Align::Center));
        for (const auto& z : zeilen)
            listenname_zeichnen(k, z.text, z.box, Align::Center, z.linien, k.get_font_sizesmall());
    }
    StiftWahl rahmenstift(dc, k.get_rahmenstift());
    k.draw_rahmen(x0, y0, x1, y1);
    StiftWahl duenn(dc, Zeichenkontext::pen_duenn);
    k.draw_linie(x0, band, x1, band);
}
