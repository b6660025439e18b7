/*
 * Two small pieces of the dashboard are tested without its settings: the switch in its fixed slot,
 * and the action that opens a page for managing services. The switch is measured and tapped in
 * view coordinates. The action is started from a context inside a navigator nested in another, so
 * the test can tell which of the two received the page, then pops that page with a value and waits
 * for the task to hand it back.
 */
#include "app/views/dashboard/dashboard_switch.h"
#include "app/views/dashboard/manage_services_action.h"

#include "tests/support/await_task.h"
#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "lumiq_ui/toggles/switch.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"

#include <gtest/gtest.h>

#include <any>

namespace views::dashboard {
namespace {

using namespace std::chrono_literals;

QRectF boundsInView(const toolkit::RenderBox& box)
{
    return box.transformTo(nullptr).mapRect(QRectF(QPointF(), box.size()));
}

TEST(DashboardSwitch, KeepsTheSwitchsOwnSizeCentredInA52By32Slot)
{
    std::vector<bool> changes;
    toolkit::GlobalKey slot;
    toolkit::HeadlessView view({200, 200});
    // The unconstrained box adds no limits of its own; it carries the key by which the slot is
    // measured.
    view.setContent(lumiq::testing::onPage(
        {40, 40}, std::make_shared<toolkit::ConstrainedBox>(
                      toolkit::BoxConstraints{},
                      std::make_shared<DashboardSwitch>(
                          false, [&](bool on) { changes.push_back(on); }, "VPN"),
                      slot.key())));
    view.advance(500ms);
    const toolkit::RenderBox& box = *slot.currentRenderBox();
    EXPECT_EQ(boundsInView(box), QRectF(40, 40, 52, 32));
    const toolkit::RenderBox* drawn = nullptr;
    std::function<void(toolkit::Element&)> walk = [&](toolkit::Element& element) {
        if (!drawn && dynamic_cast<const lumiq::Switch*>(&element.component()))
            drawn = element.findRenderBox();
        element.visitChildren(walk);
    };
    walk(static_cast<toolkit::Element&>(*slot.currentContext()));
    ASSERT_NE(drawn, nullptr);
    const QRectF own = boundsInView(*drawn);
    // The switch is larger than the 52 by 32 slot and overflows it evenly, so both share the
    // centre (66, 56). Layout sees the slot's size, while the switch keeps its larger touch area.
    EXPECT_GT(own.width(), 52) << "the tap target reaches past the slot";
    EXPECT_EQ(own.center(), QPointF(40 + 26, 40 + 16));

    view.tap(QPointF(40 + 26, 40 + 16));
    view.advance(500ms);
    EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST(ManageServices, PushesTheGivenPageOnTheSheetsNavigatorAndAnswersItsResult)
{
    toolkit::GlobalKey outer;
    toolkit::GlobalKey sheet;
    // Filled in by the probe when the inner navigator builds its first page, which is why the view
    // must advance before it is used. The page stays mounted below the pushed one, so the context
    // outlives the action.
    toolkit::BuildContext* sheetPage = nullptr;
    toolkit::NavigatorOptions inner;
    inner.initialRouteObject = std::make_shared<toolkit::PageRoute>([&](toolkit::BuildContext&) {
        return pelaxon::testing::probe([&](toolkit::BuildContext& at) { sheetPage = &at; });
    });
    toolkit::NavigatorOptions root;
    root.initialRouteObject = std::make_shared<toolkit::PageRoute>([&](toolkit::BuildContext&) {
        return std::make_shared<toolkit::Navigator>(inner, sheet.key());
    });
    toolkit::HeadlessView view({400, 400});
    view.setContent(lumiq::testing::onPage(
        {0, 0}, toolkit::ConstrainedBox::sized(
                    400, 400, std::make_shared<toolkit::Navigator>(root, outer.key()))));
    view.advance(500ms);
    ASSERT_NE(sheetPage, nullptr);

    bool built = false;
    auto result = test_support::start(manageServices(*sheetPage, [&](toolkit::BuildContext&) {
        built = true;
        return toolkit::ConstrainedBox::sized(100, 100);
    }));
    view.advance(1000ms);
    EXPECT_TRUE(built);
    auto& pages = *sheet.currentState<toolkit::NavigatorState>();
    // Only the inner navigator may have something to pop. A page pushed on the outer one would
    // cover the whole sheet and make the next check fail.
    EXPECT_TRUE(pages.canPop());
    EXPECT_FALSE(outer.currentState<toolkit::NavigatorState>()->canPop());
    // The value travels as std::any, and any_cast further down needs the exact type that went in,
    // here int. The task is waited for separately because it may finish after the pop itself.
    pages.pop(std::any(7));
    view.advance(1000ms);
    ASSERT_TRUE(test_support::waitUntil([&] { return result->done; }));
    const toolkit::RouteResult answer = result->get();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(std::any_cast<int>(*answer), 7);
}

} // namespace
} // namespace views::dashboard
