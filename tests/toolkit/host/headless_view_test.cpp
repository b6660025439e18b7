#include "toolkit/foundation/value_notifier.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"

#include "tests/toolkit/host/animated_scene.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using std::chrono::milliseconds;

// Opacity 0.5 over a 2× scale about the top left over a rounded clip of 40×40 with radius 12,
// filled opaque red: the clip corner lies in the scaled space.
ComponentPtr nestedEffects()
{
    QTransform scale;
    scale.scale(2, 2);
    return std::make_shared<Align>(
        std::make_shared<Opacity>(
            0.5, std::make_shared<Transform>(
                     scale,
                     ClipPath::shape(
                         std::make_shared<RoundedRectangleBorder>(BorderRadius::circular(12)),
                         DecoratedBox::colored(Color(0xFFFF0000), ConstrainedBox::sized(40, 40))),
                     Alignment::topLeft)),
        Alignment::topLeft);
}

TEST(HeadlessView, NestedOpacityTransformAndRoundedClipCompose)
{
    struct Case {
        const char* name;
        double dpr;
    };
    for (const Case& c : {Case{"1x", 1.0}, Case{"2x", 2.0}}) {
        SCOPED_TRACE(c.name);
        HeadlessView view({100, 100}, c.dpr);
        view.setContent(nestedEffects());
        const QImage image = view.render();
        ASSERT_EQ(image.size(), QSize(100, 100) * c.dpr);
        const auto at = [&](double x, double y) {
            return image.pixel(int(x * c.dpr), int(y * c.dpr));
        };
        // Inside the scaled clip: red at half opacity (premultiplied).
        const QRgb inside = at(40, 40);
        EXPECT_NEAR(qAlpha(inside), 128, 1);
        EXPECT_NEAR(qRed(inside), 128, 1);
        EXPECT_EQ(qGreen(inside), 0);
        // The corner cut away by the clip, and everything beyond the scaled box, stay clear.
        EXPECT_EQ(qAlpha(at(2, 2)), 0);
        EXPECT_EQ(qAlpha(at(85, 40)), 0);
        // Still inside the box near the far edge: the scale applied to the whole subtree.
        EXPECT_NEAR(qAlpha(at(75, 40)), 128, 1);
    }
}

TEST(HeadlessView, AFrameKeepsNothingOfTheLastWhereItsContentNoLongerReaches)
{
    const auto box = [](Alignment alignment) {
        return std::make_shared<Align>(
            DecoratedBox::colored(Color(0xFFFF0000), ConstrainedBox::sized(20, 20)), alignment);
    };
    HeadlessView view({400, 300}, 2.0);
    view.setContent(box(Alignment::topLeft));
    EXPECT_EQ(view.render().pixel(10, 10), 0xFFFF0000);
    // The frame's memory comes back with the red still in it, far from where the box now is.
    view.setContent(box(Alignment::bottomRight));
    const QImage moved = view.render();
    EXPECT_EQ(qAlpha(moved.pixel(10, 10)), 0);
    EXPECT_EQ(moved.pixel(790, 590), 0xFFFF0000);
}

TEST(HeadlessView, SameAnimatedSceneAtTheSameTimesGivesIdenticalImages)
{
    const milliseconds times[] = {milliseconds(0), milliseconds(100), milliseconds(200),
                                  milliseconds(400)};
    const auto renderAll = [&] {
        HeadlessView view({200, 120}, 2.0);
        view.setContent(std::make_shared<testing::AnimatedCard>());
        std::vector<QImage> images;
        for (milliseconds time : times)
            images.push_back(view.renderAt(time));
        return images;
    };
    const std::vector<QImage> first = renderAll();
    const std::vector<QImage> second = renderAll();
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(times[i].count());
        EXPECT_EQ(first[i], second[i]);
    }
    // The scene moves between the times and comes to rest at the end.
    EXPECT_NE(first[1], first[2]);
    EXPECT_NE(first[2], first[3]);
}

// A rounded card that stays, and beside it, in a layer of its own of a fixed size, a card whose
// width and caption tell the count.
ComponentPtr cardsCounting(ValueNotifier<int>& count)
{
    ShapeDecoration decoration;
    decoration.color = Color(0xFF3366CC);
    decoration.shape = std::make_shared<RoundedSuperellipseBorder>(BorderRadius::circular(12));
    decoration.shadows = {BoxShadow{Color(0x40000000), {0, 4}, 8, 0}};
    auto counted = std::make_shared<ListenableBuilder>(count, [&count, decoration](BuildContext&) {
        return std::make_shared<Align>(
            std::make_shared<DecoratedBox>(
                decoration, ConstrainedBox::sized(
                                20.0 + 30 * count.value(), 60,
                                std::make_shared<Text>(QString::number(count.value() * 111)))),
            Alignment::topLeft);
    });
    return std::make_shared<Align>(
        Flex::row({std::make_shared<DecoratedBox>(decoration, ConstrainedBox::sized(80, 60)),
                   ConstrainedBox::sized(180, 80, std::make_shared<RepaintBoundary>(counted))}),
        Alignment::topLeft);
}

TEST(HeadlessView, AFramePaintedAgainWhereItChangedMatchesOnePaintedWhole)
{
    ValueNotifier<int> count(1);
    HeadlessView view({300, 120}, 2.0);
    view.setContent(cardsCounting(count));
    (void)view.render();
    // The card grows, shrinks and grows again; each frame is painted into the last one's image.
    for (int value : {3, 2, 4}) {
        SCOPED_TRACE(value);
        count.setValue(value);
        const QImage again = view.render();
        ValueNotifier<int> same(value);
        HeadlessView fresh({300, 120}, 2.0);
        fresh.setContent(cardsCounting(same));
        EXPECT_EQ(again, fresh.render());
        // The floor a frame is measured against draws the same picture from nothing.
        EXPECT_EQ(again, view.root().composeWhole());
    }
}

TEST(HeadlessView, AStillPageUnderAMovingCardIsPaintedOnceAndDrawnFromItsImage)
{
    std::vector<ComponentPtr> rows;
    for (int i = 0; i < 20; ++i)
        rows.push_back(Flex::row({DecoratedBox::colored(Color(0x803366CC + 0x1000 * i),
                                                        ConstrainedBox::sized(30 + 10 * i, 20)),
                                  std::make_shared<Text>(QString("Row %1").arg(i))}));
    HeadlessView view({600, 400}, 2.0);
    view.setContent(std::make_shared<Stack>(
        std::vector<ComponentPtr>{std::make_shared<RepaintBoundary>(DecoratedBox::colored(
                                      Color(0xFFF4F0F8), Flex::column(std::move(rows)))),
                                  std::make_shared<testing::SlidingCard>()},
        Alignment::topLeft, StackFit::Expand));
    (void)view.render();
    int frames = 0;
    while (view.scheduler().hasScheduledFrame()) {
        SCOPED_TRACE(++frames);
        view.advance(milliseconds(16));
        const QImage frame = view.root().toImage();
        // Painted again where the card moved, over the page's image: the pixels of the page
        // composed whole.
        ASSERT_EQ(frame, view.root().composeWhole());
        if (view.scheduler().hasScheduledFrame())
            EXPECT_EQ(view.root().stillLayers().keptImages(), frames > 1 ? 1 : 0);
    }
    EXPECT_GT(frames, 10);
    EXPECT_EQ(view.root().stillLayers().rasterisations(), 1);
    // The motion ended: nothing is kept.
    EXPECT_EQ(view.root().stillLayers().keptImages(), 0);
}

TEST(HeadlessView, AnIdleTreeSchedulesNoFrames)
{
    HeadlessView view({100, 100});
    view.setContent(std::make_shared<testing::AnimatedCard>());
    (void)view.renderAt(milliseconds(1000));
    view.timers().runUntilIdle();
    EXPECT_FALSE(view.scheduler().hasScheduledFrame());
    EXPECT_EQ(view.timers().pendingCount(), 0u);
    const int frames = view.scheduler().frameCount();
    view.advance(milliseconds(1000));
    EXPECT_EQ(view.scheduler().frameCount(), frames);
}

} // namespace
} // namespace toolkit
