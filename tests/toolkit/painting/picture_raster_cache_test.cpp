/*
 * Compares pictures drawn from kept pixels with the same pictures replayed command by command. The
 * cache declines a picture the first time it meets it and serves it from the second, so the tests
 * draw in pairs and read the returned bool to learn which way was taken. They cover placement and
 * scale, painter states the cache must refuse, eviction under a byte budget, and repeated pictures
 * inside a display list.
 */
#include "toolkit/painting/picture_raster_cache.h"

#include "tests/toolkit/painting/channel_difference.h"
#include "toolkit/painting/canvas.h"

#include <QPen>

#include <gtest/gtest.h>

#include <functional>

namespace toolkit {
namespace {

using test_images::largestChannelDifference;

// A picture of the kinds an icon holds: an antialiased stroke crossing a clipped fill, and a
// translucent group with a cut-out.
std::shared_ptr<const DisplayList> icon()
{
    auto list = std::make_shared<DisplayList>();
    Canvas canvas(*list);
    QPainterPath circle;
    circle.addEllipse(QRectF(2, 2, 16, 16));
    QPen pen(QColor(20, 40, 160), 1.7);
    pen.setCapStyle(Qt::RoundCap);
    // The save and restore confine the circular clip to this fill; without them the stroke below
    // would be cut to the circle too.
    canvas.save();
    canvas.clipPath(circle);
    canvas.fillPath(circle, Color(0xFF30A050));
    canvas.restore();
    QPainterPath line;
    line.moveTo(1, 19);
    line.lineTo(19, 1.5);
    canvas.strokePath(line, pen);
    // The group is painted apart and blended at 0.6 when restored. That keeps the Clear fill
    // inside it: the hole opens in the black square and shows the circle and stroke beneath, where
    // without the group it would erase those as well.
    canvas.saveLayer(QRectF(0, 0, 20, 20), 0.6);
    QPainterPath square;
    square.addRect(QRectF(5, 5, 10, 10));
    canvas.fillPath(square, Color(0xFF000000));
    QPainterPath hole;
    hole.addEllipse(QRectF(8, 8, 4, 4));
    canvas.fillPath(hole, QBrush(Qt::black), QPainter::CompositionMode_Clear);
    canvas.restore();
    return list;
}

QImage canvasImage(double devicePixelRatio)
{
    // The size grows with the ratio, so the logical canvas stays 48 × 40: at 2.0 the image holds
    // 96 × 80 pixels.
    QImage image(QSize(48, 40) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(QColor(250, 240, 200));
    return image;
}

TEST(PictureRasterCache, KeptPixelsLookAsAReplayDoesAtAnyPositionAndScale)
{
    struct Case {
        const char* name;
        QTransform transform;
        double devicePixelRatio;
    };
    // The positions mix whole and fractional device pixels: 7.3 falls between pixels at ratio 1,
    // while 5.5 at ratio 2 lands on pixel 11.
    const Case cases[] = {
        {"whole pixels", QTransform::fromTranslate(7, 9), 1.0},
        {"fractions of a pixel", QTransform::fromTranslate(7.3, 9.55), 1.0},
        {"scaled", QTransform(1.5, 0, 0, 1.25, 3.2, 4), 1.0},
        {"pixel ratio", QTransform::fromTranslate(5.5, 3), 2.0},
    };
    const auto picture = icon();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new cache for each case, so that the first draw below is a first meeting.
        PictureRasterCache cache(1 << 20);
        QImage replayed = canvasImage(c.devicePixelRatio);
        QImage kept = canvasImage(c.devicePixelRatio);
        {
            QPainter painter(&replayed);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setTransform(c.transform);
            picture->replay(painter);
        }
        const auto drawKept = [&](QImage& image) {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setTransform(c.transform);
            // This clip reaches well past the image under every transform in the table. It cuts
            // nothing, but the cache has to draw with a clip set.
            painter.setClipRect(QRectF(-100, -100, 400, 400));
            return cache.draw(painter, picture);
        };
        // Met once it is replayed (and nothing drawn); from the second time its pixels are kept.
        QImage first = canvasImage(c.devicePixelRatio);
        EXPECT_FALSE(drawKept(first));
        EXPECT_EQ(first, canvasImage(c.devicePixelRatio));
        EXPECT_TRUE(drawKept(kept));
        EXPECT_LE(largestChannelDifference(replayed, kept), 2);
        EXPECT_EQ(cache.size(), 1u);
    }
}

TEST(PictureRasterCache, ReplaysWherePixelsWouldDiffer)
{
    struct Case {
        const char* name;
        std::function<void(QPainter&)> set;
    };
    const Case cases[] = {
        {"rotated", [](QPainter& p) { p.rotate(30); }},
        {"mirrored", [](QPainter& p) { p.scale(-1, 1); }},
        {"translucent", [](QPainter& p) { p.setOpacity(0.5); }},
        {"another blend",
         [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Plus); }},
        {"too large", [](QPainter& p) { p.scale(40, 40); }},
    };
    const auto picture = icon();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The other tests see a picture served on its second draw, so three refusals in a row come
        // from the painter's state. At a scale of 40 the 20 × 20 icon would need 800 × 800 × 4 =
        // 2,560,000 bytes, more than this budget of 1,048,576.
        PictureRasterCache cache(1 << 20);
        QImage image = canvasImage(1.0);
        QPainter painter(&image);
        c.set(painter);
        for (int time = 0; time < 3; ++time)
            EXPECT_FALSE(cache.draw(painter, picture));
    }
}

TEST(PictureRasterCache, KeepsWithinItsBudgetDroppingTheLeastRecentlyDrawn)
{
    // Each picture's pixels take 20 × 20 pixels of four bytes, or a little more where its
    // strokes spill over: room for two, not three.
    PictureRasterCache cache(3 * 20 * 20 * 4 - 1);
    // Three separate objects with equal content. The test relies on the cache telling them apart
    // by object, since it expects one to be dropped while another stays.
    const std::shared_ptr<const DisplayList> pictures[] = {icon(), icon(), icon()};
    QImage image = canvasImage(1.0);
    QPainter painter(&image);
    // The first draw only makes the picture known; the result that counts is the second's.
    const auto drawTwice = [&](const std::shared_ptr<const DisplayList>& picture) {
        (void)cache.draw(painter, picture);
        return cache.draw(painter, picture);
    };
    EXPECT_TRUE(drawTwice(pictures[0]));
    EXPECT_TRUE(drawTwice(pictures[1]));
    // Drawing the first again leaves the second as the least recently drawn, which decides what
    // the third pushes out.
    EXPECT_TRUE(cache.draw(painter, pictures[0]));
    EXPECT_TRUE(drawTwice(pictures[2]));
    // The second went to make room; the first, drawn since, stayed.
    EXPECT_TRUE(cache.draw(painter, pictures[0]));
    // Once dropped, a picture is declined like one not met before. This comes last because the
    // call itself may change what the cache holds.
    EXPECT_FALSE(cache.draw(painter, pictures[1]));
}

TEST(PictureRasterCache, ARepeatedPictureInAListLooksAsItsReplay)
{
    const auto picture = icon();
    DisplayList plain;
    DisplayList repeated;
    Canvas plainCanvas(plain);
    Canvas repeatedCanvas(repeated);
    for (int i = 0; i < 4; ++i) {
        for (Canvas* canvas : {&plainCanvas, &repeatedCanvas}) {
            canvas->save();
            // The copies start at x 0, 11.5, 23 and 34.5, so every other one sits half a pixel
            // off, and the last runs past the image's right edge at 48.
            canvas->translate(QPointF(i * 11.5, i * 5));
        }
        plainCanvas.drawPicture(picture);
        repeatedCanvas.drawRepeatedPicture(picture);
        plainCanvas.restore();
        repeatedCanvas.restore();
    }
    EXPECT_EQ(repeated.bounds(), plain.bounds());
    QImage plainImage = canvasImage(1.0);
    QImage repeatedImage = canvasImage(1.0);
    for (auto [list, image] :
         {std::pair(&plain, &plainImage), std::pair(&repeated, &repeatedImage)}) {
        // The painter ends with each pass of the loop, before the images are compared.
        QPainter painter(image);
        painter.setRenderHint(QPainter::Antialiasing);
        list->replay(painter);
    }
    EXPECT_LE(largestChannelDifference(plainImage, repeatedImage), 2);
}

} // namespace
} // namespace toolkit
