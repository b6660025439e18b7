#pragma once

#include "toolkit/widgets/component.h"
#include "toolkit/widgets/route.h"

#include <QCoroTask>

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// Opens a page from anywhere in the application, with the route that suits the layout family:
// a card in the mobile layout, a fade on the desktop. On the desktop a page that is dropped
// without having been closed (its navigator was rebuilt for another layout) is opened again on
// the calling context's navigator in the next frame, and the caller still gets its result.
class BaseNavigator final {
public:
    // Completes once with the page's result: none when it was dismissed, or when the caller is
    // gone before a dropped page could be reopened.
    [[nodiscard]] static QCoro::Task<toolkit::RouteResult> push(toolkit::BuildContext& context,
                                                                toolkit::ComponentPtr page);
};

} // namespace lumiq
