#pragma once

#include "toolkit/widgets/component.h"

#include <functional>

namespace xbpanel {

struct XboardConfig;

using XbBarWrapper = std::function<toolkit::ComponentPtr(toolkit::ComponentPtr)>;

// How the window header builds its bar in this edition: inside the panel's brand theme when the
// panel is enabled, so that its buttons take the brand colour; none (the bar built plainly)
// otherwise.
[[nodiscard]] XbBarWrapper xbWindowHeaderBarWrapper(const XboardConfig& config);

} // namespace xbpanel
