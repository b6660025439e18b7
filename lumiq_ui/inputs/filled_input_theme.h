#pragma once

#include "toolkit/painting/border_radius.h"
#include "toolkit/painting/color.h"
#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/stateless_component.h"

#include <optional>

namespace lumiq {

// The decoration of filled text inputs: filled with a raised surface colour, no outline until
// focused, then a 2 px outline in the primary colour (the error colour for an input in error).
// It does not build on the decoration data above it.
class FilledInputTheme final : public toolkit::StatelessComponent {
public:
    FilledInputTheme(toolkit::BorderRadius borderRadius, toolkit::EdgeInsets contentPadding,
                     std::optional<toolkit::Color> fillColor, toolkit::ComponentPtr child)
        : m_borderRadius(borderRadius), m_contentPadding(contentPadding), m_fillColor(fillColor),
          m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::BorderRadius m_borderRadius;
    toolkit::EdgeInsets m_contentPadding;
    std::optional<toolkit::Color> m_fillColor;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
