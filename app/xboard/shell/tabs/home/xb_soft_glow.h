#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateless_component.h"

namespace xbpanel {

// A round glow of `diameter`, `color` at `alpha` in the middle fading to nothing at the rim.
// It takes no pointer events, so whatever lies over it stays tappable.
class XbSoftGlow final : public toolkit::StatelessComponent {
public:
    XbSoftGlow(double diameter, toolkit::Color color, double alpha)
        : m_diameter(diameter), m_color(color), m_alpha(alpha)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    double m_diameter;
    toolkit::Color m_color;
    double m_alpha;
};

} // namespace xbpanel
