#pragma once

// The Qt surface as it is, with every text it is given recorded together
// with its real extent in the font selected at that moment, where its ink
// lies, the text it was shortened from and the clip in force, the boxes
// of the shapes that fill (the whistle's parts), and every line. It also
// keeps a fingerprint of everything drawn since it was last cleared.

#include "app/qt_surface.h"
#include "printing/surface.h"
#include "qtbasis/qt_text.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Messflaeche final : public Surface {
public:
    struct Text {
        Rect box;
        std::string text;
        Extent mass;
        Align ausrichtung = Align::Center;
        Font font;
        // The text before the text rule put "..." into its middle; the text
        // itself where it was drawn as given.
        std::string original;
        // Where its glyphs' ink lies as the surface places the line in its
        // box, before anything is cut; empty for blanks.
        Rect tinte;
        // The clip in force, the drawing area included.
        Rect clip;
        // Whether the surface cuts the line to its box: only a line wider or
        // higher than its box is cut.
        bool geschnitten = false;
        // Drawn under a painter's clip, such as a chart's share of a page
        // it is tiled over: what the clip cuts off is on the next page.
        bool kachel = false;
    };
    // A shape as drawn: an ellipse in its box or a filled box, black or
    // (an ellipse) filled white, with the clip in force.
    struct Form {
        Rect box;
        bool ellipse = false;
        bool schwarz = false;
        Rect clip;
    };
    // A line as drawn, with its pen, the pen's width and the clip in force.
    struct Linie {
        Point a;
        Point b;
        Pen pen = Pen::Thin;
        Rect clip;
        int breite = 1;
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
    Pen selectPen(Pen pen) override
    {
        pen_ = pen;
        return echt_.selectPen(pen);
    }
    Brush selectBrush(Brush brush) override
    {
        brush_ = brush;
        return echt_.selectBrush(brush);
    }
    Extent textExtent(std::string_view text) override
    {
        // The text rule measures a text before it shortens it.
        gemessen_.emplace_back(text);
        if (gemessen_.size() > 4096) gemessen_.pop_front();
        return echt_.textExtent(text);
    }
    std::vector<int> anfangsbreiten(std::string_view text) override { return echt_.anfangsbreiten(text); }
    void line(Point a, Point b) override
    {
        mischen('L');
        mischen({a.x, a.y, b.x, b.y, static_cast<int>(pen_)});
        linien.push_back({a, b, pen_, clip_ ? schnitt(*clip_, area()) : area(), echt_.penWidth(pen_)});
        echt_.line(a, b);
    }
    void ellipse(const Rect& box) override
    {
        mischen('E');
        mischen(box);
        mischen({static_cast<int>(pen_), static_cast<int>(brush_)});
        symbole.push_back(box);
        formen.push_back({box, true, brush_ == Brush::Black, clip_ ? schnitt(*clip_, area()) : area()});
        echt_.ellipse(box);
    }
    void polygon(const Point* punkte, int anzahl) override
    {
        mischen('P');
        for (int i = 0; punkte && i < anzahl; ++i) mischen({punkte[i].x, punkte[i].y});
        mischen({anzahl, static_cast<int>(pen_), static_cast<int>(brush_)});
        echt_.polygon(punkte, anzahl);
    }
    void fillRect(const Rect& box, Brush brush) override
    {
        mischen('F');
        mischen(box);
        mischen({static_cast<int>(brush)});
        symbole.push_back(box);
        if (brush == Brush::Black) formen.push_back({box, false, true, clip_ ? schnitt(*clip_, area()) : area()});
        echt_.fillRect(box, brush);
    }
    void fillRectRgb(const Rect& box, int r, int g, int b) override
    {
        mischen('C');
        mischen(box);
        mischen({r, g, b});
        echt_.fillRectRgb(box, r, g, b);
    }
    void invertRect(const Rect& box) override
    {
        mischen('I');
        mischen(box);
        echt_.invertRect(box);
    }
    void textInBox(const Rect& box, std::string_view text, Align align) override
    {
        mischen('T');
        mischen(box);
        mischen({static_cast<int>(align), static_cast<int>(text.size())});
        mischen(text);
        mischen_font();
        Text t;
        t.box = box;
        t.text = std::string(text);
        t.mass = echt_.textExtent(text);
        t.ausrichtung = align;
        t.font = font_;
        t.original = original(t.text);
        t.clip = clip_ ? schnitt(*clip_, area()) : area();
        t.kachel = clip_.has_value();
        tinte_setzen(t);
        texte.push_back(std::move(t));
        echt_.textInBox(box, text, align);
    }
    Rect textInk(const Rect& box, std::string_view text, Align align) override
    {
        return echt_.textInk(box, text, align);
    }
    int penWidth(Pen pen) const override { return echt_.penWidth(pen); }
    // How wide a blank is in the font, as a painter measures it.
    int leerbreite(const Font& font) const
    {
        const std::string schluessel = std::string(font.spec.face_name()) + '\0' + std::to_string(font.spec.tenths) +
                                       '\0' + std::to_string(font.spec.weight) + (font.spec.fixedPitch ? "f" : "p") +
                                       (font.deviceDefault ? "d" : "");
        auto it = leerbreiten_.find(schluessel);
        if (it == leerbreiten_.end()) {
            const QFontMetricsF fm(echt_.qfont(font), echt_.painter().device());
            it = leerbreiten_.emplace(schluessel, qRound(fm.horizontalAdvance(QStringLiteral(" ")))).first;
        }
        return it->second;
    }
    std::optional<Rect> setClip(const std::optional<Rect>& box) override
    {
        mischen('K');
        if (box) mischen(*box);
        clip_ = box;
        return echt_.setClip(box);
    }

    // Forgets the texts and starts the fingerprint anew, for the next page.
    void leeren()
    {
        texte.clear();
        symbole.clear();
        formen.clear();
        linien.clear();
        abdruck_ = FNV_ANFANG;
    }
    // Of every drawing call since the last clearing, with the pen, brush and
    // font it was drawn in: a page drawn again the same way gets the same.
    std::uint64_t abdruck() const { return abdruck_; }

    static Rect schnitt(const Rect& a, const Rect& b)
    {
        return {std::max(a.l, b.l), std::max(a.t, b.t), std::min(a.r, b.r), std::min(a.b, b.b)};
    }

    std::vector<Text> texte;
    std::vector<Rect> symbole;
    std::vector<Form> formen;
    std::vector<Linie> linien;

private:
    struct Glyphen {
        QRectF tinte;
        double vorschub = 0;
        double hoehe = 0;
        double oberlaenge = 0;
    };
    static constexpr std::uint64_t FNV_ANFANG = 14695981039346656037ull;

    void mischen(std::string_view bytes)
    {
        for (const char c : bytes) {
            abdruck_ ^= static_cast<unsigned char>(c);
            abdruck_ *= 1099511628211ull;
        }
    }
    void mischen(char art) { mischen(std::string_view(&art, 1)); }
    void mischen(std::initializer_list<int> zahlen)
    {
        for (const int z : zahlen) {
            const auto u = static_cast<std::uint32_t>(z);
            const char b[4] = {static_cast<char>(u & 0xff), static_cast<char>((u >> 8) & 0xff),
                               static_cast<char>((u >> 16) & 0xff), static_cast<char>((u >> 24) & 0xff)};
            mischen(std::string_view(b, 4));
        }
    }
    void mischen(const Rect& r) { mischen({r.l, r.t, r.r, r.b}); }
    void mischen_font()
    {
        const FontSpec& s = font_.spec;
        mischen(s.face_name());
        mischen({s.tenths, s.weight, s.underline ? 1 : 0, s.fixedPitch ? 1 : 0, static_cast<int>(s.charset),
                 font_.deviceDefault ? 1 : 0, static_cast<int>(pen_)});
    }

    // The text rule keeps the first bytes of a text it shortens and its
    // last ones, with "..." between them, after measuring the whole text and
    // then each shortening it tried: the text is the last one measured with
    // those ends that is not itself shortened. A text with more than one
    // "..." keeps parts of the middle of its original, which another text
    // with "..." would only seem to be. Of the texts with those ends, one
    // whose numbers the ends leave whole comes first: heads are shortened
    // all before they are drawn, so "T...1" of "Team 1" may be drawn after
    // "Team 31" and "T...31" were measured, which the painters never
    // shorten so.
    std::string original(const std::string& text) const
    {
        // By rank: whole numbers and not shortened, whole numbers, not
        // shortened, any.
        std::string gefunden[4];
        const std::size_t erste = text.find("...");
        const bool mehrere = erste != std::string::npos && text.find("...", erste + 3) != std::string::npos;
        const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
        for (std::size_t p = text.find("..."); p != std::string::npos; p = text.find("...", p + 1)) {
            const std::string_view anfang(text.data(), p);
            const std::string_view ende(text.data() + p + 3, text.size() - p - 3);
            for (auto it = gemessen_.rbegin(); it != gemessen_.rend(); ++it) {
                const std::string& o = *it;
                if (o.size() <= text.size() || (mehrere && o.find("...") != std::string::npos) ||
                    std::string_view(o).substr(0, anfang.size()) != anfang ||
                    std::string_view(o).substr(o.size() - ende.size()) != ende)
                    continue;
                const std::size_t e = o.size() - ende.size();
                const bool zahl_geteilt = (!anfang.empty() && ziffer(o[anfang.size() - 1]) && ziffer(o[anfang.size()])) ||
                                          (!ende.empty() && ziffer(o[e - 1]) && ziffer(o[e]));
                const bool verkuerzt = o.find("...") != std::string::npos;
                const int rang = (zahl_geteilt ? 2 : 0) + (verkuerzt ? 1 : 0);
                if (rang == 0) return o;
                if (gefunden[rang].empty()) gefunden[rang] = o;
            }
        }
        for (const std::string& g : gefunden)
            if (!g.empty()) return g;
        return text;
    }

    // Placed as the toolkit places a single line in a box: centred down by
    // the line's height, across by its advance.
    void tinte_setzen(Text& t)
    {
        const std::string schluessel = std::string(font_.spec.face_name()) + '\0' +
                                       std::to_string(font_.spec.tenths) + '\0' +
                                       std::to_string(font_.spec.weight) + (font_.spec.fixedPitch ? "f" : "p") +
                                       (font_.deviceDefault ? "d" : "") + '\0' + t.text;
        auto it = masse_.find(schluessel);
        if (it == masse_.end()) {
            const QFontMetricsF fm(echt_.qfont(font_), echt_.painter().device());
            const QString s = aus_cp1252(t.text);
            Glyphen g;
            // The ink is the outline of the glyphs as the line lays them
            // out, the shapes a PDF holds and a printer fills at its own
            // resolution; blanks have none. An underline is not counted:
            // the box trims its ends with the line's advance.
            QFont ohne_strich = echt_.qfont(font_);
            ohne_strich.setUnderline(false);
            QPainterPath umriss;
            umriss.addText(0, 0, ohne_strich, s);
            if (!umriss.isEmpty()) g.tinte = umriss.boundingRect();
            g.vorschub = fm.horizontalAdvance(s);
            g.hoehe = fm.height();
            g.oberlaenge = fm.ascent();
            it = masse_.emplace(schluessel, g).first;
        }
        const Glyphen& g = it->second;
        const Rect& b = t.box;
        double x = b.l;
        if (t.ausrichtung == Align::Right)
            x = b.r - g.vorschub;
        else if (t.ausrichtung == Align::Center)
            x = b.l + (b.breite() - g.vorschub) / 2;
        const double grundlinie = b.t + (b.hoehe() - g.hoehe) / 2 + g.oberlaenge;
        if (g.tinte.isEmpty())
            t.tinte = {};
        else
            t.tinte = {static_cast<int>(std::floor(x + g.tinte.left())),
                       static_cast<int>(std::floor(grundlinie + g.tinte.top())),
                       static_cast<int>(std::ceil(x + g.tinte.right())),
                       static_cast<int>(std::ceil(grundlinie + g.tinte.bottom()))};
        t.geschnitten = g.vorschub > b.breite() || g.hoehe > b.hoehe();
    }

    QtSurface& echt_;
    Font font_ = geraetefont();
    Pen pen_ = Pen::Thin;
    Brush brush_ = Brush::Default;
    std::optional<Rect> clip_;
    std::deque<std::string> gemessen_;
    mutable std::map<std::string, int> leerbreiten_;
    // Shared by every surface of the test program: paper images of one
    // resolution measure a text in a font alike.
    inline static std::map<std::string, Glyphen> masse_;
    std::uint64_t abdruck_ = FNV_ANFANG;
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
