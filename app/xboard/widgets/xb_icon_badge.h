#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/painting/color.h"
#include "toolkit/painting/gradient.h"
#include "toolkit/widgets/stateless_component.h"

#include <optional>

namespace xbpanel {

struct XbIconBadgeLook {
    double size = 38;
    double radius = 11;
    toolkit::Color background;
    // Fills the plate instead of the background when given.
    std::optional<toolkit::Gradient> gradient = {};
    toolkit::Color iconColor;
    double iconSize = 19;
};

// An icon centred on a square plate with rounded corners.
class XbIconBadge final : public toolkit::StatelessComponent {
public:
    XbIconBadge(lumiq::GlyphPtr icon, XbIconBadgeLook look)
        : m_icon(std::move(icon)), m_look(std::move(look))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    lumiq::GlyphPtr m_icon;
    XbIconBadgeLook m_look;
};

} // namespace xbpanel
