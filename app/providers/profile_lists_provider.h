#pragma once

#include "app/database/holders/optimistic_state.h"
#include "app/database/holders/write_failure.h"
#include "app/database/stores/proxy_dialers.h"
#include "app/database/stores/proxy_groups.h"
#include "app/database/stores/rule_list.h"

#include "reactive/provider.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The database lists the custom profile editor and the setup read: the global rules, and per
// profile its rules, the global rules it switches off, its proxy groups, its dialer links and
// the number of its groups. A store is opened when its list is first watched and closed when
// nothing watches it any more; its write operations are on the store holder beside the list.
// Each list is none until the store's first read; a read that fails before any succeeded is
// rethrown, a later failure keeps the last list.
namespace providers {

// Where the stores are opened; the slot is filled by DatabaseStoreFeeds.
struct DatabaseAccess {
    database::Executor* executor = nullptr;
    database::WriteFailureReporter onWriteFailure = database::logOptimisticFailure;
    friend bool operator==(const DatabaseAccess& a, const DatabaseAccess& b)
    {
        return a.executor == b.executor;
    }
};
extern const reactive::Provider<DatabaseAccess> databaseAccessProvider;

extern const reactive::Provider<std::shared_ptr<database::GlobalRules>> globalRulesStoreProvider;
// The store's own list, shared rather than copied: the global rules run to many thousand.
// Null while loading.
extern const reactive::Provider<std::shared_ptr<const database::RuleVector>> globalRulesProvider;

extern const reactive::ProviderFamily<std::shared_ptr<database::ProfileRules>, std::int64_t>
    profileRulesStoreProvider;
extern const reactive::ProviderFamily<std::optional<database::RuleVector>, std::int64_t>
    profileRulesProvider;

extern const reactive::ProviderFamily<std::shared_ptr<database::ProfileDisabledRuleIds>,
                                      std::int64_t>
    profileDisabledRuleIdsStoreProvider;
extern const reactive::ProviderFamily<std::optional<std::vector<std::int64_t>>, std::int64_t>
    profileDisabledRuleIdsProvider;

extern const reactive::ProviderFamily<std::shared_ptr<database::ProxyGroups>, std::int64_t>
    proxyGroupsStoreProvider;
extern const reactive::ProviderFamily<std::optional<database::GroupList>, std::int64_t>
    proxyGroupsProvider;

extern const reactive::ProviderFamily<std::shared_ptr<database::ProxyDialers>, std::int64_t>
    proxyDialersStoreProvider;
extern const reactive::ProviderFamily<std::optional<database::DialerTargets>, std::int64_t>
    proxyDialersProvider;

// How many proxy groups the profile has; read only.
extern const reactive::ProviderFamily<std::optional<std::int64_t>, std::int64_t>
    profileGroupsCountProvider;

// The distinct group names of every profile, which no custom proxy may take; read only.
extern const reactive::Provider<std::optional<std::vector<std::string>>> customGroupNamesProvider;

} // namespace providers
