#include "lumiq_ui/controls/title_menu_button.h"

#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq {

toolkit::ComponentPtr TitleMenuButton::build(toolkit::BuildContext& context) const
{
    const bool dense = m_density == Density::Dense;
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.spacing = dense ? 2 : 4;
    auto content = toolkit::Flex::row(
        {std::make_shared<toolkit::Flexible>(std::make_shared<toolkit::Text>(m_title)),
         std::make_shared<GlyphIcon>(
             chevronDownGlyph(),
             GlyphIconOptions{.size = dense ? 16.0 : 20.0,
                              .color = toolkit::Color(colorSchemeOf(context).onSurfaceVariant)})},
        row);
    return std::make_shared<PressRegion>(
        PressRegionOptions{.onTap = m_onTap,
                           .shape = superellipseShape(8),
                           .overlayColor = StateOverlay{.hovered = false, .pressed = false}},
        std::move(content));
}

} // namespace lumiq
