#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// What the painters draw on: paper or the screen, without any knowledge of
// the graphics system behind it. Coordinates are ints in logical units with
// y downward and the origin at the top left of the drawing area: 600 units
// per inch on paper, so that a 16-unit frame keeps its size on any printer,
// and 96 on screen. Texts are Windows-1252 bytes.

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

// A rectangle by its edges. Right and bottom are the edges themselves, not
// the last unit inside, so the width is r - l.
struct Rect {
    int l = 0;
    int t = 0;
    int r = 0;
    int b = 0;

    int breite() const { return r - l; }
    int hoehe() const { return b - t; }
    bool operator==(const Rect&) const = default;
};

// Width and height of a text.
struct Extent {
    int cx = 0;
    int cy = 0;

    bool operator==(const Extent&) const = default;
};

enum class Align { Left, Center, Right };

// The pens the painters use, all black: width 1; the screen frame, width 3;
// the paper frame, width 16; and the dotted line. A fresh surface draws with
// the thin pen.
enum class Pen { Thin, Frame, PrintFrame, Dotted };

// The device default fills white; the black brush fills the marks.
enum class Brush { Default, Black };

// A font as the painters ask for it: a point size, not a size in units, so
// the same request gives the same physical size on every device.
struct FontSpec {
    static constexpr int FACE_GROESSE = 256;

    char face[FACE_GROESSE] = {};  // Windows-1252 face name
    int tenths = 0;                // height in tenths of a point
    int weight = 0;                // 0 the default weight, 700 bold
    bool underline = false;
    bool fixedPitch = false;       // the fixed-pitch modern family
    std::uint32_t charset = 0;     // kept with the settings; it changes no glyph

    void set_face(std::string_view name);
    std::string_view face_name() const;
    bool operator==(const FontSpec& o) const;
};

// A font a surface has made. It is a value: a surface turns it into a font of
// its device when it is selected, so a font outlives the surface that made it.
struct Font {
    FontSpec spec;
    bool deviceDefault = false;  // the font a fresh surface has selected

    bool operator==(const Font&) const = default;
};

// The font a fresh surface has selected: "System", 10 points.
Font geraetefont();

// The em height in logical units of a font of that many tenths of a point on
// a device of that many units per inch, rounded half up.
int font_em(int tenths, int dpi);

class Surface {
public:
    virtual ~Surface() = default;

    // Paper (a printer, a PDF, the preview, a paper image) or the screen.
    virtual bool printing() const = 0;
    // Logical units per inch: 600 on paper, 96 on screen.
    virtual int logicalDpi() const = 0;
    // The drawing area from (0, 0): the printable area of the page on paper.
    virtual Rect area() const = 0;

    // No font when the surface cannot make one at all, such as one of no
    // size; a face the system lacks is replaced, and is no failure.
    virtual std::optional<Font> createFont(const FontSpec& spec) = 0;
    // Each returns what was selected before.
    virtual Font selectFont(const Font& font) = 0;
    virtual Pen selectPen(Pen pen) = 0;
    virtual Brush selectBrush(Brush brush) = 0;

    // Width and height of one line of text in the selected font.
    virtual Extent textExtent(std::string_view text) = 0;
    // A line in the selected pen.
    virtual void line(Point a, Point b) = 0;
    // Outlined in the selected pen and filled with the selected brush.
    virtual void ellipse(const Rect& box) = 0;
    virtual void polygon(const Point* punkte, int anzahl) = 0;
    // Filled with the brush, without an outline.
    virtual void fillRect(const Rect& box, Brush brush) = 0;
    // Filled with the colour RGB(r, g, b), without an outline; the brush and
    // the background stay as they were. A device without colours fills white.
    virtual void fillRectRgb(const Rect& box, int r, int g, int b)
    {
        (void)r;
        (void)g;
        (void)b;
        fillRect(box, Brush::Default);
    }
    // Inverts the colours on screen; nothing on paper.
    virtual void invertRect(const Rect& box) = 0;
    // One line, vertically centred in the box, clipped to it; '&' is drawn
    // as it stands.
    virtual void textInBox(const Rect& box, std::string_view text, Align align) = 0;
    // The width of every start of the text in the selected font, by its
    // length (0 to the text's size): where a search estimates the widths of
    // many parts of one name, a surface that lays the line out once need
    // not shape each start anew.
    virtual std::vector<int> anfangsbreiten(std::string_view text)
    {
        std::vector<int> b(text.size() + 1, 0);
        for (std::size_t k = 1; k <= text.size(); ++k) b[k] = textExtent(text.substr(0, k)).cx;
        return b;
    }
    // Where the glyphs' ink of that line would lie, drawn so in the selected
    // font, before the box cuts anything: a line higher than its box loses
    // only what of its ink lies outside, which for a name without accents or
    // descenders may be nothing. A surface that cannot tell takes the whole
    // line for ink.
    virtual Rect textInk(const Rect& box, std::string_view text, Align align) { return textZeile(box, text, align); }
    // The line's own rectangle, its advance by its height, placed in the box
    // as a single line is drawn: centred down, across by the alignment. It
    // holds the glyphs' ink but for a rare overhang, such as the tail of a
    // "j", and costs a measure where the ink costs an outline.
    Rect textZeile(const Rect& box, std::string_view text, Align align)
    {
        const Extent e = textExtent(text);
        Rect r{box.l, box.t + (box.hoehe() - e.cy) / 2, box.r, 0};
        if (align == Align::Left)
            r.r = box.l + e.cx;
        else if (align == Align::Right)
            r.l = box.r - e.cx;
        else {
            r.l = box.l + (box.breite() - e.cx) / 2;
            r.r = r.l + e.cx;
        }
        r.b = r.t + e.cy;
        return r;
    }
    // How wide a line of the pen is, in logical units: the widths the
    // painters' layouts are made for, 1, 3 and 16, and 1 for the dotted
    // line, which a surface may draw wider to keep its dots on paper.
    virtual int penWidth(Pen pen) const
    {
        switch (pen) {
        case Pen::Frame: return 3;
        case Pen::PrintFrame: return 16;
        case Pen::Thin:
        case Pen::Dotted: return 1;
        }
        return 1;
    }
    // Limits drawing to the box within the drawing area; no box lifts the
    // limit. Returns the box that was set before.
    virtual std::optional<Rect> setClip(const std::optional<Rect>& box) = 0;

    // Whether anything drawn within the box can reach what the device
    // shows: false only for a box wholly off the sheet (the paper with its
    // unprintable border, the image), so that a painter may leave out what
    // could never be seen, nor found in the device's output. A surface that
    // keeps every call answers true.
    virtual bool erreichbar(const Rect& box) const
    {
        (void)box;
        return true;
    }
};
