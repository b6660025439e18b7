/*
 * Composes layers and pictures onto small images and checks the pixels, the properties the layers
 * report about themselves, and how often a hidden layer is composed. Many tests compare two routes
 * to one result: a layer that may take a shortcut against the same content forced through a full
 * group, masked by hand, or composed by a fresh layer. Those comparisons tell something only while
 * the second route stays on the slow path, so the children that force it must remain. Content is
 * often translucent, because a pixel drawn twice would then change colour.
 */
#include "tests/toolkit/painting/channel_difference.h"
#include "toolkit/painting/blur_layer.h"
#include "toolkit/painting/box_shadow.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/clip_path_layer.h"
#include "toolkit/painting/color_filter_layer.h"
#include "toolkit/painting/gradient_mask_layer.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/opacity_layer.h"
#include "toolkit/painting/picture_layer.h"
#include "toolkit/painting/shape_decoration.h"
#include "toolkit/painting/transform_layer.h"

#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QTextLayout>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

namespace toolkit {
namespace {

// Records the strokes at once: paint has run by the time this returns, so whatever it captures by
// reference needs to live only until then. The list is moved into the layer, which is why a test
// wanting the same strokes in a distinct picture calls this again.
std::shared_ptr<PictureLayer> picture(const std::function<void(Canvas&)>& paint)
{
    DisplayList list;
    Canvas canvas(list);
    paint(canvas);
    return std::make_shared<PictureLayer>(std::move(list));
}

// The target is 40 by 40 logical units, so at a ratio of 2 it has 80 by 80 pixels. QImage::pixel
// counts device pixels, so callers must scale their probe points by the ratio. The image starts
// transparent, which lets the alpha of a pixel show directly how much was drawn there.
QImage composeAt(const Layer& layer, double dpr = 1.0)
{
    QImage image(QSize(40, 40) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    layer.compose(painter);
    return image;
}

TEST(Layers, OpacityAppliesToTheGroupNotToEachStroke)
{
    // Pixel 20 lies in both squares and pixel 5 in the first alone. Were each square faded by
    // itself, the overlap would have 1 - 0.5 * 0.5 = 0.75 of full alpha, about 191 instead of 128.
    OpacityLayer group(0.5);
    group.append(picture([](Canvas& canvas) {
        canvas.fillRect(QRectF(0, 0, 30, 30), Color(0xFFFF0000));
        canvas.fillRect(QRectF(10, 10, 30, 30), Color(0xFFFF0000));
    }));
    const QImage image = composeAt(group);
    // Where the two squares overlap the group is no more opaque than where they do not.
    EXPECT_EQ(qAlpha(image.pixel(20, 20)), qAlpha(image.pixel(5, 5)));
    EXPECT_NEAR(qAlpha(image.pixel(5, 5)), 128, 1);
}

// A group is composed apart only over what its children reach, so that reach has to follow the
// layers that place them.
TEST(Layers, AFadedGroupReachesItsChildrenWhereverTheyArePlaced)
{
    for (const double dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        OpacityLayer group(0.5);
        // The scale applies first and the offset after it, so a picture coordinate v lands at 2v +
        // 20 across and 2v + 4 down. The first square covers x 20 to 30 and y 4 to 14, the second
        // x 26 to 36 and y 10 to 20. A reach computed without either layer would cut the group
        // short and lose the probe at (35, 19).
        auto moved = std::make_shared<OffsetLayer>();
        moved->setOffset(QPointF(20, 4));
        auto scaled = std::make_shared<TransformLayer>(QTransform::fromScale(2, 2));
        scaled->append(picture([](Canvas& canvas) {
            canvas.fillRect(QRectF(0, 0, 5, 5), Color(0xFFFF0000));
            canvas.fillRect(QRectF(3, 3, 5, 5), Color(0xFFFF0000));
        }));
        moved->append(scaled);
        group.append(moved);
        const QImage image = composeAt(group, dpr);
        const auto alphaAt = [&](int x, int y) { return qAlpha(image.pixel(QPoint(x, y) * dpr)); };
        EXPECT_NEAR(alphaAt(21, 5), 128, 1);
        EXPECT_NEAR(alphaAt(35, 19), 128, 1);
        EXPECT_NEAR(alphaAt(28, 12), 128, 1) << "the overlap is no darker";
        // These two probes lie one unit outside the squares, to the left of 20 and to the right of
        // 36, so a drawing placed or scaled wrongly shows up here.
        EXPECT_EQ(alphaAt(19, 5), 0);
        EXPECT_EQ(alphaAt(37, 19), 0);
    }
}

// A group that draws one image, as the picture of a moving page does, or one shadow, as a fading
// lifted card's does, fades without a group of its own: the pixels must be those of the group,
// over what lies beneath, at any pixel ratio, and the fade must end with the group.
TEST(Layers, AFadedImageOrShadowLooksAsItsFadedGroupDoes)
{
    for (const double dpr : {1.0, 2.0}) {
        QImage pixels(QSize(40, 40) * dpr, QImage::Format_ARGB32_Premultiplied);
        pixels.setDevicePixelRatio(dpr);
        // Colour and alpha change from pixel to pixel, so an image drawn one pixel off would
        // differ visibly. The values are premultiplied first because setPixel stores them as given
        // in this format.
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                pixels.setPixel(x, y,
                                qPremultiply(qRgba(x * 3, 200 - y * 2, 90, 40 + (x + y) * 2)));
        // The drawings are factories rather than finished layers, so the direct and the grouped
        // scene each get a picture of their own.
        const struct {
            const char* name;
            std::function<std::shared_ptr<PictureLayer>()> drawing;
        } drawings[] = {
            {"image",
             [&pixels] {
                 return picture(
                     [&pixels](Canvas& canvas) { canvas.drawImage(QRectF(0, 0, 40, 40), pixels); });
             }},
            {"shadow",
             [] {
                 return picture([](Canvas& canvas) {
                     QPainterPath square;
                     square.addRect(QRectF(6, 6, 20, 20));
                     canvas.drawShadow(square, Color(0xC0102030), 3);
                 });
             }},
        };
        for (const auto& drawn : drawings) {
            SCOPED_TRACE(::testing::Message() << drawn.name << " at " << dpr);
            const auto scene = [&](bool asGroup) {
                ContainerLayer root;
                root.append(picture([](Canvas& canvas) {
                    canvas.fillRect(QRectF(0, 0, 40, 40), Color(0xFF2040C0));
                }));
                // Two nested fades multiply: the drawing ends up at 0.5 * 0.8 = 0.4 of its
                // opacity, whether the factors are applied in one step or group by group. The
                // green square follows at the root, outside both fades, so an opacity left set on
                // the painter would dull it.
                auto fade = std::make_shared<OpacityLayer>(0.5);
                auto inner = std::make_shared<OpacityLayer>(0.8);
                inner->append(drawn.drawing());
                // A second, empty picture makes the layer compose the children as a group.
                if (asGroup)
                    inner->append(picture([](Canvas&) {}));
                fade->append(inner);
                root.append(fade);
                root.append(picture([](Canvas& canvas) {
                    canvas.fillRect(QRectF(30, 30, 10, 10), Color(0xFF00FF00));
                }));
                return composeAt(root, dpr);
            };
            const QImage direct = scene(false);
            const QImage grouped = scene(true);
            // Keeps the largest difference in any channel over the whole image, alpha included.
            // The two routes round a different number of times, hence the allowance of two levels.
            int worst = 0;
            for (int y = 0; y < direct.height(); ++y) {
                for (int x = 0; x < direct.width(); ++x) {
                    const QRgb a = direct.pixel(x, y);
                    const QRgb b = grouped.pixel(x, y);
                    worst = std::max(
                        {worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                         std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                }
            }
            EXPECT_LE(worst, 2);
            // Guards against two empty results agreeing with each other: (15, 15) lies inside both
            // the image and the shadow's square, so the backdrop colour there would mean that
            // nothing was drawn.
            EXPECT_NE(direct.pixel(QPoint(15, 15) * dpr), 0xFF2040C0u) << "the drawing shows";
            EXPECT_EQ(direct.pixel(QPoint(35, 35) * dpr), 0xFF00FF00u)
                << "what follows is not faded";
        }
    }
}

// A fade of drawings that touch no pixel in common, each one image (a blurred, softly clipped or
// filtered group, or pictures of one image apart) draws each faded as it goes, without a group
// around them: the pixels must be exactly those of the group. Images that overlap keep the group.
TEST(Layers, AFadeOfImagesApartGivesThePixelsOfItsGroup)
{
    QImage pixels(QSize(12, 12), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            pixels.setPixel(x, y, qPremultiply(qRgba(x * 20, 200 - y * 9, 90, 60 + (x + y) * 8)));
    // The two squares overlap between 12.25 and 22.5, and their edges fall between pixels. The
    // layer around them therefore has to merge them before it is faded, and partly covered edge
    // pixels are compared as well.
    const auto overlapping = [] {
        return picture([](Canvas& canvas) {
            canvas.fillRect(QRectF(2.5, 2.5, 20, 20), Color(0xC0FF2000));
            canvas.fillRect(QRectF(12.25, 12.25, 24, 24), Color(0xA000A0FF));
        });
    };
    const auto image = [&pixels](QRectF at) {
        return picture([&pixels, at](Canvas& canvas) { canvas.drawImage(at, pixels); });
    };
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(4, 4, 30, 28), 9, 9);
    const struct {
        const char* name;
        std::function<std::vector<std::shared_ptr<Layer>>()> children;
    } cases[] = {
        {"blurred group",
         [&] {
             auto blur = std::make_shared<BlurLayer>(1.5, QRectF(0, 0, 40, 40));
             blur->append(overlapping());
             return std::vector<std::shared_ptr<Layer>>{blur};
         }},
        {"softly clipped group",
         [&] {
             auto clip = std::make_shared<ClipPathLayer>(rounded, ClipBehavior::AntiAlias);
             clip->append(overlapping());
             return std::vector<std::shared_ptr<Layer>>{clip};
         }},
        {"filtered group",
         [&] {
             auto filter = std::make_shared<ColorFilterLayer>(ColorMatrix::saturation(0.3));
             filter->append(overlapping());
             return std::vector<std::shared_ptr<Layer>>{filter};
         }},
        {"images apart",
         [&] {
             // The first image ends at 13 and the second starts at 20.5 across and 18.5 down, so
             // no pixel is shared even after rounding outwards. The second is also stretched from
             // 12 to 14 units and placed between pixels, which brings smooth edges or resampling
             // into the comparison where they occur.
             return std::vector<std::shared_ptr<Layer>>{image(QRectF(1, 1, 12, 12)),
                                                        image(QRectF(20.5, 18.5, 14, 14))};
         }},
    };
    for (const double dpr : {1.0, 2.0}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(::testing::Message() << test.name << " at " << dpr);
            const auto scene = [&](bool asGroup) {
                ContainerLayer root;
                root.append(picture([](Canvas& canvas) {
                    canvas.fillRect(QRectF(0, 0, 40, 40), Color(0xFF2040C0));
                }));
                auto fade = std::make_shared<OpacityLayer>(0.6);
                // Each call of children builds new layers, so they can be moved into this scene
                // and the other scene still starts from fresh ones.
                for (auto& child : test.children())
                    fade->append(std::move(child));
                // A second, empty picture makes the layer compose the children as a group.
                if (asGroup)
                    fade->append(picture([](Canvas&) {}));
                root.append(fade);
                return composeAt(root, dpr);
            };
            // Here the images must match exactly, unlike the nested fades above: with a single
            // opacity and no shared pixels, both routes blend each drawing onto the backdrop once.
            EXPECT_EQ(scene(false), scene(true));
            EXPECT_NE(scene(false).pixel(QPoint(8, 8) * dpr), 0xFF2040C0u) << "the drawing shows";
        }
    }
    // Overlapping images faded one by one would show the overlap darker than the rest.
    QImage opaque(QSize(12, 12), QImage::Format_ARGB32_Premultiplied);
    opaque.fill(Qt::red);
    OpacityLayer images(0.5);
    // The images meet in the square from 6 to 12, which holds the probe at (9, 9). Faded one at a
    // time they would leave about 191 there; the group leaves 128.
    for (const QPointF at : {QPointF(0, 0), QPointF(6, 6)})
        images.append(picture([&opaque, at](Canvas& canvas) {
            canvas.drawImage(QRectF(at, QSizeF(12, 12)), opaque);
        }));
    const QImage faded = composeAt(images);
    EXPECT_NEAR(qAlpha(faded.pixel(9, 9)), 128, 1);
}

TEST(Layers, ASavedLayerGroupsItsStrokesAndErasesOnlyInsideItself)
{
    const auto layer = picture([](Canvas& canvas) {
        canvas.fillRect(QRectF(0, 0, 40, 10), Color(0xFF0000FF));
        // Everything up to restore goes into a group that is faded by 0.5 when it is put back.
        // Clear mode removes pixels of that group alone, so the blue strip drawn earlier survives
        // under the hole; without the group, the hole would go through the strip to transparency.
        canvas.saveLayer(QRectF(0, 0, 40, 40), 0.5);
        canvas.fillRect(QRectF(0, 0, 30, 30), Color(0xFFFF0000));
        canvas.fillRect(QRectF(10, 10, 30, 30), Color(0xFFFF0000));
        QPainterPath hole;
        hole.addRect(QRectF(0, 0, 6, 6));
        canvas.fillPath(hole, QBrush(Qt::black), QPainter::CompositionMode_Clear);
        canvas.restore();
        canvas.fillRect(QRectF(36, 36, 4, 4), Color(0xFF00FF00));
    });
    const QImage image = composeAt(*layer);
    // Overlaps inside the group are no darker, and the group fades as a whole.
    EXPECT_EQ(image.pixel(20, 20), image.pixel(33, 33));
    EXPECT_NEAR(qAlpha(image.pixel(20, 20)), 128, 1);
    // The erased corner shows what lay below the group; after the restore drawing is plain.
    EXPECT_EQ(image.pixel(2, 2), 0xFF0000FFu);
    EXPECT_EQ(image.pixel(38, 38), 0xFF00FF00u);
}

TEST(Layers, EvenOddFillLeavesTheInnerRingEmpty)
{
    QPainterPath rings;
    // The rule belongs to the path, so it has to survive recording and replay. The centre lies
    // inside two rectangles, an even count, and stays empty; (5, 5) lies inside one and is filled.
    // A winding fill would cover both points.
    rings.setFillRule(Qt::OddEvenFill);
    rings.addRect(QRectF(0, 0, 40, 40));
    rings.addRect(QRectF(10, 10, 20, 20));
    const auto layer = picture([&](Canvas& canvas) { canvas.fillPath(rings, Color(0xFF00FF00)); });
    const QImage image = composeAt(*layer);
    EXPECT_EQ(image.pixel(5, 5), 0xFF00FF00u);
    EXPECT_EQ(qAlpha(image.pixel(20, 20)), 0);
}

TEST(Layers, ColorMatrixDesaturatesTheGroup)
{
    ColorFilterLayer filter(ColorMatrix::saturation(0.0));
    filter.append(
        picture([](Canvas& canvas) { canvas.fillRect(QRectF(0, 0, 40, 40), Color(0xFFFF0000)); }));
    const QRgb pixel = composeAt(filter).pixel(20, 20);
    // With no saturation left the three channels must be equal, and they take the weighted
    // brightness of the input. For pure red that is red's share of about 0.21, and 0.21 * 255
    // gives 54.
    EXPECT_EQ(qRed(pixel), qGreen(pixel));
    EXPECT_EQ(qGreen(pixel), qBlue(pixel));
    EXPECT_NEAR(qRed(pixel), 54, 1);
}

TEST(Layers, AGradientMaskFadesTheGroupAndHidesWhatLiesOutsideIt)
{
    // Opaque down to 20, then fading out by 40; the group reaches 20 past the mask's right edge.
    GradientMaskLayer mask(
        QRectF(0, 0, 20, 40),
        LinearGradient{.begin = Alignment::topCenter,
                       .end = Alignment::bottomCenter,
                       .colors = {Color(0xFF000000), Color(0xFF000000), Color(0x00000000)},
                       .stops = {0, 0.5, 1}});
    mask.append(
        picture([](Canvas& canvas) { canvas.fillRect(QRectF(0, 0, 40, 40), Color(0xFF0000FF)); }));
    const QImage image = composeAt(mask, 2.0);
    // At a ratio of 2, device row 38 is logical 19, still above the middle stop at 20. Row 60 is
    // logical 30, which is 0.75 of the height and so half way between the stops 0.5 and 1, giving
    // an alpha of about 128. Column 60 is logical 30, past the mask's right edge at 20 although
    // the child reaches 40.
    EXPECT_EQ(image.pixel(20, 10), 0xFF0000FFu) << "above the fade";
    EXPECT_EQ(image.pixel(20, 38), 0xFF0000FFu);
    EXPECT_NEAR(qAlpha(image.pixel(20, 60)), 128, 8) << "half way down the fade";
    EXPECT_LT(qAlpha(image.pixel(20, 79)), 8) << "all but gone at the bottom";
    EXPECT_EQ(qAlpha(image.pixel(60, 10)), 0) << "outside the mask";
}

// The oracle for a gradient mask: the whole group drawn apart, multiplied by the gradient, then
// composed over an opaque target (where drawing any pixel twice would show).
QImage maskedWholeGroup(const QRectF& rect, const LinearGradient& fade, const Layer& children,
                        double dpr)
{
    // Each image gets the same size and ratio as the target, so drawing one over another at the
    // origin maps pixel to pixel without resampling.
    const auto layer = [dpr] {
        QImage image(QSize(40, 40) * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        return image;
    };
    QImage group = layer();
    {
        QPainter painter(&group);
        children.compose(painter);
    }
    QImage mask = layer();
    {
        QPainter painter(&mask);
        painter.fillRect(rect, gradientBrush(fade, rect));
    }
    {
        QPainter painter(&group);
        // DestinationIn keeps the group's colours and multiplies them by the mask's alpha. Outside
        // the rectangle the mask is transparent, so the group is erased there too, which gives the
        // mask its hard limits.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, mask);
    }
    QImage target = layer();
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.drawImage(0, 0, group);
    return target;
}

// Only the fading band goes through a group; the rest is drawn straight onto the target. However
// the rectangle falls on device pixels, that must look as masking the whole group does.
TEST(Layers, AGradientMaskLooksAsMaskingItsWholeGroupDoes)
{
    const Color opaque(0xFF000000);
    const Color clear(0x00000000);
    // The fades cover different shapes of work: an opaque part followed by a vertical fade, a
    // horizontal one running from right to left, one that stays opaque throughout and so has no
    // fading part, and a diagonal one in which neither whole rows nor whole columns share one
    // alpha. The last two leave the stops empty.
    const LinearGradient fades[] = {
        {Alignment::topCenter, Alignment::bottomCenter, {opaque, opaque, clear}, {0, 0.6, 1}},
        {Alignment::centerRight, Alignment::centerLeft, {opaque, clear}, {0.3, 1}},
        {Alignment::topCenter, Alignment::bottomCenter, {opaque, opaque}, {}},
        {Alignment::topLeft, Alignment::bottomRight, {opaque, clear}, {}},
    };
    const auto children = picture([](Canvas& canvas) {
        canvas.fillRect(QRectF(0, 0, 40, 40), Color(0x80FF0000));
        canvas.fillRect(QRectF(5.5, 5.5, 30, 30), Color(0x800000FF));
    });
    // Fractional ratios and a fractional rectangle put the edges inside device pixels: 3.3 * 1.25
    // is 4.125. That is where the join between a direct part and a grouped part could leave a gap
    // or draw a row twice.
    for (const double dpr : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        for (const QRectF rect : {QRectF(0, 0, 40, 40), QRectF(3.3, 2.7, 31.1, 33.4)}) {
            for (std::size_t f = 0; f < std::size(fades); ++f) {
                SCOPED_TRACE(::testing::Message()
                             << "dpr " << dpr << ", rect " << rect.x() << ", fade " << f);
                GradientMaskLayer mask(rect, fades[f]);
                mask.append(children);
                QImage image(QSize(40, 40) * dpr, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(dpr);
                image.fill(Qt::white);
                {
                    QPainter painter(&image);
                    mask.compose(painter);
                }
                const QImage expected = maskedWholeGroup(rect, fades[f], *children, dpr);
                // Counts pixels that are off by more than two levels in a colour channel, so a
                // failure also tells how far the damage spreads. Alpha needs no check, since both
                // targets start as opaque white.
                int differing = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) {
                        const QRgb a = image.pixel(x, y);
                        const QRgb b = expected.pixel(x, y);
                        differing += std::abs(qRed(a) - qRed(b)) > 2 ||
                                     std::abs(qGreen(a) - qGreen(b)) > 2 ||
                                     std::abs(qBlue(a) - qBlue(b)) > 2;
                    }
                EXPECT_EQ(differing, 0);
            }
        }
    }
}

TEST(Layers, AntiAliasedClipMasksAtDeviceResolution)
{
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, 40, 40));
    for (ClipBehavior behavior : {ClipBehavior::AntiAlias, ClipBehavior::AntiAliasWithSaveLayer}) {
        SCOPED_TRACE(int(behavior));
        ClipPathLayer clip(circle, behavior);
        clip.append(picture(
            [](Canvas& canvas) { canvas.fillRect(QRectF(0, 0, 40, 40), Color(0xFF0000FF)); }));
        const QImage image = composeAt(clip, 2.0);
        // The circle has a radius of 40 device pixels around (40, 40): the centre must be fully
        // covered, and (2, 2), about 54 pixels away, must be empty.
        EXPECT_EQ(image.pixel(40, 40), 0xFF0000FFu);
        EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);
        // An edge pixel is partly covered rather than all or nothing.
        int partial = 0;
        // Row 12 crosses the circle near x = 11 and x = 69, so soft pixels are expected at these
        // two places. A clip made at logical resolution or with hard edges is what this test tells
        // apart from one made for the device.
        for (int x = 0; x < 80; ++x) {
            const int alpha = qAlpha(image.pixel(x, 12));
            partial += alpha > 0 && alpha < 255;
        }
        EXPECT_GT(partial, 0);
    }
}

// Children well inside a soft clip are composed without a group; what they look like must not
// tell.
TEST(Layers, ASoftClipAroundItsChildrenLooksAsTheMaskedGroupDoes)
{
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, 40, 40));
    const QPainterPath corner = [] {
        QPainterPath path;
        path.addRect(QRectF(14, 14, 4, 4));
        return path;
    }();
    // The circle has radius 20 around (20, 20). The first square's corners are about 11 from the
    // centre, well inside, so half-opaque red over blue gives 0x80 red and 0x7F blue. In the
    // second case the probe at (2, 2) lies about 25 away, so the edge has to cut it off. The third
    // erases a hole in its own square; done without a group, that would erase the blue backdrop as
    // well, leaving the pixel transparent instead of opaque blue.
    const struct {
        const char* name;
        std::function<void(Canvas&)> paint;
        QPoint probe;
        QRgb expected;
    } cases[] = {
        {"inside, drawn as it is",
         [](Canvas& canvas) { canvas.fillRect(QRectF(12, 12, 16, 16), Color(0x80FF0000)); },
         {20, 20},
         qRgba(0x80, 0, 0x7F, 0xFF)},
        {"across the edge, cut",
         [](Canvas& canvas) { canvas.fillRect(QRectF(0, 0, 20, 20), Color(0xFFFF0000)); },
         {2, 2},
         0xFF0000FFu},
        {"erasing, only inside the group",
         [&corner](Canvas& canvas) {
             canvas.fillRect(QRectF(12, 12, 16, 16), Color(0xFFFF0000));
             canvas.fillPath(corner, QBrush(Qt::black), QPainter::CompositionMode_Clear);
         },
         {16, 16},
         0xFF0000FFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ContainerLayer scene;
        scene.append(picture(
            [](Canvas& canvas) { canvas.fillRect(QRectF(0, 0, 40, 40), Color(0xFF0000FF)); }));
        auto clip = std::make_shared<ClipPathLayer>(circle, ClipBehavior::AntiAlias);
        clip->append(picture(c.paint));
        scene.append(clip);
        // The probes are logical points, hence the factor of 2 to reach device pixels.
        const QRgb pixel = composeAt(scene, 2.0).pixel(c.probe * 2);
        EXPECT_NEAR(qRed(pixel), qRed(c.expected), 1);
        EXPECT_NEAR(qGreen(pixel), qGreen(c.expected), 1);
        EXPECT_NEAR(qBlue(pixel), qBlue(c.expected), 1);
        EXPECT_NEAR(qAlpha(pixel), qAlpha(c.expected), 1);
    }
}

// Under a clip of the painter's own, a soft clip holds its children wherever the painter's clip
// lies inside it; where it crosses the soft clip's edge, the edge must still cut.
TEST(Layers, ASoftClipUnderThePaintersClipLooksAsItsMaskedGroupDoes)
{
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, 40, 40));
    ClipPathLayer clip(circle, ClipBehavior::AntiAlias);
    clip.append(picture([](Canvas& canvas) {
        // The fill reaches five units past the circle on every side, so without the painter's clip
        // the circle must be applied. That makes the unclipped result a fair reference for both
        // clips below.
        canvas.fillRect(QRectF(-5, -5, 50, 50), Color(0xFFD02020));
        canvas.fillRect(QRectF(8.3, 12.6, 20, 9.1), Color(0x8020A040));
    }));
    const auto composed = [&](std::optional<QRectF> painterClip) {
        QImage image(QSize(80, 80), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2.0);
        image.fill(0xFF3050A0);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        if (painterClip)
            painter.setClipRect(*painterClip);
        clip.compose(painter);
        return image;
    };
    const QImage whole = composed(std::nullopt);
    // The corners of the first clip are about 14 from the centre, inside the radius of 20, so the
    // circle's edge is out of play. The second clip has its corner at (0, 0), outside the circle,
    // so the rounded edge runs through it and must still be cut.
    for (const QRectF& painterClip : {QRectF(10, 10, 20, 20), QRectF(0, 0, 20, 20)}) {
        SCOPED_TRACE(painterClip.x());
        const QImage clipped = composed(painterClip);
        // Only the pixels under the painter's clip are compared, as the rest of the clipped image
        // is bare backdrop. The factor of 2 turns the logical rectangle into device pixels for the
        // copy.
        const QRect pixels = QRectF(painterClip.topLeft() * 2, painterClip.size() * 2).toRect();
        EXPECT_LE(test_images::largestChannelDifference(clipped.copy(pixels), whole.copy(pixels)),
                  1);
    }
}

// A window's or card's rounded clip over children that first paint it opaquely: they are
// composed in place across the rows the clip spans whole (or, for a wide and short strip such as
// a table's header filled in its own shape, the columns), and masked only in what is left, which
// must not tell beyond rounding. Its content's own clip of the same shape, text within, is
// composed in place there too. A child that adds nothing with another blend keeps them in a
// group.
TEST(Layers, ARoundedClipComposedMostlyInPlaceLooksAsTheMaskedGroupDoes)
{
    constexpr double kDpr = 2.0;
    const auto rounded = [](const QRectF& rect, double radius) {
        QPainterPath path;
        path.addRoundedRect(rect, radius, radius);
        return path;
    };
    // The window's straight sides run from y = 12 to 38, so most of its rows are spanned whole.
    // The strip is 12 high with radius 4, which leaves only the rows from 24 to 28 but the columns
    // from 8 to 52. The corner points are in device pixels: (10, 8) is the window's corner at (5,
    // 4), which the rounding cuts off.
    const struct {
        const char* name;
        QPainterPath shape;
        QPainterPath cover;
        QPoint corner;
    } cases[] = {
        {"a window over a rectangle",
         rounded(QRectF(5, 4, 50, 42), 8),
         rounded({0, 0, 60, 50}, 0),
         {10, 8}},
        {"a strip over its own shape",
         rounded(QRectF(4, 20, 52, 12), 4),
         rounded(QRectF(4, 20, 52, 12), 4),
         {8, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto composed = [&](bool grouped) {
            ClipPathLayer clip(c.shape, ClipBehavior::AntiAlias);
            clip.append(
                picture([&](Canvas& canvas) { canvas.fillPath(c.cover, Color(0xFFF0F0F8)); }));
            // The nested clip repeats the outer shape. Its content combines a fractional
            // rectangle, a translucent diagonal stroke and text, so that the joins between the
            // parts cross different kinds of drawing.
            auto content = std::make_shared<ClipPathLayer>(c.shape, ClipBehavior::AntiAlias);
            content->append(picture([](Canvas& canvas) {
                canvas.fillRect(QRectF(2.3, 10.6, 40, 30.2), Color(0x80C02040));
                QPainterPath line;
                line.moveTo(0, 0);
                line.lineTo(60, 50);
                canvas.strokePath(line, QPen(QColor(0, 80, 0, 200), 3.5));
                QFont font;
                font.setPixelSize(9);
                QTextLayout text(QStringLiteral("Proxies gj"), font);
                // A layout has glyph runs only once its lines have been created, so the line is
                // laid out before glyphRuns is asked for. Each run is drawn at two fractional
                // positions.
                text.beginLayout();
                text.createLine();
                text.endLayout();
                for (const QGlyphRun& run : text.glyphRuns()) {
                    canvas.drawGlyphRun(QPointF(1.7, 14.3), run, Color(0xE0203040));
                    canvas.drawGlyphRun(QPointF(6.2, 21.4), run, Color(0xE0203040));
                }
            }));
            clip.append(content);
            if (grouped)
                clip.append(picture([](Canvas& canvas) {
                    QPainterPath all;
                    all.addRect(QRectF(0, 0, 60, 50));
                    canvas.fillPath(all, QBrush(Qt::transparent), QPainter::CompositionMode_Plus);
                }));
            QImage image(QSize(120, 100), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(kDpr);
            // An opaque pattern of blocks 3 pixels wide and 5 high lies beneath, so a wrongly
            // covered or shifted edge is compared against changing colours instead of a flat one.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, (x / 3 + y / 5) % 2 ? 0xFF80C040 : 0xFF4060A0);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            clip.compose(painter);
            painter.end();
            return image;
        };
        const QImage inPlace = composed(false);
        const QImage grouped = composed(true);
        // Translucent colours blended on one painter and another round apart, a level a blend
        // (the content's own group adds one).
        EXPECT_LE(test_images::largestChannelDifference(inPlace, grouped), 4);
        // The corners still show what lies beneath.
        EXPECT_EQ(inPlace.pixel(c.corner), grouped.pixel(c.corner));
        // Device pixel (60, 50) is the middle, (30, 25), inside both shapes. The corner must
        // differ from it; otherwise two results that both filled the corner would pass the check
        // above.
        EXPECT_NE(inPlace.pixel(c.corner), inPlace.pixel(60, 50));
    }
}

// A soft-clipping layer keeps the masks it made; composed again somewhere else, or again where it
// was, it must look as a layer composed there for the first time does.
TEST(Layers, ASoftMaskComposedAgainLooksAsAFreshOneThere)
{
    QPainterPath circle;
    circle.addEllipse(QRectF(2, 2, 30, 30));
    const LinearGradient fade{Alignment::topCenter,
                              Alignment::bottomCenter,
                              {Color(0xFF000000), Color(0x00000000)},
                              {0.4, 1}};
    const auto children = picture([](Canvas& canvas) {
        canvas.fillRect(QRectF(0, 0, 34, 34), Color(0xC0FF0000));
        canvas.fillRect(QRectF(6.5, 4.5, 20, 24), Color(0x800000FF));
    });
    // These are factories too: one layer of each kind is kept through all places, and a fresh one
    // is made for each comparison.
    const std::function<std::shared_ptr<ContainerLayer>()> layers[] = {
        [&] {
            auto clip = std::make_shared<ClipPathLayer>(circle, ClipBehavior::AntiAlias);
            clip->append(children);
            return std::static_pointer_cast<ContainerLayer>(clip);
        },
        [&] {
            auto mask = std::make_shared<GradientMaskLayer>(QRectF(1, 1, 32, 32), fade);
            mask->append(children);
            return std::static_pointer_cast<ContainerLayer>(mask);
        },
    };
    // The order matters, because each place meets the masks left by those before it. At a ratio of
    // 2 the offset 3.25 is 6.5 device pixels and 3.3 is 6.6, so a mask chosen by its size in
    // pixels alone would be reused wrongly. The last place returns to the first after the layer
    // has been composed elsewhere and at another ratio.
    const struct {
        const char* name;
        QPointF at;
        double dpr;
    } places[] = {
        {"first place", {0, 0}, 2},
        {"the same place", {0, 0}, 2},
        {"moved by whole pixels", {3, 1}, 2},
        {"moved between pixels", {3.25, 1.5}, 2},
        {"moved a little further, on as many pixels", {3.3, 1.5}, 2},
        {"another ratio", {3, 1}, 1.5},
        {"back at the first place", {0, 0}, 2},
    };
    const auto composeOn = [](const Layer& layer, QPointF at, double dpr) {
        QImage image(QSize(40, 40) * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The move is made on the painter, not in the layer, so the layer itself is unchanged
        // between places and has to notice the new position from the painter.
        painter.translate(at);
        layer.compose(painter);
        return image;
    };
    for (std::size_t kind = 0; kind < std::size(layers); ++kind) {
        const std::shared_ptr<ContainerLayer> kept = layers[kind]();
        for (const auto& place : places) {
            SCOPED_TRACE(::testing::Message() << "layer " << kind << ", " << place.name);
            // The kept layer is composed once at each place and carries on to the next; the second
            // argument is built anew and has no earlier mask to fall back on.
            EXPECT_EQ(composeOn(*kept, place.at, place.dpr),
                      composeOn(*layers[kind](), place.at, place.dpr));
        }
    }
}

// A soft clip keeps its mask off the pixels the path holds whole, where the mask is full; the
// group must come out as masking all of it does, on whole device pixels and between them.
TEST(Layers, ASoftClipMaskedOnlyAtItsEdgesLooksAsMaskingTheWholeGroupDoes)
{
    const auto rounded = [](const QRectF& rect, double radius) {
        QPainterPath path;
        path.addRoundedRect(rect, radius, radius);
        return path;
    };
    const auto ellipse = [](const QRectF& rect) {
        QPainterPath path;
        path.addEllipse(rect);
        return path;
    };
    // At a ratio of 2 the rectangle starting at 4 begins on device pixel 8, so its edges need no
    // soft pixels, while 4.25 begins at 8.5 and half covers a column. A radius of 0 makes the
    // rounded helper produce plain rectangles. At 1.5 the circle starts at 4.5.
    const struct {
        const char* name;
        QPainterPath shape;
        double dpr;
    } cases[] = {
        {"a rounded card on whole pixels", rounded(QRectF(4, 3, 30, 34), 7), 2},
        {"a rounded card between pixels", rounded(QRectF(4.3, 2.6, 29.5, 33.2), 7), 2},
        {"a rectangle on whole pixels", rounded(QRectF(4, 3, 30, 34), 0), 2},
        {"a rectangle between pixels", rounded(QRectF(4.25, 3.7, 30, 33.4), 0), 2},
        {"a circle at a fractional ratio", ellipse(QRectF(3, 3, 34, 34)), 1.5},
    };
    const auto content = picture([](Canvas& canvas) {
        canvas.fillRect(QRectF(0, 0, 40, 40), Color(0xA0C02040));
        canvas.fillRect(QRectF(6.4, 8.2, 27, 5.5), Color(0xFF2040E0));
    });
    const auto onBackdrop = [](double dpr) {
        QImage image(QSize(40, 40) * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(0xFF3050A0);
        return image;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage clipped = onBackdrop(c.dpr);
        {
            ClipPathLayer clip(c.shape, ClipBehavior::AntiAlias);
            clip.append(content);
            QPainter painter(&clipped);
            clip.compose(painter);
        }
        QImage group(clipped.size(), QImage::Format_ARGB32_Premultiplied);
        group.setDevicePixelRatio(c.dpr);
        group.fill(Qt::transparent);
        // Copied while the group is still transparent, so the mask starts empty with the same size
        // and ratio. Copying after the content is painted would put that content into the mask.
        QImage mask = group;
        {
            QPainter painter(&group);
            content->compose(painter);
        }
        {
            QPainter painter(&mask);
            // The antialiasing hint makes the mask hold partial coverage along the edge; without
            // it the reference would have a hard edge.
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(c.shape, Qt::black);
        }
        QImage expected = onBackdrop(c.dpr);
        {
            QPainter painter(&group);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.drawImage(QPointF(), mask);
            // The painter has to let go of the group before the group is drawn onto the backdrop
            // as a finished image.
            painter.end();
            QPainter over(&expected);
            over.drawImage(QPointF(), group);
        }
        // No tolerance here: pixels the path holds whole have a mask alpha of 255, and multiplying
        // by that changes nothing, so leaving the mask off them must give identical values.
        EXPECT_EQ(test_images::largestChannelDifference(clipped, expected), 0);
    }
}

TEST(Layers, DescribeTheirTransformEffectAndClip)
{
    QPainterPath square;
    square.addRect(QRectF(0, 0, 4, 4));
    auto moved = std::make_shared<OffsetLayer>();
    moved->setOffset({3, 4});
    // An empty transform or clip means that the layer reports none, which the comparison tells
    // apart from an identity transform or a clip of another behaviour.
    struct Case {
        const char* name;
        std::shared_ptr<Layer> layer;
        std::optional<QTransform> transform;
        LayerEffect effect;
        std::optional<ClipBehavior> clip;
        bool isolates;
    };
    const auto effect = [](double opacity, std::optional<ColorMatrix> matrix, double blur) {
        LayerEffect e;
        e.opacity = opacity;
        e.colorMatrix = matrix;
        e.blurSigma = blur;
        return e;
    };
    // Opacity 1.0 has no effect and needs no group, while 0.99 already isolates what lies behind
    // it. Among the clips only the one with a saved layer isolates; an anti-aliased clip reports
    // that it does not, even though its edge is soft.
    const Case cases[] = {
        {"offset", moved, QTransform::fromTranslate(3, 4), {}, {}, false},
        {"transform",
         std::make_shared<TransformLayer>(QTransform::fromScale(2, 3)),
         QTransform::fromScale(2, 3),
         {},
         {},
         false},
        {"opaque group", std::make_shared<OpacityLayer>(1.0), {}, {}, {}, false},
        {"faded group", std::make_shared<OpacityLayer>(0.99), {}, effect(0.99, {}, 0), {}, true},
        {"colour filter",
         std::make_shared<ColorFilterLayer>(ColorMatrix::saturation(0.5)),
         {},
         effect(1, ColorMatrix::saturation(0.5), 0),
         {},
         true},
        {"blur", std::make_shared<BlurLayer>(3.0, QRectF()), {}, effect(1, {}, 3), {}, true},
        {"hard clip",
         std::make_shared<ClipPathLayer>(square, ClipBehavior::HardEdge),
         {},
         {},
         ClipBehavior::HardEdge,
         false},
        {"anti-aliased clip",
         std::make_shared<ClipPathLayer>(square, ClipBehavior::AntiAlias),
         {},
         {},
         ClipBehavior::AntiAlias,
         false},
        {"clip with a saved layer",
         std::make_shared<ClipPathLayer>(square, ClipBehavior::AntiAliasWithSaveLayer),
         {},
         {},
         ClipBehavior::AntiAliasWithSaveLayer,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.layer->ownTransform(), c.transform);
        EXPECT_EQ(c.layer->effect(), c.effect);
        const auto clip = c.layer->clip();
        // Compares the behaviour alone, mapping a missing clip to an empty value; the path is
        // checked separately, where there is a clip to read it from.
        EXPECT_EQ(clip ? std::optional(clip->behavior) : std::nullopt, c.clip);
        if (clip) {
            EXPECT_EQ(clip->path, square);
        }
        EXPECT_EQ(c.layer->isolatesBackdrop(), c.isolates);
    }
}

TEST(ShapeDecoration, PaintsShadowThenFillThenSide)
{
    ShapeDecoration decoration;
    decoration.color = Color(0xFFFFFFFF);
    BoxShadow shadow;
    shadow.color = Color(0x80000000);
    shadow.offset = QPointF(0, 4);
    shadow.blurRadius = 8;
    decoration.shadows = {shadow};
    DisplayList list;
    Canvas canvas(list);
    decoration.paint(canvas, QRectF(0, 0, 20, 20), TextDirection::LeftToRight);
    // No side is set, so only the shadow and the fill are recorded. This is an assertion that
    // stops the test, because the lines below index both commands.
    ASSERT_EQ(list.commands().size(), 2u);
    const auto& drawn = std::get<DisplayList::DrawShadow>(list.commands()[0]);
    // The shadow's path is the box moved down by the offset of 4, not grown by the blur. The blur
    // is carried by sigma alone: a radius of 8 gives 8 * 0.57735 + 0.5, about 5.12.
    EXPECT_EQ(drawn.path.boundingRect(), QRectF(0, 4, 20, 20));
    EXPECT_NEAR(drawn.sigma, 8 * 0.57735 + 0.5, 1e-9);
    EXPECT_TRUE(std::holds_alternative<DisplayList::FillPath>(list.commands()[1]));

    const auto layer = std::make_shared<PictureLayer>(list);
    const QImage image = composeAt(*layer);
    // The blurred shadow shows below the box and fades out further away.
    EXPECT_GT(qAlpha(image.pixel(10, 25)), qAlpha(image.pixel(10, 33)));
    EXPECT_GT(qAlpha(image.pixel(10, 25)), 0);
}

// A layer that draws nothing and counts how often it is composed.
class CountingLayer final : public Layer {
public:
    void compose(QPainter&) const override { ++composed; }
    // Mutable because compose is const, and counting must not depend on how the caller holds the
    // layer.
    mutable int composed = 0;
};

TEST(Layers, WhatALaterOpaqueCoverOfTheDeviceHidesIsNotComposed)
{
    const auto fill = [](QRectF rect, Color color) {
        return picture([=](Canvas& canvas) { canvas.fillRect(rect, color); });
    };
    const QRectF device(0, 0, 40, 40);
    // The second cover is 20 units wide but fills all 40 pixels once scaled by 2, so coverage has
    // to be judged after the painter's transform. One column short or an alpha of 0xF0 lets
    // something through. The rotated cover is large enough to fill the device, yet the layers
    // below it are still expected to be composed.
    const struct {
        const char* name;
        std::shared_ptr<Layer> cover;
        QTransform transform;
        bool hidden;
    } cases[] = {
        {"cover of the device", fill(device, Color(0xFF102030)), {}, true},
        {"cover of the device at twice the scale", fill(QRectF(0, 0, 20, 20), Color(0xFF102030)),
         QTransform::fromScale(2, 2), true},
        {"a pixel short", fill(device.adjusted(0, 0, -1, 0), Color(0xFF102030)), {}, false},
        {"translucent", fill(device, Color(0xF0102030)), {}, false},
        {"rotated", fill(device.adjusted(-100, -100, 100, 100), Color(0xFF102030)),
         QTransform().rotate(10), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One counter sits below the cover and one above it, so the test can tell skipping what is
        // hidden from skipping too much.
        auto below = std::make_shared<CountingLayer>();
        auto above = std::make_shared<CountingLayer>();
        ContainerLayer root;
        root.append(below);
        root.append(fill(QRectF(0, 0, 10, 10), Color(0xFFFF0000)));
        root.append(c.cover);
        root.append(above);
        const auto composed = [&](const std::function<void(QPainter&)>& compose) {
            QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setTransform(c.transform);
            compose(painter);
            return image;
        };
        const QImage image = composed([&](QPainter& painter) { root.compose(painter); });
        // Composing the children one by one leaves out the root's own decision to skip, which
        // gives both the reference image and one sure call for each counter.
        const QImage eachInTurn = composed([&](QPainter& painter) {
            for (const auto& child : root.children())
                child->compose(painter);
        });
        // The counts are totals over both passes: a hidden layer is composed only in the pass over
        // the children, giving 1, and a visible one in both, giving 2.
        EXPECT_EQ(below->composed, c.hidden ? 1 : 2);
        EXPECT_EQ(above->composed, 2);
        EXPECT_EQ(image, eachInTurn);
    }
}

} // namespace
} // namespace toolkit
