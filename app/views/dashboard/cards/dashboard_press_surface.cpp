/*
 * Nests a child in a press region, an elastic press, one semantics node and a tooltip, from the
 * inside out. One label serves both the tooltip and the accessible name, and one enabled flag
 * drives the semantics, the elastic effect and the tap.
 */
#include "app/views/dashboard/cards/dashboard_press_surface.h"

#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/press/press_region.h"
#include "toolkit/widgets/semantics.h"

namespace views::dashboard {

toolkit::ComponentPtr dashboardPressSurface(DashboardPressSurfaceOptions options,
                                            toolkit::ComponentPtr child)
{
    toolkit::SemanticsData semantics;
    semantics.label = options.label;
    semantics.isButton = true;
    semantics.isEnabled = options.enabled;
    // When disabled, the tap stays empty and the caller's callback is dropped. Hover, press and
    // focus callbacks are passed on either way.
    std::function<void()> tap;
    if (options.enabled)
        tap = std::move(options.onTap);
    // The region leaves itself out of semantics because the node around it already describes the
    // button; otherwise it could be announced twice. The label is copied, not moved, as both
    // layers need it.
    return std::make_shared<lumiq::Tooltip>(
        options.label, std::make_shared<toolkit::Semantics>(
                           std::move(semantics),
                           std::make_shared<lumiq::ElasticPress>(
                               lumiq::ElasticPressOptions{.enabled = options.enabled, .travel = 16},
                               std::make_shared<lumiq::PressRegion>(
                                   lumiq::PressRegionOptions{
                                       .onTap = std::move(tap),
                                       .onHover = std::move(options.onHover),
                                       .onPressedChanged = std::move(options.onPressedChanged),
                                       .onFocusChange = std::move(options.onFocusChange),
                                       .excludeFromSemantics = true},
                                   std::move(child)))));
}

} // namespace views::dashboard
