#pragma once

#include "toolkit/widgets/component.h"

// Components that other parts of the kit own, reached through one function each so that their
// users need not change when those parts land. Until then each gives a plain form.
namespace lumiq {

// The kit activity indicator of the given size, in the ambient icon colour. For now a still ring.
[[nodiscard]] toolkit::ComponentPtr activityIndicator(double size);

} // namespace lumiq
