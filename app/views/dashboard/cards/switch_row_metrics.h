#pragma once

#include "app/views/dashboard/dashboard_density.h"

#include "toolkit/painting/edge_insets.h"

namespace views::dashboard {

// How a switch row sits in a card of a density: its badge, padding and corner, whether it says
// more under its title, and where its title starts once the badge gives way.
struct SwitchRowMetrics {
    double icon = 40;
    toolkit::EdgeInsets padding;
    double radius = 32;
    bool subtitle = true;
    double titleStart = 20;
};

// The rows that fill a tile of the wide grid.
[[nodiscard]] SwitchRowMetrics switchRowMetricsOf(DashboardDensity density);

} // namespace views::dashboard
