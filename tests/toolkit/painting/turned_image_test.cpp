#include "tests/toolkit/painting/channel_difference.h"
#include "toolkit/painting/turned_image.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QPainter>

#include <functional>

namespace toolkit {
namespace {

// A card's image: a rounded, translucent-edged shape with text and hard stripes on it.
QImage cardImage()
{
    QImage image(QSize(300, 120), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 244, 250));
    painter.drawRoundedRect(QRectF(1, 1, 298, 118), 24, 24);
    for (int x = 20; x < 280; x += 6)
        painter.fillRect(QRect(x, 80, 3, 20), QColor(30, 90, 200, 220));
    painter.setPen(Qt::black);
    QFont font;
    font.setPixelSize(22);
    painter.setFont(font);
    painter.drawText(QRectF(20, 20, 260, 40), QStringLiteral("Traffic takeover"));
    return image;
}

// The image drawn over an opaque page through `toDevice` from its pixels, at a pixel ratio of
// 2, by `draw`, under a clip of the page's middle rows when `clipped`.
QImage drawnOverPage(const std::function<void(QPainter&, const QImage&, const QTransform&)>& draw,
                     const QTransform& toDevice, bool clipped)
{
    QImage page(QSize(400, 240), QImage::Format_ARGB32_Premultiplied);
    page.setDevicePixelRatio(2);
    page.fill(QColor(236, 230, 240));
    QPainter painter(&page);
    if (clipped)
        painter.setClipRect(QRectF(0, 40, 200, 30));
    draw(painter, cardImage(), toDevice);
    return page;
}

void drawSmoothly(QPainter& painter, const QImage& image, const QTransform& toDevice)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setWorldTransform(toDevice * QTransform::fromScale(0.5, 0.5));
    painter.drawImage(QPointF(), image);
}

// Draws by the turn, noting in `drawn` whether it did.
std::function<void(QPainter&, const QImage&, const QTransform&)> turning(bool& drawn)
{
    return [&drawn](QPainter& painter, const QImage& image, const QTransform& toDevice) {
        drawn = drawSlightlyTurnedImage(painter, image, image.rect(), toDevice);
    };
}

QTransform turnAbout(QPointF centre, double degrees)
{
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(degrees);
    turn.translate(-150, -60);
    return turn;
}

// A turn of a degree or less, at any fraction of a pixel, draws what a smooth transform draws
// but for a little of the blending along edges, clipped or not.
TEST(TurnedImage, ASlightTurnDrawsWhatASmoothTransformDraws)
{
    const std::vector<QTransform> turns{turnAbout(QPointF(200.3, 120.6), 0.7),
                                        turnAbout(QPointF(199.5, 121.25), -0.4),
                                        turnAbout(QPointF(201.8, 118.1), 1.0)};
    for (const QTransform& turn : turns) {
        for (const bool clipped : {false, true}) {
            SCOPED_TRACE(::testing::Message() << turn.m12() << (clipped ? " clipped" : ""));
            bool drawn = false;
            const QImage ours = drawnOverPage(turning(drawn), turn, clipped);
            ASSERT_TRUE(drawn);
            EXPECT_LE(test_images::largestChannelDifference(
                          ours, drawnOverPage(drawSmoothly, turn, clipped)),
                      16);
        }
    }
}

// A larger turn, a scale, a mirror or an image in another format is left to the caller, with
// nothing drawn.
TEST(TurnedImage, AnythingButASlightTurnIsLeftUndrawn)
{
    const QImage blank =
        drawnOverPage([](QPainter&, const QImage&, const QTransform&) {}, QTransform(), false);
    const std::vector<std::pair<const char*, QTransform>> refused{
        {"twenty degrees", turnAbout(QPointF(200, 120), 20)},
        {"grown a tenth", turnAbout(QPointF(200, 120), 0.5) * QTransform::fromScale(1.1, 1.1)},
        {"mirrored", QTransform::fromScale(-1, 1) * turnAbout(QPointF(200, 120), 0.5)},
    };
    for (const auto& [name, transform] : refused) {
        SCOPED_TRACE(name);
        bool drawn = true;
        const QImage result = drawnOverPage(turning(drawn), transform, false);
        EXPECT_FALSE(drawn);
        EXPECT_EQ(result, blank);
    }
    bool drawn = true;
    (void)drawnOverPage(
        [&drawn](QPainter& painter, const QImage& image, const QTransform& toDevice) {
            const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
            drawn = drawSlightlyTurnedImage(painter, straight, straight.rect(), toDevice);
        },
        turnAbout(QPointF(200, 120), 0.5), false);
    EXPECT_FALSE(drawn);
}

// A scale of a tenth or less either way, at any fraction of a pixel, draws what a smooth
// transform draws, clipped or not; a larger one, a turn or a mirror is left to the caller.
TEST(TurnedImage, ASlightScaleDrawsWhatASmoothTransformDrawsAndNothingElseIsDrawn)
{
    const auto scaledAt = [](QPointF at, double scale) {
        return QTransform::fromScale(scale, scale) * QTransform::fromTranslate(at.x(), at.y());
    };
    bool drawn = false;
    const auto scaling = [&drawn](QPainter& painter, const QImage& image,
                                  const QTransform& toDevice) {
        drawn = drawSlightlyScaledImage(painter, image, image.rect(), toDevice);
    };
    for (const QTransform& scale :
         {scaledAt(QPointF(40.25, 60.5), 1.03), scaledAt(QPointF(41.7, 58.1), 0.97),
          scaledAt(QPointF(39, 61), 1.095)}) {
        for (const bool clipped : {false, true}) {
            SCOPED_TRACE(::testing::Message() << scale.m11() << (clipped ? " clipped" : ""));
            drawn = false;
            const QImage ours = drawnOverPage(scaling, scale, clipped);
            ASSERT_TRUE(drawn);
            EXPECT_LE(test_images::largestChannelDifference(
                          ours, drawnOverPage(drawSmoothly, scale, clipped)),
                      16);
        }
    }
    const QImage blank =
        drawnOverPage([](QPainter&, const QImage&, const QTransform&) {}, QTransform(), false);
    for (const QTransform& refused :
         {scaledAt(QPointF(40, 60), 1.2), turnAbout(QPointF(200, 120), 0.5),
          QTransform::fromScale(-1.02, 1.02), QTransform::fromScale(1.02, 1.05)}) {
        drawn = true;
        EXPECT_EQ(drawnOverPage(scaling, refused, false), blank);
        EXPECT_FALSE(drawn);
    }
}

} // namespace
} // namespace toolkit
