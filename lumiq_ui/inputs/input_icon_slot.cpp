/*
 * Builds the box around an input's prefix or suffix icon from the inside out: the icon under an
 * adjusted icon theme, centred, held to the constraints and wrapped in a mouse region.
 */
#include "lumiq_ui/inputs/input_icon_slot.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/pointer_components.h"

#include <algorithm>

namespace lumiq {

toolkit::ComponentPtr InputIconSlot::build(toolkit::BuildContext& context) const
{
    toolkit::BoxConstraints constraints;
    if (m_constraints) {
        constraints = *m_constraints;
    } else {
        // The density shifts the 48 default on each axis, so an adjustment of -8 gives 40, and the
        // clamp keeps a minimum from going below 0.
        const VisualDensity::Offset adjust =
            Theme::of(context).visualDensity().baseSizeAdjustment();
        constraints.minWidth = std::max(0.0, 48 + adjust.dx);
        constraints.minHeight = std::max(0.0, 48 + adjust.dy);
    }
    // Only size and colour are replaced; the other ambient icon settings still reach the icon.
    toolkit::IconThemeData icons = toolkit::IconThemeScope::of(context);
    icons.size = 24;
    icons.color = m_color;
    return std::make_shared<toolkit::MouseRegion>(
        toolkit::MouseRegionCallbacks{}, toolkit::MouseCursor::Basic,
        std::make_shared<toolkit::ConstrainedBox>(
            constraints, std::make_shared<toolkit::Align>(
                             std::make_shared<toolkit::IconThemeScope>(icons, m_icon),
                             toolkit::Alignment::center, 1.0, 1.0)),
        toolkit::HitTestBehavior::DeferToChild);
}

} // namespace lumiq
