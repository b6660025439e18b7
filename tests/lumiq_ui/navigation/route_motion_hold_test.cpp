/*
 * Checks two helpers that spare a page work while its route is moving: one holds updates back, the
 * other limits how much is built ahead. A small list component owns a hold and publishes its
 * address to the test, which then submits updates during a push, at rest and during a user
 * gesture. While the route moves, a newer update replaces the waiting one, so just the last runs
 * once motion ends.
 */
#include "lumiq_ui/navigation/card_page_route.h"
#include "lumiq_ui/navigation/route_motion_hold.h"

#include "tests/lumiq_ui/navigation/route_fixtures.h"

#include "toolkit/widgets/layout_components.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::KitNavigatorView;

// A page that takes updates through its hold and records the ones that ran.
class LiveList final : public toolkit::StatefulComponent {
public:
    // Keeps a reference to the test's pointer, not a copy, so that the state can write to it. The
    // pointer must outlive the component.
    explicit LiveList(RouteMotionHold*& hold) : m_hold(hold) {}
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
    RouteMotionHold*& m_hold;
};

class LiveListState final : public toolkit::StateOf<LiveList> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        return toolkit::ConstrainedBox::sized(10, 10);
    }

protected:
    void initState() override { component().m_hold = &m_hold; }
    // The hold does not hear of dependency changes by itself; the owning state has to pass them
    // on.
    void didChangeDependencies() override { m_hold.didChangeDependencies(); }
    void dispose() override
    {
        // The hold is detached while the state is still whole, and the test's pointer is then
        // cleared so that it can't be followed to a destroyed hold.
        m_hold.detach();
        component().m_hold = nullptr;
    }

private:
    RouteMotionHold m_hold{*this};
};

// Defined down here because making the state needs its complete type, which itself refers to the
// component.
std::unique_ptr<toolkit::State> LiveList::createState() const
{
    return std::make_unique<LiveListState>();
}

std::shared_ptr<CardPageRoute> blank()
{
    return std::make_shared<CardPageRoute>(
        [](toolkit::BuildContext&) { return toolkit::ConstrainedBox::sized(10, 10); });
}

TEST(RouteMotionHold, RunsAtOnceWhenStillAndOnlyTheLastHeldUpdateAfterAPush)
{
    RouteMotionHold* hold = nullptr;
    KitNavigatorView nav(blank());
    auto page = std::make_shared<CardPageRoute>(
        [&](toolkit::BuildContext&) { return std::make_shared<LiveList>(hold); });
    (void)nav.navigator().push(page);
    // One frame builds the pushed page, and with it the state that sets the pointer; the push is
    // still under way.
    nav.view->advance(milliseconds(16));
    ASSERT_NE(hold, nullptr);

    std::vector<int> ran;
    for (int update = 1; update <= 3; ++update) {
        // The number is captured by value, since the update may run long after this loop step is
        // over.
        hold->runHeld([&ran, update] { ran.push_back(update); });
        nav.view->advance(milliseconds(50));
    }
    EXPECT_TRUE(ran.empty()) << "held while the push moves";
    nav.tester->pumpAndSettle();
    // Updates 1 and 2 were replaced while waiting, so they are dropped and not run late.
    EXPECT_EQ(ran, std::vector<int>{3});
    EXPECT_TRUE(nav.view->isIdle());

    hold->runHeld([&] { ran.push_back(4); });
    EXPECT_EQ(ran, (std::vector<int>{3, 4})) << "the page is still: at once";

    // A drag on the navigator holds updates with no animation running.
    nav.navigator().didStartUserGesture();
    hold->runHeld([&] { ran.push_back(5); });
    EXPECT_EQ(ran.size(), 2u);
    nav.navigator().didStopUserGesture();
    nav.tester->pumpAndSettle();
    EXPECT_EQ(ran, (std::vector<int>{3, 4, 5}));
}

TEST(ArrivalCacheExtentBuilder, BuildsOnlyTheVisibleAreaUntilTheRouteHasArrived)
{
    std::vector<std::optional<double>> extents;
    KitNavigatorView nav(blank());
    auto page = std::make_shared<CardPageRoute>([&](toolkit::BuildContext&) {
        return std::make_shared<ArrivalCacheExtentBuilder>([&](std::optional<double> extent) {
            extents.push_back(extent);
            return toolkit::ConstrainedBox::sized(10, 10);
        });
    });
    (void)nav.navigator().push(page);
    nav.view->advance(milliseconds(200));
    ASSERT_FALSE(extents.empty());
    // Zero means nothing is built beyond the visible area while the route is arriving.
    EXPECT_EQ(extents.back(), std::optional<double>(0.0));
    nav.tester->pumpAndSettle();
    // No value hands the choice back to the default extent, and the builder has to run once more
    // on arrival to deliver it.
    EXPECT_EQ(extents.back(), std::nullopt);
    EXPECT_TRUE(nav.view->isIdle());
}

} // namespace
} // namespace lumiq
