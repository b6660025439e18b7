/*
 * Opens a page on the nearest navigator and drops a push that follows another too closely.
 * pushXbPage() asks the shared push window, wraps the page in its brand theme and a route, and
 * hands that route to the navigator, whose task it returns.
 */
#include "app/xboard/widgets/xb_page_push.h"

#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_page_route.h"

#include "reactive/timer_service.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/navigator.h"

namespace xbpanel {
namespace {

QCoro::Task<toolkit::RouteResult> noPage()
{
    co_return std::nullopt;
}

} // namespace

bool xbAnimationsDisabled(toolkit::BuildContext& context)
{
    return toolkit::MediaScope::disableAnimationsOf(context);
}

bool XbPushWindow::admit(const reactive::TimerService& timers)
{
    const std::chrono::milliseconds now = timers.now();
    // A refused push leaves the window as it was: after one at 0 ms, a push at 300 ms is dropped
    // and one at 500 ms goes through.
    if (m_clock == &timers && now - m_last < kWindow)
        return false;
    m_clock = &timers;
    m_last = now;
    return true;
}

XbPushWindow& XbPushWindow::shared()
{
    static XbPushWindow window;
    return window;
}

QCoro::Task<toolkit::RouteResult> pushXbPage(toolkit::BuildContext& context,
                                             toolkit::ComponentPtr page, toolkit::Color brandColor,
                                             XbPushMode mode)
{
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(context);
    if (!navigator)
        return noPage();
    // Tested after the navigator and the mode, so neither a push without a navigator nor a
    // replacing one uses up the window.
    if (mode == XbPushMode::Over && !XbPushWindow::shared().admit(context.scheduler().timers()))
        return noPage();
    auto route = std::make_shared<XbPageRoute>(
        [brandColor, page = std::move(page)](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            return std::make_shared<XbBrandTheme>(brandColor, page);
        },
        xbAnimationsDisabled(context) ? XbMotion::Reduced : XbMotion::Full);
    if (mode == XbPushMode::Replace) {
        // Set before the push, so the route knows what it replaces before its entrance can
        // complete.
        if (toolkit::Route* current = navigator->currentRoute())
            route->replaces(current->weak_from_this());
    }
    return navigator->push(std::move(route));
}

} // namespace xbpanel
