#pragma once

#include "app/models/core/proxies_page_states.h"
#include "app/models/record/ordered_set.h"

#include "reactive/provider.h"

#include <string>

// What the proxies page lays out: the searched groups with the current profile's unfolded and
// current group, and the inputs that make it regroup.
namespace providers {

// The current profile's unfolded groups; empty without a current profile.
extern const reactive::Provider<records::OrderedSet<std::string>> unfoldSetProvider;
// The groups found by the proxies page's search text.
extern const reactive::Provider<models::ProxiesListState> proxiesListStateProvider;
extern const reactive::Provider<models::ProxiesTabState> proxiesTabStateProvider;
extern const reactive::Provider<models::ProxiesTabControllerState>
    proxiesTabControllerStateProvider;
// Whether the group the tab bar shows is under a delay test.
extern const reactive::Provider<bool> currentGroupDelayTestingProvider;
// Entering or leaving the proxies page, a finished test batch and a new sort order; the app
// state manager regroups (debounced) whenever it changes.
extern const reactive::Provider<models::GroupsRefreshTrigger> needUpdateGroupsProvider;

} // namespace providers
