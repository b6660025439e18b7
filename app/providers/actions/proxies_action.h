#pragma once

#include "app/models/core/external_provider.h"
#include "app/models/core/group.h"
#include "app/models/profile/profile.h"
#include "app/models/record/ordered_set.h"
#include "app/providers/actions/delay_test_action.h"
#include "app/providers/actions/proxies_port.h"

#include "reactive/lifetime_token.h"
#include "reactive/subscription.h"
#include "reactive/timer_service.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {
class CoreHandlerInterface;
}
namespace common {
class Debouncer;
}

namespace providers {

class ProviderActionPort;

struct ProxiesActionPorts {
    // The core's home: provider files the core names must lie in its provider folders.
    QString dataDir;
    // Stores a profile's row, replacing the one of its id; a profile deleted meanwhile stays
    // deleted.
    std::function<void(const models::Profile&)> replaceProfile;
    // The stored rule sets behind the providers the core reports.
    ProviderActionPort& providerActions;
};

// The proxy groups the screens show and the user's choice of a proxy in each. A choice shows at
// once and reaches the core once the group has been quiet for kSelectionDelay; a refused choice
// goes back to the last one the core accepted. A switch of profile or of core forgets every
// choice not yet sent. Owns the delay tests. Lives as long as the program, on the main thread.
class ProxiesAction final : public ProxiesPort {
public:
    static constexpr reactive::Milliseconds kSelectionDelay{600};
    static constexpr reactive::Milliseconds kEmptyListRetry{200};
    static constexpr int kListTries = 3;

    ProxiesAction(reactive::Container& container, common::Debouncer& debouncer,
                  ProxiesActionPorts ports);
    ~ProxiesAction() override;
    ProxiesAction(const ProxiesAction&) = delete;
    ProxiesAction& operator=(const ProxiesAction&) = delete;

    [[nodiscard]] DelayTestAction& delayTests() { return m_delayTests; }

    // Never throws: failures are logged and a core that keeps listing no groups leaves none.
    QCoro::Task<void> updateGroups() override;
    // updateGroups once the calls have been quiet for the debouncer's default delay.
    void scheduleUpdateGroups();
    void updateCurrentGroupName(const std::string& name) override;
    // Stores the set as given, even when it equals the stored one.
    void updateCurrentUnfoldSet(records::OrderedSet<std::string> names);
    void changeProxy(const std::string& groupName, const std::string& proxyName);
    // Records a choice in the current profile; an unchanged choice writes nothing.
    void updateCurrentSelectedMap(const std::string& groupName, const std::string& proxyName);
    void cancelDelayJobs() override;

    // Loads the text into the provider through the core and reads the provider back.
    QCoro::Task<void> sideLoad(models::ExternalProvider provider, std::string text);
    // For a provider kept in a file: the bytes must be text and the file one of the provider
    // folders; then they are loaded and written to the file.
    QCoro::Task<void> sideLoadExternalProvider(models::ExternalProvider provider, QByteArray bytes);
    // Marks the provider as updating while its rule set is fetched again when one of ours lies
    // behind it (new content reaches the core with the profile applied again), or else while
    // the core updates it and it is read back. A failure is passed on.
    QCoro::Task<void> updateExternalProvider(models::ExternalProvider provider);
    // Keeps the core's proxy of that name among the local custom proxies, after the last one,
    // unless one of them holds its content already; a banner tells which. A name the core does
    // not know fails with a MessageException; failures of the core, the reads and the write
    // reach the caller, and nothing is written then.
    QCoro::Task<void> addToLocalProxies(std::string name);

private:
    struct SelectionRollback;
    struct SelectionRequest;

    void installListeners();
    QCoro::Task<void> loadInCore(std::string name, std::string text);
    QCoro::Task<void> update(models::ExternalProvider provider);
    // True when a stored rule set behind the provider had new content.
    QCoro::Task<bool> renewStoredRuleSet(models::ExternalProvider provider);
    QCoro::Task<std::vector<models::Group>> listGroups();
    [[nodiscard]] std::shared_ptr<SelectionRequest>
    createSelectionRequest(const std::string& groupName, const std::string& proxyName);
    [[nodiscard]] bool isCurrent(const SelectionRequest& request) const;
    void invalidateSelections();
    QCoro::Task<void> sendWhenQuiet(std::shared_ptr<SelectionRequest> request);
    QCoro::Task<void> applySelection(std::shared_ptr<SelectionRequest> request);
    QCoro::Task<void> sendSelection(std::shared_ptr<SelectionRequest> request);
    QCoro::Task<void> endConnections(std::shared_ptr<SelectionRequest> request);
    void confirm(const SelectionRequest& request);
    [[nodiscard]] std::optional<std::string> shownSelection(const std::string& groupName);
    [[nodiscard]] std::optional<std::int64_t> currentProfileId();

    reactive::Container& m_container;
    common::Debouncer& m_debouncer;
    ProxiesActionPorts m_ports;
    DelayTestAction m_delayTests;
    std::map<std::string, std::shared_ptr<SelectionRequest>> m_pending;
    std::map<std::string, std::shared_ptr<SelectionRequest>> m_latest;
    // Each group's quiet period; a newer choice replaces the group's timer.
    std::map<std::string, reactive::TimerHandle> m_selectionTimers;
    std::int64_t m_generation = 0;
    std::int64_t m_sequence = 0;
    std::vector<reactive::Subscription> m_listeners;
    reactive::LifetimeToken m_lifetime;
};

} // namespace providers
