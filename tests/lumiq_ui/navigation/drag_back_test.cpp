/*
 * Drags pages with a simulated pointer and checks whether the release pops the page or springs it
 * back. Each test settles a push first, then sends pointer events with 16 ms of virtual time
 * between the moves, because the release speed is worked out from them. After letting go it runs
 * the view until it is idle and looks at the route, the navigator's gesture flag and the focus.
 * The views are 400 px wide, which puts the threshold of 46.65 % at 186.6 px. Besides the outcome,
 * the tests cover when a drag may start at all: by direction, by reading direction and by what
 * else the navigator is doing.
 */
#include "lumiq_ui/navigation/card_page_route.h"
#include "lumiq_ui/navigation/drag_back.h"

#include "tests/lumiq_ui/navigation/route_fixtures.h"

#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"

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
    // A drag to the left starts at 300 and one to the right at 100, so that even 200 px stay
    // inside the 400 px view.
    QPointF at(distance < 0 ? 300 : 100, 200);
    view.pointerDown(at);
    double moved = std::copysign(11.0, distance);
    at.rx() += moved;
    view.pointerMove(at);
    // The last step is cut to what is left, so the drag ends exactly on `distance`: 180 in steps
    // of 10 is 11 + 16 × 10 + 9. Without the cut it would run past it and could cross the
    // threshold.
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
        // The move in place after the wait gives a sample with time but no distance.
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
        nav.tester->pumpAndSettle();
        std::vector<toolkit::AnimationStatus> statuses;
        // Added after the push has settled, so the list holds only what the drag and its release
        // cause.
        const toolkit::ListenerId id = top->animation().addStatusListener(
            [&] { statuses.push_back(top->animation().status()); });
        drag(*nav.view, row.distance, row.step, row.pause);
        // Right after the release the route has to be in some defined state: still held by the
        // gesture, gone, moving or back at rest.
        EXPECT_TRUE(nav.navigator().userGestureInProgress().value() || !top->isActive() ||
                    top->animation().isAnimating() || top->animation().isCompleted());
        nav.tester->pumpAndSettle();
        EXPECT_EQ(top->isActive(), !row.pops);
        EXPECT_FALSE(nav.navigator().userGestureInProgress().value());
        // Mid-drag the controller never settled.
        ASSERT_FALSE(statuses.empty());
        // Leaves out the last entry, the one status that may be a settled one. Writing `i + 1 <
        // size()` avoids subtracting from an unsigned size.
        for (std::size_t i = 0; i + 1 < statuses.size(); ++i) {
            EXPECT_NE(statuses[i], toolkit::AnimationStatus::Completed);
            EXPECT_NE(statuses[i], toolkit::AnimationStatus::Dismissed);
        }
        // A page that sprang back has to be fully open again. The listener writes to `statuses`,
        // which is destroyed before `top`, so it comes off while the list still exists.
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
    nav.tester->pumpAndSettle();
    QPointF at(300, 200);
    nav.view->pointerDown(at);
    // 11 px in the back direction start the drag; a pull to the left alone would not be taken. The
    // next move returns to 300, so the pull that follows is counted from the open position.
    at.rx() += 11;
    nav.view->pointerMove(at);
    at.rx() -= 11;
    nav.view->advance(milliseconds(16));
    nav.view->pointerMove(at);
    // 20 × 10 = 200 px to the left, ending at x = 100 with the pointer still down.
    for (int i = 0; i < 20; ++i) {
        at.rx() -= 10;
        nav.view->advance(milliseconds(16));
        nav.view->pointerMove(at);
    }
    nav.view->advance(milliseconds(300));
    // −(1 − 1/1.55) × 200 ≈ −70.97 px: 0.177 of the width past the open position.
    EXPECT_NEAR(top->dragBack().overdrag().value(), 70.97 / 400, 0.002);
    nav.view->pointerUp(at);
    nav.tester->pumpAndSettle();
    // Let go, the band returns to exactly 0, and the page itself has never left its open position.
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
    // 200 px is past the 186.6 px at which a card would pop, so only the kind of route keeps this
    // one in place.
    drag(*nav.view, 200, 10, milliseconds(60));
    nav.tester->pumpAndSettle();
    EXPECT_TRUE(home->isActive());
    EXPECT_EQ(home->animation().value(), 1.0);

    auto lower = page();
    (void)nav.navigator().push(lower);
    nav.tester->pumpAndSettle();
    auto upper = page();
    (void)nav.navigator().push(upper);
    // Well short of the push's end, so `upper` is still moving when `lower` is asked.
    nav.view->advance(milliseconds(100));
    // The page below cannot be dragged while the page above is still coming in.
    EXPECT_FALSE(lower->dragBack().isEnabled());
    nav.tester->pumpAndSettle();
    // Stands in for a gesture made elsewhere on the same navigator. The start and stop calls have
    // to be paired, or drags would stay disabled.
    nav.navigator().didStartUserGesture();
    EXPECT_FALSE(upper->dragBack().isEnabled());
    nav.navigator().didStopUserGesture();
    EXPECT_TRUE(upper->dragBack().isEnabled());
}

TEST(DragBack, RightToLeftTheDragMirrors)
{
    toolkit::GlobalKey key;
    toolkit::HeadlessView view(QSizeF(400, 400));
    toolkit::NavigatorOptions options;
    options.initialRouteObject = page();
    view.setContent(std::make_shared<toolkit::DirectionScope>(
        toolkit::TextDirection::RightToLeft,
        std::make_shared<ViewScope>(QSizeF(400, 400), true, QSizeF(),
                                    std::make_shared<toolkit::Navigator>(options, key.key()))));
    view.pump();
    auto& navigator = *key.currentState<toolkit::NavigatorState>();
    // The sign is mirrored: 180 now pulls towards the leading side, −180 is 45 % of the way back
    // and −188 is 47 %.
    for (const double distance : {180.0, -180.0, -188.0}) {
        SCOPED_TRACE(distance);
        auto top = page();
        (void)navigator.push(top);
        // A fixed second, as this view has no tester to settle it; it outlasts the push spring of
        // about 450 ms.
        view.advance(milliseconds(1000));
        drag(view, distance, 10, milliseconds(60));
        view.advance(milliseconds(1000));
        // Towards the leading side (now the right) it only stretches; back past 46.65 % pops.
        EXPECT_EQ(top->isActive(), distance != -188.0);
        // Removes the page that stayed, so that each round starts from the first page alone.
        if (top->isActive())
            navigator.pop();
        view.advance(milliseconds(1000));
        EXPECT_TRUE(view.isIdle());
    }
}

// A page that may be dismissed down as well as back, over content that pans, so that the
// drag has to win against the content's own.
class DismissiblePage final : public toolkit::PageRoute, public DragBackRoute {
public:
    DismissiblePage()
        : PageRoute([](toolkit::BuildContext&) {
              toolkit::GestureCallbacks pan;
              // Empty on purpose: a pan callback being present is what makes the content compete
              // for the pointer.
              pan.onPanStart = [](const toolkit::DragStartDetails&) {};
              return std::make_shared<toolkit::GestureDetector>(
                  pan, toolkit::DecoratedBox::colored(toolkit::Color(0xFF808080), nullptr));
          })
    {}

    DragBack& dragBack() override { return m_drag; }
    [[nodiscard]] toolkit::ComponentPtr buildTransitions(toolkit::BuildContext&,
                                                         toolkit::Animation<double>&,
                                                         toolkit::Animation<double>&,
                                                         toolkit::ComponentPtr child) override
    {
        // Both axes, so a drag may move the page sideways or down, and the recognizer has to pick
        // one at the start.
        return dragBackDetector(m_drag, std::move(child), DragBackAxes::Both);
    }

protected:
    void dispose() override
    {
        // Before the base class, because the drag was built on this route and has to let go while
        // the route is still intact.
        m_drag.dispose();
        PageRoute::dispose();
    }

private:
    DragBack m_drag{*this};
};

TEST(DragBack, TheDismissRecognizerTakesOnlyALevelBackOrADownwardStart)
{
    struct Case {
        const char* name;
        // `first` is the offset of the first move, which alone decides. An empty `axis` means that
        // no drag may start.
        QPointF first;
        std::optional<toolkit::DragAxis> axis;
    };
    const Case cases[] = {
        {"first upward", {2, -12}, std::nullopt},
        {"upward with a long way back", {30, -2}, std::nullopt},
        {"slanted", {12, 8}, std::nullopt},
        {"towards the leading side", {-12, 1}, std::nullopt},
        {"down", {2, 12}, toolkit::DragAxis::Vertical},
        {"back", {12, 2}, toolkit::DragAxis::Horizontal},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        KitNavigatorView nav(page());
        auto top = std::make_shared<DismissiblePage>();
        (void)nav.navigator().push(top);
        nav.tester->pumpAndSettle();
        QPointF at(200, 200);
        nav.view->pointerDown(at);
        at += row.first;
        nav.view->advance(milliseconds(16));
        nav.view->pointerMove(at);
        // Once decided, the rest of the way no longer matters.
        at += QPointF(0, 20);
        // The extra 20 px down must change nothing: (2, −12) becomes (2, 8) and stays refused, and
        // (12, 2) becomes (12, 22) and stays horizontal.
        nav.view->advance(milliseconds(16));
        nav.view->pointerMove(at);
        EXPECT_EQ(top->dragBack().isDragging(), row.axis.has_value());
        // The navigator has to agree with the page: a refused drag must not leave it believing
        // that a gesture is running.
        EXPECT_EQ(nav.navigator().userGestureInProgress().value(), row.axis.has_value());
        if (row.axis) {
            EXPECT_EQ(top->dragBack().dragAxis(), *row.axis);
        }
        nav.view->pointerUp(at);
        nav.tester->pumpAndSettle();
        EXPECT_TRUE(top->isActive()) << "no drag here goes far enough back to pop";
        EXPECT_TRUE(nav.view->isIdle());
    }
}

TEST(DragBack, AFocusedFieldGetsTheFocusBackAfterADragThatSpringsBack)
{
    // Both nodes are declared before the view because the tree holds pointers to them and has to
    // go first.
    toolkit::FocusNode field;
    // Something beside the navigator that takes the focus while the page is dragged.
    toolkit::FocusNode outside;
    toolkit::FocusOptions besides;
    besides.node = &outside;
    toolkit::GlobalKey key;
    toolkit::HeadlessView view(QSizeF(400, 400));
    toolkit::NavigatorOptions options;
    options.initialRouteObject = page();
    view.setContent(std::make_shared<ViewScope>(
        QSizeF(400, 400), true, QSizeF(),
        std::make_shared<toolkit::Stack>(std::vector<toolkit::ComponentPtr>{
            std::make_shared<toolkit::Navigator>(options, key.key()),
            std::make_shared<toolkit::Focus>(besides, toolkit::ConstrainedBox::sized(1, 1))})));
    view.pump();
    auto& navigator = *key.currentState<toolkit::NavigatorState>();
    auto top = std::make_shared<CardPageRoute>([&field](toolkit::BuildContext&) {
        toolkit::FocusOptions focus;
        focus.node = &field;
        return std::make_shared<toolkit::Focus>(
            focus, toolkit::DecoratedBox::colored(toolkit::Color(0xFF808080), nullptr));
    });
    (void)navigator.push(top);
    view.advance(milliseconds(1000));
    field.requestFocus();
    view.pump();
    ASSERT_TRUE(field.hasFocus());

    QPointF at(100, 200);
    view.pointerDown(at);
    // 6 × 11 = 66 px, or 16.5 % of the width: enough to start the drag, too little to pop by
    // distance.
    for (int i = 0; i < 6; ++i) {
        at.rx() += 11;
        view.advance(milliseconds(16));
        view.pointerMove(at);
    }
    ASSERT_TRUE(top->dragBack().isDragging());
    // Takes the focus away in the middle of the drag, so the field can only have it at the end if
    // the drag gave it back.
    outside.requestFocus();
    view.pump();
    ASSERT_FALSE(field.hasFocus());
    // The pause is needed: 11 px per 16 ms is about 690 px/s, and a third of a second of that, 229
    // px, on top of the 66 would pop the page.
    view.advance(milliseconds(100));
    view.pointerMove(at);
    view.pointerUp(at);
    view.advance(milliseconds(1000));
    EXPECT_TRUE(top->isActive());
    // Nothing in the test asks for this focus again after the release.
    EXPECT_TRUE(field.hasFocus());
    EXPECT_TRUE(view.isIdle());
}

} // namespace
} // namespace lumiq
