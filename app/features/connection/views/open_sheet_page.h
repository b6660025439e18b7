#pragma once

#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/route.h"

#include <QCoroTask>

namespace toolkit {
class BuildContext;
}

namespace features::connection {

// Opens a page in a sheet and completes with what the page is closed with: as the next page of
// the sheet the context already lies in, so that going back returns to it, else in a new sheet.
QCoro::Task<toolkit::RouteResult> openSheetPage(toolkit::BuildContext& context,
                                                toolkit::PageBuilder builder);

} // namespace features::connection
