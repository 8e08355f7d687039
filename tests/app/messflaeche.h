#pragma once

// The Qt surface as it is, with every text it is given recorded together
// with its real extent in the font selected at that moment, and the boxes
// of the shapes that fill (the whistle's parts).

#include "app/qt_surface.h"
#include "printing/surface.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

class Messflaeche final : public Surface {
public:
    struct Text {
        Rect box;
        std::string text;
        Extent mass;
        Align ausrichtung = Align::Center;
        Font font;
    };

    explicit Messflaeche(QtSurface& echt) : echt_(echt) {}

    bool printing() const override { return echt_.printing(); }
    int logicalDpi() const override { return echt_.logicalDpi(); }
    Rect area() const override { return echt_.area(); }
    std::optional<Font> createFont(const FontSpec& spec) override { return echt_.createFont(spec); }
    Font selectFont(const Font& font) override
    {
        font_ = font;
        return echt_.selectFont(font);
    }
    Pen selectPen(Pen pen) override { return echt_.selectPen(pen); }
    Brush selectBrush(Brush brush) override { return echt_.selectBrush(brush); }
    Extent textExtent(std::string_view text) override { return echt_.textExtent(text); }
    void line(Point a, Point b) override { echt_.line(a, b); }
    void ellipse(const Rect& box) override
    {
        symbole.push_back(box);
        echt_.ellipse(box);
    }
    void polygon(const Point* punkte, int anzahl) override { echt_.polygon(punkte, anzahl); }
    void fillRect(const Rect& box, Brush brush) override
    {
        symbole.push_back(box);
        echt_.fillRect(box, brush);
    }
    void fillRectRgb(const Rect& box, int r, int g, int b) override { echt_.fillRectRgb(box, r, g, b); }
    void invertRect(const Rect& box) override { echt_.invertRect(box); }
    void textInBox(const Rect& box, std::string_view text, Align align) override
    {
        texte.push_back({box, std::string(text), echt_.textExtent(text), align, font_});
        echt_.textInBox(box, text, align);
    }
    std::optional<Rect> setClip(const std::optional<Rect>& box) override { return echt_.setClip(box); }

    std::vector<Text> texte;
    std::vector<Rect> symbole;

private:
    QtSurface& echt_;
    Font font_ = geraetefont();
};

// Where a recorded text's ink lies: its extent placed in its box as the
// surface places it (aligned across, centred down), cut to the box.
inline Rect tintenbox(const Messflaeche::Text& a)
{
    Rect r = a.box;
    const int w = a.mass.cx;
    const int h = a.mass.cy;
    if (a.ausrichtung == Align::Left)
        r.r = r.l + w;
    else if (a.ausrichtung == Align::Right)
        r.l = r.r - w;
    else {
        const int mitte = (a.box.l + a.box.r) / 2;
        r.l = mitte - w / 2;
        r.r = r.l + w;
    }
    const int mitte_y = (a.box.t + a.box.b) / 2;
    r.t = mitte_y - h / 2;
    r.b = r.t + h;
    r.l = std::max(r.l, a.box.l);
    r.r = std::min(r.r, a.box.r);
    r.t = std::max(r.t, a.box.t);
    r.b = std::min(r.b, a.box.b);
    return r;
}
