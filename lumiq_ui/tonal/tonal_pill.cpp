/*
 * Puts a child on a rounded, filled box: the fill is looked up from the context, while one border
 * object serves every call.
 */
#include "lumiq_ui/tonal/tonal_pill.h"

#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/paint_components.h"

namespace lumiq {

toolkit::ComponentPtr onTonalPill(toolkit::BuildContext& context, toolkit::ComponentPtr child)
{
    // Computed anew on each call, unlike the border, because both the level and the scheme depend
    // on the context.
    const toolkit::Color fill(colorIn(raisedSurfaceLevelOf(context), colorSchemeOf(context)));
    // A radius far beyond any button's height: the ends are always round.
    static const auto pill = std::make_shared<const toolkit::RoundedSuperellipseBorder>(
        toolkit::BorderRadius::circular(1000));
    return std::make_shared<toolkit::DecoratedBox>(toolkit::ShapeDecoration{fill, {}, pill, {}},
                                                   std::move(child));
}

} // namespace lumiq
