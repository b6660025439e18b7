/*
 * Draws shapes through a SlicedPathCache and compares them with the same shapes drawn directly by
 * QPainter. A call returns true when the cache has drawn the shape and false when it has left it
 * to the caller, and the tests check both answers. Results may differ by two levels per channel.
 * The counters for copies held, rasterised and reused show whether shapes share a copy, and they
 * add up over the life of a cache, so the order of the calls matters wherever they are read.
 */
#include "toolkit/painting/sliced_path_cache.h"

#include "tests/toolkit/painting/channel_difference.h"
#include "toolkit/painting/rounded_path.h"

#include <QImage>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <functional>

namespace toolkit {
namespace {

using test_images::largestChannelDifference;

// A backdrop whose every pixel differs, partly translucent itself, so that any difference in
// how a shape is blended over it shows.
QImage backdrop(int width, int height, double ratio)
{
    // The size is in pixels, whatever the ratio. Alpha stays between 128 and 255, so every pixel
    // has some colour to blend with.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qPremultiply(qRgba((x * 13) % 256, (y * 29) % 256, (x * y) % 256,
                                              128 + (x * 7 + y * 3) % 128)));
    // The ratio changes how a painter scales its coordinates, not the pixels set above: 360 x 180
    // at ratio 2 is 180 x 90 units to draw in.
    image.setDevicePixelRatio(ratio);
    return image;
}

QPainterPath rounded(const QRectF& rect, double radius, CornerStyle style = CornerStyle::Circular)
{
    return roundedPath(rect, BorderRadius::circular(radius), style);
}

struct Drawing {
    QPainterPath path;
    std::optional<QPen> pen; // a fill when absent
    // Used for fills alone; a stroke takes its colour from the pen.
    QColor color;
};

TEST(SlicedPathCache, DrawsWhatQtDrawsForTheShapesItKeeps)
{
    // The second outline lies 10 units inside the first on all sides and belongs to the same path,
    // so the cache has to keep two edges along each side of one shape.
    QPainterPath ring = rounded(QRectF(4.25, 6.5, 150, 70), 12);
    ring.addPath(rounded(QRectF(14.25, 16.5, 130, 50), 6));
    QPainterPath framed;
    framed.addRect(QRectF(5.4, 7.8, 140.3, 60.6));
    QPainterPath dot;
    dot.addEllipse(QRectF(20.3, 10.6, 18, 18));
    // The offset and the ratio together set where edges fall between pixels. In the first case the
    // left edge is at (3.3 + 0.3) * 2 = 7.2 and the top at (4.7 + 0.55) * 2 = 10.5, so a copy
    // aligned to whole pixels would show.
    const struct Case {
        const char* name;
        Drawing drawing;
        double ratio;
        QPointF offset;
        double opacity;
        std::optional<QRectF> clip;
    } cases[] = {
        {"opaque card at a fraction of a pixel",
         {rounded(QRectF(3.3, 4.7, 150.4, 52.1), 14), {}, QColor(40, 90, 200)},
         2,
         {0.3, 0.55},
         1.0,
         {}},
        {"translucent card under opacity",
         {rounded(QRectF(3.3, 4.7, 150.4, 52.1), 14), {}, QColor(240, 40, 90, 120)},
         1.5,
         {0.7, 0.1},
         0.6,
         {}},
        {"card border",
         {rounded(QRectF(3.8, 5.2, 149.4, 51.1), 13.5), QPen(QColor(90, 90, 90, 200), 1.4),
          QColor(90, 90, 90, 200)},
         2,
         {0.25, 0.8},
         1.0,
         {}},
        {"rounded pen joins on a superellipse capsule",
         {rounded(QRectF(6, 9, 160, 36), 1000, CornerStyle::Superellipse),
          [] {
              QPen pen(QColor(10, 200, 30), 3);
              pen.setJoinStyle(Qt::RoundJoin);
              return pen;
          }(),
          QColor(10, 200, 30)},
         2,
         {0.5, 0.5},
         1.0,
         {}},
        {"ring under a clip",
         {ring, {}, QColor(200, 120, 20, 230)},
         2,
         {0.1, 0.9},
         1.0,
         QRectF(20.5, 0, 60.3, 61.7)},
        {"small ring, kept whole",
         {dot, QPen(QColor(30, 30, 30), 1.5), QColor(30, 30, 30)},
         2,
         {0.35, 0.15},
         1.0,
         {}},
        {"chip, kept whole, translucent under opacity and a clip",
         {rounded(QRectF(40.2, 30.7, 39, 18), 9), {}, QColor(120, 40, 200, 150)},
         2,
         {0.6, 0.45},
         0.7,
         QRectF(45.5, 0, 100, 44.25)},
        {"mitered rectangle outline",
         {framed, QPen(QColor(0, 0, 0, 90), 2.2), QColor(0, 0, 0, 90)},
         1,
         {0.4, 0.4},
         1.0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The function type returns nothing, so the answer of the cache is dropped when drawSliced
        // is passed in directly. Where it matters, it is checked inside a lambda.
        const auto draw = [&](const std::function<void(QPainter&, const Drawing&)>& paint) {
            QImage image = backdrop(int(180 * c.ratio), int(90 * c.ratio), c.ratio);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(c.offset);
            painter.setOpacity(c.opacity);
            // Set after the translation, so the clip moves with the shape. For the ring its left
            // edge falls at (20.5 + 0.1) * 2 = 41.2, partway through a pixel.
            if (c.clip)
                painter.setClipRect(*c.clip);
            paint(painter, c.drawing);
            return image;
        };
        const QImage plain = draw([](QPainter& painter, const Drawing& d) {
            if (d.pen)
                painter.strokePath(d.path, *d.pen);
            else
                painter.fillPath(d.path, d.color);
        });
        // A new cache for every case, so that no copy made for an earlier one can serve here.
        SlicedPathCache cache(1 << 20);
        const auto drawSliced = [&](QPainter& painter, const Drawing& d) {
            return d.pen ? cache.stroke(painter, d.path, *d.pen)
                         : cache.fill(painter, d.path, d.color);
        };
        // A large shape copied whole is kept only from the second time it is met.
        (void)draw(drawSliced);
        // This starts from a fresh backdrop, so the shape from the first call is not blended
        // twice. The answer must be true by now, or the image would be bare backdrop.
        const QImage sliced =
            draw([&](QPainter& painter, const Drawing& d) { EXPECT_TRUE(drawSliced(painter, d)); });
        // Rasterised alike; composed as a group, each channel may round once more.
        EXPECT_LE(largestChannelDifference(sliced, plain), 2);
    }
}

TEST(SlicedPathCache, DrawsACardAndTheBorderStrokedOverItFromOneCopyAsQtDrawsThem)
{
    const struct Case {
        const char* name;
        QRectF card;
        double radius;
        QPen border;
        QColor fill;
        QPointF offset;
        std::optional<QRectF> clip;
    } cases[] = {
        {"card with a border inside its edge, between pixels",
         QRectF(3.3, 4.7, 150.4, 52.1),
         14,
         QPen(QColor(222, 222, 222), 1),
         QColor(249, 249, 249),
         {0.3, 0.55},
         {}},
        {"translucent border over a translucent fill, under a clip",
         QRectF(5.1, 6.6, 160.2, 48.3),
         12,
         QPen(QColor(30, 90, 200, 150), 1.4),
         QColor(240, 40, 90, 120),
         {0.7, 0.1},
         QRectF(20.5, 0, 80.3, 40.25)},
        {"small chip, kept whole",
         QRectF(40.2, 30.7, 39, 18),
         9,
         QPen(QColor(20, 20, 20), 1),
         QColor(200, 220, 240),
         {0.6, 0.45},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPainterPath fill = rounded(c.card, c.radius);
        // The border's path runs 0.5 inside the card, and its radius shrinks by the same 0.5 so
        // that the corners stay concentric. A pen of width 1 then ends exactly at the card's edge,
        // while the pen of 1.4 reaches 0.2 past it.
        const QPainterPath border = rounded(c.card.adjusted(0.5, 0.5, -0.5, -0.5), c.radius - 0.5);
        const auto draw = [&](const std::function<void(QPainter&)>& paint) {
            QImage image = backdrop(360, 180, 2);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(c.offset);
            if (c.clip)
                painter.setClipRect(*c.clip);
            paint(painter);
            return image;
        };
        const QImage plain = draw([&](QPainter& painter) {
            painter.fillPath(fill, c.fill);
            painter.strokePath(border, c.border);
        });
        SlicedPathCache cache(1 << 20);
        // Fill and stroke go to the cache in one call, which lets it keep them as a single copy.
        // The plain drawing makes two separate calls, in the same order.
        const auto both = [&](QPainter& painter) {
            return cache.fillThenStroke(painter, fill, c.fill, border, c.border);
        };
        // A large shape copied whole is kept only from the second time it is met.
        (void)draw(both);
        const QImage once = draw([&](QPainter& painter) { EXPECT_TRUE(both(painter)); });
        EXPECT_LE(largestChannelDifference(once, plain), 2);
        EXPECT_EQ(cache.size(), 1u) << "one copy holds the fill and its border";
        // The shape was met twice and rasterised once, whether the copy was made at the first
        // meeting or the second.
        EXPECT_EQ(cache.rasterised(), 1);
    }
}

TEST(SlicedPathCache, LeavesShapesItCannotKeepOrDrawAlike)
{
    QPainterPath circle;
    circle.addEllipse(QRectF(5, 5, 160, 160));
    QPainterPath card = rounded(QRectF(5, 5, 200, 60), 12);
    // Just the answers and the size of the cache are checked in this test; the pixels are never
    // compared.
    QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
    SlicedPathCache cache(1 << 20);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    EXPECT_FALSE(cache.fill(painter, circle, QColor(Qt::red)))
        << "too large to keep whole, and no straight stretch";
    QPainterPath rectangle;
    rectangle.addRect(QRectF(5.5, 5.5, 200, 100));
    EXPECT_FALSE(cache.fill(painter, rectangle, QColor(Qt::red))) << "a rectangle Qt fills fast";
    EXPECT_FALSE(cache.fill(painter, card, QBrush(Qt::red, Qt::Dense4Pattern))) << "a pattern";
    QPen dashed(Qt::red, 2, Qt::DashLine);
    EXPECT_FALSE(cache.stroke(painter, card, dashed)) << "a dashed pen";
    // The rotation is undone right after its check, so that the later refusals cannot be due to a
    // turned transform.
    painter.save();
    painter.rotate(10);
    EXPECT_FALSE(cache.fill(painter, card, QColor(Qt::red))) << "a turned transform";
    painter.restore();
    const QPen border(Qt::black, 1);
    EXPECT_FALSE(cache.fillThenStroke(painter, rectangle, QColor(Qt::red), card, border))
        << "a rectangle under a border";
    EXPECT_FALSE(cache.fillThenStroke(painter, card, QColor(Qt::red), card, dashed))
        << "a card under a dashed border";
    painter.setOpacity(0.5);
    EXPECT_FALSE(cache.fillThenStroke(painter, card, QColor(Qt::red), card, border))
        << "a faded card, whose fill shows through its border";
    // Opacity goes back to 1 first, which leaves the blend mode as the one thing that can make the
    // cache refuse the card, a shape it otherwise takes.
    painter.setOpacity(1);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    EXPECT_FALSE(cache.fill(painter, card, QColor(Qt::red))) << "another blend";
    // Being refused must not leave a copy behind either.
    EXPECT_EQ(cache.size(), 0u);
}

TEST(SlicedPathCache, CardsOfOneSizeAtOneFractionShareOneCopy)
{
    QImage image(400, 800, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    SlicedPathCache cache(1 << 20);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen border(QColor(0, 0, 0, 40), 1);
    for (int row = 0; row < 6; ++row) {
        // Rows are 60 units apart, which is 120 whole pixels at ratio 2, so every card has the
        // same fraction: 8.25 * 2 = 16.5 across, and 20.5, 140.5 and so on down.
        const QPainterPath card = rounded(QRectF(8.25, 10.25 + row * 60, 180, 52), 14);
        EXPECT_TRUE(cache.fill(painter, card, QColor(250, 250, 250)));
        EXPECT_TRUE(cache.stroke(painter, card, border));
    }
    // A card at another fraction of a pixel is a shape of its own; a wider one, or a taller one,
    // differs only in what is taken out.
    const QColor fill(250, 250, 250);
    // Here the left edge is at 8.5 * 2 = 17, a whole pixel, where the rows above have 16.5. The
    // top still ends in a half.
    EXPECT_TRUE(cache.fill(painter, rounded(QRectF(8.5, 400.25, 180, 52), 14), fill));
    // One unit wider and taller is two whole pixels each way, at the same fraction as the rows, so
    // the copy of their fill fits.
    EXPECT_TRUE(cache.fill(painter, rounded(QRectF(8.25, 460.25, 181, 53), 14), fill));
    // The three are the rows' fill, their border and the card at 8.5. All calls together are 6 * 2
    // + 2 = 14, which leaves 11 reuses: five fills, five borders and the larger card.
    EXPECT_EQ(cache.rasterised(), 3);
    EXPECT_EQ(cache.reused(), 11);
}

TEST(SlicedPathCache, KeepsALargeShapeWhoseCopySavesLittleFromTheSecondTimeItIsMet)
{
    // A large icon tile: its corners take most of its sides, and its copy most of its pixels.
    const QPainterPath tile = rounded(QRectF(10.3, 20.7, 80, 80), 26, CornerStyle::Superellipse);
    const QColor color(40, 90, 200);
    // One cache serves the whole test, as it has to remember that it has met the tile. Moving or
    // adding a draw changes the answers and counts below.
    SlicedPathCache cache(1 << 20);
    const auto draw = [&](const std::function<bool(QPainter&)>& paint, QPointF offset) {
        QImage image = backdrop(200, 220, 2);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(offset);
        const bool drawn = paint(painter);
        // The painting is finished before the image is copied into the returned pair.
        painter.end();
        return std::pair{image, drawn};
    };
    const auto sliced = [&](QPainter& painter) { return cache.fill(painter, tile, color); };
    const QPointF offset(0.15, 0.35);

    const auto [first, firstDrawn] = draw(sliced, offset);
    // The first meeting is only noted. The caller is told to draw the tile itself, and the
    // backdrop must be untouched, or the tile would be blended twice.
    EXPECT_FALSE(firstDrawn);
    EXPECT_EQ(largestChannelDifference(first, backdrop(200, 220, 2)), 0) << "drawn nothing";
    const auto [plain, plainDrawn] = draw(
        [&](QPainter& painter) {
            painter.fillPath(tile, color);
            return true;
        },
        offset);
    // The first pass is the second meeting, which makes the copy and draws from it; the second
    // pass finds the copy there. That gives the one rasterised and one reused below.
    for (int again = 0; again < 2; ++again) {
        const auto [kept, keptDrawn] = draw(sliced, offset);
        EXPECT_TRUE(keptDrawn);
        EXPECT_LE(largestChannelDifference(kept, plain), 2);
    }
    EXPECT_EQ(cache.rasterised(), 1);
    EXPECT_EQ(cache.reused(), 1);

    // Moved by a new fraction of a pixel on every frame, it is never met again.
    for (int frame = 1; frame <= 4; ++frame)
        EXPECT_FALSE(draw(sliced, offset + QPointF(0, 0.1 * frame)).second);
    // Each step of 0.1 is 0.2 of a pixel at ratio 2. The tile's top was at (20.7 + 0.35) * 2 =
    // 42.1 and is now at 42.3, 42.5, 42.7 and 42.9, so every frame is a first meeting and no copy
    // is made that would not be used again.
    EXPECT_EQ(cache.rasterised(), 1);

    // A small one is copied the first time, so that it looks the same every time it is drawn.
    const QPainterPath small = rounded(QRectF(10.3, 20.7, 30, 30), 9, CornerStyle::Superellipse);
    // True at the very first call, where the large tile got false.
    EXPECT_TRUE(
        draw([&](QPainter& painter) { return cache.fill(painter, small, color); }, offset).second);
}

} // namespace
} // namespace toolkit
