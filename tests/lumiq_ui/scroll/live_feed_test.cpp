/*
 * Drives two scroll widgets in a headless 400 × 800 view with simulated fingers and mice, and
 * checks offsets, callbacks and the text on screen. Feed mounts a ScrollToEndBox whose physics and
 * callbacks reach back into the fixture; Floating mounts a FloatingScrollbar and reads its pill
 * from the render tree. Both declare the controller ahead of the stage, so the stage and its
 * scroll view are destroyed first. Tests move time on by hand to get past flings and animations.
 * 4,000 px of content scroll to 4,000 − 800 = 3,200 at most.
 */
#include "lumiq_ui/scroll/floating_scrollbar.h"
#include "lumiq_ui/scroll/follow_end_scroll_physics.h"
#include "lumiq_ui/scroll/scroll_to_end_box.h"

#include "tests/lumiq_ui/scroll/scrollbar_stage.h"

#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/scroll_position.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::BarStage;
constexpr auto kFeedTouch = toolkit::PointerDeviceKind::Touch;

// A feed of `length` px on `controller`, around a box with reports counted.
struct Feed {
    // show() runs after the members are built, so it may use the stage and physics declared below.
    // Their lambdas keep `this`, so a Feed has to stay where it was made.
    explicit Feed(bool following = false) : following(following) { show(); }

    void show(double length = 4000)
    {
        ScrollToEndBoxOptions options;
        options.controller = &controller;
        // The box gets the flag's present value, while the physics reads the member through its
        // lambda. After changing `following`, call show() again or the box keeps the old one.
        options.following = following;
        options.onEndLeft = [this] { ++left; };
        options.onEndReached = [this] { ++reached; };
        toolkit::ScrollableOptions scrollable;
        scrollable.controller = &controller;
        scrollable.physics = physics;
        stage.show(std::make_shared<ScrollToEndBox>(
            options, std::make_shared<toolkit::SingleChildScrollView>(
                         scrollable, toolkit::ConstrainedBox::sized(400, length, nullptr))));
    }

    // Ten equal moves 16 ms apart leave the finger with speed at release, and the 3 s afterwards
    // let a fling run out. A positive `dy` pulls the content down, towards the start; −300 goes 30
    // px a step towards the end.
    void fingerDrag(double dy)
    {
        QPointF at(200, 400);
        stage.view.pointerDown(at, kFeedTouch);
        for (int i = 0; i < 10; ++i) {
            at.ry() += dy / 10;
            stage.view.advance(milliseconds(16));
            stage.view.pointerMove(at, kFeedTouch);
        }
        stage.view.pointerUp(at, kFeedTouch);
        stage.view.advance(milliseconds(3000));
    }

    bool following = false;
    int left = 0;
    int reached = 0;
    toolkit::ScrollController controller;
    std::shared_ptr<FollowEndScrollPhysics> physics =
        std::make_shared<FollowEndScrollPhysics>([this] { return following; });
    BarStage stage{TargetPlatform::Windows, std::make_shared<HiddenBarScrollBehavior>()};
};

TEST(ScrollToEndBox, AUserScrollTowardsTheStartWhileFollowingLeavesTheEnd)
{
    Feed feed;
    feed.controller.jumpTo(3200);
    feed.following = true;
    feed.show();
    feed.stage.view.pump();
    // Mounting and jumping may have made reports of their own; from here the counts belong to the
    // drag.
    feed.left = feed.reached = 0;
    feed.fingerDrag(100);
    EXPECT_GE(feed.left, 1);
    EXPECT_EQ(feed.reached, 0);
}

TEST(ScrollToEndBox, AFlingThatEndsAtTheEndReachesItWhileNotFollowing)
{
    Feed feed;
    feed.controller.jumpTo(3000);
    // `left` isn't cleared, so the zero expected below covers the jump from the start as well.
    feed.reached = 0;
    // A fast upward swipe runs into the end and stops there.
    feed.fingerDrag(-300);
    EXPECT_EQ(feed.controller.offset(), 3200);
    EXPECT_EQ(feed.reached, 1);
    EXPECT_EQ(feed.left, 0);
}

TEST(ScrollToEndBox, FollowingSwitchedOnJumpsToTheEndOnlyWhenAwayFromIt)
{
    for (const double from : {1000.0, 3200.0}) {
        SCOPED_TRACE(from);
        Feed feed;
        feed.controller.jumpTo(from);
        toolkit::ScrollPosition* position = &feed.controller.position();
        std::vector<double> moves;
        // Subscribed after the jump to `from`, which therefore isn't counted. Declared last, it
        // goes before the feed and vector its callback uses.
        toolkit::ListenerSubscription watch(feed.controller,
                                            [&] { moves.push_back(feed.controller.offset()); });
        feed.following = true;
        feed.show();
        feed.stage.view.pump();
        EXPECT_EQ(feed.controller.offset(), 3200);
        // The offset alone couldn't tell whether the rebuild kept the position or made another;
        // the address can.
        EXPECT_EQ(&feed.controller.position(), position);
        EXPECT_EQ(moves.size(), from == 3200.0 ? 0u : 1u);
    }
}

TEST(FollowEndScrollPhysics, AFollowingFeedAtItsEndStaysThereAsRowsArrive)
{
    // Growing from 4,000 to 5,000 px moves the end from 3,200 to 4,200. A follower at the old end
    // goes along, while a follower at 1,000 and a feed that doesn't follow stay put.
    const struct {
        bool following;
        double from;
        double expected;
    } cases[] = {{true, 3200, 4200}, {false, 3200, 3200}, {true, 1000, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.following);
        SCOPED_TRACE(c.from);
        Feed feed(c.following);
        feed.controller.jumpTo(c.from);
        feed.show(5000);
        EXPECT_EQ(feed.controller.offset(), c.expected);
    }
}

// A floating bar over 4,000 px whose labels name the fraction in tenths.
struct Floating {
    explicit Floating(TargetPlatform platform, double length = 4000) : stage(platform)
    {
        FloatingScrollbarOptions options;
        options.controller = &controller;
        options.alwaysShowThumb = true;
        options.labelBuilder = [](double fraction) -> std::optional<QString> {
            return QStringLiteral("at %1").arg(std::round(fraction * 10));
        };
        stage.show(
            std::make_shared<FloatingScrollbar>(options, testing::scrolling(controller, length)));
    }

    // Every text shown, with where it lies in the view.
    [[nodiscard]] std::vector<std::pair<QString, QRectF>> texts()
    {
        // The rectangle is the text's own, without the pill's padding, which tests subtract from
        // the pill's edge. The results are copies, so they outlast the render objects.
        std::vector<toolkit::RenderParagraph*> found;
        collect(stage.view.root().renderView(), found);
        std::vector<std::pair<QString, QRectF>> shown;
        for (auto* paragraph : found)
            shown.emplace_back(
                paragraph->text().toPlainText(),
                paragraph->transformTo(nullptr).mapRect(QRectF(QPointF(), paragraph->size())));
        return shown;
    }
    static void collect(toolkit::RenderObject& node, std::vector<toolkit::RenderParagraph*>& out)
    {
        // Depth first and in child order, which settles what shown[0] and shown[1] are.
        if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&node))
            out.push_back(paragraph);
        node.visitChildren([&out](toolkit::RenderObject& child) { collect(child, out); });
    }

    toolkit::ScrollController controller;
    BarStage stage;
};

TEST(FloatingScrollbar, OnDesktopThePillSits20FromTheRightWithTheLabelAlone)
{
    // The thumb is 800 × 800 / 4,000 = 160 px tall with 640 px to travel. Taking it from y 80 to
    // 480 moves it 400 px, a fraction of 0.625, so the label rounds 6.25 to 6. Straying 95 px to
    // the left adds no rate on a desktop theme.
    Floating bar(TargetPlatform::Windows);
    toolkit::HeadlessView& view = bar.stage.view;
    view.pointerDown(QPointF(395, 80));
    view.advance(milliseconds(16));
    view.pointerMove(QPointF(395, 400));
    view.advance(milliseconds(16));
    view.pointerMove(QPointF(300, 480));
    view.advance(milliseconds(200));
    auto shown = bar.texts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, QStringLiteral("at 6"));
    // 20 from the right edge, less the pill's 12 of padding; centred on the thumb.
    EXPECT_EQ(shown[0].second.right(), 400 - 20 - 12);
    const double thumbCentre = bar.stage.bar().thumbRect()->center().y();
    EXPECT_NEAR(shown[0].second.center().y(), thumbCentre, 1);

    // The pill outlasts the release by over 400 ms and is gone by 800 ms.
    view.pointerUp(QPointF(300, 480));
    view.advance(milliseconds(400));
    EXPECT_EQ(bar.texts().size(), 1u);
    view.advance(milliseconds(400));
    EXPECT_TRUE(bar.texts().empty());
    EXPECT_TRUE(view.isIdle());
}

TEST(FloatingScrollbar, OnATouchThemeScrubbingShowsTheRateBesideTheLabel)
{
    Floating bar(TargetPlatform::Android);
    toolkit::HeadlessView& view = bar.stage.view;
    QPointF at(395, 80);
    view.pointerDown(at, kFeedTouch);
    view.advance(milliseconds(16));
    // Aside first, then down, so the slower rate already holds for the 40 px that follow. 100 px
    // contain two full steps of 48, halving the rate twice to 0.25.
    at.rx() -= 100;
    view.pointerMove(at, kFeedTouch);
    view.advance(milliseconds(16));
    at.ry() += 40;
    view.pointerMove(at, kFeedTouch);
    view.advance(milliseconds(200));
    const auto shown = bar.texts();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].first, QStringLiteral("0.25×"));
    // 40 from the right on a touch theme.
    EXPECT_EQ(shown[1].second.right(), 400 - 40 - 12);
    view.pointerUp(at, kFeedTouch);
}

TEST(FloatingScrollbar, ThePillStaysInBoundsAndShowsNoLabelWhenNothingScrolls)
{
    // Dragged to the very end, the pill keeps 8 px over the bottom edge.
    Floating bar(TargetPlatform::Windows);
    toolkit::HeadlessView& view = bar.stage.view;
    view.pointerDown(QPointF(395, 80));
    view.advance(milliseconds(16));
    view.pointerMove(QPointF(395, 90));
    view.advance(milliseconds(16));
    // Far below the view's 800 px, so the fraction has to stop at 1, and the text may reach no
    // lower than 786.
    view.pointerMove(QPointF(395, 2000));
    view.advance(milliseconds(200));
    auto shown = bar.texts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, QStringLiteral("at 10"));
    EXPECT_LE(shown[0].second.bottom(), 800 - 8 - 6);
    view.pointerUp(QPointF(395, 2000));

    // Content that fits its viewport has no thumb to drag and no label to show.
    Floating fits(TargetPlatform::Windows, 500);
    fits.stage.view.pointerDown(QPointF(395, 80));
    fits.stage.view.advance(milliseconds(16));
    fits.stage.view.pointerMove(QPointF(395, 200));
    fits.stage.view.advance(milliseconds(200));
    EXPECT_TRUE(fits.texts().empty());
}

TEST(FloatingScrollbar, RatesReadAsTheirShortestDecimal)
{
    // No padding zeros, yet 0.125, the slowest scrub rate, keeps its three decimals.
    EXPECT_EQ(FloatingScrollbar::rateText(0.5), QStringLiteral("0.5×"));
    EXPECT_EQ(FloatingScrollbar::rateText(0.125), QStringLiteral("0.125×"));
}

} // namespace
} // namespace lumiq
