/*
 * Checks how a scroll behaviour treats the edges of a view and when replacing it costs the scroll
 * position. BehaviorStage mounts a scroll view under a theme and a behaviour, and pullDown() drags
 * it past its start with a simulated finger. Overscroll shows while the finger is down and is gone
 * after release, so the offset and the effects are sampled before the finger lifts. show() can be
 * called again on the same stage to swap the behaviour under a live controller.
 */
#include "lumiq_ui/scroll/scroll_behavior.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_custom_paint.h"
#include "toolkit/rendering/render_transform.h"
#include "toolkit/widgets/glowing_overscroll_indicator.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/single_child_scroll_view.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

// A 400 × 800 view scrolling 2,000 px of content under a kit theme of `platform` and `behavior`.
struct BehaviorStage {
    explicit BehaviorStage(TargetPlatform platform,
                           std::shared_ptr<const toolkit::ScrollBehavior> behavior =
                               std::make_shared<BaseScrollBehavior>())
        : platform(platform)
    {
        show(std::move(behavior));
    }

    // The controller and the view stay the same from call to call, so a test can see what survives
    // a change of behaviour.
    void show(std::shared_ptr<const toolkit::ScrollBehavior> behavior)
    {
        toolkit::ScrollableOptions scrollable;
        scrollable.controller = &controller;
        view.setContent(std::make_shared<Theme>(
            testing::kitTheme(Brightness::Light, platform),
            std::make_shared<toolkit::ScrollConfiguration>(
                std::move(behavior),
                std::make_shared<toolkit::SingleChildScrollView>(
                    scrollable, toolkit::ConstrainedBox::sized(400, 2000, nullptr)))));
        view.pump();
    }

    // A finger pulling the content down from its start by 100 px; returns the offset before
    // the finger lifts, when `whileHeld` has looked at the view.
    double pullDown(const std::function<void()>& whileHeld = {})
    {
        // The view starts at offset 0, so ten moves of 10 px ask for offsets below the start.
        // Bouncing edges give way and the offset turns negative; clamped ones hold it at 0.
        QPointF at(200, 200);
        view.pointerDown(at, toolkit::PointerDeviceKind::Touch);
        for (int i = 0; i < 10; ++i) {
            at.ry() += 10;
            view.advance(milliseconds(16));
            view.pointerMove(at, toolkit::PointerDeviceKind::Touch);
        }
        // Read before the release, because the 2 s after it bring a bounced view back to 0.
        const double held = controller.offset();
        if (whileHeld)
            whileHeld();
        view.pointerUp(at, toolkit::PointerDeviceKind::Touch);
        view.advance(milliseconds(2000));
        return held;
    }

    TargetPlatform platform;
    // Declared before the view: the view's scrollable detaches from it as the view ends.
    toolkit::ScrollController controller;
    toolkit::HeadlessView view{QSizeF(400, 800)};
};

TEST(BaseScrollBehavior, TheKitThemesPlatformDecidesTheEdgesWhateverTheHost)
{
    const struct {
        TargetPlatform platform;
        bool bounces;
    } cases[] = {
        {TargetPlatform::IOS, true},      {TargetPlatform::MacOS, true},
        {TargetPlatform::Windows, false}, {TargetPlatform::Linux, false},
        {TargetPlatform::Android, false}, {TargetPlatform::Fuchsia, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        BehaviorStage stage(c.platform);
        // A bounce is checked against a bound, not a distance: any offset under −10 will do.
        // Clamped edges have to give exactly 0. Both kinds must rest at 0 once pullDown() returns.
        const double held = stage.pullDown();
        if (c.bounces)
            EXPECT_LT(held, -10);
        else
            EXPECT_EQ(held, 0);
        EXPECT_EQ(stage.controller.offset(), 0);
    }
}

TEST(BaseScrollBehavior, AnEqualBehaviourMadeAgainKeepsThePositionAndANewPaddingDoesNot)
{
    BehaviorStage stage(TargetPlatform::Windows);
    stage.controller.jumpTo(300);
    // Kept for its address. After a rebuild the old position may be gone, so it is compared and
    // not read through.
    const toolkit::ScrollPosition* first = &stage.controller.position();
    stage.show(std::make_shared<BaseScrollBehavior>());
    EXPECT_EQ(&stage.controller.position(), first);

    const toolkit::EdgeInsets vertical8 = toolkit::EdgeInsets::symmetric(0, 8);
    stage.show(std::make_shared<BaseScrollBehavior>(vertical8));
    EXPECT_NE(&stage.controller.position(), first);
    // The new position takes over the old offset; 300 lies well inside the range of 2,000 − 800 =
    // 1,200.
    EXPECT_EQ(stage.controller.offset(), 300);

    using toolkit::ScrollConfiguration;
    // Equality goes by type and padding, not by instance: a second behaviour with the same padding
    // counts as unchanged, while another class with that padding, or the same class without it,
    // counts as changed.
    const auto base = std::make_shared<BaseScrollBehavior>(vertical8);
    EXPECT_FALSE(ScrollConfiguration::behaviorChanged(
        base, std::make_shared<BaseScrollBehavior>(vertical8)));
    EXPECT_TRUE(ScrollConfiguration::behaviorChanged(
        base, std::make_shared<ShowBarScrollBehavior>(vertical8)));
    EXPECT_TRUE(ScrollConfiguration::behaviorChanged(base, std::make_shared<BaseScrollBehavior>()));
}

TEST(BaseScrollBehavior, AndroidStretchesFuchsiaGlowsInSecondaryAndOthersShowNothing)
{
    const struct {
        TargetPlatform platform;
        bool stretches;
        bool glows;
    } cases[] = {
        {TargetPlatform::Android, true, false}, {TargetPlatform::Fuchsia, false, true},
        {TargetPlatform::IOS, false, false},    {TargetPlatform::Windows, false, false},
        {TargetPlatform::Linux, false, false},  {TargetPlatform::MacOS, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        BehaviorStage stage(c.platform);
        toolkit::RenderObject& root = stage.view.root().renderView();
        // These starting values mean “no effect”, so a platform whose tree has no transform or no
        // glow painter passes through the same checks as the others.
        double stretch = 1.0;
        const toolkit::OverscrollGlowPainter* glow = nullptr;
        (void)stage.pullDown([&] {
            if (auto* transform = testing::findRender<toolkit::RenderTransform>(root))
                stretch = transform->effectiveTransform().m22();
            // A custom paint may belong to something else, such as a scrollbar; the cast then
            // gives null and `glow` stays unset.
            if (auto* paint = testing::findRender<toolkit::RenderCustomPaint>(root))
                glow =
                    dynamic_cast<const toolkit::OverscrollGlowPainter*>(paint->foregroundPainter());
            if (glow) {
                EXPECT_EQ(
                    glow->color(),
                    toolkit::Color(
                        testing::kitTheme(Brightness::Light, c.platform)->colorScheme().secondary));
                // The content is pulled past its start, so the glow belongs to the top edge.
                EXPECT_EQ(glow->edge(), toolkit::AxisDirection::Up);
                EXPECT_GT(glow->strength(), 0.1);
            }
        });
        EXPECT_EQ(stretch > 1.05, c.stretches) << stretch;
        // The finger is up by now and the painter may have been replaced, so `glow` is tested for
        // null and not read. A stretch has to exceed 5% to count.
        EXPECT_EQ(glow != nullptr, c.glows);
        // Released, the content springs back.
        if (auto* transform = testing::findRender<toolkit::RenderTransform>(root)) {
            EXPECT_EQ(transform->effectiveTransform().m22(), 1.0);
        }
        // The desktop themes' bar fades 1.2 s after the bounce ends.
        stage.view.advance(milliseconds(2000));
        EXPECT_TRUE(stage.view.isIdle());
    }
}

} // namespace
} // namespace lumiq
