#pragma once

#include "toolkit/widgets/component.h"

#include <QCoroTask>

#include <functional>

namespace toolkit {
class GlobalKey;
}

namespace lumiq {

// Opens the disclaimer page that `buildView` makes on the navigator held by `rootNavigator`,
// with the layout's page route. Completes with true only when the page closes with the result
// true: closed any other way (back, Escape, dropped) or with the navigator not yet built, false.
[[nodiscard]] QCoro::Task<bool>
showDisclaimer(const toolkit::GlobalKey& rootNavigator,
               const std::function<toolkit::ComponentPtr()>& buildView);

} // namespace lumiq
