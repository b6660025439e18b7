#pragma once

#include "toolkit/widgets/component.h"

namespace lumiq {

// The semantics node at the root of one route's content: it scopes a route and keeps its child
// nodes apart, so that assistive technology reads what it holds as one screen, and neither the
// barrier nor the navigation around it merges into it.
[[nodiscard]] toolkit::ComponentPtr routeScope(toolkit::ComponentPtr child);

} // namespace lumiq
