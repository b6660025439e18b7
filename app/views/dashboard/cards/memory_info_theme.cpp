#include "app/views/dashboard/cards/memory_info_theme.h"

#include "toolkit/widgets/build_context.h"

namespace views::dashboard {

double MemoryInfoThemeData::headerGapOf(DashboardDensity density) const
{
    switch (density) {
    case DashboardDensity::Mobile:
        return mobileHeaderGap;
    case DashboardDensity::Compact:
        return compactHeaderGap;
    case DashboardDensity::Standard:
        break;
    }
    return standardHeaderGap;
}

double MemoryInfoThemeData::legendGapOf(DashboardDensity density) const
{
    return density == DashboardDensity::Compact ? compactLegendGap : legendGap;
}

const MemoryInfoThemeData& MemoryInfoTheme::of(toolkit::BuildContext& context)
{
    static const MemoryInfoThemeData kDefaults;
    const auto* theme = context.dependOnInherited<MemoryInfoTheme>();
    return theme && theme->m_data ? *theme->m_data : kDefaults;
}

} // namespace views::dashboard
