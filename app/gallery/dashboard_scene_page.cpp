/*
 * Paints the dashboard's page colour, taken from the build context, behind a scene's content.
 */
#include "app/gallery/dashboard_scene_page.h"

#include "app/views/dashboard/dashboard_style.h"

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

namespace ui::gallery {

toolkit::ComponentPtr DashboardScenePage::build(toolkit::BuildContext& context) const
{
    toolkit::ComponentPtr content = m_child;
    // Without padding no wrapper is added. The padding goes inside the coloured box, so the colour
    // also fills the margin.
    if (m_padding > 0)
        content = std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(m_padding),
                                                     std::move(content));
    return toolkit::DecoratedBox::colored(views::dashboard::DashboardColors::of(context).page,
                                          std::move(content));
}

} // namespace ui::gallery
