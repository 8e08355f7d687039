#pragma once

// Recording a score sheet: a print job's painting context on paper over a
// copy of a tournament, and what to look for in the recording.

#include "druck_test_hilfen.h"
#include "formular_turniere.h"

#include <algorithm>
#include <string>
#include <vector>

// A print job on paper with the device's fonts measured (on the recording
// surface einheit_x is 130 and einheit_y 96), a portrait A4 page or a
// landscape one.
struct Formularzeichnung : Zeichnung {
    explicit Formularzeichnung(const Turnier& t, bool quer = false) : Zeichnung(true)
    {
        *turnier = t;
        fonts_anlegen();
        k.set_querformat(quer ? 1 : 0);
        k.set_druck_rect(quer ? Rect{0, 0, 6600, 4800} : Rect{0, 0, 4800, 6600});
    }
};

// The rectangles drawn as outlines (four lines from the top left corner
// down, across, up and back) in the pen, in drawing order.
inline std::vector<Rect> rahmen(const RecordingSurface& dc, Pen pen)
{
    std::vector<RecordingSurface::Linie> l;
    for (const auto& a : dc.aufrufe(RecordingSurface::Art::Linie))
        if (a.pen == pen) l.push_back({a.punkte[0], a.punkte[1]});
    std::vector<Rect> r;
    for (std::size_t i = 0; i + 3 < l.size(); ++i) {
        const Point p = l[i].a;
        const Point q = l[i + 1].b;
        if (l[i].b == Point{p.x, q.y} && l[i + 1].a == l[i].b && l[i + 2].a == q && l[i + 2].b == Point{q.x, p.y} &&
            l[i + 3].a == l[i + 2].b && l[i + 3].b == p && p.x != q.x && p.y != q.y) {
            r.push_back({p.x, p.y, q.x, q.y});
            i += 3;
        }
    }
    return r;
}

inline int anzahl_texte(const RecordingSurface& dc, const std::string& text)
{
    const auto t = dc.texte();
    return static_cast<int>(std::count(t.begin(), t.end(), text));
}

inline bool hat_text(const RecordingSurface& dc, const std::string& text) { return anzahl_texte(dc, text) > 0; }

inline bool hat_linie(const RecordingSurface& dc, Pen pen, Point a, Point b)
{
    const auto l = dc.linien(pen);
    return std::find(l.begin(), l.end(), RecordingSurface::Linie{a, b}) != l.end();
}

// The lines that run neither across nor down: the crosses of the boxes.
inline int anzahl_schraege(const RecordingSurface& dc)
{
    int n = 0;
    for (const auto& l : dc.linien())
        if (l.a.x != l.b.x && l.a.y != l.b.y) ++n;
    return n;
}

// The first cell of round runde's game n, with its slot, court and knock-out index.
struct Formularspiel {
    RuEint zelle;
    int termin = -1;
    int feld = -1;
    int ko = -1;
};

inline Formularspiel formularspiel(const Turnier& t, int runde, int n, bool freispiele = false)
{
    Formularspiel s;
    s.zelle.init();
    t.get_spiel_nr(runde, n, &s.zelle, freispiele, s.termin, s.feld, s.ko);
    return s;
}
