/*
 * Provides recording versions of the ports that actions use for applying profiles, traffic,
 * proxies and providers. Each one stores its calls in public fields, and its answers come from
 * other public fields that a test fills beforehand. The applier does more than record: it runs the
 * request's preload step, or hands the whole request to onApply. The rest complete without
 * suspending, so the records are up to date as soon as a call returns.
 */
#pragma once

#include "app/providers/actions/profile_applier.h"
#include "app/providers/actions/provider_action_port.h"
#include "app/providers/actions/proxies_port.h"
#include "app/providers/actions/traffic_port.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace providers_test {

// Records every request; runs the preload like a successful push unless onApply takes over.
class RecordingApplier final : public providers::ProfileApplier {
public:
    QCoro::Task<bool> applyProfile(providers::ApplyRequest request) override
    {
        // Copied, not moved, because the request is still needed below. It is recorded first, so a
        // failing preload leaves its trace too.
        requests.push_back(request);
        // With onApply set, its answer is returned and result is ignored. The preload then runs
        // only if onApply calls it.
        if (onApply) {
            auto applying = onApply(request);
            co_return co_await std::move(applying);
        }
        if (request.preloadInvoke) {
            auto preload = request.preloadInvoke();
            // What the preload returns is dropped. If it throws, the exception passes to the
            // caller and result is never returned.
            co_await std::move(preload);
        }
        co_return result;
    }
    void scheduleApplyProfile(providers::Force force) override { scheduled.push_back(force); }
    void cancelScheduledApply() override { ++cancels; }
    QCoro::Task<bool> isSetupCurrent() override { co_return setupCurrent; }

    std::vector<providers::ApplyRequest> requests;
    std::vector<providers::Force> scheduled;
    int cancels = 0;
    bool result = true;
    bool setupCurrent = true;
    // Empty by default. A test can set it to hold an apply open, or to answer by request.
    std::function<QCoro::Task<bool>(providers::ApplyRequest)> onApply;
};

class RecordingTraffic final : public providers::TrafficPort {
public:
    QCoro::Task<void> updateTraffic() override
    {
        ++updates;
        co_return;
    }
    int updates = 0;
};

class RecordingProxies final : public providers::ProxiesPort {
public:
    QCoro::Task<void> updateGroups() override
    {
        ++groupUpdates;
        co_return;
    }
    void updateCurrentGroupName(const std::string& name) override { currentGroups.push_back(name); }
    void cancelDelayJobs() override { ++delayCancels; }

    int groupUpdates = 0;
    std::vector<std::string> currentGroups;
    int delayCancels = 0;
};

// Answers who uses a provider from a table keyed by kind and name, and records every request.
class RecordingProviderActions final : public providers::ProviderActionPort {
public:
    // Compares by value, so a test can match a whole entry at once. The names are a set, so their
    // order makes no difference.
    struct Refresh {
        models::ProviderKind kind;
        std::set<std::string> names;
        providers::Force force;
        friend bool operator==(const Refresh&, const Refresh&) = default;
    };

    QCoro::Task<std::vector<models::Profile>> profilesUsing(models::ProviderKind kind,
                                                            std::string name) override
    {
        // Noted before the lookup, so questions about unknown names are recorded as well.
        usingAsked.emplace_back(kind, name);
        const auto found = users.find({kind, name});
        // A pair missing from users answers with an empty list rather than an error.
        co_return found == users.end() ? std::vector<models::Profile>{} : found->second;
    }
    QCoro::Task<void> refreshProviders(models::ProviderKind kind, std::set<std::string> names,
                                       providers::Force force) override
    {
        // The names are moved into the record, as nothing here needs them afterwards.
        refreshes.push_back({kind, std::move(names), force});
        co_return;
    }
    QCoro::Task<std::optional<models::QueltProvider>>
    storedForCoreProvider(models::ExternalProvider provider) override
    {
        // Looks up by the provider's name alone. An unknown name gives nullopt, and this question
        // is not recorded.
        const auto found = storedRuleSets.find(provider.name);
        co_return found == storedRuleSets.end() ? std::nullopt : std::optional(found->second);
    }
    QCoro::Task<bool> refreshRuleSet(models::QueltProvider provider) override
    {
        // The answer is the same for every rule set and does not depend on the provider passed in.
        refreshedRuleSets.push_back(std::move(provider));
        co_return ruleSetUnchanged;
    }

    // Keyed by kind and name together, so one name can have different users under two kinds.
    std::map<std::pair<models::ProviderKind, std::string>, std::vector<models::Profile>> users;
    std::vector<std::pair<models::ProviderKind, std::string>> usingAsked;
    std::vector<Refresh> refreshes;
    // Stored rule sets by the name of the core provider they stand behind.
    std::map<std::string, models::QueltProvider> storedRuleSets;
    std::vector<models::QueltProvider> refreshedRuleSets;
    bool ruleSetUnchanged = true;
};

} // namespace providers_test
