#pragma once

#include <chrono>

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// The duration a kit motion should take at the context: none at all when the platform asks for
// animations to be turned off, so that presses, transitions and sparkles finish at once.
[[nodiscard]] std::chrono::milliseconds motionDurationOf(toolkit::BuildContext& context,
                                                         std::chrono::milliseconds duration);

} // namespace lumiq
