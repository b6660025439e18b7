#pragma once

#include "lumiq_ui/hct/argb.h"
#include "lumiq_ui/hct/brightness.h"

#include <memory>

namespace lumiq {

class ThemeData;

// The theme of the window that reports a failed start: a fixed blue seed, so that it looks the
// same whatever the user's settings (which may be what failed to load).
[[nodiscard]] std::shared_ptr<const ThemeData> initErrorThemeFor(Brightness brightness);

inline constexpr Argb kInitErrorSeed = 0xFF007AFF;

} // namespace lumiq
