#include "toolkit/painting/canvas.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/picture_layer.h"
#include "toolkit/painting/rasterised_layer.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cstdlib>
#include <functional>

namespace toolkit {
namespace {

std::shared_ptr<PictureLayer> square(QRectF rect, Color color)
{
    DisplayList list;
    Canvas canvas(list);
    canvas.fillRect(rect, color);
    canvas.fillRect(rect.adjusted(4, 4, -4, -4), Color(0xFFFFFFFFu));
    return std::make_shared<PictureLayer>(std::move(list));
}

// The layer composed at a pixel ratio, turned about the image's centre by `degrees`.
QImage composeTurned(const Layer& layer, double degrees, double dpr)
{
    QImage image(QSize(60, 60) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(30, 30);
    painter.rotate(degrees);
    painter.translate(-30, -30);
    layer.compose(painter);
    return image;
}

// The largest difference of a channel between two images, and how many pixels differ by more
// than a resampled edge can.
struct Difference {
    int largest = 0;
    int far = 0;
};

Difference differenceOf(const QImage& a, const QImage& b)
{
    Difference found;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            found.largest = std::max(found.largest, d);
            if (d > 200)
                ++found.far;
        }
    }
    return found;
}

// A boundary's retained layer below the rasterised one, as a rocking card's tree holds it.
struct Card {
    std::shared_ptr<OffsetLayer> boundary = std::make_shared<OffsetLayer>();
    RasterisedLayer rasterised;
    ContainerLayer live;

    Card()
    {
        boundary->setOffset(QPointF(10, 12));
        boundary->append(square(QRectF(0, 0, 36, 30), Color(0xFFFF0000u)));
        rasterised.append(boundary);
        live.append(boundary);
    }
};

// Turned, the image drawn in place of the card must show what a replay shows, at every ratio
// the layer meets and after each way the card below can change without a new rasterised layer.
TEST(RasterisedLayer, ATurnedCardShowsWhatItsLayersDrawAfterEachChange)
{
    Card card;
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"first image", [] {}},
        {"a boundary below paints anew",
         [&card] {
             card.boundary->removeAllChildren();
             card.boundary->append(square(QRectF(0, 0, 30, 36), Color(0xFF0000FFu)));
         }},
        {"the boundary below moves", [&card] { card.boundary->setOffset(QPointF(18, 6)); }},
        {"a layer is added below",
         [&card] { card.boundary->append(square(QRectF(20, 24, 14, 10), Color(0xFF00FF00u))); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        for (const double dpr : {1.0, 2.0, 1.0}) {
            SCOPED_TRACE(std::string(name) + " at dpr " + std::to_string(dpr));
            const Difference difference = differenceOf(composeTurned(card.rasterised, 7, dpr),
                                                       composeTurned(card.live, 7, dpr));
            EXPECT_EQ(difference.far, 0) << "largest difference " << difference.largest;
        }
    }
}

// Along the axes nothing is resampled: the pixels are the replay's own.
TEST(RasterisedLayer, UnturnedItComposesItsLayersAsTheyAre)
{
    Card card;
    for (const double dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        EXPECT_EQ(composeTurned(card.rasterised, 0, dpr), composeTurned(card.live, 0, dpr));
        EXPECT_EQ(composeTurned(card.rasterised, 90, dpr), composeTurned(card.live, 90, dpr));
    }
}

// The layer composed at a pixel ratio of 2, moved by `offset` and grown by `scale`.
QImage composeMoved(const Layer& layer, QPointF offset, double scale)
{
    QImage image(QSize(120, 120), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(offset);
    painter.scale(scale, scale);
    layer.compose(painter);
    return image;
}

// Asked to, the image stands in for the layers under a move or a growth too: the same pixels
// where the move lands on whole pixels, its image resampled while the scale changes frame by
// frame, and resampled once when the scale holds.
TEST(RasterisedLayer, DrawnStraightFromItsImageItShowsWhatItsLayersDraw)
{
    Card card;
    RasterisedLayer straight(RasterisedWhen::TurnedOrStraight);
    straight.append(card.boundary);
    EXPECT_EQ(composeMoved(straight, QPointF(3, 4.5), 1),
              composeMoved(card.live, QPointF(3, 4.5), 1));
    for (const double scale : {1.01, 1.02, 1.03}) {
        SCOPED_TRACE(scale);
        const Difference growing = differenceOf(composeMoved(straight, QPointF(3, 4.5), scale),
                                                composeMoved(card.live, QPointF(3, 4.5), scale));
        EXPECT_EQ(growing.far, 0) << "largest difference " << growing.largest;
    }
    const QImage held = composeMoved(straight, QPointF(2, 6), 1.03);
    const Difference resampled = differenceOf(held, composeMoved(card.live, QPointF(2, 6), 1.03));
    EXPECT_EQ(resampled.far, 0) << "largest difference " << resampled.largest;
    EXPECT_EQ(composeMoved(straight, QPointF(2, 6), 1.03), held);
    // Back at the scale it was taken at, it is the layers' own pixels again.
    EXPECT_EQ(composeMoved(straight, QPointF(3, 4.5), 1),
              composeMoved(card.live, QPointF(3, 4.5), 1));
}

} // namespace
} // namespace toolkit
