#pragma once

#include "toolkit/widgets/component.h"

#include <vector>

namespace ui::gallery {

// Children stacked as tall as they are, each as wide as the column, `spacing` apart.
[[nodiscard]] toolkit::ComponentPtr packedColumn(std::vector<toolkit::ComponentPtr> children,
                                                 double spacing);
// Children side by side as wide as they are, `spacing` apart.
[[nodiscard]] toolkit::ComponentPtr packedRow(std::vector<toolkit::ComponentPtr> children,
                                              double spacing);
// A width of its own, at the start, even in a column that stretches its children.
[[nodiscard]] toolkit::ComponentPtr fixedWidth(double width, toolkit::ComponentPtr child);

} // namespace ui::gallery
