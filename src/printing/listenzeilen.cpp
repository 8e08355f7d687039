#include "printing/listenzeilen.h"

#include <string>

int zeilenabstand(const Zeichenkontext& k, Pen pen)
{
    return k.dc().penWidth(pen) / 2 + 2 * Zeichenkontext::TINTENSPIEL + 1;
}

Zeichenkontext::Namenszeile listenname(Zeichenkontext& k, const std::string& name, const Rect& box, Align align,
                                       const Linien& linien, const Font* kleinste, const Rect* weit)
{
    // A line no wider than the room between the lines is drawn as it
    // stands, its advance settling it unmeasured; else whatever the text
    // rule draws as it stands, clear of the lines.
    const int breite = k.dc().textExtent(name).cx;
    const int links = align == Align::Left    ? box.l
                      : align == Align::Right ? box.r - breite
                                              : box.l + (box.breite() - breite) / 2;
    if ((links >= box.l + linien.l && links + breite <= box.r - linien.r) ||
        (k.bleibt_ganz(name, box.breite(), align) &&
         k.passt(box, name, align, linien, Zeichenkontext::Richtung::Quer)))
        return {name, nullptr, box};
    Zeichenkontext::Namensfeld feld;
    feld.box = box;
    feld.align = align;
    feld.linien = linien;
    feld.richtung = Zeichenkontext::Richtung::Quer;
    // Without smaller sizes the rows' size is the smallest: the room is
    // asked in the one pass.
    if (!kleinste && weit) feld.weit = *weit;
    Zeichenkontext::Namenszeile zeile = k.name_einpassen(name, feld);
    zeile.font = nullptr;
    if (!kleinste || k.liest_sich_eindeutig(zeile.text, name)) return zeile;
    feld.groessen = {nullptr, kleinste};
    if (weit) feld.weit = *weit;
    return k.name_einpassen(name, feld);
}

void listenname_zeichnen(Zeichenkontext& k, const Zeichenkontext::Namenszeile& zeile, Align align)
{
    FontWahl font(k.dc(), zeile.font);
    k.draw_text_rect(zeile.box, zeile.text.c_str(), align);
}

void listenname_zeichnen(Zeichenkontext& k, const std::string& name, const Rect& box, Align align,
                         const Linien& linien, const Font* kleinste)
{
    listenname_zeichnen(k, listenname(k, name, box, align, linien, kleinste), align);
}

Zeichenkontext::Namenszeile Namensspeicher::platzieren(Zeichenkontext& k, const Font* zeilenfont,
                                                       const std::string& name, const Rect& box, Align align,
                                                       const Linien& linien, const Font* kleinste, const Rect* weit)
{
    // The name, then the room's shape and the fonts as their bytes: the key
    // is made for every row.
    struct Form {
        int masse[12];
        const Font* fonts[2];
    };
    static_assert(sizeof(Form) == 12 * sizeof(int) + 2 * sizeof(const Font*), "a key without padding");
    const Form form{{box.breite(), box.hoehe(), static_cast<int>(align), linien.l, linien.t, linien.r, linien.b,
                     weit ? 1 : 0, weit ? weit->l - box.l : 0, weit ? weit->t - box.t : 0,
                     weit ? weit->r - box.l : 0, weit ? weit->b - box.t : 0},
                    {zeilenfont, kleinste}};
    std::string schluessel;
    schluessel.reserve(name.size() + sizeof form);
    schluessel.append(reinterpret_cast<const char*>(&form), sizeof form);
    schluessel += name;
    auto it = zeilen_.find(schluessel);
    if (it == zeilen_.end()) {
        Zeichenkontext::Namenszeile z = listenname(k, name, box, align, linien, kleinste, weit);
        // Kept relative to the box: the same room wherever the row lies.
        z.box = {z.box.l - box.l, z.box.t - box.t, z.box.r - box.l, z.box.b - box.t};
        it = zeilen_.emplace(std::move(schluessel), std::move(z)).first;
    }
    const Rect& r = it->second.box;
    return {it->second.text, it->second.font, {r.l + box.l, r.t + box.t, r.r + box.l, r.b + box.t}};
}
