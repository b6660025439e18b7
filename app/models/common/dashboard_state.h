#pragma once

#include "app/enum/app_setting_enums.h"

#include <vector>

namespace models {

// The widgets the dashboard shows, in order.
struct DashboardState {
    std::vector<DashboardWidget> dashboardWidgets;
    friend bool operator==(const DashboardState&, const DashboardState&) = default;
};

} // namespace models
