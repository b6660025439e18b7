/*
 * Pushes a page on the navigator found from the caller's context and returns the navigator's own
 * task, so the caller can wait for the page to close.
 */
#include "app/xboard/pages/settings/xb_native_page_adapter.h"

#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"

namespace xbpanel {
namespace {

// open() is a plain function that returns a task, so the case without a navigator needs this small
// coroutine to supply one.
QCoro::Task<toolkit::RouteResult> noNativePage()
{
    co_return std::nullopt;
}

} // namespace

QCoro::Task<toolkit::RouteResult> XbNativePageAdapter::open(toolkit::BuildContext& context,
                                                            toolkit::ComponentPtr page) const
{
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(context);
    if (!navigator)
        return noNativePage();
    toolkit::PageRouteOptions options;
    options.maintainState = toolkit::MaintainState::Yes;
    return navigator->push(std::make_shared<toolkit::PageRoute>(
        [page = std::move(page)](toolkit::BuildContext&) { return page; }, std::move(options)));
}

const reactive::Provider<XbNativePageAdapter> xbNativePageAdapterProvider{
    [](reactive::Ref&) { return XbNativePageAdapter{}; }, reactive::Lifetime::Kept};

} // namespace xbpanel
