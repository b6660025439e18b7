#pragma once

#include "app/models/common/stored_item.h"
#include "app/models/quelt_config/proxy_group.h"
#include "app/providers/actions/provider_action_port.h"
#include "app/providers/actions/rule_sets_port.h"

#include "reactive/lifetime_token.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace database {
class QueltProviders;
}
namespace reactive {
class Container;
}

namespace providers {

class GlobalState;
class ProfileApplier;

struct QueltProvidersActionPorts {
    // The rule providers; a put that changes a label renames it in the custom profiles.
    database::QueltProviders& store;
    ProfileApplier& applier;
    GlobalState& global;
    // The core's home: rule sets live in its "providers/rules" folder.
    QString dataDir;
};

// A question about the proxy groups of a custom profile.
using GroupsTest = std::function<bool(const std::vector<models::ProxyGroup>&)>;

// Downloads the rule set again even when the provider's URL did not change.
enum class Refresh { No, Yes };

// The rule providers the user keeps: stores them, has the core download or read their rule
// sets and compile them, keeps their files in step with the records, and brings a change to
// the running core, by reloading one provider or by applying the current custom profile again
// when it uses what changed. Lives as long as the program, on the main thread.
class QueltProvidersAction final : public ProviderActionPort, public RuleSetsPort {
public:
    QueltProvidersAction(reactive::Container& container, QueltProvidersActionPorts ports);
    QueltProvidersAction(const QueltProvidersAction&) = delete;
    QueltProvidersAction& operator=(const QueltProvidersAction&) = delete;

    // Stores the provider with the kind the core found in its rule set: the given content, or
    // its URL's when that is new (previous, the provider before the edit, had another data
    // file) or refresh asks. Fails, storing nothing and leaving no temporary file, when the
    // core or a file refuses. A provider deleted or pointed elsewhere while its rule set was
    // fetched stays as it is now: the fresh files go and that provider is answered.
    QCoro::Task<models::QueltProvider>
    putProvider(models::QueltProvider provider, std::optional<QByteArray> content = std::nullopt,
                std::optional<models::QueltProvider> previous = std::nullopt,
                Refresh refresh = Refresh::No);
    // The save step of the provider form: putProvider with the edited provider as previous,
    // under the rule providers' busy flag; a failure is shown in a dialog titled with the
    // label. True when the provider was stored.
    QCoro::Task<bool> saveProvider(models::QueltProvider provider,
                                   std::optional<models::QueltProvider> previous);
    // What the resources page runs for one provider: its URL downloaded again and stored.
    QCoro::Task<void> refreshStored(models::QueltProvider provider);
    void deleteProvider(const models::QueltProvider& provider);

    QCoro::Task<void> refreshProviders(models::ProviderKind kind, std::set<std::string> names,
                                       Force force) override;
    // Applies the current custom profile again (not forced) when test holds for its proxy
    // groups; nothing when the current profile is not a custom one.
    QCoro::Task<void> reapplyCurrentCustomIf(GroupsTest test);
    QCoro::Task<std::vector<models::Profile>> profilesUsing(models::ProviderKind kind,
                                                            std::string name) override;
    // Never fails: a failure is logged as a warning and the provider comes back unchanged.
    QCoro::Task<models::QueltProvider> prepareRuleSet(models::QueltProvider provider) override;
    QCoro::Task<bool> refreshRuleSet(models::QueltProvider provider) override;
    QCoro::Task<std::optional<models::QueltProvider>>
    storedForCoreProvider(models::ExternalProvider provider) override;
    // Run at start once the core is connected: compiles again, from the text in place, every
    // stored rule set without a compiled file made from that text, as a kill mid-load leaves
    // one, and stores the kind the core found. Nothing without a connected core. Never fails:
    // a rule set the core refuses is logged as a warning and the others go on.
    QCoro::Task<void> compileStaleRuleSets();

private:
    QCoro::Task<models::QueltProvider> fetch(models::QueltProvider provider, bool withUrl);
    QCoro::Task<models::QueltProvider> sideLoad(models::QueltProvider provider, QByteArray content);
    QCoro::Task<std::vector<models::QueltProvider>> storedProviders();
    QCoro::Task<std::optional<models::QueltProvider>> storedWithId(std::int64_t id);
    QCoro::Task<void> storeFetched(models::QueltProvider fetched);
    QCoro::Task<void> reloadInCore(models::QueltProvider provider);
    [[nodiscard]] std::optional<models::Profile> currentCustomProfile() const;
    QCoro::Task<bool> usesProviders(models::Profile profile, models::ProviderKind kind,
                                    std::set<std::string> names);
    void deleteFiles(const models::QueltProvider& provider) const;
    [[nodiscard]] QString underData(const std::string& relative) const;

    reactive::Container& m_container;
    QueltProvidersActionPorts m_ports;
    reactive::LifetimeToken m_lifetime;
};

} // namespace providers
