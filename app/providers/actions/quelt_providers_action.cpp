#include "app/providers/actions/quelt_providers_action.h"

#include "app/common/common_print.h"
#include "app/core/core_failure_levels.h"
#include "app/core/core_handler_interface.h"
#include "app/core/rule_set_files.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/quelt_providers.h"
#include "app/database/stores/rules_dao.h"
#include "app/models/common/stored_item_paths.h"
#include "app/presentation/error_text.h"
#include "app/providers/actions/profile_applier.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/derived_config.h"
#include "app/providers/global_state.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"

#include "reactive/container.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace providers {
namespace {

template <typename Names>
bool namesAny(const Names& listed, const std::set<std::string>& names)
{
    return std::ranges::any_of(listed,
                               [&](const std::string& name) { return names.contains(name); });
}

bool listsAny(const std::optional<std::vector<std::string>>& listed,
              const std::set<std::string>& names)
{
    return listed && namesAny(*listed, names);
}

database::Executor& databaseOf(reactive::Container& container)
{
    return *container.read(databaseAccessProvider).executor;
}

} // namespace

QueltProvidersAction::QueltProvidersAction(reactive::Container& container,
                                           QueltProvidersActionPorts ports)
    : m_container(container), m_ports(std::move(ports))
{}

QCoro::Task<models::QueltProvider>
QueltProvidersAction::putProvider(models::QueltProvider provider, std::optional<QByteArray> content,
                                  std::optional<models::QueltProvider> previous, Refresh refresh)
{
    const auto alive = m_lifetime.watch();
    auto reading = storedWithId(provider.id);
    const std::optional<models::QueltProvider> stored = co_await std::move(reading);
    // A new data file name means a new URL, whose rule set is not here yet.
    bool download = provider.isRemote() && (refresh == Refresh::Yes || !previous ||
                                            previous->fileName() != provider.fileName());
    models::QueltProvider result = provider;
    if (content) {
        download = true;
        auto loading = sideLoad(std::move(provider), std::move(*content));
        result = co_await std::move(loading);
    } else if (download) {
        auto fetching = fetch(std::move(provider), true);
        result = co_await std::move(fetching);
    }
    if (!alive.isAlive())
        co_return result;

    if (stored) {
        // The fetch may have taken long: an edit or a deletion made meanwhile wins.
        auto rereading = storedWithId(result.id);
        const std::optional<models::QueltProvider> current = co_await std::move(rereading);
        if (!alive.isAlive())
            co_return result;
        if (!current || current->fileName() != stored->fileName()) {
            if (!current || current->fileName() != result.fileName())
                deleteFiles(result);
            co_return current.value_or(result);
        }
        result.order = current->order;
        if (result.label == stored->label)
            result.label = current->label;
    }
    m_ports.store.put(result);
    if (previous && previous->fileName() != result.fileName())
        deleteFiles(*previous);

    if (download && stored && result == *stored) {
        // Same kind of rule set: the running core only needs to read the new file.
        auto reloading = reloadInCore(result);
        co_await std::move(reloading);
        co_return result;
    }
    std::set<std::string> names{result.label};
    if (previous)
        names.insert(previous->label);
    auto refreshing = refreshProviders(models::ProviderKind::Rule, std::move(names),
                                       download ? Force::Yes : Force::No);
    co_await std::move(refreshing);
    co_return result;
}

QCoro::Task<bool> QueltProvidersAction::saveProvider(models::QueltProvider provider,
                                                     std::optional<models::QueltProvider> previous)
{
    std::string title = provider.label;
    auto putting = putProvider(std::move(provider), std::nullopt, std::move(previous));
    auto guarded = m_ports.global.runWithLoading(
        std::move(putting), models::LoadingTag::RuleProviders, false, std::move(title));
    const std::optional<models::QueltProvider> stored = co_await std::move(guarded);
    co_return stored.has_value();
}

QCoro::Task<void> QueltProvidersAction::refreshStored(models::QueltProvider provider)
{
    models::QueltProvider previous = provider;
    auto putting =
        putProvider(std::move(provider), std::nullopt, std::move(previous), Refresh::Yes);
    co_await std::move(putting);
}

void QueltProvidersAction::deleteProvider(const models::QueltProvider& provider)
{
    m_ports.store.remove(provider.id);
    deleteFiles(provider);
}

QCoro::Task<void> QueltProvidersAction::refreshProviders(models::ProviderKind kind,
                                                         std::set<std::string> names, Force force)
{
    const std::optional<models::Profile> profile = currentCustomProfile();
    if (!profile)
        co_return;
    const auto alive = m_lifetime.watch();
    auto testing = usesProviders(*profile, kind, std::move(names));
    const bool uses = co_await std::move(testing);
    if (alive.isAlive() && uses)
        m_ports.applier.scheduleApplyProfile(force);
}

QCoro::Task<void> QueltProvidersAction::reapplyCurrentCustomIf(GroupsTest test)
{
    const std::optional<models::Profile> profile = currentCustomProfile();
    if (!profile)
        co_return;
    const auto alive = m_lifetime.watch();
    auto reading =
        database::get(databaseOf(m_container), database::ProxyGroupsDao::byProfileId(profile->id));
    const std::vector<models::ProxyGroup> groups = co_await std::move(reading);
    if (alive.isAlive() && test(groups))
        m_ports.applier.scheduleApplyProfile(Force::No);
}

QCoro::Task<std::vector<models::Profile>>
QueltProvidersAction::profilesUsing(models::ProviderKind kind, std::string name)
{
    const auto alive = m_lifetime.watch();
    database::Executor& executor = databaseOf(m_container);
    auto reading =
        kind == models::ProviderKind::Proxy
            ? database::get(executor, database::ProxyGroupsDao::profilesUsingProvider(name))
            : database::get(executor, database::RulesDao::customProfilesUsingRuleSet(name));
    const std::set<std::int64_t> ids = co_await std::move(reading);
    std::vector<models::Profile> found;
    if (!alive.isAlive())
        co_return found;
    for (const models::Profile& profile : m_container.read(profilesProvider)) {
        const bool overridden = kind == models::ProviderKind::Rule &&
                                profile.type == models::ProfileType::Custom &&
                                profile.overrides.referencedRuleSets().contains(name);
        if (ids.contains(profile.id) || overridden)
            found.push_back(profile);
    }
    co_return found;
}

QCoro::Task<models::QueltProvider>
QueltProvidersAction::prepareRuleSet(models::QueltProvider provider)
{
    const auto alive = m_lifetime.watch();
    try {
        if (QFileInfo::exists(underData(models::coreProviderPath(provider))))
            co_return provider;
        const bool withUrl = provider.isRemote() &&
                             !QFileInfo::exists(underData(models::providerDataPath(provider)));
        auto fetching = fetch(provider, withUrl);
        models::QueltProvider result = co_await std::move(fetching);
        if (alive.isAlive() && result != provider) {
            auto storing = storeFetched(result);
            co_await std::move(storing);
        }
        co_return result;
    } catch (...) {
        common::commonPrint().log("prepare rule set " + provider.label + ": " +
                                      presentation::describeError(std::current_exception()),
                                  models::LogLevel::Warning);
    }
    co_return provider;
}

QCoro::Task<bool> QueltProvidersAction::refreshRuleSet(models::QueltProvider provider)
{
    const auto alive = m_lifetime.watch();
    auto fetching = fetch(provider, true);
    const models::QueltProvider result = co_await std::move(fetching);
    if (result == provider)
        co_return true;
    if (!alive.isAlive())
        co_return false;
    auto storing = storeFetched(result);
    co_await std::move(storing);
    if (!alive.isAlive())
        co_return false;
    auto refreshing = refreshProviders(models::ProviderKind::Rule, {provider.label}, Force::Yes);
    co_await std::move(refreshing);
    co_return false;
}

QCoro::Task<std::optional<models::QueltProvider>>
QueltProvidersAction::storedForCoreProvider(models::ExternalProvider provider)
{
    if (provider.type != "Rule" || provider.vehicleType != "File" || !provider.path)
        co_return std::nullopt;
    // The core may name the file relative to its home, the data folder.
    const QString path = QDir::cleanPath(
        QDir(m_ports.dataDir).absoluteFilePath(QString::fromStdString(*provider.path)));
    std::vector<models::QueltProvider> stored;
    try {
        auto reading = storedProviders();
        stored = co_await std::move(reading);
    } catch (...) {
        // Unreadable rule sets stand behind no provider: the page then offers no sync of one.
        common::commonPrint().log("read the rule sets for " + provider.name + ": " +
                                      presentation::describeError(std::current_exception()),
                                  models::LogLevel::Warning);
        co_return std::nullopt;
    }
    for (models::QueltProvider& candidate : stored) {
        if (candidate.isRemote() && underData(models::coreProviderPath(candidate)) == path)
            co_return std::move(candidate);
    }
    co_return std::nullopt;
}

QCoro::Task<void> QueltProvidersAction::compileStaleRuleSets()
{
    if (m_container.read(coreStatusProvider) != models::CoreStatus::Connected)
        co_return;
    const auto alive = m_lifetime.watch();
    auto reading = storedProviders();
    const std::vector<models::QueltProvider> stored = co_await std::move(reading);
    for (const models::QueltProvider& provider : stored) {
        if (!alive.isAlive())
            co_return;
        try {
            auto compiling =
                core::compileMissing(coreHandlerOf(m_container), m_ports.dataDir, {provider});
            const std::vector<models::QueltProvider> compiled = co_await std::move(compiling);
            if (!alive.isAlive() || compiled.empty())
                continue;
            auto storing = storeFetched(compiled.front());
            co_await std::move(storing);
        } catch (...) {
            common::commonPrint().log("compile rule set " + provider.label + " again: " +
                                          presentation::describeError(std::current_exception()),
                                      models::LogLevel::Warning);
        }
    }
}

QCoro::Task<models::QueltProvider> QueltProvidersAction::fetch(models::QueltProvider provider,
                                                               bool withUrl)
{
    return core::compileProvider(coreHandlerOf(m_container), m_ports.dataDir, std::move(provider),
                                 withUrl ? core::Download::Yes : core::Download::No);
}

QCoro::Task<models::QueltProvider> QueltProvidersAction::sideLoad(models::QueltProvider provider,
                                                                  QByteArray content)
{
    return core::loadProviderContent(coreHandlerOf(m_container), m_ports.dataDir,
                                     std::move(provider), std::move(content));
}

QCoro::Task<std::vector<models::QueltProvider>> QueltProvidersAction::storedProviders()
{
    if (auto current = m_ports.store.state().current())
        co_return std::move(*current);
    // Before the store's first read the database answers.
    auto reading =
        database::get(databaseOf(m_container), database::QueltProvidersDao::ruleProviders());
    co_return co_await std::move(reading);
}

QCoro::Task<std::optional<models::QueltProvider>>
QueltProvidersAction::storedWithId(std::int64_t id)
{
    auto reading = storedProviders();
    std::vector<models::QueltProvider> stored = co_await std::move(reading);
    for (models::QueltProvider& candidate : stored) {
        if (candidate.id == id)
            co_return std::move(candidate);
    }
    co_return std::nullopt;
}

// Stores the kind the core found onto the provider as it is stored now, so that a rename made
// meanwhile is neither undone nor carried back into the profiles. A provider deleted or pointed
// elsewhere meanwhile is not brought back, and nobody refers to the files just fetched.
QCoro::Task<void> QueltProvidersAction::storeFetched(models::QueltProvider fetched)
{
    const auto alive = m_lifetime.watch();
    auto reading = storedWithId(fetched.id);
    const std::optional<models::QueltProvider> current = co_await std::move(reading);
    if (!alive.isAlive())
        co_return;
    if (!current || current->fileName() != fetched.fileName()) {
        deleteFiles(fetched);
        co_return;
    }
    models::QueltProvider next = *current;
    next.behavior = fetched.behavior;
    next.format = fetched.format;
    if (next != *current)
        m_ports.store.put(next);
}

QCoro::Task<void> QueltProvidersAction::reloadInCore(models::QueltProvider provider)
{
    const std::optional<models::Profile> profile = currentCustomProfile();
    if (!profile)
        co_return;
    const auto alive = m_lifetime.watch();
    auto testing = usesProviders(*profile, models::ProviderKind::Rule, {provider.label});
    const bool uses = co_await std::move(testing);
    if (!alive.isAlive() || !uses)
        co_return;
    std::exception_ptr failure;
    try {
        auto updating = coreHandlerOf(m_container).providerUpdate(provider.label);
        co_await std::move(updating);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || !alive.isAlive())
        co_return;
    common::commonPrint().log("reload " + provider.label +
                                  " failed: " + presentation::describeError(failure),
                              core::coreFailureLogLevel(failure));
    m_ports.applier.scheduleApplyProfile(Force::Yes);
}

std::optional<models::Profile> QueltProvidersAction::currentCustomProfile() const
{
    std::optional<models::Profile> profile = m_container.read(currentProfileProvider);
    if (!profile || profile->type != models::ProfileType::Custom)
        return std::nullopt;
    return profile;
}

QCoro::Task<bool> QueltProvidersAction::usesProviders(models::Profile profile,
                                                      models::ProviderKind kind,
                                                      std::set<std::string> names)
{
    database::Executor& executor = databaseOf(m_container);
    if (kind == models::ProviderKind::Proxy) {
        auto reading = database::get(executor, database::ProxyGroupsDao::byProfileId(profile.id));
        const std::vector<models::ProxyGroup> groups = co_await std::move(reading);
        co_return std::ranges::any_of(
            groups, [&](const models::ProxyGroup& group) { return listsAny(group.use, names); });
    }
    if (namesAny(profile.overrides.referencedRuleSets(), names))
        co_return true;
    auto reading = database::get(executor, database::RulesDao::rulesOfProfile(profile.id));
    const std::vector<models::Rule> rules = co_await std::move(reading);
    co_return std::ranges::any_of(rules, [&](const models::Rule& rule) {
        return namesAny(rule.referencedRuleSets(), names);
    });
}

void QueltProvidersAction::deleteFiles(const models::QueltProvider& provider) const
{
    QFile::remove(underData(models::providerDataPath(provider)));
    QFile::remove(underData(models::compiledProviderPath(provider)));
    QFile::remove(underData(models::compiledSourceDigestPath(provider)));
}

QString QueltProvidersAction::underData(const std::string& relative) const
{
    return QDir::cleanPath(QDir(m_ports.dataDir).filePath(QString::fromStdString(relative)));
}

} // namespace providers
