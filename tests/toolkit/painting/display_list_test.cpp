/*
 * Records drawing through Canvas into a DisplayList, replays the list into small images and checks
 * the pixels, or asks the list for its bounds without replaying it. Shadows are compared with the
 * same outline blurred directly where it stands, and images and paths with their source pixels or
 * with plain QPainter drawing. Some checks also read running counters of blurs and rasterised
 * copies before and after a replay, so the reading before has to come after any warm-up drawing.
 * Replay helpers work in device pixels, while what is recorded is in logical units.
 */
#include "tests/toolkit/painting/channel_difference.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_path.h"
#include "toolkit/painting/shadow_image.h"
#include "toolkit/painting/sliced_path_cache.h"
#include "toolkit/painting/text_painter.h"

#include <QPixmap>

#include <QPen>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace toolkit {
namespace {

QPainterPath rect(const QRectF& r)
{
    QPainterPath path;
    path.addRect(r);
    return path;
}

// The shadow of `path` blurred where `device` puts it, to the device pixel's fraction, drawn
// into a clear image of `size` device pixels.
QImage shadowBlurredInPlace(const QPainterPath& path, const QTransform& device, QSize size,
                            double deviceSigma, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A QImage built from a size and format has undefined contents, so it is cleared before
    // anything is blended into it.
    image.fill(Qt::transparent);
    // The device rectangle handed over starts at the origin and spans the whole image. The sigma
    // is in device pixels, so callers multiply a logical sigma by the pixel ratio and by any
    // scale.
    const ShadowImage shadow = shadowImage(path, device, QRect(QPoint(), size), deviceSigma, color);
    QPainter painter(&image);
    painter.drawImage(shadow.offset, shadow.image);
    return image;
}

// `list` replayed into a clear image of `size` device pixels at `devicePixelRatio`.
QImage replayed(const DisplayList& list, QSize size, double devicePixelRatio)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The ratio is set before the painter is opened, because the painter takes its
    // logical-to-device scale from the image. With 240 pixels at a ratio of 2 the list sees a
    // surface of 120 by 120.
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    list.replay(painter);
    return image;
}

// The largest difference of alpha between two images of the same size.
int worstAlphaDifference(const QImage& one, const QImage& other)
{
    // Comparing alpha is enough for a shadow: it is a single colour, so the shape of its blur lies
    // wholly in the alpha.
    int worst = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            worst = std::max(worst, std::abs(qAlpha(one.pixel(x, y)) - qAlpha(other.pixel(x, y))));
    return worst;
}

TEST(DisplayList, BoundsCoverWhatIsDrawnUnderTransformsClipsAndGroups)
{
    // Each case records into a list of its own; the expected rectangle is in the coordinates the
    // canvas started with, after every transform and clip has been applied.
    struct Case {
        const char* name;
        std::function<void(Canvas&)> paint;
        QRectF expected;
    };
    const Case cases[] = {
        {"nothing drawn",
         [](Canvas& c) {
             // State changes alone draw nothing, so the bounds stay empty and do not grow to
             // include the translated origin.
             c.save();
             c.translate({5, 5});
             c.restore();
         },
         QRectF()},
        {"two fills unite",
         [](Canvas& c) {
             c.fillRect({0, 0, 10, 10}, Color(0xFF000000));
             c.fillRect({20, 5, 10, 10}, Color(0xFF000000));
         },
         QRectF(0, 0, 30, 15)},
        {"transform applies until its restore",
         [](Canvas& c) {
             c.save();
             c.transform(QTransform::fromScale(2, 2));
             // The translation happens inside the scale, so 5 becomes 10 and the fill covers x
             // from 10 to 30 and y from 0 to 20.
             c.translate({5, 0});
             c.fillRect({0, 0, 10, 10}, Color(0xFF000000));
             c.restore();
             // Drawn after the restore, this square sits at the origin and pulls the left edge of
             // the bounds back to 0. Under a leftover transform the bounds would begin at x = 10.
             c.fillRect({0, 0, 1, 1}, Color(0xFF000000));
         },
         QRectF(0, 0, 30, 20)},
        {"clip cuts, and ends with its restore",
         [](Canvas& c) {
             c.save();
             c.clipRect({0, 0, 5, 5});
             c.fillRect({0, 0, 10, 10}, Color(0xFF000000));
             c.restore();
             // The first fill was cut to 5 by 5. This one lies outside that clip, so it widens the
             // bounds to 12 only if the clip ended with its restore.
             c.fillRect({8, 8, 4, 4}, Color(0xFF000000));
         },
         QRectF(0, 0, 12, 12)},
        {"group bounds cut like a clip",
         [](Canvas& c) {
             // The group is narrower than the fill but taller, so the result takes its width of 4
             // from the group and its height of 10 from the fill.
             c.saveLayer({0, 0, 4, 40}, 0.5);
             c.fillRect({0, 0, 10, 10}, Color(0xFF000000));
             c.restore();
         },
         QRectF(0, 0, 4, 10)},
        {"stroke grows by half its width",
         [](Canvas& c) {
             QPen pen(Qt::black, 4);
             // QPen's default square cap would lengthen the line by 2 at each end. With flat caps
             // the stroke grows only across its direction, from y = 8 to y = 12.
             pen.setCapStyle(Qt::FlatCap);
             QPainterPath line(QPointF(0, 10));
             line.lineTo(20, 10);
             c.strokePath(line, pen);
         },
         QRectF(0, 8, 20, 4)},
        {"the same stroke elsewhere grows alike",
         [](Canvas& c) {
             QPen pen(Qt::black, 4);
             pen.setCapStyle(Qt::FlatCap);
             // The same line moved by (5, 20) must give the same rectangle moved by (5, 20):
             // growth depends on the pen and the shape, not on where the line lies.
             QPainterPath line(QPointF(5, 30));
             line.lineTo(25, 30);
             c.strokePath(line, pen);
         },
         QRectF(5, 28, 20, 4)},
        {"shadow spreads three sigmas",
         [](Canvas& c) {
             // Three sigmas of 2 add 6 on each side, so a box from 10 to 20 becomes one from 4 to
             // 26.
             c.drawShadow(rect({10, 10, 10, 10}), Color(0xFF000000), 2);
         },
         QRectF(4, 4, 22, 22)},
        {"image covers its target",
         [](Canvas& c) {
             // The 2 by 2 image is stretched to its target, and the target alone decides the
             // bounds.
             c.drawImage({3, 4, 5, 6}, QImage(2, 2, QImage::Format_ARGB32));
         },
         QRectF(3, 4, 5, 6)},
        {"nested picture under the transform",
         [](Canvas& c) {
             auto inner = std::make_shared<DisplayList>();
             // The temporary canvas records into the inner list, which is complete before the
             // outer canvas refers to it. Its bounds start at 0 and are moved by the outer
             // translation to 10.
             Canvas(*inner).fillRect({0, 0, 2, 2}, Color(0xFF000000));
             c.translate({10, 0});
             c.drawPicture(inner);
         },
         QRectF(10, 0, 2, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayList list;
        Canvas canvas(list);
        c.paint(canvas);
        EXPECT_EQ(list.bounds(), c.expected);
    }
}

TEST(DisplayList, BoundsFollowALaterAppend)
{
    DisplayList list;
    Canvas canvas(list);
    canvas.fillRect({0, 0, 1, 1}, Color(0xFF000000));
    // Asking for the bounds between two appends matters: a value remembered from this call must
    // not be returned once the list has grown.
    EXPECT_EQ(list.bounds(), QRectF(0, 0, 1, 1));
    canvas.fillRect({4, 4, 1, 1}, Color(0xFF000000));
    EXPECT_EQ(list.bounds(), QRectF(0, 0, 5, 5));
}

// Chosen by calls that pass no size. The image is 20 by 20 at a ratio of 1, so recorded
// coordinates and probed pixels are the same numbers.
QImage replayed(const DisplayList& list, QColor background = Qt::transparent)
{
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    list.replay(painter);
    return image;
}

TEST(DisplayList, ImageDrawsItsSourceThroughMatrixOpacityAndBlend)
{
    // Left half red, right half blue.
    QImage source(4, 2, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::red);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            source.setPixel(x, y, 0xFF0000FF);

    DisplayList list;
    Canvas canvas(list);
    DisplayList::DrawImage right;
    right.target = QRectF(0, 0, 10, 10);
    right.image = source;
    // Only the blue half is selected. Stretched five times, it must not pick up red from the
    // neighbouring half of the image.
    right.source = QRectF(2, 0, 2, 2);
    canvas.drawImage(right);

    // Copying the earlier command keeps its image, and the fields set below replace the rest.
    DisplayList::DrawImage grey = right;
    grey.target = QRectF(10, 0, 10, 10);
    grey.source = QRectF(0, 0, 2, 2);
    grey.colorMatrix = ColorMatrix::saturation(0.0);
    grey.opacity = 0.5;
    canvas.drawImage(grey);

    // Copied from the plain command, not the grey one, so it has full opacity and no colour
    // matrix; otherwise the erasure would be partial.
    DisplayList::DrawImage punch = right;
    punch.target = QRectF(0, 10, 10, 10);
    punch.blend = QPainter::CompositionMode_DestinationOut;
    canvas.drawImage(punch);

    const QImage image = replayed(list, Qt::green);
    EXPECT_EQ(image.pixel(5, 5), 0xFF0000FFu);
    // Desaturated red at half opacity over green: equal red and blue, more green than either.
    const QRgb mixed = image.pixel(15, 5);
    // Red loses its saturation and becomes a grey of about 54. At half opacity that adds 27 to
    // every channel, and the green background keeps 128 of its 255.
    EXPECT_NEAR(qRed(mixed), 27, 2);
    EXPECT_NEAR(qBlue(mixed), 27, 2);
    EXPECT_NEAR(qGreen(mixed), 128 + 27, 2);
    // Destination-out erases where the image is opaque.
    EXPECT_EQ(qAlpha(image.pixel(5, 15)), 0);
    // The quarter no image covers keeps the background, so the erasing blend stayed within its own
    // target.
    EXPECT_EQ(image.pixel(15, 15), 0xFF00FF00u);
}

TEST(DisplayList, AnImageIsSampledAsItAsksWhateverThePainterDoes)
{
    // A black and a white pixel stretched over 20: smoothing leaves greys between them.
    QImage source(2, 1, QImage::Format_ARGB32_Premultiplied);
    source.setPixel(0, 0, 0xFF000000);
    source.setPixel(1, 0, 0xFFFFFFFF);
    // The wanted result depends on the painter's hint only when the command leaves sampling to the
    // painter; the other two modes override it in either direction.
    struct Case {
        const char* name;
        DisplayList::Sampling sampling;
        bool painterSmooths;
        bool grey;
    };
    const Case cases[] = {
        {"as the painter, rough", DisplayList::Sampling::Painter, false, false},
        {"as the painter, smooth", DisplayList::Sampling::Painter, true, true},
        {"bilinear on a rough painter", DisplayList::Sampling::Bilinear, false, true},
        {"nearest on a smooth painter", DisplayList::Sampling::Nearest, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayList list;
        DisplayList::DrawImage draw;
        draw.target = QRectF(0, 0, 20, 20);
        draw.image = source;
        draw.sampling = c.sampling;
        Canvas(list).drawImage(draw);
        QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        // Set on the painter before the replay, as the surrounding code of a real paint would have
        // done, and not recorded in the list.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, c.painterSmooths);
        list.replay(painter);
        painter.end();
        // Each source pixel covers 10 columns, with centres at 5 and 15. Column 8 has its centre
        // at 8.5, so bilinear sampling gives about 35% white, near 89, while nearest still gives
        // black.
        const int middle = qRed(image.pixel(8, 10));
        EXPECT_EQ(middle > 10 && middle < 245, c.grey) << middle;
    }
}

TEST(DisplayList, SavedLayerFiltersAndBlursItsGroup)
{
    DisplayList list;
    Canvas canvas(list);
    DisplayList::SaveLayer group;
    // The group spans the whole image but is filled only to x = 10, so its right half is
    // transparent and the blur has a real edge to soften.
    group.bounds = QRectF(0, 0, 20, 20);
    group.colorMatrix = ColorMatrix::saturation(0.0);
    group.blurSigma = 2.0;
    canvas.saveLayer(group);
    canvas.fillRect({0, 0, 10, 20}, Color(0xFFFF0000));
    // The matrix and the blur belong to the group as a whole, so the group has to be closed before
    // the list is replayed.
    canvas.restore();
    const QImage image = replayed(list);
    const QRgb inside = image.pixel(2, 10);
    // With no saturation left, red and green are equal. The probe is 8 pixels from the edge, four
    // sigmas, so the blur does not thin its alpha.
    EXPECT_EQ(qRed(inside), qGreen(inside));
    EXPECT_EQ(qAlpha(inside), 255);
    // The edge at x = 10 is softened on both sides rather than cut.
    EXPECT_GT(qAlpha(image.pixel(11, 10)), 0);
    EXPECT_LT(qAlpha(image.pixel(9, 10)), 255);
    // The blur repeats the group's edge pixels, so the left edge stays opaque.
    EXPECT_EQ(qAlpha(image.pixel(0, 10)), 255);
}

TEST(DisplayList, AShadowTurnedWithItsShapeLooksAsTheShapeTurnedAndBlurred)
{
    struct Case {
        double degrees;
        double devicePixelRatio;
    };
    for (const Case c : {Case{7, 1}, Case{7, 2}, Case{-45, 2}, Case{120, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.degrees << "° at dpr " << c.devicePixelRatio);
        // Centred on the origin, the shape turns about its own middle. Its corners are 18 from
        // there and three sigmas add 9, so at any angle the shadow fits within the 40 units around
        // it.
        const QRectF shape(-10, -15, 20, 30);
        QTransform turn;
        turn.rotate(c.degrees);
        // The canvas is moved to the middle first and `place` acts after that, so a rotation turns
        // about the shape's centre and not about the corner of the image.
        const auto shadowed = [&](const std::function<void(Canvas&)>& place,
                                  const QPainterPath& path) {
            DisplayList list;
            Canvas canvas(list);
            canvas.translate(QPointF(40, 40));
            place(canvas);
            canvas.drawShadow(path, Color(0xFF000000), 3);
            return replayed(list, (QSizeF(80, 80) * c.devicePixelRatio).toSize(),
                            c.devicePixelRatio);
        };
        // Turned by the painter, as a swaying card's shadow is, against the turned outline
        // blurred where it stands.
        const QImage turned =
            shadowed([&](Canvas& canvas) { canvas.transform(turn); }, rect(shape));
        // Here the outline itself is turned and the canvas is not. A rotation changes no lengths,
        // so the same sigma of 3 applies to both.
        const QImage reference = shadowed([](Canvas&) {}, turn.map(rect(shape)));
        EXPECT_LE(worstAlphaDifference(turned, reference), 8);
        const QPoint middle = (QPointF(40, 40) * c.devicePixelRatio).toPoint();
        // Two empty images would also agree, so the middle, more than three sigmas from the
        // nearest edge, has to be nearly opaque.
        EXPECT_GT(qAlpha(turned.pixel(middle)), 200);
    }
}

TEST(DisplayList, AShadowMovedByFractionsOfAPixelStaysTrueAndIsBlurredOnlyAsOftenAsItShows)
{
    // A fling moves a card to a new place, and a new fraction of a device pixel, every frame.
    struct Case {
        const char* name;
        QColor color;
        double sigma;
        // The most blurs allowed over all the frames. The steepest alpha slope is about 0.4 times
        // the alpha divided by the device sigma: roughly 0.2 levels per pixel for the faint
        // shadow, 2.6 for the dark one and 51 for the sharp one. The flatter the slope, the less a
        // fraction of a pixel shows, and the more frames can share one blur.
        long long mostBlurs;
    };
    const Case cases[] = {
        {"a faint soft shadow", QColor::fromRgba(0x0A0F172A), 9.7, 2},
        {"a dark soft shadow", QColor::fromRgba(0x80000000), 9.7, 20},
        {"an opaque sharp shadow", QColor::fromRgba(0xFF000000), 1, 41},
    };
    constexpr double kDpr = 2;
    constexpr int kFrames = 40;
    const QRectF shape(0, 0, 60, 24);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter runs on across cases and tests, so only its growth within this case is
        // judged.
        const long long before = DisplayList::shadowsBlurred();
        int worst = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            // A step of 0.37 is 0.74 of a device pixel at this ratio, so none of the 40 frames
            // repeats an earlier fraction.
            const QPointF at(30, 30 + frame * 0.37);
            DisplayList list;
            Canvas canvas(list);
            // A card in a list is painted where it stands; one under a transform, at its origin.
            if (frame % 2 == 0) {
                canvas.drawShadow(rect(shape.translated(at)), Color(c.color.rgba()), c.sigma);
            } else {
                // Both ways of placing the card are held to the same reference and the same count
                // of blurs, whether the position is in the path or in the transform.
                canvas.translate(at);
                canvas.drawShadow(rect(shape), Color(c.color.rgba()), c.sigma);
            }
            const QImage drawn = replayed(list, QSize(240, 240), kDpr);
            // The shape blurred where it stands, to the device pixel's fraction.
            const QImage exact = shadowBlurredInPlace(
                rect(shape), QTransform::fromScale(kDpr, kDpr).translate(at.x(), at.y()),
                QSize(240, 240), c.sigma * kDpr, c.color);
            // The worst pixel of the whole motion is kept, so a single badly placed frame is
            // enough to fail the case.
            worst = std::max(worst, worstAlphaDifference(drawn, exact));
        }
        // Half a level of rounding, and the rasterizer's own sub-pixel steps.
        EXPECT_LE(worst, 2);
        EXPECT_LE(DisplayList::shadowsBlurred() - before, c.mostBlurs);
    }
}

TEST(DisplayList, AShadowScaledALittleIsItsImageResampledBlurredOnceForTheWholeMotion)
{
    // A card grows as it lifts and scales in as it enters: a new scale every frame.
    constexpr double kDpr = 2;
    constexpr double kSigma = 6;
    const QRectF shape(20, 20, 60, 40);
    const QColor color = QColor::fromRgba(0x60000000);
    // The scale comes from the canvas transform, while path and sigma stay the same at every
    // scale.
    const auto drawn = [&](double scale) {
        DisplayList list;
        Canvas canvas(list);
        canvas.transform(QTransform::fromScale(scale, scale));
        canvas.drawShadow(rect(shape), Color(color.rgba()), kSigma);
        return replayed(list, QSize(240, 240), kDpr);
    };
    // The reference scales the sigma along with the shape, since a shadow drawn under a scale has
    // its blur enlarged too.
    const auto exact = [&](double scale) {
        return shadowBlurredInPlace(rect(shape), QTransform::fromScale(kDpr * scale, kDpr * scale),
                                    QSize(240, 240), kSigma * kDpr * scale, color);
    };
    (void)drawn(1);
    // Read after the unscaled shadow has been drawn, so that its blur is not counted. The zero
    // expected below also depends on the direct blurs made by `exact` leaving this counter alone.
    const long long before = DisplayList::shadowsBlurred();
    int worst = 0;
    for (const double scale : {0.92, 0.95, 0.99, 1.004, 1.01, 1.03})
        worst = std::max(worst, worstAlphaDifference(drawn(scale), exact(scale)));
    EXPECT_LE(worst, 3);
    EXPECT_EQ(DisplayList::shadowsBlurred() - before, 0) << "the unscaled shadow's image serves";
    // Far off the device's scale the image would lose its edge: the shadow is blurred there.
    (void)drawn(1.5);
    // Still measured from the same starting count: the small scales added nothing, so the one blur
    // is that of 1.5.
    EXPECT_EQ(DisplayList::shadowsBlurred() - before, 1);
}

TEST(DisplayList, AShadowHeldAtAScaleOffTheDevicesLandsWhereItsResampledImageDid)
{
    // A lifted card rests at its lifted scale and moves under the pointer: the frames that
    // show it again there draw a kept image of that scale, and it lands where resampling put it.
    constexpr double kDpr = 2;
    constexpr double kSigma = 6;
    constexpr double kScale = 1.03;
    const QRectF shape(20, 20, 60, 40);
    const QColor color = QColor::fromRgba(0x60000000);
    // Returns the difference from a direct blur for one position. The calls depend on their order,
    // since a repeated position may be drawn from an image kept by the call before. At a ratio of
    // 2, going from 7.1 to 19.1 is 24 whole device pixels, and from 15.3 to 15.55 is half of one.
    const auto worstAt = [&](QPointF at) {
        DisplayList list;
        Canvas canvas(list);
        // The scale applies to the shape first and the translation after it, so `at` is in
        // unscaled logical units. The reference composes its transform in the same order.
        canvas.transform(QTransform::fromTranslate(at.x(), at.y()).scale(kScale, kScale));
        canvas.drawShadow(rect(shape), Color(color.rgba()), kSigma);
        return worstAlphaDifference(
            replayed(list, QSize(240, 240), kDpr),
            shadowBlurredInPlace(
                rect(shape),
                QTransform::fromScale(kDpr, kDpr).translate(at.x(), at.y()).scale(kScale, kScale),
                QSize(240, 240), kSigma * kDpr * kScale, color));
    };
    // Shown once, twice (kept now) and moved on by whole and by half device pixels.
    for (const QPointF at :
         {QPointF(3.3, 7.1), QPointF(3.3, 7.1), QPointF(3.3, 7.1), QPointF(3.3, 19.1),
          QPointF(15.3, 19.1), QPointF(15.3, 19.1), QPointF(15.55, 19.35), QPointF(15.55, 19.35)})
        EXPECT_LE(worstAt(at), 3) << at.x() << ", " << at.y();
}

TEST(DisplayList, ReplayPassesOverOnlyWhatCannotReachThePixels)
{
    // Whatever lies outside one clip can lie inside the next: each case draws red where the
    // replay must still reach, and the probed pixel must come out red.
    const Color red(0xFFFF0000);
    // Records a separate picture and shares its ownership, so the list that draws it can hold on
    // to it until the replay.
    const auto inside = [&](std::function<void(Canvas&)> paint) {
        auto list = std::make_shared<DisplayList>();
        Canvas canvas(*list);
        paint(canvas);
        return list;
    };
    struct Case {
        const char* name;
        std::function<void(Canvas&)> paint;
        // A pixel that both the clip and the shape cover, in device pixels of the 20 by 20 image.
        QPoint probe;
    };
    const Case cases[] = {
        {"a clip ends with its restore",
         [&](Canvas& c) {
             c.save();
             c.clipRect({0, 0, 5, 5});
             c.restore();
             // Wholly outside the 5 by 5 clip above, so it would be lost if that clip still
             // counted after its restore.
             c.fillRect({12, 12, 4, 4}, red);
         },
         {14, 14}},
        {"a picture reaches the clip through its transform",
         [&](Canvas& c) {
             c.clipRect({10, 10, 10, 10});
             c.translate({30, 30});
             // In its own coordinates the picture lies at -18 to -14, far from the clip. Moved by
             // 30 it covers 12 to 16, so its bounds must be transformed before they are compared
             // with the clip.
             c.drawPicture(inside([&](Canvas& p) { p.fillRect({-18, -18, 4, 4}, red); }));
         },
         {13, 13}},
        {"a fill inside a picture reaches past the picture's own clip once it is restored",
         [&](Canvas& c) {
             c.drawPicture(inside([&](Canvas& p) {
                 p.save();
                 p.clipRect({0, 0, 2, 2});
                 p.restore();
                 // The clip set inside the picture has ended by now, so it must not limit what
                 // follows it in the same picture.
                 p.fillRect({15, 2, 3, 3}, red);
             }));
         },
         {16, 3}},
        {"an image partly inside the clip",
         [&](Canvas& c) {
             QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
             image.fill(Qt::red);
             c.clipRect({0, 0, 6, 20});
             DisplayList::DrawImage draw;
             // The target runs from 4 to 12 and the clip ends at 6, leaving a strip two pixels
             // wide that still has to be drawn.
             draw.target = QRectF(4, 8, 8, 8);
             draw.image = image;
             c.drawImage(draw);
         },
         {5, 10}},
        {"a group has coordinates of its own",
         [&](Canvas& c) {
             c.clipRect({0, 10, 20, 10});
             c.saveLayer({0, 0, 20, 20}, 1.0);
             c.translate({0, 12});
             // Taken without the translation, this fill spans y from 0 to 4 and misses the clip.
             // Moved by 12, it covers 12 to 16 and the probe.
             c.fillRect({2, 0, 4, 4}, red);
             c.restore();
         },
         {4, 14}},
        {"a wide stroke whose path lies outside the clip",
         [&](Canvas& c) {
             c.clipRect({0, 0, 20, 20});
             QPainterPath line(QPointF(2, 24));
             line.lineTo(18, 24);
             // The line at y = 24 lies below the clip, but half the pen's width reaches up to 19,
             // which leaves exactly one visible row. Testing the path's bounds without the pen
             // would drop it.
             c.strokePath(line, QPen(QColor(Qt::red), 10));
         },
         {10, 19}},
        {"a rotated clip",
         [&](Canvas& c) {
             c.translate({10, 10});
             c.transform(QTransform().rotate(45));
             // On the device this clip is a diamond and not an upright rectangle. The fill lies
             // within it in the turned coordinates, so the centre has to come out red.
             c.clipRect({-3, -3, 6, 6});
             c.fillRect({-2, -2, 4, 4}, red);
         },
         {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayList list;
        Canvas canvas(list);
        c.paint(canvas);
        EXPECT_EQ(replayed(list).pixel(c.probe), 0xFFFF0000u);
    }

    // And what lies wholly outside changes nothing: the clip still holds for it.
    DisplayList outside;
    Canvas canvas(outside);
    canvas.clipRect({0, 0, 5, 5});
    canvas.fillRect({8, 8, 4, 4}, red);
    // The counterpart to the cases above: the fill lies beyond a clip still in force, so the pixel
    // stays fully transparent.
    EXPECT_EQ(replayed(outside).pixel(10, 10), 0u);
}

TEST(DisplayList, WhatThePaintersClipLetsThroughIsDrawnAsWithoutIt)
{
    // A window repaints a changed box under its painter's clip, where what lies wholly outside
    // is passed over: a blur and glyphs reach past their shapes, and must still be drawn there.
    DisplayList list;
    Canvas canvas(list);
    QPainterPath card;
    card.addRoundedRect(QRectF(6, 6, 20, 12), 4, 4);
    // At a sigma of 3 the shadow reaches about 9 past the card, to x = 35, so a clip beginning at
    // 27 misses the card but not its shadow.
    canvas.drawShadow(card, Color(0x80000000), 3);
    canvas.fillPath(card, Color(0xFFFFFFFF));
    TextStyle style;
    style.fontSize = 14;
    // A line height of 0.6 makes the line about 8.4 high for a font size of 14, so glyphs can
    // extend above and below their line box.
    style.height = 0.6;
    style.color = Color(0xFF2040C0);
    TextPainter text(TextSpan{QStringLiteral("Hg\u6F22"), style, {}});
    text.layout(0, 40);
    text.paint(canvas, {4, 24});
    // A shadow squashed across (a bar item pulsing) blurs as far sideways as down.
    DisplayList squashed;
    Canvas squashing(squashed);
    // The bar lands at x from 10 to 20 on the device, while its blur keeps the full sigma of 8
    // sideways and reaches to about 44.
    squashing.transform(QTransform::fromScale(0.25, 1));
    QPainterPath bar;
    bar.addRect(QRectF(40, 6, 40, 12));
    squashing.drawShadow(bar, Color(0xFF000000), 8);
    const QSize size(40, 48);
    const auto drawn = [&](const DisplayList& drawing, QPaintDevice& device,
                           std::optional<QRect> clip) {
        // The painter is local to the lambda, so it has finished with the device before the caller
        // reads any pixels.
        QPainter painter(&device);
        painter.setRenderHint(QPainter::Antialiasing);
        // The clip is set on the painter and not recorded, so the list has to find it out at
        // replay. Without one the whole surface is drawn, which gives the reference.
        if (clip)
            painter.setClipRect(*clip);
        drawing.replay(painter);
    };
    // Replays once without a clip, then once per clip into a fresh image and a fresh pixmap.
    // Inside the clip both must equal the unclipped drawing exactly, with no tolerance, so a clip
    // may cut the drawing but not alter it.
    const auto checkClips = [&](const DisplayList& drawing, std::initializer_list<QRect> clips) {
        QImage whole(size, QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        drawn(drawing, whole, std::nullopt);
        for (const QRect clip : clips) {
            SCOPED_TRACE(QStringLiteral("clip %1,%2 %3x%4")
                             .arg(clip.x())
                             .arg(clip.y())
                             .arg(clip.width())
                             .arg(clip.height())
                             .toStdString());
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            drawn(drawing, image, clip);
            QPixmap window(size);
            window.fill(Qt::transparent);
            drawn(drawing, window, clip);
            // Brought to the same premultiplied format as the reference, so that pixels are
            // compared like for like.
            const QImage shown =
                window.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // QRect's bottom and right are the last row and column inside it, so both loops
            // include them.
            for (int y = clip.top(); y <= clip.bottom(); ++y)
                for (int x = clip.left(); x <= clip.right(); ++x) {
                    // A failed ASSERT leaves only this lambda, so one clip's mismatch ends the
                    // remaining clips of that call and not the whole test.
                    ASSERT_EQ(image.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
                    ASSERT_EQ(shown.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
                }
        }
    };
    // Beside the card, where only its shadow falls; above and below the line; a corner.
    checkClips(list, {QRect(27, 4, 6, 16), QRect(0, 0, 40, 3), QRect(0, 22, 40, 3),
                      QRect(0, 40, 40, 8), QRect(20, 30, 6, 6)});
    // The strip begins 8 to the right of the bar's device edge. A reach worked out from a sigma
    // squashed to 2 would end at 26, and the shadow would be passed over here.
    checkClips(squashed, {QRect(28, 0, 4, 30)});
}

TEST(DisplayList, AFillAndTheOutlineStrokedNextComeFromOneCopyUnlessThePainterFades)
{
    const QPainterPath card = roundedPath(QRectF(4.3, 5.6, 150.2, 48.7), BorderRadius::circular(14),
                                          CornerStyle::Circular);
    // Inset by half the pen's width on each side, with the radius reduced by the same half, so the
    // outer edge of the stroke follows the edge of the fill.
    const QPainterPath border = roundedPath(QRectF(4.8, 6.1, 149.2, 47.7),
                                            BorderRadius::circular(13.5), CornerStyle::Circular);
    const QColor fill(249, 249, 249);
    const QPen pen(QColor(222, 222, 222), 1);
    DisplayList list;
    Canvas canvas(list);
    canvas.fillPath(card, Color(fill.rgba()));
    canvas.strokePath(border, pen);
    const struct Case {
        const char* name;
        double opacity;
        // How many paths may be rasterised for one replay. A fill and stroke merged into one copy
        // cannot be faded as one: at 0.6, separate blending leaves 16% of the background under the
        // border, a merged copy 40%. The faded painter therefore needs a copy of each.
        long long copies;
    } cases[] = {{"opaque painter", 1.0, 1}, {"faded painter", 0.6, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto draw = [&](const std::function<void(QPainter&)>& paint) {
            QImage image(330, 130, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            // An opaque background that differs from both greys makes a change in coverage or
            // opacity show in every colour channel.
            image.fill(QColor(30, 120, 60));
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setOpacity(c.opacity);
            paint(painter);
            return image;
        };
        // The reference is drawn by QPainter directly from the same paths and colours, without the
        // display list.
        const QImage plain = draw([&](QPainter& painter) {
            painter.fillPath(card, fill);
            painter.strokePath(border, pen);
        });
        // The cache belongs to the thread and may already hold copies from other drawing, so only
        // the growth during the replay is counted.
        const long long before = SlicedPathCache::forThisThread().rasterised();
        const QImage sliced = draw([&](QPainter& painter) { list.replay(painter); });
        EXPECT_EQ(SlicedPathCache::forThisThread().rasterised() - before, c.copies);
        // Two levels are allowed for rounding when a copy is composited, as against drawing the
        // path in place.
        EXPECT_LE(test_images::largestChannelDifference(sliced, plain), 2);
    }
}

TEST(DisplayList, AnImageLandingOneToOneOnDevicePixelsKeepsItsPixelsOpacityBlendAndClip)
{
    // Noise whose every pixel differs from its neighbours: any blending of neighbours shows.
    QImage source(8, 8, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            source.setPixel(x, y, qRgba((x * 97 + y * 31) % 256, (x * 13 + y * 71) % 256, 40, 255));
    const auto draw = [&](double opacity, QPainter::CompositionMode blend, bool clipped) {
        QImage device(40, 40, QImage::Format_ARGB32_Premultiplied);
        device.setDevicePixelRatio(2);
        device.fill(Qt::green);
        QPainter painter(&device);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        DisplayList list;
        Canvas canvas(list);
        if (clipped)
            canvas.clipRect({2, 2, 2, 4});
        DisplayList::DrawImage image;
        // Three logical units are six device pixels at this ratio, matching the 6 by 6 source
        // region. The image lands at device pixel (4, 4) with no scaling.
        image.target = QRectF(2, 2, 3, 3);
        image.image = source;
        image.source = QRectF(1, 2, 6, 6);
        image.opacity = opacity;
        image.blend = blend;
        // Bilinear sampling is requested on purpose: even so, a one-to-one landing has to return
        // the source pixels unblended.
        image.sampling = DisplayList::Sampling::Bilinear;
        canvas.drawImage(image);
        list.replay(painter);
        return device;
    };
    const QImage copied = draw(1, QPainter::CompositionMode_SourceOver, false);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            ASSERT_EQ(copied.pixel(4 + x, 4 + y), source.pixel(1 + x, 2 + y)) << x << ", " << y;
    EXPECT_EQ(copied.pixel(3, 4), 0xFF00FF00u) << "nothing beyond the target";

    const QImage faded = draw(0.5, QPainter::CompositionMode_SourceOver, false);
    // Half of the source's green and half of the background's 255, give or take one level of
    // rounding.
    EXPECT_NEAR(qGreen(faded.pixel(4, 4)), (qGreen(source.pixel(1, 2)) + 255) / 2, 1);
    const QImage punched = draw(1, QPainter::CompositionMode_DestinationOut, false);
    EXPECT_EQ(qAlpha(punched.pixel(5, 5)), 0);
    const QImage clipped = draw(1, QPainter::CompositionMode_SourceOver, true);
    // Device pixel (5, 5) is one in from the target's corner at (4, 4), so it shows the source
    // region's origin (1, 2) moved by one, which is (2, 3).
    EXPECT_EQ(clipped.pixel(5, 5), source.pixel(2, 3));
    // Column 9 lies inside the target but past the clip's edge at column 8, so it keeps the
    // background.
    EXPECT_EQ(clipped.pixel(9, 5), 0xFF00FF00u) << "the clip holds in device pixels";
}

TEST(DisplayList, AnImageOfItsDeviceSizeBetweenDevicePixelsIsCopiedToTheNearestOnes)
{
    QImage source(6, 6, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            source.setPixel(x, y, qRgba((x * 97 + y * 31) % 256, (x * 13 + y * 71) % 256, 40, 255));
    // The source drawn to `target` under a clip of curves, as a window with rounded corners
    // has, which takes Qt off its own copy.
    const auto drawnTo = [&source](QRectF target) {
        QImage device(40, 40, QImage::Format_ARGB32_Premultiplied);
        device.setDevicePixelRatio(2);
        device.fill(Qt::green);
        QPainter painter(&device);
        DisplayList list;
        Canvas canvas(list);
        QPainterPath rounded;
        // The clip covers the whole 40 by 40 device apart from its corners, so it leaves the
        // probed pixels alone.
        rounded.addRoundedRect(QRectF(0, 0, 20, 20), 2, 2);
        canvas.clipPath(rounded);
        DisplayList::DrawImage image;
        image.target = target;
        image.image = source;
        image.sampling = DisplayList::Sampling::Bilinear;
        canvas.drawImage(image);
        list.replay(painter);
        painter.end();
        return device;
    };
    struct Case {
        const char* name;
        QPointF at;
        // Where the copy's top-left pixel lands, in device pixels.
        QPoint copiedTo;
    };
    // At a ratio of 2 a logical offset of 0.1 is a fifth of a device pixel.
    const Case cases[] = {
        {"a fifth of a pixel past", {2.1, 2.1}, {4, 4}},
        {"most of a pixel past", {2.4, 2.35}, {5, 5}},
        {"half a pixel past on one axis", {2.25, 2}, {5, 4}},
        {"past on each axis by a different share", {7.05, 4.45}, {14, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A size of 3 at a ratio of 2 is exactly the source's 6 pixels, so only the position is
        // fractional and no scaling is needed.
        const QImage device = drawnTo(QRectF(c.at, QSizeF(3, 3)));
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                const QPoint to = c.copiedTo + QPoint(x, y);
                ASSERT_EQ(device.pixel(to), source.pixel(x, y)) << x << ", " << y;
            }
        // The pixel diagonally past the copy's last one stays green, so snapping has not enlarged
        // the image.
        EXPECT_EQ(device.pixel(c.copiedTo + QPoint(6, 6)), 0xFF00FF00u) << "nothing beyond it";
    }

    // An image scaled on its way to the device is still resampled: its pixels blend.
    const QImage scaled = drawnTo(QRectF(2.1, 2.1, 3.5, 3.5));
    int copied = 0;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            copied += scaled.pixel(4 + x, 4 + y) == source.pixel(x, y) ? 1 : 0;
    // Some pixels may match by chance or where the samples nearly line up, so fewer than half of
    // the 36 is what counts as resampled.
    EXPECT_LT(copied, 18);
}

} // namespace
} // namespace toolkit
