/*
 * Tests a container that grows from a row into a full page and shrinks back, first as plain
 * arithmetic and then in a running navigator. The arithmetic tests check frames, opacities, drag
 * resistance and the flight home against values worked out by hand. The others use ContainerStage,
 * which keeps the callbacks that the container hands to its builders, so a test can open and close
 * it, advance time in frames and look up the route, row and render object. A test has to call
 * open() before route() or closer is of use, and settle the view where it needs the page at rest.
 */
#include "lumiq_ui/container/container_drag.h"
#include "lumiq_ui/container/container_frame.h"
#include "lumiq_ui/container/container_transition.h"
#include "lumiq_ui/container/hideable.h"
#include "lumiq_ui/container/open_container.h"
#include "lumiq_ui/container/open_container_route.h"
#include "lumiq_ui/navigation/card_page_route.h"
#include "lumiq_ui/shapes/superellipse_shape.h"

#include "tests/lumiq_ui/navigation/route_fixtures.h"

#include "toolkit/host/render_view.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stateful_component.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::drainMicrotasks;
using testing::KitNavigatorView;

constexpr QRectF kRow(40, 100, 200, 60);

// Compares within 1e-6, since both sides come from floating-point steps. Two opposite corners
// stand in for the whole radius.
void expectFrame(const ContainerFrame& actual, const ContainerFrame& expected)
{
    EXPECT_NEAR(actual.rect.left(), expected.rect.left(), 1e-6);
    EXPECT_NEAR(actual.rect.top(), expected.rect.top(), 1e-6);
    EXPECT_NEAR(actual.rect.width(), expected.rect.width(), 1e-6);
    EXPECT_NEAR(actual.rect.height(), expected.rect.height(), 1e-6);
    EXPECT_NEAR(actual.radius.topLeft, expected.radius.topLeft, 1e-6);
    EXPECT_NEAR(actual.radius.bottomRight, expected.radius.bottomRight, 1e-6);
    EXPECT_NEAR(actual.shadowBlur, expected.shadowBlur, 1e-6);
    EXPECT_NEAR(actual.shadowDy, expected.shadowDy, 1e-6);
}

// A closed view that counts how often its state was made, so that a move into the route and
// back that loses the state shows.
class CountedView final : public toolkit::StatefulComponent {
public:
    // Holds a reference to the counter, so whoever owns the counter must outlive the view and its
    // state.
    explicit CountedView(int& made) : m_made(made) {}
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
    int& m_made;
};

class CountedViewState final : public toolkit::StateOf<CountedView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        return toolkit::DecoratedBox::colored(toolkit::Color(0xFF3366CC));
    }

protected:
    // Runs once in the life of a state, not at each rebuild. A count still at 1 after opening and
    // closing therefore proves that the same state was carried along.
    void initState() override { ++component().m_made; }
};

std::unique_ptr<toolkit::State> CountedView::createState() const
{
    return std::make_unique<CountedViewState>();
}

// A 400 × 400 navigator whose home page holds one 200 × 60 container at (40, top), where `top`
// can be moved while the container is open.
struct ContainerStage {
    explicit ContainerStage(
        OpenContainerTransition transition = OpenContainerTransition::ContainerTransform)
        : nav(std::make_shared<HomeRoute>([this, transition](toolkit::BuildContext&) {
              // Rebuilds the row when top changes, which lets a test move it without replacing the
              // page.
              return std::make_shared<toolkit::ListenableBuilder>(
                  top, [this, transition](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                      OpenContainerOptions options;
                      options.shape = superellipseShape(20);
                      options.transition = transition;
                      options.onClosed = [this](const toolkit::RouteResult& result) {
                          closed.push_back(result);
                      };
                      options.closedBuilder = [this](toolkit::BuildContext&,
                                                     std::function<void()> open) {
                          // Overwritten at each build of the closed view, so a test calls the
                          // latest callback it was given.
                          opener = std::move(open);
                          return std::make_shared<CountedView>(made);
                      };
                      options.openBuilder =
                          [this](toolkit::BuildContext&,
                                 std::function<void(toolkit::RouteResult)> close) {
                              closer = std::move(close);
                              return toolkit::DecoratedBox::colored(toolkit::Color(0xFFEEEEEE));
                          };
                      // The alignment loosens the constraints that come down from the page;
                      // without it the box could be stretched to the space inside the padding
                      // instead of keeping 200 × 60.
                      return std::make_shared<toolkit::Padding>(
                          toolkit::EdgeInsets{40, top.value(), 0, 0},
                          std::make_shared<toolkit::Align>(
                              toolkit::ConstrainedBox::sized(
                                  200, 60, std::make_shared<OpenContainer>(std::move(options))),
                              toolkit::Alignment::topLeft));
                  });
          }))
    {}

    // The view goes first: pushes it still holds complete then, while their callbacks' owner
    // is alive.
    ~ContainerStage()
    {
        nav.view.reset();
        drainMicrotasks();
    }

    // Null before the first open() and for a container that uses the Push transition, whose route
    // is of another type. The pointer lives as long as lastPushed holds the route.
    [[nodiscard]] OpenContainerRoute* route() const
    {
        return dynamic_cast<OpenContainerRoute*>(lastPushed.get());
    }
    // Searches the element tree from the navigator down and gives the last match, or null. It has
    // to be asked again after frames that may rebuild the tree, as nothing here keeps the state
    // alive.
    [[nodiscard]] HideableState* hideable() const
    {
        HideableState* found = nullptr;
        visitElements(nav.navigator().context(), found);
        return found;
    }
    // Finds the render object that paints the moving container, or null when the render tree holds
    // none.
    [[nodiscard]] RenderContainerTransition* transition() const
    {
        RenderContainerTransition* found = nullptr;
        visit(nav.view->root().renderView(), [&](toolkit::RenderObject& node) {
            if (auto* t = dynamic_cast<RenderContainerTransition*>(&node))
                found = t;
        });
        return found;
    }
    static void visitElements(toolkit::BuildContext& context, HideableState*& found)
    {
        auto* element = dynamic_cast<toolkit::Element*>(&context);
        if (!element)
            return;
        std::function<void(toolkit::Element&)> walk = [&](toolkit::Element& e) {
            if (auto* stateful = dynamic_cast<toolkit::StatefulElement*>(&e))
                if (auto* h = dynamic_cast<HideableState*>(&stateful->state()))
                    found = h;
            e.visitChildren(walk);
        };
        walk(*element);
    }
    // Visits a node before its children and descends through the whole subtree.
    static void visit(toolkit::RenderObject& node,
                      const std::function<void(toolkit::RenderObject&)>& visitor)
    {
        visitor(node);
        node.visitChildren([&](toolkit::RenderObject& child) { visit(child, visitor); });
    }

    // Pushes the page through the row's own callback. The microtasks are drained first so that the
    // new route is in the history when its last entry is read. A failed assertion leaves this
    // function but not the calling test.
    void open()
    {
        ASSERT_TRUE(opener);
        opener();
        drainMicrotasks();
        lastPushed = nav.navigator().history().back();
    }
    // Frames of 16 ms until the condition holds (at most two seconds).
    template <typename Condition>
    void runUntil(Condition condition)
    {
        // The condition is asked before each frame, so it may hold with no frame run. 125 × 16 ms
        // are the two seconds; running out of them is no failure here, so the caller has to check
        // the outcome itself.
        for (int i = 0; i < 125 && !condition(); ++i)
            nav.view->advance(milliseconds(16));
    }

    toolkit::ValueNotifier<double> top{100.0};
    std::function<void()> opener;
    std::function<void(toolkit::RouteResult)> closer;
    // One entry for each onClosed call, in order; an entry without a value is a close that gave no
    // result.
    std::vector<toolkit::RouteResult> closed;
    int made = 0;
    // Shares ownership of the last opened route, which keeps it readable after the navigator has
    // dropped it.
    toolkit::RoutePtr lastPushed;
    // Declared last because its page's builders use the members above, which must exist before the
    // first build.
    KitNavigatorView nav;
};

TEST(ContainerFrames, OpeningZoomsTheRowIntoTheRouteAndClosingInterpolates)
{
    const QSizeF route(400, 400);
    const auto r20 = toolkit::BorderRadius::circular(20);
    // Opening: the measured rectangle with the shape's radii, blur 3 lifted by 3; then the whole
    // route, square, blur 40, offset 10.
    expectFrame(zoomFrame(kRow, r20, route, 0.0), {kRow, r20, 3, -3});
    expectFrame(zoomFrame(kRow, r20, route, 1.0), {QRectF(0, 0, 400, 400), {}, 40, 10});
    // Half-way the width and the scale are tied: s0 = 0.5, c = 0.75, height (120 + 280/2) × c.
    const ContainerFrame half = zoomFrame(kRow, r20, route, 0.5);
    EXPECT_NEAR(half.rect.width(), 300, 1e-9);
    // The row's height at the page's scale is 60 / 0.5 = 120. Half-way to 400 that gives 260, and
    // times 0.75 it is 195.
    EXPECT_NEAR(half.rect.height(), 260 * 0.75, 1e-9);
    EXPECT_NEAR(half.rect.center().x(), (140 + 200) / 2.0, 1e-9);
    // The corner is 15 here, where plain interpolation would give 10.
    EXPECT_NEAR(half.radius.topLeft, 20 * 0.75, 1e-9);
    // Closing from fully open: plain interpolation of every edge.
    expectFrame(lerpFrame(kRow, r20, route, 0.5), {QRectF(QPointF(20, 50), QPointF(320, 280)),
                                                   toolkit::BorderRadius::circular(10), 21.5, 3.5});
    // A row without width opens by interpolation too.
    expectFrame(zoomFrame(QRectF(40, 100, 0, 60), r20, route, 0.5),
                lerpFrame(QRectF(40, 100, 0, 60), r20, route, 0.5));
    // A close begun at 0.5 starts exactly on the opening's frame and ends on the row.
    const ContainerFrame l0 = lerpFrame(kRow, r20, route, 0.5);
    const ContainerFrame z0 = zoomFrame(kRow, r20, route, 0.5);
    // The plain frame at 0.5 is 230 high and the opening's is 195. The whole difference of 35 has
    // to be applied where the close begins and none of it at 0, or the container would jump at one
    // end.
    expectFrame(reverseFrame(l0, l0, z0, 0.5, 0.5), z0);
    expectFrame(reverseFrame(lerpFrame(kRow, r20, route, 0), l0, z0, 0.0, 0.5),
                lerpFrame(kRow, r20, route, 0));
}

TEST(ContainerFrames, ClosedFadesOutAfterAThirdAndOpenFadesInByTwoThirds)
{
    struct Case {
        double v;
        double closed;
        double open;
    };
    // The closed view stays opaque up to 0.35 and then falls as (1 - v) / 0.65; the open view
    // rises as v / 0.65 and is opaque from 0.65. Between the two limits both are partly seen, with
    // 0.35 / 0.65 = 0.538 at each limit.
    const Case cases[] = {
        {0.0, 1.0, 0.0},
        {0.35, 1.0, 0.35 / 0.65},
        {0.65, 0.35 / 0.65, 1.0},
        {1.0, 0.0, 1.0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.v);
        EXPECT_NEAR(closedViewOpacity(row.v, false), row.closed, 1e-9);
        EXPECT_NEAR(openViewOpacity(row.v, false), row.open, 1e-9);
    }
    EXPECT_NEAR(openViewOpacity(0.35, false), 0.54, 0.005);
    // With true as the second argument there is no cross-fade: at 0.2 the views would otherwise
    // have opacities of 1 and about 0.31.
    EXPECT_EQ(closedViewOpacity(0.2, true), 0.0);
    EXPECT_EQ(openViewOpacity(0.2, true), 1.0);
}

TEST(ContainerDrag, TheRubberBandIsFreeAlongTheAxisUpToSixTenthsAndResistsElsewhere)
{
    const QSizeF page(400, 800);
    struct Case {
        const char* name;
        QPointF drag;
        toolkit::DragAxis axis;
        QPointF expected;
    };
    // The expected resistance for a distance d of zero or more; callers put the sign in front. It
    // grows ever more slowly towards 400: a drag of 100 gives about 48.4. Past the free range just
    // the excess is resisted, so 300 gives 240 + band(60), about 270.5.
    const auto band = [](double d) { return (1 - 1 / (d * 0.55 / 400 + 1)) * 400; };
    const Case cases[] = {
        {"along, free", {200, 0}, toolkit::DragAxis::Horizontal, {200, 0}},
        {"along, past 0.6 × 400", {300, 0}, toolkit::DragAxis::Horizontal, {240 + band(60), 0}},
        {"against", {-100, 0}, toolkit::DragAxis::Horizontal, {-band(100), 0}},
        {"across", {100, -50}, toolkit::DragAxis::Horizontal, {100, -band(50)}},
        // Vertical: free up to 0.6 × 800, but the width stays the band's scale.
        {"down, free", {20, 400}, toolkit::DragAxis::Vertical, {band(20), 400}},
        {"down, past", {0, 500}, toolkit::DragAxis::Vertical, {0, 480 + band(20)}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const QPointF got = resistedContainerDrag(row.drag, page, row.axis);
        EXPECT_NEAR(got.x(), row.expected.x(), 1e-9);
        EXPECT_NEAR(got.y(), row.expected.y(), 1e-9);
    }
}

TEST(ContainerDrag, AFlightHomeEndsOnlyOnceBothChasesHaveSettled)
{
    // Half scale about (140, 130) is where the 200 wide row sits in a page 400 wide.
    const ContainerPlacement home{0.5, QPointF(140, 130)};
    ContainerFlight flight(
        0.999999, [home](double) { return home; }, ContainerPlacement{0.8, QPointF(600, 200)}, 2.0,
        QPointF(4000, 0));
    // Negative until the progress spring has settled, so the assertion below also catches a flight
    // that ends before it.
    double progressDone = -1;
    for (double t = 0; t < 3.0; t += 0.001) {
        // The same spring run on its own from the same start, to learn when progress alone would
        // be finished.
        const toolkit::SpringSimulation progress(ContainerFlight::progressSpring(), 0.999999, 0.0,
                                                 0.0);
        if (progressDone < 0 && progress.isDone(t))
            progressDone = t;
        if (flight.isDone(t)) {
            // The step above records the progress time before the flight is asked, so both are
            // compared at the same t.
            ASSERT_GE(progressDone, 0);
            EXPECT_NEAR(flight.scale(), 0.5, 1e-4);
            EXPECT_NEAR(flight.centre().x(), 140, 0.05);
            // The bouncier chase settles after the progress spring.
            EXPECT_GT(t, progressDone);
            return;
        }
    }
    ADD_FAILURE() << "the flight never ended";
}

TEST(OpenContainer, OpensFastFromTheMeasuredRowAndEndsOnItsFirstArrival)
{
    ContainerStage stage;
    stage.open();
    OpenContainerRoute* route = stage.route();
    ASSERT_NE(route, nullptr);
    // Measured at once, in the navigator's coordinates; the row's place is held by a box.
    ASSERT_TRUE(route->closedRect());
    EXPECT_EQ(*route->closedRect(), kRow);
    ASSERT_NE(stage.hideable(), nullptr);
    EXPECT_EQ(stage.hideable()->placeholderSize(), kRow.size());
    // 0.016 × 341.51: about 5.46 progress units per second from a standing start.
    EXPECT_NEAR(OpenContainerRoute::openSpeed(), 5.464, 0.001);
    // Read before any frame has run, so this is the speed the opening starts with.
    EXPECT_NEAR(route->controller().velocity(), 5.464, 0.01);

    double last = 0;
    bool framesMatched = true;
    // The value may neither fall nor pass 1 on the way. In each frame between the ends the painted
    // rectangle must equal zoomFrame for that same value.
    stage.runUntil([&] {
        const double v = route->animation().value();
        EXPECT_GE(v, last);
        EXPECT_LE(v, 1.0);
        last = v;
        RenderContainerTransition* painter = stage.transition();
        // The ends are left out: at 0 nothing has moved yet, and once completed the transition
        // reports no frame, as checked after the run.
        if (painter && !route->animation().isCompleted() && v > 0) {
            const auto frame = painter->currentFrame();
            const auto expected =
                zoomFrame(*route->sourceRect(QSizeF(400, 400)), toolkit::BorderRadius::circular(20),
                          QSizeF(400, 400), v);
            framesMatched = framesMatched && frame && frame->rect == expected.rect;
        }
        return route->animation().isCompleted();
    });
    EXPECT_TRUE(framesMatched);
    EXPECT_TRUE(route->animation().isCompleted());
    EXPECT_FALSE(stage.transition()->currentFrame());
    stage.nav.view->advance(milliseconds(500));
    // Half a second later nothing may still be asking for frames.
    EXPECT_TRUE(stage.nav.view->isIdle());
}

TEST(OpenContainer, AStillCloseReportsReverseAndStopsAtItsFirstCrossingOfZero)
{
    ContainerStage stage;
    stage.open();
    stage.nav.tester->pumpAndSettle();
    OpenContainerRoute* route = stage.route();
    stage.nav.navigator().pop();
    EXPECT_EQ(route->animation().status(), toolkit::AnimationStatus::Reverse);
    EXPECT_EQ(route->controller().velocity(), 0.0);
    // The close spring (bounce 0.08) would pass 0 and swing back; the run ends at the crossing.
    const toolkit::SpringSimulation spring(OpenContainerRoute::closeSpring(), 1.0, 0.0, 0.0);
    double crossing = 0;
    while (spring.x(crossing) > 0)
        crossing += 0.001;
    int frames = 0;
    stage.runUntil([&] {
        ++frames;
        // A value below zero would mean that the run went on into the swing past the row.
        EXPECT_GE(route->animation().value(), 0.0);
        return route->animation().isDismissed();
    });
    EXPECT_TRUE(route->animation().isDismissed());
    // One frame is shown ahead of time, so the run ends within a frame of the crossing.
    EXPECT_LE((frames - 1) * 0.016, crossing + 0.016);
    // The counter also counts the check made before the first frame, so frames - 1 frames have
    // run. The two bounds leave room for that and for the frame shown ahead.
    EXPECT_GE((frames + 1) * 0.016, crossing - 0.016);
    // The row is back in the page, with its state.
    ASSERT_NE(stage.hideable(), nullptr);
    EXPECT_FALSE(stage.hideable()->placeholderSize());
    EXPECT_TRUE(stage.hideable()->isVisible());
    EXPECT_EQ(stage.made, 1);
    stage.nav.tester->pumpAndSettle();
    EXPECT_TRUE(stage.nav.view->isIdle());
}

TEST(OpenContainer, ARowThatMovedWhileOpenIsClosedOntoAtItsNewPlace)
{
    ContainerStage stage;
    stage.open();
    stage.nav.tester->pumpAndSettle();
    OpenContainerRoute* route = stage.route();
    stage.top.setValue(180);
    // This frame lays the row out at 180. The route must still report 100, because it does not
    // follow the row while the page is open.
    stage.nav.view->advance(milliseconds(16));
    EXPECT_EQ(route->closedRect()->top(), 100);
    stage.nav.navigator().pop();
    stage.nav.view->advance(milliseconds(16));
    ASSERT_TRUE(route->closedRect());
    // The close measures the row again, so by the first frame after the pop the target is the new
    // place.
    EXPECT_NEAR(route->closedRect()->top(), 180, 1e-6);
    EXPECT_NEAR(route->closedRect()->left(), 40, 1e-6);
    EXPECT_NEAR(route->closedRect()->width(), 200, 1e-6);
    stage.nav.tester->pumpAndSettle();
}

TEST(OpenContainer, OnClosedRunsOnceAsTheCloseStartsWithWhatItWasClosedWith)
{
    for (const auto transition :
         {OpenContainerTransition::Push, OpenContainerTransition::ContainerTransform}) {
        SCOPED_TRACE(toString(transition).toStdString());
        ContainerStage stage(transition);
        stage.open();
        stage.nav.tester->pumpAndSettle();
        // Both transitions push a route with this base, so one check serves for both. The pointer
        // is good until the next open() replaces lastPushed.
        auto* shown = dynamic_cast<toolkit::TransitionRoute*>(stage.lastPushed.get());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(stage.route() != nullptr,
                  transition == OpenContainerTransition::ContainerTransform);
        ASSERT_TRUE(stage.closer);
        stage.closer(std::any(7));
        drainMicrotasks();
        ASSERT_EQ(stage.closed.size(), 1u);
        ASSERT_TRUE(stage.closed[0]);
        EXPECT_EQ(std::any_cast<int>(*stage.closed[0]), 7);
        // Told before the closing motion has run.
        EXPECT_FALSE(shown->animation().isDismissed());
        stage.nav.tester->pumpAndSettle();
        // The end of the closing motion must not report the close a second time.
        EXPECT_EQ(stage.closed.size(), 1u);

        // The back key closes without a value.
        stage.open();
        stage.nav.tester->pumpAndSettle();
        EXPECT_TRUE(stage.nav.navigator().maybePop());
        drainMicrotasks();
        ASSERT_EQ(stage.closed.size(), 2u);
        // An entry is still added for the back key, but it is empty, which tells it from a close
        // with a value.
        EXPECT_FALSE(stage.closed[1]);
        stage.nav.tester->pumpAndSettle();
        EXPECT_EQ(stage.closed.size(), 2u);
        // Two rounds of opening and closing have used one and the same state.
        EXPECT_EQ(stage.made, 1);
        EXPECT_TRUE(stage.nav.view->isIdle());
    }
}

TEST(OpenContainer, AClosedContainersRouteIsFreedWithTheWindow)
{
    ContainerStage stage;
    stage.open();
    stage.nav.tester->pumpAndSettle();
    ASSERT_TRUE(stage.route());
    // Takes the stage's own share of the route away and leaves a weak pointer, so that the stage
    // cannot keep the route alive and hide a leak.
    const std::weak_ptr<toolkit::Route> route = std::exchange(stage.lastPushed, nullptr);
    ASSERT_TRUE(stage.closer);
    stage.closer(std::nullopt);
    stage.nav.tester->pumpAndSettle();
    stage.nav.view.reset();
    drainMicrotasks();
    // The stage still holds the opener and closer callbacks at this point, so neither may own the
    // route.
    EXPECT_TRUE(route.expired());
}

TEST(OpenContainer, AReleaseDismissesWhenItsDistancePlusATenthOfItsSpeedReaches150)
{
    struct Case {
        double speed;
        bool dismisses;
    };
    // Both releases happen at a distance of 140. A speed of 100 adds 10 and reaches 150 exactly,
    // which dismisses; 99 gives 149.9 and must spring back.
    for (const Case row : {Case{100, true}, Case{99, false}}) {
        SCOPED_TRACE(row.speed);
        ContainerStage stage;
        stage.open();
        stage.nav.tester->pumpAndSettle();
        OpenContainerRoute* route = stage.route();
        ASSERT_TRUE(route->acceptsDrag());
        route->startDrag(QPointF(200, 200), QSizeF(400, 400), toolkit::DragAxis::Horizontal);
        EXPECT_FALSE(route->animation().isCompleted());
        route->updateDrag(QPointF(140, 0));
        // The page chases the finger and does not jump to it, so the size is checked once the
        // offset has all but arrived.
        stage.runUntil([&] { return route->followOffset().value().x() >= 139.99; });
        // Following the finger the page shrinks about where it was grabbed.
        const ContainerFrame frame = stage.transition()->currentFrame().value_or(ContainerFrame{});
        // 240 is 0.6 × 400, the end of the free range. At 140 the scale is 1 - 0.4 × 140 / 240 =
        // 0.767, a width of about 306.7.
        EXPECT_NEAR(frame.rect.width(), 400 * (1 - 0.4 * 140 / 240), 0.1);
        route->endDrag(QPointF(row.speed, 0));
        stage.nav.tester->pumpAndSettle();
        drainMicrotasks();
        EXPECT_EQ(route->isActive(), !row.dismisses);
        // The navigator's gesture flag has to be cleared on both outcomes, or it would go on
        // reporting a drag that has ended.
        EXPECT_FALSE(stage.nav.navigator().userGestureInProgress().value());
        if (row.dismisses) {
            EXPECT_EQ(stage.closed.size(), 1u);
            EXPECT_FALSE(stage.hideable()->placeholderSize());
        } else {
            // A release that falls short returns to the fully open page with no offset left over.
            EXPECT_TRUE(route->animation().isCompleted());
            EXPECT_EQ(route->followOffset().value(), QPointF());
        }
        EXPECT_TRUE(stage.nav.view->isIdle());
    }
}

TEST(OpenContainer, TheTextFormNamesTheValue)
{
    EXPECT_EQ(toString(OpenContainerTransition::Push), "OpenContainerTransition.push");
    // The number is checked along with the text, so reordering the values shows up here.
    EXPECT_EQ(static_cast<int>(OpenContainerTransition::Push), 0);
}

} // namespace
} // namespace lumiq
