/*
 * Checks the clipping and filling shortcuts for paths by painting a scene twice, once through the
 * function under test and once through QPainter's own path call, and comparing the images. Clips
 * must match to the last bit. Rectangle fills may differ by a small tolerance per case, and where
 * fillRectangle declines a path it must leave the image untouched.
 */
#include "toolkit/painting/path_clip.h"

#include "tests/toolkit/painting/channel_difference.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace toolkit {
namespace {

using test_images::largestChannelDifference;

TEST(PathClip, ClipsTheSamePixelsAsThePathWhateverItTakes)
{
    const auto rectangle = [](const QRectF& rect) {
        QPainterPath path;
        path.addRect(rect);
        return path;
    };
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(4, 4, 40, 30), 8, 8);
    struct Case {
        const char* name;
        QPainterPath clip;
    };
    // At a pixel ratio of 2 the first rectangle spans device pixels 7 to 87 across and 4 to 65
    // down, all whole. The second starts at 6.6, so its edge pixels are partly covered.
    const Case cases[] = {
        {"a rectangle on whole device pixels", rectangle({3.5, 2, 40, 30.5})},
        {"a rectangle between device pixels", rectangle({3.3, 2.1, 40.2, 30})},
        {"a rounded rectangle", rounded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto draw = [&](const std::function<void(QPainter&)>& clip) {
            QImage image(120, 90, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            image.setDevicePixelRatio(2);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            clip(painter);
            // This fill spans the whole image, 120 × 90 pixels at ratio 2, so the clip alone
            // decides where paint lands. Being translucent, it also shows a pixel painted twice.
            painter.fillRect(QRectF(0, 0, 60, 45), QColor(20, 90, 200, 140));
            painter.fillRect(QRectF(10, 10, 20, 20), Qt::black);
            return image;
        };
        EXPECT_EQ(draw([&](QPainter& painter) { intersectClip(painter, c.clip); }),
                  draw([&](QPainter& painter) { painter.setClipPath(c.clip); }));
    }
}

TEST(PathClip, FillsARectangleAsQtFillsItsPath)
{
    // From 1.1 to 5.3 across: its bounds' right edge, 1.1 + (5.3 - 1.1), rounds off 5.3.
    QPainterPath moved;
    moved.moveTo(1.1, 0.2);
    moved.lineTo(5.3, 0.2);
    moved.lineTo(5.3, 20.9);
    moved.lineTo(1.1, 20.9);
    moved.lineTo(1.1, 0.2);
    QPainterPath aligned;
    aligned.addRect(QRectF(3.5, 2, 40, 30.5));
    QPainterPath thin;
    // At ratio 2 this is 0.6 of a pixel high, from 80.2 to 80.8, so it lies inside a single row
    // and covers no pixel fully.
    thin.addRect(QRectF(10.3, 40.1, 30.2, 0.3));
    QPainterPath slanted;
    // The right edge leans from x 40 at the top to 44 at the bottom, so the path fills less than
    // its bounding rectangle.
    slanted.moveTo(2, 2);
    slanted.lineTo(40, 2);
    slanted.lineTo(44, 30);
    slanted.lineTo(2, 30);
    slanted.closeSubpath();
    EXPECT_TRUE(isRectangle(moved, moved.boundingRect()));
    EXPECT_FALSE(isRectangle(slanted, slanted.boundingRect()));
    const struct Case {
        const char* name;
        QPainterPath path;
        QTransform transform;
        bool asRectangle;
        // Qt blends a rectangle's edges between device pixels by its own measure of coverage.
        int tolerance;
    } cases[] = {
        {"on whole device pixels", aligned, {}, true, 0},
        {"between device pixels", moved, {}, true, 3},
        {"thinner than a device pixel", thin, {}, true, 3},
        {"scaled", moved, QTransform::fromScale(1.37, 0.81), true, 3},
        {"turned", aligned, QTransform().rotate(10), false, 0},
        {"not a rectangle", slanted, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto draw = [&](const std::function<void(QPainter&)>& fill) {
            QImage image(120, 90, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            image.setDevicePixelRatio(2);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setTransform(c.transform);
            fill(painter);
            return image;
        };
        for (const QColor& color : {QColor(20, 90, 200, 140), QColor(250, 248, 253)}) {
            bool filled = false;
            // The callback sets the flag while draw runs, so the flag has a meaning only after
            // this statement.
            const QImage drawn =
                draw([&](QPainter& painter) { filled = fillRectangle(painter, c.path, color); });
            EXPECT_EQ(filled, c.asRectangle);
            // A declined fill is compared with a scene in which nothing was painted, so a partial
            // fill followed by false would fail here.
            if (filled)
                EXPECT_LE(largestChannelDifference(drawn, draw([&](QPainter& painter) {
                                                       painter.fillPath(c.path, color);
                                                   })),
                          c.tolerance);
            else
                EXPECT_EQ(drawn, draw([](QPainter&) {}));
        }
    }
}

} // namespace
} // namespace toolkit
