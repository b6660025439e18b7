#pragma once

#include "app/enum/app_state_enums.h"

namespace ui {

// The gap between a page's cards and its edges in each window class, before text scaling.
[[nodiscard]] double viewModeSpacing(models::ViewMode mode);

} // namespace ui
