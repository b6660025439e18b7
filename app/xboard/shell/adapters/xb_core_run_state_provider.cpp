/*
 * Combines four watched providers into one core state, so a change in any of them recomputes it.
 * Of the core's status only Connecting matters here; its other values all read as not connecting.
 */
#include "app/xboard/shell/adapters/xb_core_run_state_provider.h"

#include "app/providers/derived_config.h"
#include "app/providers/runtime_holders.h"
#include "app/xboard/providers/panel_holders.h"

#include "reactive/ref.h"

namespace xbpanel {

const reactive::Provider<XbCoreRunState> xbCoreRunStateProvider{[](reactive::Ref& ref) {
    return XbCoreRunState{
        .bootstrapReady = ref.watch(bootstrapReadyProvider),
        .coreConnecting =
            ref.watch(providers::coreStatusProvider) == models::CoreStatus::Connecting,
        .started = ref.watch(providers::isStartProvider),
        .suspended = ref.watch(providers::suspendProvider),
    };
}};

} // namespace xbpanel
