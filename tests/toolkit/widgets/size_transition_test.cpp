/*
 * Checks how much of a two-coloured child a size transition shows, and which side of it, by
 * measuring the clipping render object and reading pixels from a rendered frame. One test sets a
 * fixed factor for each row of a table of axes, alignments and text directions; the other runs the
 * animation and also taps inside and outside the shown part. Both hold the animation controller in
 * the test while the view's tree refers to it, so each replaces the content before its controller
 * is destroyed.
 */
#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/render_clip_path.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/transitions.h"

#include "tests/support/toolkit/input_scene.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using namespace std::chrono_literals;

const Color kFirstHalf(0xFFFF0000);
const Color kSecondHalf(0xFF0000FF);

// A 100×80 box whose first half along the axis is red and whose second half is blue.
class Halves final : public CustomPainter {
public:
    explicit Halves(Axis axis) : m_axis(axis) {}
    void paint(Canvas& canvas, QSizeF size) const override
    {
        const bool vertical = m_axis == Axis::Vertical;
        const QSizeF half = vertical ? QSizeF(size.width(), size.height() / 2)
                                     : QSizeF(size.width() / 2, size.height());
        canvas.fillRect(QRectF(QPointF(), half), kFirstHalf);
        canvas.fillRect(
            QRectF(vertical ? QPointF(0, half.height()) : QPointF(half.width(), 0), half),
            kSecondHalf);
    }
    bool shouldRepaint(const CustomPainter&) const override { return false; }

private:
    Axis m_axis;
};

ComponentPtr halves(Axis axis)
{
    return std::make_shared<CustomPaint>(std::make_shared<Halves>(axis), nullptr, nullptr,
                                         QSizeF(100, 80));
}

QRgb pixelAt(const QImage& image, QPointF at)
{
    // Forces full alpha so that comparisons depend on colour alone; a pixel of value zero then
    // reads as opaque black, which matches neither half.
    return image.pixel(at.toPoint()) | 0xFF000000u;
}

// Lets go of the test's animation before it goes.
void letGo(HeadlessView& view)
{
    // Controllers are declared after the view, so they are destroyed first; the pump makes the
    // tree drop the transition while its controller still exists.
    view.setContent(ConstrainedBox::sized(0, 0));
    view.pump();
}

RenderClipPath* firstClip(RenderObject& node)
{
    // Depth first, a node before its children, so the outermost clip on the first matching branch
    // wins; null means there is none at or below this node.
    if (auto* found = dynamic_cast<RenderClipPath*>(&node))
        return found;
    RenderClipPath* result = nullptr;
    node.visitChildren([&result](RenderObject& child) {
        if (!result)
            result = firstClip(child);
    });
    return result;
}

TEST(SizeTransition, ShowsTheAnimatedShareOfItsChildFromTheAlignedSide)
{
    struct Case {
        const char* name;
        Axis axis;
        // Along the axis -1 keeps the child's start and 1 its end; horizontally the text direction
        // decides which side is the start.
        double axisAlignment;
        TextDirection direction;
        double factor;
        QSizeF size;
        // A point inside the shown part, and the half of the child seen there.
        QPointF probe;
        // With the bottom kept at factor 0.5, the 40 px box shows child rows 40 to 80, so the
        // probe at y 20 sees child y 60, which is blue.
        Color seen;
    };
    // Vertically the box takes the whole width it is given (the view's 400).
    const Case cases[] = {
        {"top kept",
         Axis::Vertical,
         -1.0,
         TextDirection::LeftToRight,
         0.5,
         {400, 40},
         {50, 20},
         kFirstHalf},
        {"bottom kept",
         Axis::Vertical,
         1.0,
         TextDirection::LeftToRight,
         0.5,
         {400, 40},
         {50, 20},
         kSecondHalf},
        {"end kept, left to right",
         Axis::Horizontal,
         1.0,
         TextDirection::LeftToRight,
         0.5,
         {50, 400},
         {25, 40},
         kSecondHalf},
        {"end kept, right to left",
         Axis::Horizontal,
         1.0,
         TextDirection::RightToLeft,
         0.5,
         {50, 400},
         {25, 40},
         kFirstHalf},
        {"start kept, right to left",
         Axis::Horizontal,
         -1.0,
         TextDirection::RightToLeft,
         0.5,
         {50, 400},
         {25, 40},
         kSecondHalf},
        {"overshoot below zero",
         Axis::Vertical,
         0.0,
         TextDirection::LeftToRight,
         -0.2,
         {400, 0},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessView view(QSizeF(400, 400));
        AnimationControllerOptions options;
        // Lets the controller hold -0.2, which must give a box of height 0 rather than a negative
        // one.
        options.lowerBound = -1.0;
        options.value = c.factor;
        AnimationController factor(view.scheduler(), options);
        view.setContent(std::make_shared<DirectionScope>(
            c.direction,
            std::make_shared<Align>(
                std::make_shared<SizeTransition>(factor, halves(c.axis), c.axis, c.axisAlignment),
                Alignment::topLeft)));
        view.pump();
        RenderClipPath* box = firstClip(view.root().renderView());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->size(), c.size);
        const QImage image = view.render();
        letGo(view);
        if (c.size.isEmpty())
            continue;
        EXPECT_EQ(pixelAt(image, c.probe), c.seen.argb());
        // Both points lie inside the full 100×80 child but past the 40 px high or 50 px wide shown
        // part.
        const QPointF beyond = c.axis == Axis::Vertical ? QPointF(50, 60) : QPointF(75, 40);
        EXPECT_NE(pixelAt(image, beyond), kFirstHalf.argb()) << "the rest is cut off";
        EXPECT_NE(pixelAt(image, beyond), kSecondHalf.argb()) << "the rest is cut off";
    }
}

TEST(SizeTransition, FollowsItsAnimationAndTakesNoTapsWhereTheChildIsCutOff)
{
    HeadlessView view(QSizeF(400, 400));
    AnimationControllerOptions options;
    options.duration = 100ms;
    AnimationController factor(view.scheduler(), options);
    int taps = 0;
    GestureCallbacks callbacks;
    callbacks.onTap = [&taps] { ++taps; };
    view.setContent(std::make_shared<Align>(
        std::make_shared<SizeTransition>(
            factor, std::make_shared<GestureDetector>(callbacks, halves(Axis::Vertical)),
            Axis::Vertical, -1.0),
        Alignment::topLeft));
    view.pump();

    view.tap({50, 20});
    EXPECT_EQ(taps, 0) << "a closed box takes no space and no taps";

    factor.forward();
    view.pump();
    // Half of the 100 ms run leaves the box about 40 px high: y 20 is shown, y 60 is cut off.
    view.advance(50ms);
    const QImage half = view.render();
    EXPECT_EQ(pixelAt(half, {50, 20}), kFirstHalf.argb());
    EXPECT_NE(pixelAt(half, {50, 60}), kSecondHalf.argb());
    view.tap({50, 60});
    EXPECT_EQ(taps, 0);
    view.tap({50, 20});
    EXPECT_EQ(taps, 1);

    // 150 ms in total passes the end of the run, so the full child shows and takes the tap at y
    // 60.
    view.advance(100ms);
    EXPECT_EQ(pixelAt(view.render(), {50, 60}), kSecondHalf.argb());
    view.tap({50, 60});
    EXPECT_EQ(taps, 2);
    EXPECT_TRUE(view.isIdle());
    letGo(view);
}

} // namespace
} // namespace toolkit
