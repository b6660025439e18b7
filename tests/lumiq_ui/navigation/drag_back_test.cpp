#include "lumiq_ui/card_page_route.h"
#include "lumiq_ui/drag_back.h"

#include "tests/lumiq_ui/navigation/route_fixtures.h"

#include "toolkit/widgets/paint_components.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::KitNavigatorView;

std::shared_ptr<CardPageRoute> page()
{
    return std::make_shared<CardPageRoute>([](toolkit::BuildContext&) {
        return toolkit::DecoratedBox::colored(toolkit::Color(0xFF808080), nullptr);
    });
}

// Drags from the middle of the view by `distance` (the first 11 px passing the slop) in steps
// of `step` px every 16 ms, then lets go after `pause`.
void drag(toolkit::HeadlessView& view, double distance, double step, milliseconds pause)
{
    QPointF at(100, 200);
    view.pointerDown(at);
    at.rx() += 11;
    view.pointerMove(at);
    double moved = 11;
    while (std::abs(moved) < std::abs(distance)) {
        const double next =
            std::copysign(std::min(std::abs(step), std::abs(distance - moved)), distance);
        moved += next;
        at.rx() += next;
        view.advance(milliseconds(16));
        view.pointerMove(at);
    }
    // Held still: the pointer's speed is forgotten after a pause.
    if (pause.count() > 0) {
        view.advance(pause);
        view.pointerMove(at);
    }
    view.pointerUp(at);
}

TEST(DragBack, AReleasePopsPastTheThresholdOrWithEnoughSpeedElseSpringsBack)
{
    struct Case {
        const char* name;
        double distance;
        double step;
        milliseconds pause;
        bool pops;
    };
    // 0.4665 × 400 = 186.6 px, counting a third of a second of the release velocity.
    const Case cases[] = {
        {"45 % without velocity", 180, 10, milliseconds(60), false},
        {"47 % without velocity", 188, 10, milliseconds(60), true},
        {"20 % at 1,000 px/s", 80, 16, milliseconds(0), true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        KitNavigatorView nav(page());
        auto top = page();
        (void)nav.navigator().push(top);
        nav.settle();
        std::vector<toolkit::AnimationStatus> statuses;
        const toolkit::ListenerId id = top->animation().addStatusListener(
            [&] { statuses.push_back(top->animation().status()); });
        drag(*nav.view, row.distance, row.step, row.pause);
        EXPECT_TRUE(nav.navigator().userGestureInProgress().value() || !top->isActive() ||
                    top->animation().isAnimating() || top->animation().isCompleted());
        nav.settle();
        EXPECT_EQ(top->isActive(), !row.pops);
        EXPECT_FALSE(nav.navigator().userGestureInProgress().value());
        // Mid-drag the controller never settled.
        ASSERT_FALSE(statuses.empty());
        for (std::size_t i = 0; i + 1 < statuses.size(); ++i) {
            EXPECT_NE(statuses[i], toolkit::AnimationStatus::Completed);
            EXPECT_NE(statuses[i], toolkit::AnimationStatus::Dismissed);
        }
        if (top->isActive()) {
            EXPECT_EQ(top->animation().value(), 1.0);
            top->animation().removeStatusListener(id);
        }
        EXPECT_TRUE(nav.view->isIdle());
    }
}

TEST(DragBack, PullingTowardsTheLeadingSideMeetsARubberBand)
{
    KitNavigatorView nav(page());
    auto top = page();
    (void)nav.navigator().push(top);
    nav.settle();
    QPointF at(300, 200);
    nav.view->pointerDown(at);
    at.rx() += 11;
    nav.view->pointerMove(at);
    at.rx() -= 11;
    nav.view->advance(milliseconds(16));
    nav.view->pointerMove(at);
    for (int i = 0; i < 20; ++i) {
        at.rx() -= 10;
        nav.view->advance(milliseconds(16));
        nav.view->pointerMove(at);
    }
    nav.view->advance(milliseconds(300));
    // −(1 − 1/1.55) × 200 ≈ −70.97 px: 0.177 of the width past the open position.
    EXPECT_NEAR(top->dragBack().overdrag().value(), 70.97 / 400, 0.002);
    nav.view->pointerUp(at);
    nav.settle();
    EXPECT_EQ(top->dragBack().overdrag().value(), 0.0);
    EXPECT_EQ(top->animation().value(), 1.0);
    EXPECT_TRUE(top->isActive());
}

TEST(DragBack, NoDragStartsUnderAnotherRouteOrOnTheHomeRoute)
{
    auto home = std::make_shared<HomeRoute>([](toolkit::BuildContext&) {
        return toolkit::DecoratedBox::colored(toolkit::Color(0xFF808080), nullptr);
    });
    KitNavigatorView nav(home);
    drag(*nav.view, 200, 10, milliseconds(60));
    nav.settle();
    EXPECT_TRUE(home->isActive());
    EXPECT_EQ(home->animation().value(), 1.0);

    auto lower = page();
    (void)nav.navigator().push(lower);
    nav.settle();
    auto upper = page();
    (void)nav.navigator().push(upper);
    nav.view->advance(milliseconds(100));
    // The page below cannot be dragged while the page above is still coming in.
    EXPECT_FALSE(lower->dragBack().isEnabled());
    nav.settle();
    nav.navigator().didStartUserGesture();
    EXPECT_FALSE(upper->dragBack().isEnabled());
    nav.navigator().didStopUserGesture();
    EXPECT_TRUE(upper->dragBack().isEnabled());
}

} // namespace
} // namespace lumiq
