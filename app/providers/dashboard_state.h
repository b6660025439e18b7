/*
 * Builds the dashboard's state from the app settings, watching the widget list alone so that a
 * change to another setting does not rebuild it.
 */
#pragma once

#include "app/models/common/dashboard_state.h"
#include "app/providers/settings_holders.h"

#include "reactive/provider.h"

namespace providers {

inline const reactive::Provider<models::DashboardState> dashboardStateProvider{
    [](reactive::Ref& ref) {
        return models::DashboardState{ref.watch(appSettingProvider.select(
            [](const models::AppSettingProps& app) { return app.dashboardWidgets; }))};
    }};

} // namespace providers
