/*
 * Turns a logical page size into one of three densities, and a density into the numbers the cards
 * are laid out with. The geometry functions build on one another: the segment top comes from the
 * corner radius and the segment height, the table top from the segment top, the least height from
 * the table top. The scope at the end hands density and scale down the component tree and makes a
 * reader depend on them.
 */
#include "app/views/dashboard/dashboard_density.h"

namespace views::dashboard {

DashboardDensity dashboardDensityFor(double width, double height)
{
    if (width < 640)
        return DashboardDensity::Mobile;
    if (width >= 860 && width < 1040)
        return DashboardDensity::Compact;
    // Reached for widths from 640 up to 860 and from 1040 up: 700 by 900 is Standard, 700 by 800
    // Compact.
    return height >= 824 ? DashboardDensity::Standard : DashboardDensity::Compact;
}

double cardRadiusOf(DashboardDensity density)
{
    return density == DashboardDensity::Mobile ? 34 : 32;
}

toolkit::EdgeInsets cardPaddingOf(DashboardDensity density)
{
    switch (density) {
    case DashboardDensity::Mobile:
        return toolkit::EdgeInsets::symmetric(22, 20);
    case DashboardDensity::Compact:
        return toolkit::EdgeInsets::symmetric(20, 16);
    case DashboardDensity::Standard:
        break;
    }
    return toolkit::EdgeInsets::symmetric(20, 18);
}

double headerRowHeightOf(DashboardDensity density)
{
    return density == DashboardDensity::Mobile ? 26 : 24;
}

double dashboardSegmentHeight(DashboardDensity density)
{
    return density == DashboardDensity::Compact ? 32 : 36;
}

double dashboardRowHeight(DashboardDensity density)
{
    return density == DashboardDensity::Compact ? 32 : 34;
}

double dashboardSegmentTop(DashboardDensity density)
{
    return cardRadiusOf(density) - dashboardSegmentHeight(density) / 2;
}

double connectionsTableTopHeight(DashboardDensity density, double scale)
{
    // Standard at scale 1.5 gives 14 + 36 * 1.5 + 12 = 80: the top offset and the gap of 12 do not
    // scale.
    return dashboardSegmentTop(density) + dashboardSegmentHeight(density) * scale + 12;
}

double connectionsTableMinHeight(DashboardDensity density, double scale)
{
    return connectionsTableTopHeight(density, scale) +
           (dashboardRowHeight(density) * 3 + 32) * scale;
}

DashboardDensity DashboardDensityScope::of(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<DashboardDensityScope>();
    return scope ? scope->m_density : DashboardDensity::Mobile;
}

double DashboardDensityScope::scaleOf(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<DashboardDensityScope>();
    return scope ? scope->m_scale : 1.0;
}

} // namespace views::dashboard
