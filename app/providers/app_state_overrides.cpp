/*
 * Turns the start-up state and the settings document into the list of overrides a container is
 * created with. The runtime part pairs each holder with one field of the state; the start-up part
 * calls it and appends what buildConfigOverrides returns. No container is touched here, so the
 * values take effect only when the list is used to create one.
 */
#include "app/providers/app_state_overrides.h"

#include "app/providers/config_seeding.h"
#include "app/providers/delay_data_source.h"
#include "app/providers/external_providers.h"
#include "app/providers/runtime_holders.h"

namespace providers {

std::vector<reactive::Override> buildAppStateOverrides(const common::AppState& state)
{
    // A runtime holder without an entry here would not receive its start-up value. The delays are
    // the one field converted on the way, into the DelayTable their holder keeps.
    return {
        initProvider.overrideWithValue(state.init),
        currentPageLabelProvider.overrideWithValue(state.currentPageLabel),
        packagesProvider.overrideWithValue(state.packages),
        sortNumProvider.overrideWithValue(state.sortNum),
        viewSizeProvider.overrideWithValue(state.viewSize),
        sideWidthProvider.overrideWithValue(state.sideWidth),
        delayDataSourceProvider.overrideWithValue(DelayTable::of(state.delayDataSource)),
        groupsProvider.overrideWithValue(state.groups),
        systemBrightnessProvider.overrideWithValue(state.systemBrightness),
        runTimeProvider.overrideWithValue(state.runTime),
        providersProvider.overrideWithValue(state.providers),
        localIpProvider.overrideWithValue(state.localIp),
        requestsProvider.overrideWithValue(state.requests),
        versionProvider.overrideWithValue(state.version),
        logsProvider.overrideWithValue(state.logs),
        trafficsProvider.overrideWithValue(state.traffics),
        totalTrafficProvider.overrideWithValue(state.totalTraffic),
        authorizedTunEnableProvider.overrideWithValue(state.authorizedTunEnable),
        systemUiOverlayStyleStateProvider.overrideWithValue(state.systemUiOverlayStyleState),
        coreStatusProvider.overrideWithValue(state.coreStatus),
    };
}

std::vector<reactive::Override> buildStartupOverrides(const common::AppState& state,
                                                      const models::Config& config,
                                                      bool panelEnabled)
{
    // The panel flag concerns only the settings part; the runtime holders are seeded the same way
    // in either mode.
    std::vector<reactive::Override> overrides = buildAppStateOverrides(state);
    std::vector<reactive::Override> settings = buildConfigOverrides(config, panelEnabled);
    // The move iterators let the entries be moved instead of copied, and the local list is not
    // read afterwards.
    overrides.insert(overrides.end(), std::make_move_iterator(settings.begin()),
                     std::make_move_iterator(settings.end()));
    return overrides;
}

} // namespace providers
