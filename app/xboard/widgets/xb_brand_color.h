#pragma once

#include "toolkit/painting/color.h"

#include <cstdint>

namespace toolkit {
class BuildContext;
}

namespace xbpanel {

// A panel configuration's brand colour (alpha in bits 24-31, then red, green, blue) as an sRGB
// colour.
[[nodiscard]] toolkit::Color xbBrandColorFromArgb(std::uint32_t argb);

// The brand colour the panel's root placed above the context with XbBrandTheme; below none, the
// one of the default panel configuration. The context becomes a dependant of that theme.
[[nodiscard]] toolkit::Color xbBrandColor(toolkit::BuildContext& context);

} // namespace xbpanel
