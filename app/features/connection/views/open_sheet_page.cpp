#include "app/features/connection/views/open_sheet_page.h"

#include "lumiq_ui/navigation/route_context.h"
#include "lumiq_ui/sheet/paged_sheet.h"
#include "lumiq_ui/sheet/sheet_presentation.h"

#include "toolkit/widgets/navigator.h"

namespace features::connection {

QCoro::Task<toolkit::RouteResult> openSheetPage(toolkit::BuildContext& context,
                                                toolkit::PageBuilder builder)
{
    if (lumiq::isInSheetPagesNavigator(context)) {
        auto pushed = toolkit::Navigator::of(context)->push(
            std::make_shared<lumiq::PagedSheetRoute>(std::move(builder)));
        co_return co_await std::move(pushed);
    }
    auto shown = lumiq::showSheet(std::move(builder), context);
    co_return co_await std::move(shown);
}

} // namespace features::connection
