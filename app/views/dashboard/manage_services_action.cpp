/*
 * Pushes the given page on the sheet's navigator and waits for its result, or completes empty when
 * there is none.
 */
#include "app/views/dashboard/manage_services_action.h"

#include "lumiq_ui/sheet/paged_sheet.h"
#include "toolkit/widgets/navigator.h"

namespace views::dashboard {

QCoro::Task<toolkit::RouteResult> manageServices(toolkit::BuildContext& sheetContext,
                                                 toolkit::PageBuilder servicePage)
{
    // The context is used only here, before the wait.
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(sheetContext);
    if (!navigator)
        co_return std::nullopt;
    co_return co_await navigator->push(
        std::make_shared<lumiq::PagedSheetRoute>(std::move(servicePage)));
}

} // namespace views::dashboard
