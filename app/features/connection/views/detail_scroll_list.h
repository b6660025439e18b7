#pragma once

#include "toolkit/widgets/component.h"

#include <vector>

namespace toolkit {
class BuildContext;
}

namespace features::connection {

// The scrolling column of a detail tab's sections: 16 units at the sides, `top` above them,
// ending 20 units above the frame's bottom clearance.
[[nodiscard]] toolkit::ComponentPtr detailScrollList(toolkit::BuildContext& context,
                                                     std::vector<toolkit::ComponentPtr> sections,
                                                     double top = 0);

} // namespace features::connection
