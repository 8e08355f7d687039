#pragma once

#include "model/font_parameter.h"
#include "printing/surface.h"

#include <array>
#include <cstdint>
#include <optional>

class Rueckfragen;

// Texts of a font that could not be made; the fonts of a view report at
// most one of them in the view's life. An entry holds its font in place, so
// making room for one cannot fail, and the first text is never shown.
namespace txt {
inline constexpr int CFONT_FEHLGESCHLAGEN = 49750;
inline constexpr int FONT_NICHT_ERZEUGT = 49751;
} // namespace txt

// One font of the table and the size of the sample text in it, measured on
// the device it was last measured on.
struct fontinfo {
    std::optional<Font> font;  // none when the entry has no font
    int cy = 0;
    int cx = 0;

    // No font and no measurement.
    void init();
    // Gives up the font; the measurement stays.
    void loeschen();
    // Measures the text in the entry's font, when there is a device and a
    // font; the device's font is restored.
    void ausmessen(Surface* dc, const char* text);
    bool is_gemessen() const { return cx > 0; }
};

// The sample whose extent is an entry's measurement.
inline constexpr const char* FONT_MESSTEXT = "012345q789";

inline constexpr int FONTINFO_ANZ = 38;
inline constexpr int FONTINFO_DRUCKER = 18;  // the printer's entries start here
inline constexpr int FONTINFO_UEBERSCHRIFT_BILDSCHIRM = 36;
inline constexpr int FONTINFO_UEBERSCHRIFT_DRUCKER = 37;

// Entry of size class (0..2), face (0 fixed pitch, 1 standard) and style
// (0 normal, 1 bold, 2 bold and underlined) of the screen or the printer.
constexpr int fontinfo_index(int size, int face, int style, bool drucker)
{
    return size * 6 + face * 3 + style + (drucker ? FONTINFO_DRUCKER : 0);
}

// The fonts of one view: 18 for the screen, 18 for the printer, a heading
// font for each, the size classes the painters ask by and the layout units.
// The table outlives the surfaces it is measured on: screen fonts stay for
// the view's life, printer fonts for a print job, and the measurements of
// the printer's entries from one job to the next. A font is kept as the
// request a surface accepted; each surface makes its own device font from it
// when it is selected. A print job without a view has a table of its own.
struct Fonttabelle {
    std::array<fontinfo, FONTINFO_ANZ> fontinfos{};

    int fontklasse_kopf = 1;
    int fontklasse_text = 0;
    int fontklasse_zelle = 0;
    // Of the knock-out chart; never changed.
    int fontklasse_ko_runde = 0;
    int fontklasse_ko_text = 0;
    int fontklasse_ko_titel = 2;

    // Printer only: made when a print job begins, given up when it ends.
    std::optional<Font> font_sizesmall;
    std::optional<Font> font_sizemini;

    int einheit_x = 30;
    int einheit_y = 18;

    // Set by the first font that could not be made; later failures are silent.
    int font_fehler_gemeldet = 0;

    // The settings the fonts are made from: the program's unless others are given.
    Fonttabelle() = default;
    explicit Fonttabelle(const FontParameter& fp) : fontparameter_(&fp) {}

    fontinfo& fi(int i) { return fontinfos[static_cast<std::size_t>(i)]; }
    const fontinfo& fi(int i) const { return fontinfos[static_cast<std::size_t>(i)]; }

    const FontParameter& get_fontparameter() const;
    std::uint32_t get_charset() const { return get_fontparameter().get_charset(); }

private:
    const FontParameter* fontparameter_ = nullptr;
};

// Makes the entry's font on the device: size 0..2 is a size class, a negative
// size class 2, 3 or more a point size (at or above the headline size face 1
// takes the headline face). A font that cannot be made leaves the entry
// without one and is reported once to the message sink.
void fontinfo_erzeugen(Fonttabelle& v, int size, int face, int style, int entry, Surface& dc,
                       Rueckfragen& meldungen);

// The 18 entries of the device (the printer's when dc is printing), each
// of its size class, face and style.
void fontinfos_erzeugen(Fonttabelle& v, Surface& dc, Rueckfragen& meldungen);
// The heading font of the device in the headline size: bold on screen,
// bold and underlined on paper.
void fontinfo_ueberschrift_erzeugen(Fonttabelle& v, Surface& dc, Rueckfragen& meldungen);

// The font a point-size request gives; the face name as the settings hold it.
FontSpec fontspec_punkte(std::string_view face, int punkte, int weight, bool underline, bool fixed_pitch,
                         std::uint32_t charset);

// Clamps wert into [min, max]; nothing happens when min > max.
void begrenzen(int& wert, int min, int max);
