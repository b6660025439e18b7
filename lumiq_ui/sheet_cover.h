#pragma once

#include "toolkit/scheduler/animation.h"

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// How far a sheet opened over the context covers it (0 uncovered, 1 fully covered), for holds
// that must wait while a sheet opens or closes above a page. Until the kit's sheets publish
// their cover it stands still at 0.
[[nodiscard]] toolkit::Animation<double>& coverAnimationOf(toolkit::BuildContext& context);

} // namespace lumiq
