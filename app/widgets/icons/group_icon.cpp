/*
 * Builds a square tile from the outside in: a sized box, a clipped and filled surface, padding,
 * then the centred icon. The icon's side is derived from the tile's, so one size scales the whole
 * picture. The name's monogram is handed to the icon view as its fallback, within the same icon
 * theme and box.
 */
#include "app/widgets/icons/group_icon.h"

#include "app/widgets/icons/icon_views.h"

#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"

namespace widgets {

toolkit::ComponentPtr GroupIcon::build(toolkit::BuildContext& context) const
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const double inset = kInsetShare * m_size;
    // A tile of 40 has an inset of 6 and an icon of 28. The box and the padding must use the same
    // inset for the icon to fill the space left.
    const double iconSide = m_size - 2 * inset;
    toolkit::BorderSide side = toolkit::BorderSide::none();
    // Without a colour the side stays none, so no ring is drawn.
    if (m_borderColor) {
        side = {*m_borderColor, kBorderWidth, toolkit::BorderStyle::Solid,
                toolkit::BorderSide::kStrokeAlignOutside};
    }
    toolkit::ComponentPtr icon = std::make_shared<CommonTargetIcon>(
        m_group.icon, std::make_shared<GroupMonogram>(m_group.name));
    // The theme wraps the icon and its monogram alike, giving both the muted colour and the same
    // size.
    icon = std::make_shared<toolkit::IconThemeScope>(
        toolkit::IconThemeData{.color = toolkit::Color(scheme.onSurfaceVariant), .size = iconSide},
        toolkit::ConstrainedBox::sized(iconSide, iconSide, std::move(icon)));
    return toolkit::ConstrainedBox::sized(
        m_size, m_size,
        std::make_shared<lumiq::Surface>(
            lumiq::SurfaceOptions{.color = m_fill.value_or(toolkit::Color(
                                      lumiq::colorIn(lumiq::SurfaceLevel::Page, scheme))),
                                  .shape = std::make_shared<toolkit::RoundedSuperellipseBorder>(
                                      toolkit::BorderRadius::circular(m_radius), side),
                                  .clipBehavior = toolkit::ClipBehavior::AntiAlias},
            std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(inset),
                                               std::make_shared<toolkit::Align>(std::move(icon)))));
}

} // namespace widgets
