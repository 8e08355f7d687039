#pragma once

#include <QImage>

// A white image standing in for paper of the given resolution, for the smoke
// tests that draw printouts through the Qt surface.
inline QImage papierbild(int breite, int hoehe, int dpi)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.setDotsPerMeterX(qRound(dpi / 0.0254));
    bild.setDotsPerMeterY(qRound(dpi / 0.0254));
    bild.fill(Qt::white);
    return bild;
}

// How many pixels are dark: the ink a painter left.
inline int dunkle_pixel(const QImage& bild)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128) ++n;
    return n;
}
