/*
 * Covers the pages the navigator helper opens and how the awaiting caller gets its result. Most
 * tests capture a build context inside a page, start a push from it as a task, then pop or remove
 * the route and look at the finished task. Completion passes through microtasks and frames, so the
 * tests drain, settle and often drain again before reading it. The mobile layout yields a card
 * route and the wide one a fade route. A wide page removed without a pop is opened again as long
 * as the place that called still exists.
 */
#include "lumiq_ui/navigation/card_page_route.h"
#include "lumiq_ui/navigation/fade_page_route.h"
#include "lumiq_ui/navigation/navigator.h"
#include "lumiq_ui/navigation/root_page.h"

#include "tests/lumiq_ui/navigation/route_fixtures.h"
#include "tests/support/await_task.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/rendering/semantics_data.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/semantics.h"

#include <QAccessibleInterface>
#include <QImage>

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using pelaxon::testing::probe;
using std::chrono::milliseconds;
using testing::drainMicrotasks;
using testing::KitNavigatorView;

toolkit::ComponentPtr colored(toolkit::Color color)
{
    return toolkit::DecoratedBox::colored(color, nullptr);
}

// An absent result stays absent. A result holding anything but an int would make the cast throw
// and fail the test.
std::optional<int> intOf(const toolkit::RouteResult& result)
{
    return result ? std::optional<int>(std::any_cast<int>(*result)) : std::nullopt;
}

// A navigator whose root page records the context to push from. The root's builder captures this
// object's address, so the object must stay where it was built.
struct CallerView {
    explicit CallerView(bool mobile)
        : root(std::make_shared<toolkit::PageRoute>([this](toolkit::BuildContext&) {
              return probe([this](toolkit::BuildContext& context) { caller = &context; });
          })),
          nav(root, QSizeF(400, 400), mobile)
    {}

    // Declared ahead of the navigator view on purpose: that member's constructor pumps a frame,
    // which fills this pointer. Placed after it, the initializer would set it back to null. The
    // context is usable only while the root page's element is mounted.
    toolkit::BuildContext* caller = nullptr;
    std::shared_ptr<toolkit::PageRoute> root;
    KitNavigatorView nav;
};

// Depth-first search that tests a node before its children, so the outermost match wins. A null
// node or a tree without the role gives null.
QAccessibleInterface* findRole(QAccessibleInterface* node, QAccessible::Role role)
{
    if (!node)
        return nullptr;
    if (node->role() == role)
        return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* found = findRole(node->child(i), role))
            return found;
    return nullptr;
}

// Beside a labelled rail, as a section of the home page sits, the tab reads as a screen of its
// own: the rail's label does not merge into it, nor the tab's one node into the screen.
TEST(RootPage, HoldsTheTabUnderANodeOfItsOwnThatScopesTheRoute)
{
    toolkit::SemanticsData text;
    text.label = QStringLiteral("Tab body");
    toolkit::SemanticsData rail;
    rail.label = QStringLiteral("Rail");
    // The tab's navigator sits inside the labelled rail, giving the screen node a labelled parent
    // above and a labelled body below that it must stay apart from.
    KitNavigatorView nav(std::make_shared<toolkit::PageRoute>([&](toolkit::BuildContext&) {
        toolkit::NavigatorOptions tab;
        tab.initialRouteObject = RootPage(std::make_shared<toolkit::Semantics>(
                                              text, colored(toolkit::Color(0xFF00FF00))))
                                     .createRoute();
        return std::make_shared<toolkit::Semantics>(rail,
                                                    std::make_shared<toolkit::Navigator>(tab));
    }));
    nav.tester->pumpAndSettle();
    QAccessibleInterface* screen = findRole(nav.view->accessibleRoot(), QAccessible::Pane);
    ASSERT_TRUE(screen);
    // An empty name shows that neither neighbour's label was merged into the screen node.
    EXPECT_TRUE(screen->text(QAccessible::Name).isEmpty());
    ASSERT_EQ(screen->childCount(), 1);
    EXPECT_EQ(screen->child(0)->text(QAccessible::Name), "Tab body");
    ASSERT_TRUE(screen->parent());
    EXPECT_EQ(screen->parent()->text(QAccessible::Name), "Rail");
}

TEST(BaseNavigator, TheMobileLayoutPushesACardAndReturnsItsResult)
{
    CallerView view(true);
    auto pending =
        test_support::start(BaseNavigator::push(*view.caller, colored(toolkit::Color(0xFF0000FF))));
    view.nav.tester->pumpAndSettle();
    EXPECT_NE(dynamic_cast<CardPageRoute*>(view.nav.navigator().currentRoute()), nullptr);
    // The value travels as a std::any through the route's result to the awaiting task, which must
    // hand back the same 5.
    view.nav.navigator().pop(std::any(5));
    drainMicrotasks();
    view.nav.tester->pumpAndSettle();
    drainMicrotasks();
    ASSERT_TRUE(pending->done);
    EXPECT_EQ(intOf(pending->get()), 5);
    // Just the root is left, so the pop did not lead to a second page.
    EXPECT_EQ(view.nav.navigator().history().size(), 1u);
}

TEST(BaseNavigator, WithoutANavigatorEitherLayoutCompletesWithNone)
{
    for (const bool mobile : {true, false}) {
        toolkit::BuildContext* caller = nullptr;
        toolkit::HeadlessView view{{400, 400}};
        // The view scope supplies the layout family, but there is no navigator above the caller,
        // so the push has nowhere to go in either layout.
        view.setContent(std::make_shared<ViewScope>(
            QSizeF(400, 400), mobile, QSizeF(),
            probe([&caller](toolkit::BuildContext& context) { caller = &context; })));
        view.pump();
        auto pending =
            test_support::start(BaseNavigator::push(*caller, colored(toolkit::Color(0))));
        drainMicrotasks();
        ASSERT_TRUE(pending->done) << "mobile " << mobile;
        EXPECT_FALSE(pending->get().has_value());
    }
}

TEST(BaseNavigator, TheWideLayoutCompletesOnceWhenClosedAndReopensADroppedPage)
{
    struct Case {
        const char* name;
        // Empty stands for a pop that carries no value, which must still count as closed and not
        // as dropped.
        std::optional<int> value;
    };
    for (const Case row : {Case{"closed with a value", 3}, Case{"closed without", std::nullopt}}) {
        SCOPED_TRACE(row.name);
        CallerView view(false);
        auto pending = test_support::start(
            BaseNavigator::push(*view.caller, colored(toolkit::Color(0xFF0000FF))));
        view.nav.tester->pumpAndSettle();
        EXPECT_NE(dynamic_cast<FadePageRoute*>(view.nav.navigator().currentRoute()), nullptr);
        view.nav.navigator().pop(row.value ? toolkit::RouteResult(std::any(*row.value))
                                           : toolkit::RouteResult());
        drainMicrotasks();
        view.nav.tester->pumpAndSettle();
        drainMicrotasks();
        ASSERT_TRUE(pending->done);
        EXPECT_EQ(intOf(pending->get()), row.value);
        EXPECT_EQ(view.nav.navigator().history().size(), 1u) << "not reopened";
    }

    // Dropped without being closed: opened again in the next frame, and its result answers.
    CallerView view(false);
    auto pending =
        test_support::start(BaseNavigator::push(*view.caller, colored(toolkit::Color(0xFF0000FF))));
    view.nav.tester->pumpAndSettle();
    // Holding a shared pointer keeps the first route alive after its removal, so the address
    // comparison below can't be fooled by a new route reusing the same memory.
    const toolkit::RoutePtr first = view.nav.navigator().history().back();
    // Removal takes the route out without a pop, which is what sets a dropped page apart from a
    // closed one.
    view.nav.navigator().removeRoute(*first);
    drainMicrotasks();
    view.nav.tester->pumpAndSettle();
    drainMicrotasks();
    // The task outlives the page it opened: it is still waiting, now for the replacement, and
    // finishes with the 8 popped from that one.
    EXPECT_FALSE(pending->done);
    toolkit::Route* reopened = view.nav.navigator().currentRoute();
    ASSERT_NE(dynamic_cast<FadePageRoute*>(reopened), nullptr);
    EXPECT_NE(reopened, first.get());
    view.nav.navigator().pop(std::any(8));
    drainMicrotasks();
    view.nav.tester->pumpAndSettle();
    drainMicrotasks();
    ASSERT_TRUE(pending->done);
    EXPECT_EQ(intOf(pending->get()), 8);
}

TEST(BaseNavigator, ADroppedPageWhoseCallerIsGoneCompletesWithNone)
{
    CallerView view(false);
    auto pending =
        test_support::start(BaseNavigator::push(*view.caller, colored(toolkit::Color(0xFF0000FF))));
    view.nav.tester->pumpAndSettle();
    toolkit::Route* page = view.nav.navigator().currentRoute();
    // The root goes first, so the caller has already left the history when its page is dropped.
    // With no place left to push from, the task ends with no value.
    view.nav.navigator().removeRoute(*view.root);
    view.nav.navigator().removeRoute(*page);
    drainMicrotasks();
    view.nav.tester->pumpAndSettle();
    drainMicrotasks();
    ASSERT_TRUE(pending->done);
    EXPECT_FALSE(pending->get().has_value());
    EXPECT_TRUE(view.nav.navigator().history().empty());
}

TEST(BaseNavigator, APageOpenWhenItsWindowGoesCompletesWithNone)
{
    // Held by pointer so that the test can destroy the whole view while the task is still pending.
    auto view = std::make_unique<CallerView>(false);
    auto pending = test_support::start(
        BaseNavigator::push(*view->caller, colored(toolkit::Color(0xFF0000FF))));
    view->nav.tester->pumpAndSettle();
    ASSERT_FALSE(pending->done);

    view.reset();
    // No frame can follow once the view is gone, so completion here must not depend on one;
    // draining microtasks has to be enough.
    drainMicrotasks();
    ASSERT_TRUE(pending->done);
    EXPECT_FALSE(pending->get().has_value());
}

TEST(BaseNavigator, ADroppedPageWhosePlaceOfCallingWasRebuiltAwayCompletesWithNone)
{
    // The route that called stays, but the element that called was replaced by a rebuild.
    toolkit::ValueNotifier<bool> showCaller(true);
    // Set again by each build of the probe. Once the notifier turns false and the frame has run,
    // it points to a context that no longer exists and must not be used.
    toolkit::BuildContext* caller = nullptr;
    KitNavigatorView nav(
        std::make_shared<toolkit::PageRoute>([&](toolkit::BuildContext&) {
            return std::make_shared<toolkit::ListenableBuilder>(
                showCaller, [&](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                    if (!showCaller.value())
                        return colored(toolkit::Color(0xFF00FF00));
                    return probe([&](toolkit::BuildContext& context) { caller = &context; });
                });
        }),
        QSizeF(400, 400), false);
    ASSERT_NE(caller, nullptr);
    auto pending =
        test_support::start(BaseNavigator::push(*caller, colored(toolkit::Color(0xFF0000FF))));
    nav.tester->pumpAndSettle();
    toolkit::Route* page = nav.navigator().currentRoute();
    // Swaps the probe for a plain box while the route stays in the history. The settle that
    // follows makes sure the calling element is gone before the page is removed.
    showCaller.setValue(false);
    nav.tester->pumpAndSettle();
    nav.navigator().removeRoute(*page);
    drainMicrotasks();
    nav.tester->pumpAndSettle();
    drainMicrotasks();
    ASSERT_TRUE(pending->done);
    EXPECT_FALSE(pending->get().has_value());
    EXPECT_EQ(nav.navigator().history().size(), 1u) << "not reopened";
}

TEST(FadePageRoute, FadesInButSlidesWithTheFingerWhileDraggedBack)
{
    KitNavigatorView nav(std::make_shared<toolkit::PageRoute>(
        [](toolkit::BuildContext&) { return colored(toolkit::Color(0xFFFF0000)); }));
    auto page = std::make_shared<FadePageRoute>(
        [](toolkit::BuildContext&) { return colored(toolkit::Color(0xFF0000FF)); });
    (void)nav.navigator().push(page);
    // Two frames for the push to get going, then 100 ms of the fade.
    nav.view->advance(milliseconds(16 + 16 + 100));
    QImage image = nav.view->render();
    // Halfway through the fade the whole page is half there.
    EXPECT_GT(qBlue(image.pixel(50, 200)), 60);
    EXPECT_GT(qRed(image.pixel(50, 200)), 60);
    nav.tester->pumpAndSettle();

    QPointF at(100, 200);
    nav.view->pointerDown(at);
    at.rx() += 100;
    nav.view->pointerMove(at);
    // Time for the page to reach the finger. It also leaves the pointer at rest, so the release
    // carries no fling.
    nav.view->advance(milliseconds(300));
    image = nav.view->render();
    // Dragged about 100 px: the page below shows plainly beside the page, which is opaque.
    EXPECT_EQ(qRed(image.pixel(50, 200)), 255);
    EXPECT_EQ(qBlue(image.pixel(150, 200)), 255);
    nav.view->pointerUp(at);
    nav.tester->pumpAndSettle();
    // Some 100 of 400 px without speed is too little to close the page, so it returns and stays
    // active.
    EXPECT_TRUE(page->isActive());
    EXPECT_TRUE(nav.view->isIdle());
}

} // namespace
} // namespace lumiq
