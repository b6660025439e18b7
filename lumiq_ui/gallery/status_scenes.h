#pragma once

#include "toolkit/widgets/component.h"

namespace lumiq::gallery {

// Arc indicators of three sizes, a relay loader, a loading bar and linear progress bars, both
// determinate and running.
[[nodiscard]] toolkit::ComponentPtr progressScene();
// Two status panels on a settled page, one with title, message and action, one an error without
// a message, playing their entrances.
[[nodiscard]] toolkit::ComponentPtr emptyStatesScene();

} // namespace lumiq::gallery
