#include "app/xboard/shell/tabs/nodes/xb_group_menu_observer.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"

#include <gtest/gtest.h>

namespace xbpanel::testing {
namespace {

using namespace std::chrono_literals;

TEST(GroupMenuObserver, APoppedPopupCountsAsOpenUntilItsClosingAnimationEnds)
{
    toolkit::HeadlessView view{QSizeF(400, 400)};
    std::vector<bool> told;
    XbGroupMenuObserver observer([&told](bool open) { told.push_back(open); });
    toolkit::GlobalKey navigator;
    toolkit::NavigatorOptions options;
    options.initialRouteObject = std::make_shared<toolkit::PageRoute>(
        [](toolkit::BuildContext&) { return toolkit::ConstrainedBox::sized(10, 10); });
    options.observers = {&observer};
    view.setContent(std::make_shared<toolkit::Navigator>(std::move(options), navigator.key()));
    view.advance(100ms);
    EXPECT_TRUE(told.empty());

    auto* state = navigator.currentState<toolkit::NavigatorState>();
    toolkit::PopupRouteOptions popup;
    popup.duration = 200ms;
    auto pushed = state->push(std::make_shared<toolkit::PopupRoute>(
        [](toolkit::BuildContext&) { return toolkit::ConstrainedBox::sized(20, 20); }, popup));
    view.advance(300ms);
    EXPECT_EQ(told, std::vector<bool>{true});

    state->pop();
    view.advance(100ms);
    EXPECT_TRUE(observer.isOpen());
    EXPECT_EQ(told, std::vector<bool>{true});
    view.advance(200ms);
    EXPECT_FALSE(observer.isOpen());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace xbpanel::testing
