#pragma once

#include "app/enum/app_state_enums.h"
#include "app/models/common/stored_item.h"
#include "app/models/core/external_provider.h"
#include "app/models/profile/profile.h"
#include "app/providers/actions/profile_applier.h"

#include <QCoroTask>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace providers {

// What the profile and proxy actions ask of the provider action: who uses a provider, applying
// the current custom profile again when a provider it uses changed, and refreshing a stored
// rule set behind a provider the core reports.
class ProviderActionPort {
public:
    virtual ~ProviderActionPort() = default;

    // The profiles that use the named provider, in list order: for proxy providers those whose
    // groups list it in their "use", for rule sets those whose rules or overrides refer to it.
    virtual QCoro::Task<std::vector<models::Profile>> profilesUsing(models::ProviderKind kind,
                                                                    std::string name) = 0;
    // Schedules an apply, forced when asked, when the current profile is a custom one that uses
    // any of the names.
    virtual QCoro::Task<void> refreshProviders(models::ProviderKind kind,
                                               std::set<std::string> names, Force force) = 0;
    // The stored rule set a provider the core reads from a file stands for; none for others,
    // and none, logged, when the stored rule sets cannot be read. Never throws.
    virtual QCoro::Task<std::optional<models::QueltProvider>>
    storedForCoreProvider(models::ExternalProvider provider) = 0;
    // Downloads the rule set again; true when nothing changed. A change is stored and applied.
    virtual QCoro::Task<bool> refreshRuleSet(models::QueltProvider provider) = 0;
};

} // namespace providers
