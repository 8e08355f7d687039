#pragma once

#include "printing/surface.h"
#include "printing/zeichenkontext.h"

#include <string>
#include <unordered_map>

// What the rows of the lists share: the results list, the final standings,
// the standings tables, the results by group and the group assignment.

// How far a line of the pen beside a row's box reaches into it, for the
// row's ink to keep a gap from the line: where ink only keeps inside the
// pen's reach, by the unit of slack a fit lets it pass, a capital's bar
// may lie on the line ("Ieam" for "Team") and a figure reads as part of it.
// Half the pen's width and two units more than that slack.
int zeilenabstand(const Zeichenkontext& k, Pen pen);

// Whether a row holds any line of the font down, within the lines above
// and below it: every line of a font is as high, so that where it does,
// each text of the row holds its ink there without being measured.
inline bool zeile_haelt_linie(const Rect& zeile, const Linien& linien, int linienhoehe)
{
    const int oben = zeile.t + (zeile.hoehe() - linienhoehe) / 2;
    return oben >= zeile.t + linien.t && oben + linienhoehe <= zeile.b - linien.b;
}

// A team's name in a row whose height the list settles, in the font
// selected, which every row of the list takes: whole where it fits across
// between the lines, else shortened by the name service so that it names
// this team only. Most names fit: they are drawn without asking the
// service. Where no shortening in the rows' size reads apart, the name
// takes the sizes down to kleinste, the smallest the printout uses
// elsewhere, whole or shortened; where none reads apart there either, it
// is whole in the smallest size in weit, the widest room the row gives
// it, where that holds it; none given, it stays as shortened. The font is
// null where the name keeps the one selected.
Zeichenkontext::Namenszeile listenname(Zeichenkontext& k, const std::string& name, const Rect& box, Align align,
                                       const Linien& linien = {}, const Font* kleinste = nullptr,
                                       const Rect* weit = nullptr);
void listenname_zeichnen(Zeichenkontext& k, const std::string& name, const Rect& box, Align align,
                         const Linien& linien = {}, const Font* kleinste = nullptr);
// A name placed so, drawn with the alignment.
void listenname_zeichnen(Zeichenkontext& k, const Zeichenkontext::Namenszeile& zeile, Align align);

// The names placed in the rows of a page of a list, by name and room: its
// rows name the same teams again and again, and each is placed once. The
// rows' font, selected where a name is placed, is named with it.
class Namensspeicher {
public:
    Zeichenkontext::Namenszeile platzieren(Zeichenkontext& k, const Font* zeilenfont, const std::string& name,
                                           const Rect& box, Align align, const Linien& linien = {},
                                           const Font* kleinste = nullptr, const Rect* weit = nullptr);

private:
    std::unordered_map<std::string, Zeichenkontext::Namenszeile> zeilen_;
};
