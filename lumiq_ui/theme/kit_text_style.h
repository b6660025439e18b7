#pragma once

#include "toolkit/painting/text_style.h"

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// The theme's text style for a font size of its own: on the display base from the title3 size
// up, else on the body base, with the weight, a line of `lineHeight` pixels and no letter
// spacing.
[[nodiscard]] toolkit::TextStyle kitTextStyleOf(toolkit::BuildContext& context, int weight,
                                                double lineHeight, double size);

} // namespace lumiq
