#pragma once

#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/route.h"

#include <QCoroTask>

namespace views::dashboard {

// The "Manage services" action of the service status sheet: pushes the page that manages the
// services as a page of the sheet (on the navigator the sheet's context is in) and completes
// with what that page closes with. The sheet hands the page in, so this action names no page.
QCoro::Task<toolkit::RouteResult> manageServices(toolkit::BuildContext& sheetContext,
                                                 toolkit::PageBuilder servicePage);

} // namespace views::dashboard
