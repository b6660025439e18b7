/*
 * Records shadows, fills and borders into display lists through a Canvas, replays the lists onto
 * images and compares the results. The first test sets a decoration, which knows the fill above
 * its shadow, against the same parts recorded by hand. The second sets two cards recorded in one
 * list against the same cards in a picture each. Recording ends before the replaying painter is
 * set up, so the painter's opacity is no part of the list. Both tests need opaque cases, where
 * shadow can be dropped, and see-through ones, where dropping it would show.
 */
#include "tests/toolkit/painting/channel_difference.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/painting/shape_decoration.h"

#include <gtest/gtest.h>

#include <functional>

namespace toolkit {
namespace {

// A card's shadow is left out under the card's opaque fill; where the fill does not replace
// what lies beneath (a translucent fill, a faded painter), it is drawn whole.
TEST(ShadowUnderFill, LeavesOutOnlyWhatTheFillHidesAndDrawsTheSamePixels)
{
    // The position and radius are in logical units, and dpr turns them into pixels. leftOut tells
    // whether the middle of the card must be free of shadow once the fill is taken away.
    struct Case {
        const char* name;
        QPointF at;
        double dpr;
        double radius;
        CornerStyle corners;
        Color fill;
        double painterOpacity;
        bool leftOut;
    };
    const Case cases[] = {
        {"a rounded card on whole pixels",
         {20, 20},
         2,
         14,
         CornerStyle::Circular,
         Color(0xFFFFFFFF),
         1,
         true},
        {"a rounded card between pixels",
         {20.37, 19.81},
         2,
         14,
         CornerStyle::Circular,
         Color(0xFFF4F6FA),
         1,
         true},
        {"a square card at dpr 1",
         {20.5, 20.25},
         1,
         0,
         CornerStyle::Circular,
         Color(0xFF202020),
         1,
         true},
        {"a capsule", {20.2, 20.6}, 1.5, 30, CornerStyle::Circular, Color(0xFFFFFFFF), 1, true},
        {"a capsule of a radius past its height",
         {20, 20.5},
         2,
         999,
         CornerStyle::Circular,
         Color(0xFFFFFFFF),
         1,
         true},
        {"a continuous card between pixels",
         {20.37, 19.81},
         2,
         14,
         CornerStyle::Superellipse,
         Color(0xFFF4F6FA),
         1,
         true},
        {"a continuous card whose corners reach past half its height",
         {20.2, 20.6},
         1.5,
         26,
         CornerStyle::Superellipse,
         Color(0xFFFFFFFF),
         1,
         true},
        {"a continuous capsule",
         {20, 20.5},
         2,
         999,
         CornerStyle::Superellipse,
         Color(0xFF202020),
         1,
         true},
        {"a translucent fill", {20, 20}, 2, 14, CornerStyle::Circular, Color(0xCCFFFFFF), 1, false},
        {"a faded painter",
         {20.37, 19.81},
         2,
         14,
         CornerStyle::Superellipse,
         Color(0xFFFFFFFF),
         0.5,
         false},
    };
    // At 60 high, a radius of 30 already makes a capsule. The cases with 999 ask for far more than
    // fits, so the radius has to be limited before the hidden area is worked out.
    const QRectF card(0, 0, 160, 60);
    const BoxShadow shadow{Color(0x66000000), QPointF(0, 3), 12, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeDecoration decoration;
        decoration.color = c.fill;
        const BorderRadius radius = BorderRadius::circular(c.radius);
        const BorderSide side{Color(0xFF3060C0), 1.0, BorderStyle::Solid};
        if (c.corners == CornerStyle::Circular)
            decoration.shape = std::make_shared<RoundedRectangleBorder>(radius, side);
        else
            decoration.shape = std::make_shared<RoundedSuperellipseBorder>(radius, side);
        decoration.shadows = {shadow};
        // Records first, then replays onto a fresh image, so that every call starts from the same
        // stripes. The translation is recorded in the list and dpr belongs to the image: together
        // they decide where the card falls between pixels.
        const auto drawn = [&](const std::function<void(Canvas&)>& paint) {
            DisplayList list;
            Canvas canvas(list);
            canvas.translate(c.at);
            paint(canvas);
            QImage image((QSizeF(200, 100) * c.dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(c.dpr);
            // A ground of stripes, so that anything drawn or left shows.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, (x / 3 + y / 5) % 2 ? 0xFF80C040 : 0xFF4060A0);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // Set on the painter and not on the canvas: at 0.5 even a fill recorded as opaque lets
            // the shadow through, which can be known only at replay.
            painter.setOpacity(c.painterOpacity);
            list.replay(painter);
            return image;
        };
        const QImage decorated = drawn(
            [&](Canvas& canvas) { decoration.paint(canvas, card, TextDirection::LeftToRight); });
        // The same shadow told of no fill above it, then the fill and the border.
        const QImage whole = drawn([&](Canvas& canvas) {
            // The outline is grown by 1 on every side to match the last value of the shadow, then
            // moved by the shadow's offset, which is the shape the decoration has to cast. The
            // order of shadow, fill and border matters, as each paints over the one before.
            canvas.drawShadow(
                decoration.outerPath(card.adjusted(-1, -1, 1, 1), TextDirection::LeftToRight)
                    .translated(shadow.offset),
                shadow.color, shadow.blurSigma());
            canvas.fillPath(decoration.outerPath(card, TextDirection::LeftToRight), c.fill);
            decoration.shape->paint(canvas, card);
        });
        // The outline drawn the second time may come from a kept copy, within two levels.
        EXPECT_LE(test_images::largestChannelDifference(decorated, whole), 2);
        // Without the fill, the middle of the card shows whether its shadow was drawn there.
        const QImage shadowOnly = drawn([&](Canvas& canvas) {
            // The decoration is recorded into a list of its own, and just its shadow commands are
            // passed on to the real canvas. The hidden part must go along with them: without it
            // the shadow would be drawn whole and the check on the middle would fail for the
            // opaque cards.
            DisplayList full;
            Canvas recorder(full);
            decoration.paint(recorder, card, TextDirection::LeftToRight);
            for (const DisplayList::Command& command : full.commands())
                if (const auto* drawn = std::get_if<DisplayList::DrawShadow>(&command))
                    canvas.drawShadow(drawn->path, Color(drawn->color.rgba()), drawn->sigma,
                                      drawn->hidden);
        });
        // An empty recording replays to the bare stripes, which is how the middle looks with no
        // shadow over it.
        const QImage ground = drawn([](Canvas&) {});
        // For the first case this is (20 + 80, 20 + 30) * 2 = (200, 100). At (20.37, 19.81) it is
        // (200.74, 99.62), rounded to (201, 100).
        const QPoint middle = ((c.at + card.center()) * c.dpr).toPoint();
        // Both directions are checked: an opaque card must leave the stripes untouched here, and a
        // translucent or faded one must have darkened them. The image comparison alone would also
        // pass if the shadow were never left out.
        EXPECT_EQ(shadowOnly.pixel(middle) == ground.pixel(middle), c.leftOut);
    }
}

// A card's shadow reaches under the card laid below it, which paints over it opaquely: it is left
// out there, and every pixel comes out as with each card drawn alone, the shadow whole.
TEST(ShadowUnderFill, UnderTheCardsDrawnAfterItIsLeftOutWithoutChangingAPixel)
{
    struct Case {
        const char* name;
        Color below;
        double painterOpacity;
        // How the card below is drawn, around its fill.
        std::function<void(Canvas&, const std::function<void()>&)> around;
    };
    const auto plain = [](Canvas&, const std::function<void()>& fill) { fill(); };
    const Case cases[] = {
        {"an opaque card", Color(0xFFF9F9F9), 1, plain},
        {"a translucent card", Color(0xAAF9F9F9), 1, plain},
        {"a faded painter", Color(0xFFF9F9F9), 0.5, plain},
        {"an opaque card cut by a clip of its own", Color(0xFFF9F9F9), 1,
         [](Canvas& canvas, const std::function<void()>& fill) {
             // The clip ends at 72 while the lower card runs from 64.6 to 112.6, so its fill
             // covers just the top 7.4 units. Shadow further down must stay. The save and restore
             // keep the clip off whatever is recorded next.
             canvas.save();
             canvas.clipRect({0, 0, 200, 72});
             fill();
             canvas.restore();
         }},
        {"an opaque card in a faded group", Color(0xFFF9F9F9), 1,
         [](Canvas& canvas, const std::function<void()>& fill) {
             // The fill is opaque inside the layer, but the layer is blended at 0.5 when it is
             // restored, so the shadow beneath still shows through. The colour of the fill alone
             // does not settle whether it hides anything.
             canvas.saveLayer(QRectF(0, 0, 200, 140), 0.5);
             fill();
             canvas.restore();
         }},
    };
    const RoundedRectangleBorder shape(BorderRadius::circular(14));
    const QRectF above(10.3, 8.6, 170, 48);
    // The upper card spans 8.6 to 56.6 and this one starts at 64.6. The upper shadow's shape,
    // moved down by 6, ends at 62.6, so what reaches under this card is its blurred edge.
    const QRectF below = above.translated(0, 56);
    const BoxShadow shadow{Color(0x66000000), QPointF(0, 6), 16, -2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each card in a picture of its own, or both in one list.
        const auto drawn = [&](bool apart) {
            DisplayList list;
            Canvas canvas(list);
            // With apart set, the card goes into its own list, which is then added to the main one
            // as a picture. Otherwise it is recorded straight into the main list, where its fill
            // follows the other card's shadow directly.
            const auto card = [&](const QRectF& rect, Color color, const auto& around) {
                auto picture = std::make_shared<DisplayList>();
                Canvas own(*picture);
                Canvas& target = apart ? own : canvas;
                const QPainterPath outline = shape.outerPath(rect, TextDirection::LeftToRight);
                target.drawShadow(outline.translated(shadow.offset), shadow.color,
                                  shadow.blurSigma());
                around(target, [&] { target.fillPath(outline, color); });
                if (apart)
                    canvas.drawPicture(picture);
            };
            // The upper card has to come first: the lower card's fill hides the upper shadow only
            // because it is painted after it.
            card(above, Color(0xFFF9F9F9), plain);
            card(below, c.below, c.around);
            QImage image(400, 280, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            image.fill(QColor(0xEE, 0xEE, 0xEE));
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setOpacity(c.painterOpacity);
            list.replay(painter);
            return image;
        };
        // No difference is allowed here, unlike the two levels above, so a single pixel of shadow
        // missing from a place where it can be seen fails the case.
        EXPECT_EQ(test_images::largestChannelDifference(drawn(false), drawn(true)), 0);
    }
}

} // namespace
} // namespace toolkit
