#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/stateless_component.h"

#include <optional>

namespace lumiq {

// The place of a prefix or suffix icon of the kit's input decorator: at least 48 × 48 (less
// or more with the theme's density) unless constraints are given, the icon 24 wide in the
// given colour, centred, and no larger than its constraints need.
class InputIconSlot final : public toolkit::StatelessComponent {
public:
    InputIconSlot(toolkit::ComponentPtr icon, std::optional<toolkit::BoxConstraints> constraints,
                  toolkit::Color color)
        : m_icon(std::move(icon)), m_constraints(constraints), m_color(color)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_icon;
    std::optional<toolkit::BoxConstraints> m_constraints;
    toolkit::Color m_color;
};

} // namespace lumiq
