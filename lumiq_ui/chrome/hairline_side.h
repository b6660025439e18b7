#pragma once

#include "toolkit/painting/border_side.h"

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// A hairline (width 0: one device pixel) in the divider colour of the context, for the edges
// between chrome and content: the sidebar's, the window header's.
[[nodiscard]] toolkit::BorderSide hairlineSideOf(toolkit::BuildContext& context);

} // namespace lumiq
