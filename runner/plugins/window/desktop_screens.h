#pragma once

#include "app/common/system/window_position.h"
#include "app/plugins/window/window_centring.h"

#include <vector>

namespace runner {

// The displays as the window service asks for them, read from the desktop now, in logical
// pixels.
[[nodiscard]] plugins::ScreenLayout currentScreenLayout();
[[nodiscard]] std::vector<common::DisplayArea> currentDisplayAreas();

} // namespace runner
