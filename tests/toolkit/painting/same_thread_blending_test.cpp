/*
 * Draws the same thing twice over identical backdrops, once with plain QPainter calls and once
 * through the helpers under test, and requires the two images to be equal. The first test does
 * this for a filled and a stroked path under several colours, opacities and blend modes, the
 * second for part of an image with and without a clip. Each drawing gets a fresh target and
 * painter from a local draw function, so the drawing call is what differs within a pair.
 */
#include "toolkit/painting/same_thread_blending.h"

#include <QImage>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <functional>

namespace toolkit {
namespace {

// A backdrop whose every pixel differs, partly translucent itself, so that any difference in
// how a colour is blended over it shows.
QImage backdrop()
{
    QImage image(120, 90, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           qPremultiply(qRgba((x * 13) % 256, (y * 29) % 256, (x * y) % 256,
                                              (x * 7 + y * 3) % 256)));
    return image;
}

TEST(SameThreadBlending, AGradientOfOneColourBlendsTheSamePixelsAsTheColour)
{
    QPainterPath card;
    card.addRoundedRect(QRectF(3.3, 4.7, 70.4, 52.1), 14, 14);
    struct Case {
        const char* name;
        QColor color;
        double opacity;
        QPainter::CompositionMode mode;
    };
    // The alpha of 3 under opacity 0.6 comes to 1.8 of 255, so a helper that rounds at another
    // step than Qt does would land on another value.
    const Case cases[] = {
        {"translucent colour", QColor(37, 180, 90, 97), 1.0, QPainter::CompositionMode_SourceOver},
        {"opaque colour under opacity", QColor(200, 20, 240), 0.37,
         QPainter::CompositionMode_SourceOver},
        {"translucent colour under opacity", QColor(250, 250, 10, 3), 0.6,
         QPainter::CompositionMode_SourceOver},
        {"opaque colour", QColor(9, 9, 9), 1.0, QPainter::CompositionMode_SourceOver},
        {"another blend", QColor(90, 40, 200, 120), 1.0, QPainter::CompositionMode_Source},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto draw = [&](const std::function<void(QPainter&)>& paint) {
            QImage image = backdrop();
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // The scale puts the card's left edge at 3.3 * 1.5 = 4.95 device pixels, so its edges
            // have partly covered pixels to compare as well.
            painter.scale(1.5, 1.5);
            painter.setOpacity(c.opacity);
            painter.setCompositionMode(c.mode);
            paint(painter);
            return image;
        };
        const QPen pen(c.color, 2.6);
        const QImage plain = draw([&](QPainter& painter) {
            painter.fillPath(card, c.color);
            painter.strokePath(card.translated(6, 5), pen);
        });
        const QImage drawn = draw([&](QPainter& painter) {
            // The helpers are handed the painter, so they are called in here, once its opacity and
            // blend mode are set.
            painter.fillPath(card, sameThreadBrush(c.color, painter));
            painter.strokePath(card.translated(6, 5), sameThreadPen(pen, painter));
        });
        EXPECT_EQ(drawn, plain);
    }
}

TEST(SameThreadBlending, AnImageDrawnInBandsLandsAsOneDrawingUnderAnyClip)
{
    QImage image = backdrop();
    image.setDevicePixelRatio(2);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(1.3, 2.6, 50.2, 37.9), 9, 9);
    for (const bool clipped : {false, true}) {
        SCOPED_TRACE(clipped ? "under a rounded clip" : "unclipped");
        const auto draw = [&](const std::function<void(QPainter&)>& paint) {
            QImage target(130, 100, QImage::Format_ARGB32_Premultiplied);
            target.fill(Qt::white);
            target.setDevicePixelRatio(2);
            QPainter painter(&target);
            painter.setRenderHint(QPainter::Antialiasing);
            if (clipped)
                painter.setClipPath(rounded);
            paint(painter);
            return target;
        };
        // The source is in image pixels: 110 x 81 of them at ratio 2 cover 55 x 40.5 units, from
        // (2.5, 1) to (57.5, 41.5). The rounded clip ends at 51.5 and 40.5, so it cuts through the
        // drawn image.
        const QRect source(3, 5, 110, 81);
        const QImage plain =
            draw([&](QPainter& painter) { painter.drawImage(QPointF(2.5, 1), image, source); });
        const QImage banded = draw(
            [&](QPainter& painter) { drawImageInBands(painter, QPointF(2.5, 1), image, source); });
        EXPECT_EQ(banded, plain);
    }
}

} // namespace
} // namespace toolkit
