#pragma once

#include "printing/surface.h"

#include <optional>
#include <string>
#include <vector>

// A surface that draws nothing and records every call in order, with fixed
// text metrics, so that the geometry of a painter can be checked exactly and
// without a display.
//
// Metrics of a font of t tenths of a point on a surface of d units per inch:
//   em      = t * d / 720, rounded half up (font_em)
//   advance = round(0.6 * em), half up: every character, blanks included
//   height  = round(1.15 * em), half up
// A text of n bytes measures n * advance by height (an empty text 0 by
// height). On paper (600 units per inch) 8/10/12 point fonts are 67/83/100
// units high in em, advance 40/50/60 and are 77/95/115 high; on screen (96)
// they are 11/13/16 in em, advance 7/8/10 and are 13/15/18 high.
// The font a fresh surface has selected is "System", 10 points.
// A font fails when its em is below 1, or every font while fonts_scheitern
// is set. metrik_setzen overrides the metrics of one font spec.
class RecordingSurface final : public Surface {
public:
    enum class Art { Linie, Ellipse, Polygon, Flaeche, Invertieren, Text, Clip, Font, Stift, Pinsel, FontErzeugt };

    // One recorded call, with the tools selected at that moment.
    struct Aufruf {
        Art art;
        Rect box{};                 // ellipse, filled or inverted box, text box, clip
        std::vector<Point> punkte;  // line (two points), polygon
        std::string text;           // texts as given, Windows-1252
        Align align = Align::Left;
        bool clip_aufgehoben = false;  // setClip without a box
        Pen pen = Pen::Thin;
        Brush brush = Brush::Default;  // the selected brush; for Flaeche the brush given
        int farbe = -1;                // a coloured Flaeche: 0xRRGGBB
        FontSpec font;
    };

    struct Linie {
        Point a;
        Point b;
        bool operator==(const Linie&) const = default;
    };

    // A paper surface has 600 units per inch, a screen surface 96.
    explicit RecordingSurface(bool printing, Rect bereich = {});
    static constexpr Rect PAPIER_BEREICH{0, 0, 4800, 6600};
    static constexpr Rect BILDSCHIRM_BEREICH{0, 0, 1024, 768};

    bool printing() const override { return printing_; }
    int logicalDpi() const override { return printing_ ? 600 : 96; }
    Rect area() const override { return bereich_; }
    std::optional<Font> createFont(const FontSpec& spec) override;
    Font selectFont(const Font& font) override;
    Pen selectPen(Pen pen) override;
    Brush selectBrush(Brush brush) override;
    Extent textExtent(std::string_view text) override;
    void line(Point a, Point b) override;
    void ellipse(const Rect& box) override;
    void polygon(const Point* punkte, int anzahl) override;
    void fillRect(const Rect& box, Brush brush) override;
    void fillRectRgb(const Rect& box, int r, int g, int b) override;
    void invertRect(const Rect& box) override;
    void textInBox(const Rect& box, std::string_view text, Align align) override;
    std::optional<Rect> setClip(const std::optional<Rect>& box) override;
    // True, unless a sheet is set and the box lies wholly off it.
    bool erreichbar(const Rect& box) const override;

    // Test controls.
    // The sheet a painter may leave out what lies off; none: every call counts.
    void blatt_setzen(std::optional<Rect> blatt) { blatt_ = blatt; }
    void fonts_scheitern(bool an) { fonts_scheitern_ = an; }
    void metrik_setzen(const FontSpec& spec, int vorschub, int hoehe);
    // The metrics of a font without an override.
    Extent zeichenmass(const FontSpec& spec) const;

    // Queries.
    const std::vector<Aufruf>& aufrufe() const { return aufrufe_; }
    std::vector<Aufruf> aufrufe(Art art) const;
    std::vector<std::string> texte() const;
    // The box of the first text call with this text.
    std::optional<Rect> text_box(std::string_view text) const;
    std::vector<Linie> linien(Pen pen) const;
    std::vector<Linie> linien() const;
    const Font& font() const { return font_; }
    Pen pen() const { return pen_; }
    Brush brush() const { return brush_; }
    std::optional<Rect> clip() const { return clip_; }
    void leeren() { aufrufe_.clear(); }

private:
    Aufruf& aufnehmen(Art art);

    struct Metrik {
        FontSpec spec;
        int vorschub;
        int hoehe;
    };

    bool printing_;
    Rect bereich_;
    Font font_;
    Pen pen_ = Pen::Thin;
    Brush brush_ = Brush::Default;
    std::optional<Rect> clip_;
    std::optional<Rect> blatt_;
    bool fonts_scheitern_ = false;
    std::vector<Metrik> metriken_;
    std::vector<Aufruf> aufrufe_;
};
