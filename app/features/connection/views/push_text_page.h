#pragma once

#include "app/widgets/page_hooks/text_page.h"

#include <QCoroTask>

namespace reactive {
class Container;
}
namespace toolkit {
class BuildContext;
}

namespace features::connection {

// Opens the program's text page over the nearest navigator that is not a sheet's (a card page
// on the mobile layout, a fading page otherwise) and completes when it closes; at once when the
// program installed no text page.
QCoro::Task<void> pushTextPage(toolkit::BuildContext& context, reactive::Container& container,
                               page_hooks::TextPageRequest request);

} // namespace features::connection
