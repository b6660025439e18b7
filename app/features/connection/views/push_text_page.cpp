#include "app/features/connection/views/push_text_page.h"

#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/navigation/card_page_route.h"
#include "lumiq_ui/navigation/fade_page_route.h"
#include "lumiq_ui/navigation/route_context.h"

#include "reactive/container.h"

#include "toolkit/widgets/navigator.h"

namespace features::connection {

QCoro::Task<void> pushTextPage(toolkit::BuildContext& context, reactive::Container& container,
                               page_hooks::TextPageRequest request)
{
    const std::shared_ptr<const page_hooks::TextPageBuilder> build =
        container.read(page_hooks::textPageProvider);
    if (!build)
        co_return;
    toolkit::ComponentPtr page = (*build)(container, std::move(request));
    toolkit::PageBuilder builder = [page](toolkit::BuildContext&) { return page; };
    toolkit::RoutePtr route;
    if (lumiq::ViewScope::readIsMobile(context))
        route = std::make_shared<lumiq::CardPageRoute>(std::move(builder));
    else
        route = std::make_shared<lumiq::FadePageRoute>(std::move(builder));
    QCoro::Task<toolkit::RouteResult> pushed =
        lumiq::hostNavigatorOf(context).push(std::move(route));
    co_await pushed;
}

} // namespace features::connection
