#include "app/xboard/widgets/xb_tag.h"

#include "app/xboard/widgets/xb_surface.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/text_components.h"

namespace xbpanel {

toolkit::ComponentPtr XbTag::build(toolkit::BuildContext& context) const
{
    const toolkit::Color color =
        m_color.value_or(toolkit::Color(lumiq::colorSchemeOf(context).primary));
    if (m_fill == XbTagFill::Solid) {
        const toolkit::BoxShadow glow{color.withAlpha(0.45), QPointF(0, 4), 10, -3};
        return xbSurface({.fill = color, .radius = 9, .shadows = {glow}},
                         toolkit::EdgeInsets::symmetric(9, 4),
                         std::make_shared<toolkit::Text>(
                             m_label, xbTextStyle(11.5, 600, toolkit::Color(0xFFFFFFFF), 1)));
    }
    return xbSurface({.fill = color.withAlpha(0.12), .radius = 8},
                     toolkit::EdgeInsets::symmetric(9, 3),
                     std::make_shared<toolkit::Text>(m_label, xbTextStyle(11, 600, color, 1)));
}

} // namespace xbpanel
