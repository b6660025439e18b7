#pragma once

#include "app/enum/app_state_enums.h"

namespace manager {

// The system's light or dark appearance as the application's palette shows it now: what the
// theme action reads after the window reported an appearance change.
[[nodiscard]] models::Brightness paletteBrightness();

} // namespace manager
