/*
 * Carries the user's proxy choices, group listings, delay tests and provider updates between the
 * container's state and the core. A choice is stored in the current profile at once, then sent
 * after a quiet period; a refusal puts back the last accepted choice, and a success may end open
 * connections. Once sent, it schedules a debounced refresh of the groups. Requests carry a
 * generation, profile id and core handler, so answers that arrive after a switch do not alter the
 * new state. Coroutines that use members after a wait first take a lifetime watch, because the
 * action may be gone when they resume.
 */
#include "app/providers/actions/proxies_action.h"

#include "app/common/common_print.h"
#include "app/common/debouncer.h"
#include "app/common/message_exception.h"
#include "app/common/provider_file_path.h"
#include "app/common/safe_file_write.h"
#include "app/common/snowflake.h"
#include "app/core/core_failure_levels.h"
#include "app/core/core_handler_interface.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/fractional_keys.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"
#include "app/presentation/text_files.h"
#include "app/profile_build/proxy_groups.h"
#include "app/providers/actions/current_selection.h"
#include "app/providers/actions/local_proxy_from_definition.h"
#include "app/providers/actions/provider_action_port.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/delay_data_source.h"
#include "app/providers/derived_config.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/external_providers.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/updating_keys.h"

#include "reactive/container.h"
#include "reactive/run_in_background.h"
#include "reactive/spawn.h"

#include <exception>
#include <utility>

namespace providers {
namespace {

// The log level is chosen from the failure itself, so the same prefix may appear at different
// levels.
void logFailure(const std::string& prefix, const std::exception_ptr& error)
{
    common::commonPrint().log(prefix + presentation::describeError(error),
                              core::coreFailureLogLevel(error));
}

} // namespace

// What a refused choice falls back to. The requests of a burst hold it jointly, so a success of
// one request changes what a later refusal of another restores.
struct ProxiesAction::SelectionRollback {
    // The last choice the core accepted for the group; at first the stored one.
    std::string confirmed;
    // Sequence of the request that set confirmed; -1 while confirmed is still the value the burst
    // began with.
    std::int64_t confirmedSequence = -1;
    // Sends of this burst still waiting for the core.
    int inFlight = 0;
};

// One choice in one group, with a snapshot of the circumstances it was made in. isCurrent compares
// that snapshot with the present state before the request may act.
struct ProxiesAction::SelectionRequest {
    std::optional<std::int64_t> profileId;
    std::int64_t generation = 0;
    std::string groupName;
    std::string proxyName;
    // Shared by the requests of one burst in the group.
    std::shared_ptr<SelectionRollback> rollback;
    // Grows with each choice, whatever the group, so confirm can tell an older answer from a newer
    // one.
    std::int64_t sequence = 0;
    // Not owned. The choice goes to the handler that was in place when the user made it, and
    // isCurrent fails once another has taken over.
    core::CoreHandlerInterface* coreHandler = nullptr;
    // Set by applySelection when the core has answered, whether it accepted or refused.
    bool completed = false;
    bool failed = false;
};

ProxiesAction::ProxiesAction(reactive::Container& container, common::Debouncer& debouncer,
                             ProxiesActionPorts ports)
    : m_container(container), m_debouncer(debouncer), m_ports(std::move(ports)),
      m_delayTests(container)
{
    installListeners();
}

// The debounced call and the selection timers capture this, so both are dropped here. Coroutines
// already waiting are covered by their lifetime watch instead.
ProxiesAction::~ProxiesAction()
{
    m_debouncer.cancel(common::FunctionTag::UpdateGroups);
    invalidateSelections();
}

// A change of profile or core handler voids the choices under way, since they were meant for the
// previous one. Losing the connection only stops the delay tests.
void ProxiesAction::installListeners()
{
    m_listeners.push_back(
        m_container.listen(currentProfileIdProvider,
                           [this](const std::optional<std::int64_t>*,
                                  const std::optional<std::int64_t>&) { invalidateSelections(); }));
    m_listeners.push_back(
        m_container.listen(coreHandlerProvider,
                           [this](core::CoreHandlerInterface* const*,
                                  core::CoreHandlerInterface* const&) { invalidateSelections(); }));
    m_listeners.push_back(m_container.listen(
        coreStatusProvider, [this](const models::CoreStatus*, const models::CoreStatus& status) {
            if (status != models::CoreStatus::Connected)
                m_delayTests.cancelDelayJobs();
        }));
}

// Publishes the groups the core lists, trying up to kListTries times with a pause between tries.
// listGroups turns its failures into an empty list, so a failed listing is retried just like an
// empty one.
QCoro::Task<void> ProxiesAction::updateGroups()
{
    const auto alive = m_lifetime.watch();
    try {
        std::vector<models::Group> groups;
        // A core that has only just taken a configuration may list its groups a moment later.
        for (int attempt = 0; attempt < kListTries; ++attempt) {
            if (attempt > 0) {
                auto waiting = m_container.timers().sleep(kEmptyListRetry);
                co_await std::move(waiting);
                if (!alive.isAlive())
                    co_return;
            }
            auto listing = listGroups();
            groups = co_await std::move(listing);
            if (!alive.isAlive())
                co_return;
            if (!groups.empty())
                break;
        }
        // Reached with an empty list too when no try gave a group; the screens then show none
        // rather than the old ones.
        m_container.notifier(groupsProvider)->setState(std::move(groups));
    } catch (...) {
        logFailure("updateGroups failed: ", std::current_exception());
    }
}

// Answers an empty list on failure or when the action is gone. The settings are read before the
// first wait, so one listing works from one consistent set of them even if they change meanwhile.
QCoro::Task<std::vector<models::Group>> ProxiesAction::listGroups()
{
    const auto alive = m_lifetime.watch();
    try {
        models::ComputeGroupsState state;
        state.sortType = m_container.read(proxiesStyleSettingProvider).sortType;
        state.delayMap = delayMapOf(m_container.read(delayDataSourceProvider));
        state.defaultTestUrl = m_container.read(patchQueltConfigProvider).testUrl;
        state.selectedMap = toSelectedMap(m_container.read(selectedMapProvider));
        auto listing = coreHandlerOf(m_container).proxyList();
        state.proxiesData = co_await std::move(listing);
        if (!alive.isAlive())
            co_return std::vector<models::Group>{};
        // The lambda captures nothing and owns its input, so the background work touches no
        // member. Awaiting inside the try lets a failed build end in the log below.
        co_return co_await reactive::runInBackground(
            [](auto input) { return profile_build::buildGroups(input); }, std::move(state));
    } catch (...) {
        logFailure("updateGroups error: ", std::current_exception());
    }
    co_return std::vector<models::Group>{};
}

void ProxiesAction::scheduleUpdateGroups()
{
    m_debouncer.call(common::FunctionTag::UpdateGroups, [this] { return updateGroups(); });
}

// Edits a copy of the current profile and stores it through the port; an unchanged name causes no
// write.
void ProxiesAction::updateCurrentGroupName(const std::string& name)
{
    std::optional<models::Profile> profile = m_container.read(currentProfileProvider);
    if (!profile || profile->currentGroupName == name)
        return;
    profile->currentGroupName = name;
    m_ports.replaceProfile(*profile);
}

void ProxiesAction::updateCurrentUnfoldSet(records::OrderedSet<std::string> names)
{
    std::optional<models::Profile> profile = m_container.read(currentProfileProvider);
    if (!profile)
        return;
    profile->unfoldSet = std::move(names);
    m_ports.replaceProfile(*profile);
}

void ProxiesAction::updateCurrentSelectedMap(const std::string& groupName,
                                             const std::string& proxyName)
{
    recordCurrentSelection(m_container, m_ports.replaceProfile, groupName, proxyName);
}

void ProxiesAction::cancelDelayJobs()
{
    m_delayTests.cancelDelayJobs();
}

std::optional<std::int64_t> ProxiesAction::currentProfileId()
{
    return m_container.read(currentProfileIdProvider);
}

// None both when there is no current profile and when the group has no recorded choice. The
// pointer leads into the local copy of the profile, so the name is copied out before returning.
std::optional<std::string> ProxiesAction::shownSelection(const std::string& groupName)
{
    const std::optional<models::Profile> profile = m_container.read(currentProfileProvider);
    const std::string* held = profile ? profile->selectedMap.find(groupName) : nullptr;
    return held ? std::optional(*held) : std::nullopt;
}

// Shows the choice immediately and sends it after kSelectionDelay. With A stored, picking B and
// then C within the delay sends only C, and a refusal of C goes back to A.
void ProxiesAction::changeProxy(const std::string& groupName, const std::string& proxyName)
{
    // Must come before updateCurrentSelectedMap: it reads the shown choice as the rollback value,
    // which would otherwise already be the new proxy.
    std::shared_ptr<SelectionRequest> request = createSelectionRequest(groupName, proxyName);
    m_pending[groupName] = request;
    updateCurrentSelectedMap(groupName, proxyName);
    // Takes the place of the group's earlier timer, so each further choice starts the delay anew.
    // Other groups keep their own timers.
    m_selectionTimers[groupName] = m_container.timers().schedule(kSelectionDelay, [this, request] {
        reactive::spawn(sendWhenQuiet(request), "changeProxy");
    });
}

std::shared_ptr<ProxiesAction::SelectionRequest>
ProxiesAction::createSelectionRequest(const std::string& groupName, const std::string& proxyName)
{
    const std::optional<std::int64_t> profileId = currentProfileId();
    std::shared_ptr<SelectionRollback> rollback;
    // A burst shares one rollback while one of its requests is still under way, so a refusal
    // goes back to what the core last accepted, not to a choice the user made in between.
    if (const auto previous = m_latest.find(groupName); previous != m_latest.end()) {
        const SelectionRequest& last = *previous->second;
        // The burst goes on while its latest request is unanswered, or while an older one still
        // waits after the latest was answered. A new generation or another profile starts afresh,
        // as the old confirmed value does not belong to it.
        if ((!last.completed || last.rollback->inFlight > 0) && last.generation == m_generation &&
            last.profileId == profileId)
            rollback = last.rollback;
    }
    // A group without a recorded choice gets an empty name here, and that is what a refusal then
    // records.
    if (!rollback)
        rollback = std::make_shared<SelectionRollback>(
            SelectionRollback{shownSelection(groupName).value_or(std::string())});
    auto request = std::make_shared<SelectionRequest>();
    request->profileId = profileId;
    request->generation = m_generation;
    request->groupName = groupName;
    request->proxyName = proxyName;
    request->rollback = std::move(rollback);
    request->sequence = ++m_sequence;
    request->coreHandler = &coreHandlerOf(m_container);
    // From here on the group's previous request is no longer current, which keeps it from being
    // sent if it has not been yet.
    m_latest[groupName] = request;
    return request;
}

// Compares the request by address, not by proxy name, so choosing the same proxy twice still
// leaves only the second request current. It reads members, so callers that resume after a wait
// check the lifetime watch first.
bool ProxiesAction::isCurrent(const SelectionRequest& request) const
{
    const auto latest = m_latest.find(request.groupName);
    return request.generation == m_generation && latest != m_latest.end() &&
           latest->second.get() == &request &&
           m_container.read(currentProfileIdProvider) == request.profileId &&
           &coreHandlerOf(m_container) == request.coreHandler;
}

void ProxiesAction::invalidateSelections()
{
    // Outdates requests the core is already working on, which removing timers cannot reach.
    ++m_generation;
    for (const auto& [groupName, request] : m_pending)
        m_selectionTimers.erase(groupName);
    m_pending.clear();
    m_latest.clear();
}

// Runs when the group's timer fires. Refusals are handled inside sendSelection, so the groups are
// refreshed after them as well as after a success.
QCoro::Task<void> ProxiesAction::sendWhenQuiet(std::shared_ptr<SelectionRequest> request)
{
    const auto alive = m_lifetime.watch();
    if (!isCurrent(*request))
        co_return;
    // The request no longer counts as waiting for its timer, so invalidateSelections leaves the
    // fired timer's entry alone.
    m_pending.erase(request->groupName);
    auto applying = applySelection(request);
    co_await std::move(applying);
    if (alive.isAlive() && isCurrent(*request))
        scheduleUpdateGroups();
}

// Keeps the burst's count of open sends, which createSelectionRequest uses to decide whether the
// burst is over. After the wait only the request is touched, and the shared pointer keeps that
// alive, so no lifetime check is needed.
QCoro::Task<void> ProxiesAction::applySelection(std::shared_ptr<SelectionRequest> request)
{
    if (!isCurrent(*request))
        co_return;
    ++request->rollback->inFlight;
    auto sending = sendSelection(request);
    co_await std::move(sending);
    --request->rollback->inFlight;
    request->completed = true;
}

// Sends the choice and settles the result. The core can refuse by throwing or by answering with a
// message; both become one failure.
QCoro::Task<void> ProxiesAction::sendSelection(std::shared_ptr<SelectionRequest> request)
{
    const auto alive = m_lifetime.watch();
    const std::string& group = request->groupName;
    const std::string& proxy = request->proxyName;
    std::exception_ptr failure;
    models::ChangeProxyResult result;
    try {
        auto selecting = request->coreHandler->proxySelect({group, proxy});
        result = co_await std::move(selecting);
        if (!result.message.empty())
            throw common::MessageException(result.message);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        logFailure("changeProxy(" + group + " -> " + proxy + ") failed: ", failure);
        // Recorded even if the request is outdated by now, and before anything is rolled back,
        // because confirm looks at it when an older send succeeds later.
        request->failed = true;
        if (!alive.isAlive() || !isCurrent(*request))
            co_return;
        // Rolls back only while the refused proxy is still the one shown, so a selection changed
        // by other means is not overwritten.
        if (shownSelection(group) == proxy)
            updateCurrentSelectedMap(group, request->rollback->confirmed);
        dialogsOf(m_container)
            .showBanner(dialogsOf(m_container).words().changeProxyFailedTip(),
                        presentation::BannerLevel::Error);
        co_return;
    }
    if (!alive.isAlive())
        co_return;
    // Called for outdated requests too: an older choice the core accepted is still the right value
    // to fall back to when a newer one is refused.
    confirm(*request);
    // Connections are left alone when the core reports that nothing changed, or when a newer
    // choice has replaced this one.
    if (isCurrent(*request) && result.changed) {
        auto ending = endConnections(request);
        co_await std::move(ending);
    }
}

// Makes an accepted choice the burst's fallback. Say A is stored and B and C are both sent: if C
// is refused first, A is shown again; when B then succeeds, confirmed moves from A to B and the
// shown A is replaced by B.
void ProxiesAction::confirm(const SelectionRequest& request)
{
    const auto latest = m_latest.find(request.groupName);
    if (latest == m_latest.end())
        return;
    const SelectionRequest& newest = *latest->second;
    SelectionRollback& rollback = *request.rollback;
    // Answers may arrive out of order: once sequence 7 is confirmed, a late success of 6 is
    // ignored. A request from an earlier burst has a different rollback and is ignored as well.
    if (!isCurrent(newest) || newest.rollback != request.rollback ||
        rollback.confirmedSequence >= request.sequence)
        return;
    const std::string previous = std::exchange(rollback.confirmed, request.proxyName);
    rollback.confirmedSequence = request.sequence;
    // A newer refused choice went back to a value this older success has just replaced.
    if (newest.failed && shownSelection(request.groupName) == previous)
        updateCurrentSelectedMap(request.groupName, request.proxyName);
}

// Closes the connections or resets them, as the setting says. A failure is only logged, since the
// core has already accepted the choice.
QCoro::Task<void> ProxiesAction::endConnections(std::shared_ptr<SelectionRequest> request)
{
    try {
        if (m_container.read(appSettingProvider).closeConnections) {
            auto closing = request->coreHandler->closeConnections();
            co_await std::move(closing);
        } else {
            auto resetting = request->coreHandler->connectionReset();
            co_await std::move(resetting);
        }
    } catch (...) {
        logFailure("changeProxy(" + request->groupName + " -> " + request->proxyName +
                       ") connection reset failed: ",
                   std::current_exception());
    }
}

QCoro::Task<void> ProxiesAction::sideLoad(models::ExternalProvider provider, std::string text)
{
    // Taken before the name is moved out of provider below; the order in which call arguments are
    // evaluated is not fixed.
    std::string key = provider.updatingKey();
    return withUpdatingKey(m_container, std::move(key),
                           loadInCore(std::move(provider.name), std::move(text)),
                           UpdatingScope::Core);
}

// Reads the provider back from the core after the load, so the list shows the core's own account
// of it. Failures reach the caller.
QCoro::Task<void> ProxiesAction::loadInCore(std::string name, std::string text)
{
    const auto alive = m_lifetime.watch();
    core::CoreHandlerInterface& handler = coreHandlerOf(m_container);
    auto loading = handler.providerSideLoad(name, std::move(text));
    co_await std::move(loading);
    auto reading = handler.getExternalProvider(name);
    const std::optional<models::ExternalProvider> loaded = co_await std::move(reading);
    if (alive.isAlive())
        m_container.notifier(providersProvider)->setProvider(loaded);
}

// Copies a proxy the core knows into the stored custom proxies. A proxy without a definition
// throws with a message for the user; the other outcomes end in a banner.
QCoro::Task<void> ProxiesAction::addToLocalProxies(std::string name)
{
    const auto alive = m_lifetime.watch();
    auto asking = coreHandlerOf(m_container).proxyDefinition(name);
    const std::optional<records::Json> definition = co_await std::move(asking);
    if (!alive.isAlive())
        co_return;
    if (!definition)
        throw common::MessageException(
            dialogsOf(m_container).words().customIssueMissingProxies(name));
    database::Executor* executor = m_container.read(databaseAccessProvider).executor;
    auto readingProxies = database::get(*executor, database::CustomProxiesDao::all());
    auto readingGroupNames = database::get(*executor, database::ProxyGroupsDao::groupNames());
    const std::vector<models::CustomProxy> proxies = co_await std::move(readingProxies);
    const std::vector<std::string> groupNames = co_await std::move(readingGroupNames);

    std::vector<records::Json> existing;
    for (const models::CustomProxy& proxy : proxies)
        existing.push_back(proxy.map());
    auto [toAdd, finalName] = localProxyFromDefinition(
        *definition, existing, std::set<std::string>(groupNames.begin(), groupNames.end()));
    // Nothing to add means the store is left untouched and the user is told under which name the
    // proxy is already there.
    if (!toAdd) {
        dialogsOf(m_container)
            .showBanner(dialogsOf(m_container).words().alreadyInLocalProxies(finalName));
        co_return;
    }
    models::CustomProxy proxy = models::CustomProxy::create(*toAdd, common::snowflake().id());
    // The open upper end places the new proxy after the last one without rewriting the keys of the
    // others.
    proxy.order = database::keyBetween(database::lastKeyOf(proxies), std::nullopt);
    // The proxy is captured by value, so the write does not depend on this function's local.
    auto writing = executor->run([proxy](database::Connection& connection) {
        database::CustomProxiesDao::addProxy(connection, proxy, proxy.order);
    });
    co_await std::move(writing);
    dialogsOf(m_container)
        .showBanner(dialogsOf(m_container).words().addedToLocalProxies(finalName));
}

// The core takes the content first and the file is written last, so a load that throws leaves the
// file as it was. A provider without a path is skipped silently.
QCoro::Task<void> ProxiesAction::sideLoadExternalProvider(models::ExternalProvider provider,
                                                          QByteArray bytes)
{
    if (!provider.path)
        co_return;
    // Checked before anything reaches the core: the path is the core's word, and the file is
    // written to afterwards.
    const std::filesystem::path file =
        common::confinedProviderFile(*provider.path, m_ports.dataDir.toStdString());
    std::string text = presentation::decodeProviderText(bytes, dialogsOf(m_container).words());
    const auto alive = m_lifetime.watch();
    auto loading = sideLoad(std::move(provider), std::move(text));
    co_await std::move(loading);
    if (!alive.isAlive())
        co_return;
    // The file receives the bytes as picked, while the core was given the decoded text.
    common::writeFileSafely(QString::fromStdString(file.string()), bytes);
}

QCoro::Task<void> ProxiesAction::updateExternalProvider(models::ExternalProvider provider)
{
    std::string key = provider.updatingKey();
    return withUpdatingKey(m_container, std::move(key), update(std::move(provider)),
                           UpdatingScope::Core);
}

// Tries the stored rule set behind the provider first and turns to the core's own update only if
// that brought no change.
QCoro::Task<void> ProxiesAction::update(models::ExternalProvider provider)
{
    const auto alive = m_lifetime.watch();
    // Copied because provider is moved into the next call while the name is still needed
    // afterwards.
    const std::string name = provider.name;
    auto renewing = renewStoredRuleSet(std::move(provider));
    const bool renewed = co_await std::move(renewing);
    // A changed rule set was already stored and applied by the provider action, so the core need
    // not be asked again.
    if (!alive.isAlive() || renewed)
        co_return;
    core::CoreHandlerInterface& handler = coreHandlerOf(m_container);
    auto updating = handler.providerUpdate(name);
    co_await std::move(updating);
    auto reading = handler.getExternalProvider(name);
    const std::optional<models::ExternalProvider> updated = co_await std::move(reading);
    if (alive.isAlive())
        m_container.notifier(providersProvider)->setProvider(updated);
}

// True only when a stored rule set was downloaded and had changed. False also covers a provider
// with no stored rule set and an action that is gone; update checks its own watch before acting on
// the answer.
QCoro::Task<bool> ProxiesAction::renewStoredRuleSet(models::ExternalProvider provider)
{
    const auto alive = m_lifetime.watch();
    auto finding = m_ports.providerActions.storedForCoreProvider(std::move(provider));
    const std::optional<models::QueltProvider> stored = co_await std::move(finding);
    if (!stored || !alive.isAlive())
        co_return false;
    // An unchanged rule set still goes to the core, which reads its file again.
    auto refreshing = m_ports.providerActions.refreshRuleSet(*stored);
    const bool unchanged = co_await std::move(refreshing);
    // refreshRuleSet answers true for "nothing changed", the opposite of what this method reports.
    co_return !unchanged;
}

} // namespace providers
