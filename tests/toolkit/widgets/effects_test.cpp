/*
 * Renders small widget trees without a window and checks opacity animation, blur and snapshot
 * effects. The helpers walk the layer tree or the render tree after a frame, so a test can look at
 * what was built as well as at the pixels. The tests share one rhythm: set content, run a frame by
 * pump or render, then compare. Time moves on by explicit calls to advance, which keeps the
 * animation values predictable.
 */
#include "toolkit/animation/curves.h"
#include "toolkit/painting/blur_layer.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/rendering/render_opacity.h"
#include "toolkit/widgets/animated_opacity.h"
#include "toolkit/widgets/blur.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/snapshot.h"

#include "tests/support/toolkit/counting_painter.h"
#include "tests/support/toolkit/input_scene.h"

#include <gtest/gtest.h>

#include <functional>

namespace toolkit {
namespace {

using testing::viewOf;

// Black and white stripes two pixels wide.
class Stripes final : public CustomPainter {
public:
    // White goes down first, then a black bar at x = 0, 4, 8 and so on, which leaves white gaps
    // two wide between the bars.
    void paint(Canvas& canvas, QSizeF size) const override
    {
        canvas.fillRect(QRectF(QPointF(), size), Color(0xFFFFFFFF));
        for (double x = 0; x < size.width(); x += 4)
            canvas.fillRect(QRectF(x, 0, 2, size.height()), Color(0xFF000000));
    }
    bool shouldRepaint(const CustomPainter&) const override { return false; }
};

ComponentPtr stripes()
{
    return std::make_shared<CustomPaint>(std::make_shared<Stripes>(), nullptr, nullptr,
                                         QSizeF(100, 100));
}

// Takes the mean of the squares minus the square of the mean, over grey values from x = from up to
// but not including to. The range must not be empty, since its length is the divisor. Equal shares
// of pure black (0) and white (255) give 32512.5 - 127.5 * 127.5 = 16256.25, while a uniform row
// gives 0.
double varianceOfRow(const QImage& image, int y, int from, int to)
{
    double sum = 0;
    double squares = 0;
    for (int x = from; x < to; ++x) {
        const double value = qGray(image.pixel(x, y));
        sum += value;
        squares += value * value;
    }
    const double count = to - from;
    const double mean = sum / count;
    return squares / count - mean * mean;
}

// Counts the given layer itself as well as its descendants; layers that are not containers end the
// recursion.
int countLayers(const Layer& layer, const std::function<bool(const Layer&)>& match)
{
    int found = match(layer) ? 1 : 0;
    if (const auto* container = dynamic_cast<const ContainerLayer*>(&layer)) {
        for (const auto& child : container->children())
            found += countLayers(*child, match);
    }
    return found;
}

// The root layer is dereferenced without a check, so the view must already hold one; the blur test
// renders before it calls this.
int blurLayersOf(HeadlessView& view)
{
    return countLayers(*view.root().renderView().layer(),
                       [](const Layer& layer) { return dynamic_cast<const BlurLayer*>(&layer); });
}

// Searches depth first, parents before children, and returns null when the tree has no opacity
// box.
RenderOpacity* firstOpacity(RenderObject& node)
{
    if (auto* found = dynamic_cast<RenderOpacity*>(&node))
        return found;
    RenderOpacity* result = nullptr;
    node.visitChildren([&result](RenderObject& child) {
        // The visit goes on over the remaining siblings after a match, so this check keeps the
        // first hit from being overwritten.
        if (!result)
            result = firstOpacity(child);
    });
    return result;
}

TEST(AnimatedOpacity, ShowsItsFirstOpacityAtOnceAndFollowsChangesFromWhereItStands)
{
    using std::chrono::milliseconds;
    const auto fade = [](double opacity, milliseconds duration) {
        return std::make_shared<Align>(std::make_shared<AnimatedOpacity>(
            opacity, duration, curves::linear(), ConstrainedBox::sized(20, 20, testing::filled())));
    };
    auto view = viewOf(fade(0.0, milliseconds(100)));
    // This pointer is used to the end of the test, over several content changes. That works
    // because each new tree has the same shape, so the render object is updated in place.
    RenderOpacity* box = firstOpacity(view->root().renderView());
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ(box->opacity(), 0.0);
    EXPECT_EQ(box->size(), QSizeF(20, 20)) << "a transparent child keeps its place";
    EXPECT_TRUE(view->isIdle());

    view->setContent(fade(1.0, milliseconds(100)));
    view->pump();
    view->advance(milliseconds(50));
    const double halfway = box->opacity();
    // Linear from 0 to 1 over 100 ms, so 50 ms give 0.5.
    EXPECT_NEAR(halfway, 0.5, 0.05);

    // Turned back halfway, it returns from where it stands instead of jumping to an end.
    view->setContent(fade(0.0, milliseconds(100)));
    view->pump();
    view->advance(milliseconds(20));
    EXPECT_LT(box->opacity(), halfway);
    // A run from about 0.5 down to 0 over 100 ms stands near 0.4 after 20 ms, between the bounds
    // 0.3 and 0.5. A jump to 1 would break the upper bound and a jump to 0 the lower one.
    EXPECT_GT(box->opacity(), halfway * 0.6);
    // Well past the 100 ms of the fade, so the animation has ended and the view can report idle.
    view->advance(milliseconds(200));
    EXPECT_DOUBLE_EQ(box->opacity(), 0.0);
    EXPECT_TRUE(view->isIdle());

    view->setContent(fade(1.0, milliseconds(0)));
    view->pump();
    EXPECT_DOUBLE_EQ(box->opacity(), 1.0) << "a zero duration follows at once";
}

TEST(Blur, LowersTheVarianceOfStripesAndPushesNoLayerAtZero)
{
    auto sharp = viewOf(std::make_shared<Align>(std::make_shared<Blur>(0.0, stripes())));
    const QImage plain = sharp->render();
    EXPECT_EQ(blurLayersOf(*sharp), 0);

    auto soft = viewOf(std::make_shared<Align>(std::make_shared<Blur>(3.0, stripes())));
    const QImage blurred = soft->render();
    EXPECT_EQ(blurLayersOf(*soft), 1);
    // Both images are measured over the same 60 pixels of the same row, so the blur is what
    // differs between the two numbers.
    const double before = varianceOfRow(plain, 200, 170, 230);
    const double after = varianceOfRow(blurred, 200, 170, 230);
    // Makes sure the measured span really lies on stripes; on a uniform area the comparison below
    // would say nothing.
    EXPECT_GT(before, 1000.0);
    EXPECT_LT(after, before / 10.0);
}

TEST(Snapshot, AMoveDoesNotRepaintTheChildWhileSnapshotsAreAllowed)
{
    // The painter works with this notifier and the counter, so both are declared before the view
    // and outlive its tree.
    ValueNotifier<Color> color(Color(0xFF3366CC));
    int paints = 0;
    auto controller = std::make_shared<SnapshotController>(true);
    // One child instance serves every scene, so between two scenes only the translation changes.
    auto child =
        std::make_shared<CustomPaint>(std::make_shared<testing::CountingPainter>(color, paints),
                                      nullptr, nullptr, QSizeF(50, 50));
    auto scene = [&](double left) {
        return std::make_shared<Transform>(
            QTransform::fromTranslate(left, 0),
            std::make_shared<Align>(std::make_shared<Snapshot>(controller, child),
                                    Alignment::topLeft));
    };
    HeadlessView view(QSizeF(200, 100), 2.0);
    view.setContent(scene(0));
    QImage image = view.render();
    EXPECT_EQ(paints, 1);
    // The view has a scale of 2, so pixel (20, 20) is the logical point (10, 10), inside the 50 by
    // 50 child.
    EXPECT_EQ(image.pixelColor(20, 20), QColor(0x33, 0x66, 0xCC));

    view.setContent(scene(60));
    image = view.render();
    EXPECT_EQ(paints, 1) << "a move repainted the child";
    // Logical x = 70 lies in the moved child, which now spans 60 to 110; it was outside the old
    // span of 0 to 50.
    EXPECT_EQ(image.pixelColor(2 * 70, 20), QColor(0x33, 0x66, 0xCC));

    // No new content is set here: the notifier alone has to make the old snapshot stale.
    color.setValue(Color(0xFFCC3333));
    image = view.render();
    EXPECT_EQ(paints, 2) << "a change of the child takes a new snapshot";
    EXPECT_EQ(image.pixelColor(2 * 70, 20), QColor(0xCC, 0x33, 0x33));

    // The switch and the move to 10 fall into one frame and cost one paint, the move to 20 costs
    // another: 2 + 1 + 1 = 4.
    controller->setAllowSnapshotting(false);
    view.setContent(scene(10));
    (void)view.render();
    view.setContent(scene(20));
    (void)view.render();
    EXPECT_EQ(paints, 4) << "without snapshots every move paints the child live";
}

} // namespace
} // namespace toolkit
