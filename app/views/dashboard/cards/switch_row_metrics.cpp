/*
 * Picks the measures of a switch row for a density: Compact gets a 36 badge and no subtitle, any
 * other density the 40 badge with one, while corner and title start follow the card's own.
 */
#include "app/views/dashboard/cards/switch_row_metrics.h"

namespace views::dashboard {

SwitchRowMetrics switchRowMetricsOf(DashboardDensity density)
{
    if (density == DashboardDensity::Compact)
        return {.icon = 36,
                .padding = {10, 0, 12, 0},
                .radius = cardRadiusOf(density),
                .subtitle = false,
                .titleStart = cardPaddingOf(density).left};
    return {.icon = 40,
            .padding = {12, 0, 16, 0},
            .radius = cardRadiusOf(density),
            .subtitle = true,
            .titleStart = cardPaddingOf(density).left};
}

} // namespace views::dashboard
