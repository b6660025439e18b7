#pragma once

#include "toolkit/painting/box_shadow.h"
#include "toolkit/painting/color.h"
#include "toolkit/painting/edge_insets.h"
#include "toolkit/painting/gradient.h"
#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/component.h"

#include <optional>
#include <vector>

namespace xbpanel {

// How a box of the panel's components looks: its fill, its border, its corners and shadows.
struct XbSurfaceLook {
    toolkit::Color fill;
    std::optional<toolkit::Gradient> gradient = {};
    std::optional<toolkit::Color> border = {};
    double borderWidth = 1.0;
    double radius = 0.0;
    std::vector<toolkit::BoxShadow> shadows = {};
};

// `child` padded inside a box of that look. The border sits inside the box, so the padding is
// measured from its inner edge.
[[nodiscard]] toolkit::ComponentPtr
xbSurface(const XbSurfaceLook& look, toolkit::EdgeInsets padding, toolkit::ComponentPtr child);

// `color` at `opacity` laid over the opaque `base`: the tints of the panel's cards.
[[nodiscard]] toolkit::Color xbTint(toolkit::Color color, double opacity, toolkit::Color base);

// A text style of a size, a weight and a colour, with a line height when given.
[[nodiscard]] toolkit::TextStyle xbTextStyle(double size, int weight, toolkit::Color color,
                                             std::optional<double> height = std::nullopt);

} // namespace xbpanel
