/*
 * Tests the side sheet's width, its barrier, and how dragging and releasing it decide between
 * closing and springing back. The stage opens the sheet from the home page's context and keeps the
 * route, while the panel's position is read from the box that fills it. Drags go through the view
 * as real pointer events with timed frames, because the outcome depends on speed as well as
 * distance. In a 1200 px window the panel is 480 px wide, so its left edge rests at 720.
 */
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "lumiq_ui/sheet/side_sheet.h"

#include "tests/lumiq_ui/sheet/sheet_stage.h"
#include "tests/support/build_probe.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::KitNavigatorView;

// A wide window whose home page hands out its context, with a side sheet holding a filling box.
struct SideSheetStage {
    // Constructing `nav` has to build the home page, because the body dereferences `home` straight
    // away. The route can be looked up only after the sheet has been pushed and settled.
    explicit SideSheetStage(double width)
        : nav(std::make_shared<toolkit::PageRoute>([this](toolkit::BuildContext&) {
                  return pelaxon::testing::probe(
                      [this](toolkit::BuildContext& context) { home = &context; });
              }),
              QSizeF(width, 800), false)
    {
        task.emplace(showSideSheet(*home, [this](toolkit::BuildContext&) {
            return std::make_shared<toolkit::ConstrainedBox>(
                toolkit::BoxConstraints{toolkit::kInfinity, toolkit::kInfinity, toolkit::kInfinity,
                                        toolkit::kInfinity},
                nullptr, box.key());
        }));
        nav.tester->pumpAndSettle();
        route = dynamic_cast<ModalSideSheetRoute*>(nav.navigator().currentRoute());
    }

    [[nodiscard]] QRectF panel() const { return testing::globalRect(box); }

    // Must be declared before `nav`: the home page's probe writes it while `nav` is being
    // constructed, and a later initialiser would reset it to null.
    toolkit::BuildContext* home = nullptr;
    KitNavigatorView nav;
    toolkit::GlobalKey box;
    std::optional<QCoro::Task<toolkit::RouteResult>> task;
    // Not owned. It is null if the current route is of another type, and it must not be read after
    // the sheet has closed, as the route may be gone.
    ModalSideSheetRoute* route = nullptr;
};

TEST(SideSheet, IsFortyPercentOfTheWindowWithinItsBoundsAndNeverWiderThanTheWindow)
{
    struct Case {
        double window;
        double width;
    };
    // Forty percent is held between 360 and 560: 800 gives 320, raised to 360; 1200 gives 480;
    // 1600 gives 640, lowered to 560. For a 300 px window the lower bound exceeds the window, so
    // the window's own width wins.
    for (const Case row : {Case{800, 360}, Case{1200, 480}, Case{1600, 560}, Case{300, 300}}) {
        SCOPED_TRACE(row.window);
        EXPECT_EQ(std::min(sideSheetWidth(row.window), row.window), row.width);
        SideSheetStage stage(row.window);
        ASSERT_TRUE(stage.route);
        EXPECT_EQ(stage.panel(), QRectF(row.window - row.width, 0, row.width, 800));
    }
}

// The first node, depth first, that assistive technology knows by this name.
QAccessibleInterface* namedNode(QAccessibleInterface* at, const QString& name)
{
    // Allows for a missing root or child, so the recursion need not check before it descends.
    if (!at)
        return nullptr;
    if (at->text(QAccessible::Name) == name)
        return at;
    for (int i = 0; i < at->childCount(); ++i) {
        if (QAccessibleInterface* found = namedNode(at->child(i), name))
            return found;
    }
    return nullptr;
}

TEST(SideSheet, ItsBarrierOffersOnlyWhatThePanelLeavesOpenAndSaysItsTapCloses)
{
    SideSheetStage stage(1200);
    ASSERT_TRUE(stage.route);
    // The right inset equals the panel's width, leaving 1200 - 480 = 720 px of barrier for
    // assistive technology.
    EXPECT_EQ(stage.route->barrierClip(), (toolkit::EdgeInsets{0, 0, 480, 0}));
    QAccessibleInterface* barrier = namedNode(stage.nav.view->accessibleRoot(), "Close");
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(barrier->rect().width(), 1200 - 480);
    ASSERT_NE(barrier->actionInterface(), nullptr);
    EXPECT_EQ(barrier->actionInterface()->localizedActionDescription(
                  QAccessibleActionInterface::pressAction()),
              "Close");
}

// A mouse drag to the right by `before` px (the first 11 passing the slop), a pause that
// forgets its speed, then `last` px at `velocity` px/s; the button is still held at the end.
void dragRight(toolkit::HeadlessView& view, double before, double last, double velocity)
{
    QPointF at(900, 400);
    view.pointerDown(at);
    double moved = 0;
    while (moved < before) {
        const double step = std::min(moved == 0 ? 11.0 : 10.0, before - moved);
        moved += step;
        at.rx() += step;
        view.advance(milliseconds(16));
        view.pointerMove(at);
    }
    view.advance(milliseconds(120));
    view.pointerMove(at);
    // Distance per 16 ms frame: 4.8 px at 300 px/s. The direction comes from the sign of `last`,
    // so `velocity` adds only its size. It must not be 0 unless `last` is 0 too, or the loop would
    // make no progress.
    const double step = velocity * 0.016;
    // The small tolerance stops the loop when rounding leaves the sum a hair short of `last`.
    for (double done = 0; std::abs(done) < std::abs(last) - 1e-9;) {
        const double next = std::copysign(std::min(std::abs(step), std::abs(last - done)), last);
        done += next;
        at.rx() += next;
        view.advance(milliseconds(16));
        view.pointerMove(at);
    }
}

TEST(SideSheet, TheRouteFollowsADragToTheRight)
{
    SideSheetStage stage(1200);
    dragRight(*stage.nav.view, 120, 0, 0);
    stage.nav.view->advance(milliseconds(300));
    // 120 of 480 px is a quarter of the panel, so the route stands near 0.75. The 300 ms give it
    // time to catch up with the finger.
    EXPECT_NEAR(stage.route->animation().value(), 0.75, 0.005);
    EXPECT_NEAR(stage.panel().left(), 1200 - 480 + 120, 2);
    stage.nav.view->pointerUp(QPointF(1020, 400));
    stage.nav.tester->pumpAndSettle();
    EXPECT_EQ(stage.route->animation().value(), 1.0);
}

TEST(SideSheet, AReleaseClosesByDistanceAndVelocityElseSpringsBack)
{
    struct Case {
        const char* name;
        double before;
        double last;
        double velocity;
        bool closes;
    };
    // Closes when the offset plus 0.35 s of the velocity reaches 0.4665 × 480 = 223.9 px.
    const Case cases[] = {
        {"200 px at 300 px/s", 180, 20, 300, true},
        {"150 px at -100 px/s", 155, -5, -100, false},
        {"240 px at -100 px/s", 245, -5, -100, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SideSheetStage stage(1200);
        // A closed sheet's route goes with its overlay entries: only a weak hold outlives it.
        const std::weak_ptr<toolkit::Route> route = stage.route->weak_from_this();
        dragRight(*stage.nav.view, row.before, row.last, row.velocity);
        stage.nav.view->pointerUp(QPointF(900 + row.before + row.last, 400));
        stage.nav.tester->pumpAndSettle();
        const std::shared_ptr<toolkit::Route> left = route.lock();
        // A closed route may already be destroyed, which leaves the lock empty; that counts as
        // closed just as an inactive route does.
        EXPECT_EQ(left && left->isActive(), !row.closes);
        EXPECT_TRUE(stage.nav.view->isIdle());
    }
}

TEST(SideSheet, ADragToTheLeftLeavesThePanelOpen)
{
    SideSheetStage stage(1200);
    const QRectF open = stage.panel();
    // With no first leg, the finger goes straight from x = 900 to 800 in steps of 6.4 px and stays
    // down.
    dragRight(*stage.nav.view, 0, -100, -400);
    stage.nav.view->advance(milliseconds(300));
    // While a finger holds it the route stays just short of 1.
    EXPECT_NEAR(stage.panel().left(), open.left(), 1e-3);
    EXPECT_GE(stage.route->animation().value(), 0.999999);
    stage.nav.view->pointerUp(QPointF(800, 400));
    stage.nav.tester->pumpAndSettle();
    EXPECT_TRUE(stage.route->isActive());
}

} // namespace
} // namespace lumiq
