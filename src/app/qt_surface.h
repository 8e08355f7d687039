#pragma once

#include "printing/surface.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QImage;
class QPagedPaintDevice;
class QWidget;

struct Textbild;

// Where a line's glyphs put their ink, from the start of its baseline, and
// what places the line in a box: its advance, its height and its ascent.
struct Tintenmass {
    bool leer = true;  // blanks only: no glyph outlines
    QRectF tinte;
    qreal vorschub = 0;
    qreal hoehe = 0;
    qreal oberlaenge = 0;
};

// Texts measured and laid out on the screen, kept by a view between its
// paints: the same text in the same font on a device of the same resolution
// measures and shapes the same, and shaping a text is the dearest part of a
// paint. The view empties the store whenever it is laid out anew.
class Textmasse {
public:
    Textmasse();
    ~Textmasse();
    Textmasse(const Textmasse&) = delete;
    Textmasse& operator=(const Textmasse&) = delete;

    void leeren();
    // The extents kept, the inks kept, and the laid-out texts kept.
    std::size_t anzahl() const { return masse_.size(); }
    std::size_t anzahl_tinten() const { return tinten_.size(); }
    std::size_t anzahl_bilder() const { return bilder_.size(); }
    // How many texts were laid out into the store in its whole life.
    long long auslegungen() const { return auslegungen_; }

private:
    friend class QtSurface;
    // More than a screen ever shows at once: past it the store starts anew.
    // A laid-out text takes some 1.6 KB, so the layouts keep to what two
    // full screens of the busiest view show.
    static constexpr std::size_t HOECHSTZAHL = 100000;
    static constexpr std::size_t HOECHSTZAHL_BILDER = 4000;
    std::unordered_map<std::string, Extent> masse_;
    std::unordered_map<std::string, Tintenmass> tinten_;
    std::unordered_map<std::string, std::unique_ptr<Textbild>> bilder_;
    long long auslegungen_ = 0;
};

// The painters' surface on a Qt paint device. On paper (a printer, a PDF,
// the print preview, a paper image) one logical unit is 1/600 inch whatever
// the device's resolution, the origin is the top left of the printable area
// and drawing is clipped to that area; on screen one unit is one pixel at 96
// per inch. Fonts are made from their specs when they are selected, in
// pixel sizes of the logical units, so the device's resolution never enters
// twice. The Windows-1252 texts of the painters become Unicode here.
class QtSurface final : public Surface {
public:
    enum class Art { Papier, Bildschirm };

    // The screen: in the widget's paint event.
    explicit QtSurface(QWidget* widget);
    // An image as paper, scaled by the image's resolution, or as the screen.
    QtSurface(QImage& bild, Art art);
    // A printer (also a PDF printer or the preview's) or a PDF writer, for
    // a whole job: neue_seite() goes on to the next page on the same
    // surface. With the printer's full-page mode off, the painter's origin
    // and the area are the printable part of the page.
    explicit QtSurface(QPagedPaintDevice& geraet);
    ~QtSurface() override;
    QtSurface(const QtSurface&) = delete;
    QtSurface& operator=(const QtSurface&) = delete;

    // False when the device could not be painted on.
    bool aktiv() const { return painter_.isActive(); }
    // Ends the painting: false when the device did not take what was drawn
    // (a printer that refused the job) or was never painted on. A surface
    // left without it ends when it goes, and nobody learns the outcome.
    bool beenden();
    // The next page of a paged device, drawn as the one before with the
    // tools selected now; false when the device had none to give.
    bool neue_seite();
    QPainter& painter() { return painter_; }
    // The Qt font of a font of this surface.
    QFont qfont(const Font& font) const;
    // Where the screen's text extents are looked up and kept (none: each is
    // measured); paper keeps its own for the surface's life.
    void textmasse_verwenden(Textmasse* masse) { textmasse_ = printing() ? nullptr : masse; }
    // On screen: only this part of the device (in its pixels) shows what is
    // drawn, such as the part a paint event exposes; texts wholly outside it
    // are left out.
    void flaeche_begrenzen(const QRect& geraetepixel) { geraeteflaeche_ &= geraetepixel; }

    bool printing() const override { return art_ == Art::Papier; }
    int logicalDpi() const override { return printing() ? 600 : 96; }
    Rect area() const override { return bereich_; }
    std::optional<Font> createFont(const FontSpec& spec) override;
    Font selectFont(const Font& font) override;
    Pen selectPen(Pen pen) override;
    Brush selectBrush(Brush brush) override;
    Extent textExtent(std::string_view text) override;
    std::vector<int> anfangsbreiten(std::string_view text) override;
    void line(Point a, Point b) override;
    void ellipse(const Rect& box) override;
    void polygon(const Point* punkte, int anzahl) override;
    void fillRect(const Rect& box, Brush brush) override;
    void fillRectRgb(const Rect& box, int r, int g, int b) override;
    void invertRect(const Rect& box) override;
    void textInBox(const Rect& box, std::string_view text, Align align) override;
    std::optional<Rect> setClip(const std::optional<Rect>& box) override;
    Rect textInk(const Rect& box, std::string_view text, Align align) override;
    int penWidth(Pen pen) const override;
    // On paper: the box touches the sheet; on screen always.
    bool erreichbar(const Rect& box) const override;

private:
    // Scales paper to 600 units per inch for a device of that resolution
    // and sets the printable area of that many device pixels.
    void papier_einrichten(int dpi_x, int dpi_y, int breite_px, int hoehe_px);
    void werkzeuge_setzen();
    void text_auf_papier(const Rect& box, std::string_view text, Align align);
    // The text's extent as kept in masse, measured when it is not there yet.
    Extent gemerktes_mass(std::unordered_map<std::string, Extent>& masse, std::size_t hoechstzahl,
                          std::string_view text);
    Extent messen(std::string_view text) const;
    // The ink of the text in the selected font, as kept (paper for the
    // surface's life, the screen in the view's store), outlined only once.
    const Tintenmass& gemerkte_tinte(std::string_view text);
    Tintenmass tinte_messen(std::string_view text) const;
    void zustand_erneuern();
    // The font and the device's resolution that name a kept text together
    // with the text; made anew when the font changes.
    const std::string& schluessel_anfang();
    // The screen's text: laid out once and kept while the store lasts,
    // drawn just where drawText would draw it.
    void text_auf_schirm(const Rect& box, std::string_view text, Align align);
    // On screen, with the painter moved by whole pixels only: by how many,
    // and the device's area is known.
    bool ganzzahlig_verschoben(QPoint& versatz) const;
    // The text laid out in the painter's font as drawText lays it out.
    std::unique_ptr<Textbild> textbild_machen(std::string_view text) const;
    QPen qpen(Pen pen) const;
    QPen stift(Pen pen) const;

    QPainter painter_;
    QPagedPaintDevice* seiten_ = nullptr;
    Art art_;
    Rect bereich_{};
    double geraetepixel_ = 1.0;  // device pixels per logical unit
    Font font_;
    QFont qfont_;
    Pen pen_ = Pen::Thin;
    Brush brush_ = Brush::Default;
    std::optional<Rect> clip_;
    Textmasse* textmasse_ = nullptr;
    std::string schluessel_anfang_;
    // What of the device can show anything, in device pixels.
    QRect geraeteflaeche_;
    // On paper the whole sheet in logical units, its unprintable border
    // included: what is drawn there is clipped, but stays in a PDF's text.
    std::optional<Rect> blatt_;
    // The default printout of 176 teams measures under 2,000 different texts.
    static constexpr std::size_t PAPIERMASSE_HOECHSTZAHL = 20000;
    std::unordered_map<std::string, Extent> papiermasse_;
    std::unordered_map<std::string, Tintenmass> papiertinten_;
    // The fonts selected last, each with its Qt font and its key, so that
    // going back to one makes nothing anew.
    struct GemachterFont {
        Font font;
        QFont qfont;
        std::string schluessel_anfang;
    };
    static constexpr std::size_t GEMACHTE_FONTS = 16;
    std::vector<GemachterFont> gemachte_fonts_;
    // Where a screen without a view's store keeps the ink it measured last.
    std::unordered_map<std::string, Tintenmass> eigene_tinten_;
};
