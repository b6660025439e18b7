#pragma once

#include "toolkit/painting/color.h"

namespace lumiq {

struct ColorScheme;

// The red of actions that destroy something (a delete in a confirmation, removing a hotkey):
// slightly lighter on a dark scheme, so that it keeps its weight there.
[[nodiscard]] toolkit::Color destructiveColor(const ColorScheme& scheme);

} // namespace lumiq
