#include "printing/spielkasten.h"

#include "model/turnier.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

void draw_spielkasten(Zeichenkontext& k, const Turnier& t, const Rect& r, int spiel)
{
    const Spielinfo* si = t.get_spielinfo(spiel);
    if (!si) return;
    Surface& dc = k.dc();

    int seite_sieger = -1;
    int sieger = -1;
    int verlierer = -1;
    if (t.ko_sieger_verlierer(spiel, sieger, verlierer) && sieger >= 0) {
        if (si->IndTeam0 == sieger)
            seite_sieger = 0;
        else if (si->IndTeam1 == sieger)
            seite_sieger = 1;
    }

    const int w = r.breite();
    // The box is laid out for a box wider than high. A cell of a printed
    // schedule can be higher than wide: sized by its height, the number box
    // and the referee's square would then fill the width and leave the
    // names no room.
    const int h = std::min(r.hoehe(), w);
    const std::string schiri = t.get_ko_schiedsgericht(spiel);
    const std::string zeit = t.get_ko_termin_text(spiel);
    const int yb = schiri.empty() ? r.b : static_cast<int>(r.b - 0.225 * h);
    const int ym = (r.t + yb) / 2;
    const int q = static_cast<int>(0.25 * h);
    const int nb = static_cast<int>(1.5 * q);
    const int xs = r.l + (r.b - yb);

    {
        FontWahl font(dc, k.get_font(k.fontklasse_ko_nummer, 0, 0));
        k.draw_text_mitte(r.l, r.t, r.l + nb, r.t + q, std::to_string(spiel + 1).c_str());
    }
    // A name of the box, whole in its size or a smaller one down to the
    // small size, else shortened so that it names its team only, clear of
    // the lines around it.
    const auto name_zeichnen = [&](const std::string& name, const Rect& box, const Linien& linien,
                                   std::vector<const Font*> groessen, Zeichenkontext::Richtung richtung,
                                   const Font* kuerzen_ab = nullptr) {
        Zeichenkontext::Namensfeld feld;
        feld.box = box;
        feld.linien = linien;
        feld.richtung = richtung;
        feld.groessen = std::move(groessen);
        feld.nur_gegebene = true;
        feld.kuerzen_ab = kuerzen_ab;
        k.name_zeichnen(name, feld);
    };
    // The sizes from the one a box's height takes down to the small size.
    const auto ab = [](const Font* von, std::vector<const Font*> groessen) {
        const auto it = std::find(groessen.begin(), groessen.end(), von);
        if (it != groessen.end()) groessen.erase(groessen.begin(), it);
        return groessen;
    };
    // A cell of a small schedule across is narrower than a short name: a
    // name too wide for the box in its size keeps clear of the frame, half
    // the frame pen's width, takes a smaller size, and where even the small
    // size is too wide, it is shortened in the smallest class. Every name
    // keeps from the frame the gap a list's rows keep from theirs (abstand
    // past the frame pen's reach): a capital's bar on the line would read
    // as part of it.
    const int rahmen = k.printing() ? 8 : 2;
    const int abstand = std::max(k.listenrand() - rahmen, 0);
    const int punktiert = k.linienrand(Zeichenkontext::pen_punktiert);
    const int rand = k.listenrand();
    const int strich = k.linienrand(Zeichenkontext::pen_duenn);
    if (!schiri.empty()) {
        StiftWahl stift(dc, Zeichenkontext::pen_duenn);
        k.draw_pfeife(r.l + 4, yb + 4, xs - 4, r.b - 4);
        // Clear of the lines around it; a strip lower than the name's ink
        // takes the largest smaller size it fits, down to the small size.
        const Linien linien{strich, strich, rand, rand};
        const Rect streifen{xs, yb, r.r, r.b};
        const Font* sr = k.get_font(k.fontklasse_ko_sr, 0, 0);
        const std::vector<const Font*> groessen{sr, k.get_font(0, 0, 0), k.get_font_sizesmall()};
        const Font* hoch = k.erste_passende({sr, k.get_font(0, 0, 0), k.get_font_sizesmall()}, [&] {
            return k.passt(streifen, schiri, Align::Center, linien, Zeichenkontext::Richtung::Hoch);
        }, true);
        FontWahl font(dc, hoch);
        if (hoch != sr || dc.textExtent(schiri).cx - (r.r - xs) <= 5)
            name_zeichnen(schiri, streifen, linien, ab(hoch, groessen), Zeichenkontext::Richtung::Beide);
        else
            name_zeichnen(schiri, {xs, yb, r.r - rahmen, r.b}, {0, 0, abstand, 0}, groessen, Zeichenkontext::Richtung::Quer,
                          k.get_font(0, 0, 0));
    }
    for (int seite = 0; seite < 2; ++seite) {
        const int y0 = seite == 0 ? r.t : ym;
        const int y1 = seite == 0 ? ym : yb;
        const std::string name = t.get_ko_seitenname(spiel, seite);
        // Clear of the frame, the dotted line between the sides and the
        // referee's line; a side lower than its name's ink takes the largest
        // smaller size it fits, down to the small size.
        const Linien linien{strich, seite == 0 ? rand : punktiert, rand,
                            seite == 0 ? punktiert : yb < r.b ? strich : rand};
        const Rect seitenbox{r.l + nb, y0, r.r, y1};
        const Font* team = k.get_font(k.fontklasse_ko_team, 1, 0);
        const std::vector<const Font*> groessen{team, k.get_font(0, 1, 0), k.get_font_sizesmall()};
        const Font* hoch = k.erste_passende({team, k.get_font(0, 1, 0), k.get_font_sizesmall()}, [&] {
            return k.passt(seitenbox, name, Align::Center, linien, Zeichenkontext::Richtung::Hoch);
        }, true);
        if (hoch != team) {
            name_zeichnen(name, seitenbox, linien, ab(hoch, groessen), Zeichenkontext::Richtung::Beide);
            continue;
        }
        FontWahl font(dc, team);
        const Extent mass = dc.textExtent(name);
        if (mass.cx - (r.r - r.l - nb) <= 5) {
            name_zeichnen(name, seitenbox, linien, groessen, Zeichenkontext::Richtung::Beide);
            continue;
        }
        // The number box, and the time box below, fill only a corner: a
        // line clear of them has the box's whole width.
        const int mitte = (y0 + y1) / 2;
        const bool frei = seite == 0 ? mitte - mass.cy / 2 > r.t + q : zeit.empty() || mitte + mass.cy / 2 < yb - q;
        name_zeichnen(name, {frei ? r.l + rahmen : r.l + nb, y0, r.r - rahmen, y1}, {frei ? abstand : 0, 0, abstand, 0},
                      groessen,
                      Zeichenkontext::Richtung::Quer, k.get_font(0, 1, 0));
    }
    if (!zeit.empty()) {
        FontWahl font(dc, k.get_font(0, 0, 0));
        k.draw_text_mitte(r.l, yb - q, r.l + nb, yb, zeit.c_str());
    }

    {
        StiftWahl stift(dc, k.get_rahmenstift());
        k.draw_rahmen_rect(r);
    }
    {
        StiftWahl stift(dc, Zeichenkontext::pen_duenn);
        if (!schiri.empty()) {
            k.draw_linie(r.l, yb, r.r, yb);
            k.draw_linie(xs, yb, xs, r.b);
        }
        k.draw_linie(r.l, r.t + q, r.l + nb, r.t + q);
        k.draw_linie(r.l + nb, r.t + q, r.l + nb, r.t);
        if (!zeit.empty()) {
            k.draw_linie(r.l, yb - q, r.l + nb, yb - q);
            k.draw_linie(r.l + nb, yb - q, r.l + nb, yb);
        }
        if (seite_sieger >= 0) {
            const int y0 = seite_sieger == 0 ? ym : yb;
            const int y = static_cast<int>(y0 - 0.2 * q);
            const int einzug = static_cast<int>(0.125 * w);
            k.draw_linie(r.l + nb + einzug, y, r.r - einzug, y);
        }
    }
    {
        StiftWahl stift(dc, Zeichenkontext::pen_punktiert);
        k.draw_linie(r.l, ym, r.r, ym);
    }

    if (!k.printing()) {
        const RuEint* zelle = t.get_ko_rueint(spiel);
        if (zelle && zelle->has_ergebnis()) k.invert_rect(r.l + 3, r.t + 3, r.r - 3, r.b - 3);
    }
}
