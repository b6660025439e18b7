#include "toolkit/painting/shadow_image.h"

#include "tests/toolkit/painting/channel_difference.h"
#include "toolkit/painting/gaussian_blur.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace toolkit {
namespace {

// The shadow worked wholly at the device's scale: the shape's coverage filled there, blurred
// there and coloured, nothing trimmed.
QImage fullReference(const QPainterPath& path, const QTransform& placed, const QRect& bounds,
                     double sigma, const QColor& color)
{
    QImage coverage(bounds.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    {
        QPainter shape(&coverage);
        shape.setRenderHint(QPainter::Antialiasing);
        shape.translate(-bounds.topLeft());
        shape.setTransform(placed, true);
        shape.fillPath(path, Qt::black);
    }
    gaussianBlur(coverage, sigma);
    const QRgb premultiplied = qPremultiply(color.rgba());
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int level = coverage.constScanLine(y)[x];
            const auto part = [level](int channel) { return (channel * level + 127) / 255; };
            image.setPixel(x, y,
                           qRgba(part(qRed(premultiplied)), part(qGreen(premultiplied)),
                                 part(qBlue(premultiplied)), part(qAlpha(premultiplied))));
        }
    return image;
}

QPainterPath roundedCard(QSizeF size, double radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(), size), radius, radius);
    return path;
}

TEST(ShadowImage, MatchesTheShapeBlurredAtTheDevicesScaleAndLosesNothingShown)
{
    // Narrow blurs are worked at the device's scale, and come out as a blur there does; wide ones
    // at a half to an eighth of it, within a level or two. The sizes off whole steps and the
    // fractions of a pixel place the shape between worked pixels.
    const struct {
        QSizeF size;
        double sigma;
        QColor color;
        QPointF fraction;
        int tolerance;
    } cases[] = {
        {{300, 120}, 0.0, QColor(0, 0, 0, 13), {0, 0.5}, 0},
        {{300, 120}, 3.0, QColor(0, 0, 0, 15), {0.25, 0}, 0},
        {{280, 100}, 6.0, QColor(20, 40, 200, 90), {0, 0}, 2},
        {{250, 90}, 24.0, QColor(0, 0, 0, 56), {0.5, 0.5}, 2},
        {{310, 133}, 64.0, QColor(0, 0, 0, 179), {0, 0.75}, 3},
        {{40, 40}, 32.0, QColor(255, 255, 255, 255), {0, 0}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sigma " << c.sigma << " on " << c.size.width()
                                          << " x " << c.size.height());
        const QPainterPath path = roundedCard(c.size, 24);
        const QTransform placed = QTransform::fromTranslate(c.fraction.x(), c.fraction.y());
        const int margin = int(std::ceil(c.sigma * 3));
        const QRect bounds = placed.map(path).boundingRect().toAlignedRect().adjusted(
            -margin, -margin, margin, margin);
        const QImage reference = fullReference(path, placed, bounds, c.sigma, c.color);
        const ShadowImage shadow = shadowImage(path, placed, bounds, c.sigma, c.color);
        ASSERT_FALSE(shadow.image.isNull());
        // Placed back over the whole bounds, the trimmed image is the reference's pixels.
        QImage placedBack(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        placedBack.fill(Qt::transparent);
        {
            QPainter back(&placedBack);
            back.setCompositionMode(QPainter::CompositionMode_Source);
            back.drawImage(shadow.offset - bounds.topLeft(), shadow.image);
        }
        EXPECT_LE(test_images::largestChannelDifference(placedBack, reference), c.tolerance);
        EXPECT_TRUE(QRect(QPoint(), bounds.size())
                        .contains(QRect(shadow.offset - bounds.topLeft(), shadow.image.size())));
    }
}

TEST(ShadowImage, OfALongerCardIsTheSameWithItsStraightMiddleLonger)
{
    // A card's straight middle blurs to equal columns and rows where it runs further than the
    // blur reaches on both sides, whatever its length: one longer by whole worked pixels casts the
    // same shadow with that much more of the middle.
    constexpr int kLonger = 16;
    for (const double sigma : {0.0, 3.0, 6.0, 24.0, 64.0}) {
        SCOPED_TRACE(::testing::Message() << "sigma " << sigma);
        const auto shadowOf = [sigma](QSizeF size) {
            const QPainterPath path = roundedCard(size, 40);
            const QTransform placed = QTransform::fromTranslate(0.25, 0.5);
            const int margin = int(std::ceil(sigma * 3));
            return shadowImage(path, placed,
                               placed.map(path).boundingRect().toAlignedRect().adjusted(
                                   -margin, -margin, margin, margin),
                               sigma, QColor(10, 20, 30, 90));
        };
        const ShadowImage card = shadowOf({1120, 600});
        const ShadowImage wider = shadowOf({1120 + kLonger, 600});
        const ShadowImage taller = shadowOf({1120, 600 + kLonger});
        ASSERT_EQ(wider.image.size(), card.image.size() + QSize(kLonger, 0));
        ASSERT_EQ(taller.image.size(), card.image.size() + QSize(0, kLonger));
        EXPECT_EQ(wider.offset, card.offset);
        EXPECT_EQ(taller.offset, card.offset);
        const int middleX = card.image.width() / 2;
        const int middleY = card.image.height() / 2;
        int differing = 0;
        for (int y = 0; y < card.image.height(); ++y)
            for (int x = 0; x < card.image.width(); ++x) {
                const QRgb shown = card.image.pixel(x, y);
                differing += shown != wider.image.pixel(x < middleX ? x : x + kLonger, y);
                differing += shown != taller.image.pixel(x, y < middleY ? y : y + kLonger);
                differing += shown != card.image.pixel(middleX, y) && std::abs(x - middleX) < 8;
                differing += shown != card.image.pixel(x, middleY) && std::abs(y - middleY) < 8;
            }
        EXPECT_EQ(differing, 0);
    }
}

// The shadow of `path` placed by `placed`, drawn over `canvas` (device pixels, its top left at
// `corner`) from the shape cut short, or from the whole shape.
QImage drawnShadow(const QPainterPath& path, const QTransform& placed, double sigma, QRect canvas,
                   bool cutShort)
{
    const SlicedShadowShape sliced =
        cutShort ? sliceForShadow(path, placed, sigma) : SlicedShadowShape{path, {}, {}};
    const int margin = int(std::ceil(sigma * 3));
    const ShadowImage shadow = shadowImage(sliced.path, placed,
                                           placed.map(sliced.path)
                                               .boundingRect()
                                               .toAlignedRect()
                                               .adjusted(-margin, -margin, margin, margin),
                                           sigma, QColor(10, 20, 30, 120));
    QImage drawn(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.translate(-canvas.topLeft());
    const ImageCut across{sliced.columns.at - shadow.offset.x(), sliced.columns.removed};
    const ImageCut down{sliced.rows.at - shadow.offset.y(), sliced.rows.removed};
    drawSlicedImage(painter, shadow.offset, shadow.image, across, down);
    return drawn;
}

TEST(ShadowImage, OfACardCutShortAndDrawnWithItsMiddleRepeatedIsTheWholeCardsShadow)
{
    // Narrow blurs worked at the device's scale and wide ones worked at a coarser step, cards
    // placed between pixels and scaled, long and short: a shape too short to cut is drawn whole.
    const struct {
        QSizeF size;
        double scale;
        QPointF fraction;
        double sigma;
        bool cut;
    } cases[] = {
        {{560, 250}, 2, {0, 0}, 2.6, true},        {{560, 253.5}, 2, {0.5, 0.25}, 9.2, true},
        {{560, 331}, 2, {0.25, 0}, 32.4, true},    {{560, 300}, 2.06, {0, 0.5}, 64.2, true},
        {{300, 260}, 1, {0.75, 0.75}, 24.0, true}, {{60, 40}, 2, {0, 0}, 6.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sigma " << c.sigma << " on " << c.size.width()
                                          << " x " << c.size.height());
        const QPainterPath path = roundedCard(c.size, 28);
        const QTransform placed = QTransform::fromScale(c.scale, c.scale) *
                                  QTransform::fromTranslate(c.fraction.x(), c.fraction.y());
        const SlicedShadowShape sliced = sliceForShadow(path, placed, c.sigma);
        EXPECT_EQ(sliced.columns.removed > 0 && sliced.rows.removed > 0, c.cut);
        const QRect canvas = placed.map(path).boundingRect().toAlignedRect().adjusted(
            -int(c.sigma * 4), -int(c.sigma * 4), int(c.sigma * 4), int(c.sigma * 4));
        EXPECT_EQ(test_images::largestChannelDifference(
                      drawnShadow(path, placed, c.sigma, canvas, true),
                      drawnShadow(path, placed, c.sigma, canvas, false)),
                  0);
    }
    // Cards of one width and corners whose heights differ by whole steps share one cut shape.
    const QTransform placed = QTransform::fromScale(2, 2);
    EXPECT_EQ(sliceForShadow(roundedCard({560, 250}, 28), placed, 32.4).path,
              sliceForShadow(roundedCard({560, 314}, 28), placed, 32.4).path);
}

TEST(ShadowImage, IsNullWhenTheBlurFadesTheShapeToNothing)
{
    // A tiny faint shape spread over a wide blur rounds to clear everywhere.
    const QPainterPath path = roundedCard({2, 2}, 1);
    const QRect bounds(-60, -60, 122, 122);
    EXPECT_TRUE(shadowImage(path, QTransform(), bounds, 20, QColor(0, 0, 0, 3)).image.isNull());
}

} // namespace
} // namespace toolkit
