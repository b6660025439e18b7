/*
 * Pads the child by the toolbar extent and resets what the child reads about the space above it.
 */
#include "lumiq_ui/chrome/app_bar_clearance.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/inherited.h"

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"

namespace lumiq {

toolkit::ComponentPtr AppBarClearance::build(toolkit::BuildContext& context) const
{
    const double extent = toolbarExtentOf(context);
    toolkit::ComponentPtr child = std::make_shared<FloatingBarScope>(0.0, m_child);
    if (const toolkit::MediaFacts* facts = toolkit::MediaScope::maybeOf(context)) {
        toolkit::MediaFacts below = *facts;
        // The child already starts below the bar, so a safe area inside it must not add the top
        // inset there; the other insets pass through.
        below.padding.top = 0;
        child = std::make_shared<toolkit::MediaScope>(below, std::move(child));
    }
    return std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{0, extent, 0, 0},
                                              std::move(child));
}

} // namespace lumiq
