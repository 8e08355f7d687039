#pragma once

// What the print preview shows: its pages played back onto a device that
// keeps every text drawn on it and whether any of it lay inside the clip;
// and the pages as pictures.

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QStyleOptionGraphicsItem>
#include <QTextItem>

#include <algorithm>
#include <vector>

namespace vorschau_hilfen {

struct Text {
    QString text;
    bool sichtbar = false;  // some of it inside the clip
};

// A paint device of its own: it draws nothing and keeps the texts.
class Textgeraet final : public QPaintDevice {
public:
    Textgeraet() : motor_(*this) {}
    QPaintEngine* paintEngine() const override { return &motor_; }
    std::vector<Text> texte;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight: return 4000;
        case PdmWidthMM:
        case PdmHeightMM: return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return 1 << 24;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Motor final : public QPaintEngine {
    public:
        explicit Motor(Textgeraet& g) : QPaintEngine(AllFeatures), g_(g) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            const QPainter* maler = painter();
            const QRectF kasten(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            bool sichtbar = true;
            if (maler->hasClipping()) sichtbar = maler->clipBoundingRect().intersects(kasten);
            g_.texte.push_back({item.text(), sichtbar});
        }
        Type type() const override { return User; }

    private:
        Textgeraet& g_;
    };
    mutable Motor motor_;
};

// The preview's pages in their order (by place, row by row).
inline std::vector<QGraphicsItem*> seiten(QPrintPreviewWidget& vorschau)
{
    std::vector<QGraphicsItem*> s;
    auto* ansicht = vorschau.findChild<QGraphicsView*>();
    if (!ansicht || !ansicht->scene()) return s;
    for (QGraphicsItem* i : ansicht->scene()->items())
        if (!i->parentItem()) s.push_back(i);
    std::sort(s.begin(), s.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        const QPointF pa = a->scenePos();
        const QPointF pb = b->scenePos();
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return s;
}

inline void seite_malen(QGraphicsItem& seite, QPainter& maler)
{
    QStyleOptionGraphicsItem option;
    option.exposedRect = seite.boundingRect();
    maler.translate(-seite.boundingRect().topLeft());
    seite.paint(&maler, &option, nullptr);
}

// The texts of one preview page as it shows them.
inline std::vector<Text> seitentexte(QGraphicsItem& seite)
{
    Textgeraet geraet;
    {
        QPainter maler(&geraet);
        seite_malen(seite, maler);
    }
    return std::move(geraet.texte);
}

// One preview page as a picture of the given width.
inline QImage seitenbild(QGraphicsItem& seite, int breite)
{
    const QRectF r = seite.boundingRect();
    const double zoom = breite / r.width();
    QImage bild((r.size() * zoom).toSize(), QImage::Format_RGB32);
    bild.fill(Qt::lightGray);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::TextAntialiasing);
    maler.scale(zoom, zoom);
    seite_malen(seite, maler);
    return bild;
}

} // namespace vorschau_hilfen
