#include "printing/listenzeilen.h"

#include <cstdint>
#include <string>

int zeilenabstand(const Zeichenkontext& k, Pen pen)
{
    return k.dc().penWidth(pen) / 2 + 2 * Zeichenkontext::TINTENSPIEL + 1;
}

Zeichenkontext::Namenszeile listenname(Zeichenkontext& k, const std::string& name, const Rect& box, Align align,
                                       const Linien& linien, const Font* kleinste)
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
    Zeichenkontext::Namenszeile zeile = k.name_einpassen(name, feld);
    zeile.font = nullptr;
    if (!kleinste || k.liest_sich_eindeutig(zeile.text, name)) return zeile;
    feld.groessen = {nullptr, kleinste};
    return k.name_einpassen(name, feld);
}

void listenname_zeichnen(Zeichenkontext& k, const Zeichenkontext::Namenszeile& zeile, Align align)
{
    FontWahl font(k.dc(), zeile.font);
    const int code = align == Align::Left ? 0 : align == Align::Right ? 2 : 1;
    k.draw_text(zeile.box.l, zeile.box.t, zeile.box.r, zeile.box.b, zeile.text.c_str(), code);
}

void listenname_zeichnen(Zeichenkontext& k, const std::string& name, const Rect& box, Align align,
                         const Linien& linien, const Font* kleinste)
{
    listenname_zeichnen(k, listenname(k, name, box, align, linien, kleinste), align);
}

Zeichenkontext::Namenszeile Namensspeicher::platzieren(Zeichenkontext& k, const Font* zeilenfont,
                                                       const std::string& name, const Rect& box, Align align,
                                                       const Linien& linien, const Font* kleinste)
{
    std::string schluessel = name;
    schluessel += '\0';
    for (const int wert : {box.breite(), box.hoehe(), static_cast<int>(align), linien.l, linien.t, linien.r, linien.b})
        schluessel += std::to_string(wert) + ',';
    schluessel += std::to_string(reinterpret_cast<std::uintptr_t>(zeilenfont)) + ',' +
                  std::to_string(reinterpret_cast<std::uintptr_t>(kleinste));
    auto it = zeilen_.find(schluessel);
    if (it == zeilen_.end()) it = zeilen_.emplace(std::move(schluessel), listenname(k, name, box, align, linien, kleinste)).first;
    // The same room wherever the row lies.
    return {it->second.text, it->second.font, box};
}
