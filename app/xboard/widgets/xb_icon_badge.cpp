/*
 * Builds a square box of the look's size, filled by a rounded plate with the icon centred on it;
 * by default an icon of 19 in a box of 38 leaves 9.5 on each side.
 */
#include "app/xboard/widgets/xb_icon_badge.h"

#include "app/xboard/widgets/xb_surface.h"

#include "lumiq_ui/icons/glyph_icon.h"

#include "toolkit/widgets/layout_components.h"

namespace xbpanel {

toolkit::ComponentPtr XbIconBadge::build(toolkit::BuildContext&) const
{
    lumiq::GlyphIconOptions icon;
    icon.size = m_look.iconSize;
    icon.color = m_look.iconColor;
    return toolkit::ConstrainedBox::sized(
        m_look.size, m_look.size,
        xbSurface(
            {.fill = m_look.background, .gradient = m_look.gradient, .radius = m_look.radius}, {},
            std::make_shared<toolkit::Align>(std::make_shared<lumiq::GlyphIcon>(m_icon, icon))));
}

} // namespace xbpanel
