#pragma once

#include "toolkit/widgets/component.h"

#include <vector>

namespace reactive {
class Container;
}

namespace views::general {

// The start-up group of the general settings page, in order: Auto launch, Silent launch, Auto
// run, On demand (opening `onDemandPage`), Minimize on exit. Each switch writes a copy of the
// application settings with its one field replaced.
[[nodiscard]] std::vector<toolkit::ComponentPtr> startupRows(reactive::Container& container,
                                                             toolkit::ComponentPtr onDemandPage);

} // namespace views::general
