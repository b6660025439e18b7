#include "app/providers/actions/custom_profile_importer.h"

#include "app/common/message_exception.h"
#include "app/common/snowflake.h"
#include "app/common/unique_label.h"
#include "app/database/stores/custom_profile_import_write.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/profiles.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/quelt_providers.h"
#include "app/database/stores/quelt_providers_dao.h"
#include "app/l10n/app_localizations.h"
#include "app/profile_build/profile_files.h"
#include "app/providers/actions/profile_files_port.h"
#include "app/providers/global_state.h"
#include "app/providers/profile_lists_provider.h"
#include "app/settings/app_path.h"
#include "reactive/run_in_background.h"

namespace providers {
namespace {

// What the database holds that the import must not overwrite, read in one piece of work.
struct HeldRows {
    std::vector<models::QueltProvider> ruleProviders;
    std::vector<models::CustomProxy> proxies;
    std::vector<std::string> otherGroupNames;
};

struct ImportInput {
    models::CustomImportContext context;
    QByteArray bytes;
};

models::CustomImportContext contextOf(const std::vector<models::Profile>& profiles,
                                      const HeldRows& held)
{
    models::CustomImportContext context;
    context.groupNames.insert(held.otherGroupNames.begin(), held.otherGroupNames.end());
    for (const models::Profile& profile : profiles) {
        if (!profile.label.empty())
            context.profileLabels.insert(profile.label);
        context.profileLabels.insert(profile.displayLabel());
        if (profile.type == models::ProfileType::Url)
            context.profileSources.try_emplace({profile.ageSecretKey, profile.url},
                                               profile.displayLabel());
    }
    for (const models::CustomProxy& proxy : held.proxies)
        context.proxies.push_back(proxy.map());
    for (const models::QueltProvider& provider : held.ruleProviders) {
        context.ruleProviderLabels.insert(provider.label);
        if (!provider.url.empty())
            context.ruleProviderSources.try_emplace({std::string(), provider.url}, provider.label);
    }
    return context;
}

models::CustomProfileImport readImport(ImportInput input)
{
    const models::CustomImportTools tools{
        [](const std::string& label, const std::function<bool(const std::string&)>& isTaken) {
            return common::uniqueLabel(label, std::nullopt, isTaken);
        }};
    return models::readCustomProfileImport(
        input.context, std::string_view(input.bytes.constData(), input.bytes.size()), tools);
}

std::string failureText(const models::CustomImportException& failure,
                        const l10n::AppLocalizations& messages)
{
    switch (failure.issue()) {
    case models::CustomImportIssue::Unreadable:
        return messages.importConfigInvalid();
    case models::CustomImportIssue::RuleType:
        return messages.failedItem(failure.subject(), messages.ruleTextInvalid());
    case models::CustomImportIssue::Entry:
        break;
    }
    return messages.failedItem(failure.subject(), failure.message());
}

// Every stored row is new: the import never takes an id it was given.
database::CustomProfileImportRows rowsOf(models::CustomProfileImport& imported)
{
    database::CustomProfileImportRows rows;
    for (const records::Json& definition : imported.proxies)
        rows.proxies.push_back(models::CustomProxy::create(definition, common::snowflake().id()));
    rows.groups = std::move(imported.proxyGroups);
    for (models::ProxyGroup& group : rows.groups)
        group.id = common::snowflake().id();
    rows.rules = std::move(imported.rules);
    for (models::Rule& rule : rows.rules)
        rule.id = common::snowflake().id();
    rows.dialers = std::move(imported.dialers);
    rows.overrides = std::move(imported.overrides);
    return rows;
}

// Shows a list the import has already stored through the holder's write path, so that a read
// of the holder's query started before the commit cannot replace it with older rows.
template <typename T>
QCoro::Task<void> showStored(database::OptimisticState<T>& state, T stored)
{
    auto showing = state.enqueueWrite(std::move(stored), [](database::Connection&) {});
    co_await std::move(showing);
}

} // namespace

CustomProfileImporter::CustomProfileImporter(reactive::Container& container, GlobalState& global,
                                             Ports ports)
    : m_container(container), m_global(global), m_ports(std::move(ports))
{}

QCoro::Task<models::CustomProfileImport> CustomProfileImporter::prepare(std::int64_t profileId,
                                                                        QByteArray bytes)
{
    const std::vector<models::Profile> profiles = m_ports.profiles.currentOrEmpty();
    auto reading = m_ports.import.database.run([profileId](database::Connection& connection) {
        return HeldRows{database::QueltProvidersDao::ruleProviders().read(connection),
                        database::CustomProxiesDao::all().read(connection),
                        database::ProxyGroupsDao::groupNames(profileId).read(connection)};
    });
    const HeldRows held = co_await std::move(reading);
    ImportInput input{contextOf(profiles, held), std::move(bytes)};
    try {
        co_return co_await reactive::runInBackground(&readImport, std::move(input));
    } catch (const models::CustomImportException& failure) {
        throw common::MessageException(failureText(failure, m_global.dialogs().words()));
    }
}

QCoro::Task<void> CustomProfileImporter::importInto(std::int64_t profileId,
                                                    models::CustomProfileImport imported)
{
    const auto alive = m_lifetime.watch();
    std::vector<SourceTask> tasks;
    for (models::NewSource& source : imported.proxyProviders) {
        auto adding = addProxyProvider(std::move(source));
        tasks.push_back(co_await std::move(adding));
        if (!alive.isAlive())
            co_return;
    }
    for (models::NewSource& source : imported.ruleProviders) {
        auto adding = addRuleProvider(std::move(source));
        tasks.push_back(co_await std::move(adding));
        if (!alive.isAlive())
            co_return;
    }
    auto importing =
        database::importIntoCustomProfile(m_ports.profiles, profileId, rowsOf(imported));
    const database::StoredCustomImport stored = co_await std::move(importing);
    if (!alive.isAlive())
        co_return;
    auto showing = show(profileId, stored);
    co_await std::move(showing);
    if (!alive.isAlive() || tasks.empty())
        co_return;
    std::function<QCoro::Task<void>(SourceTask)> load = [](SourceTask task) { return task.load(); };
    std::function<std::string(const SourceTask&)> label = [](const SourceTask& task) {
        return task.label;
    };
    auto loading = m_global.runTasks(std::move(tasks), std::move(load), std::move(label));
    co_await std::move(loading);
}

// A proxy provider becomes a profile of its own, which the imported groups use by its label.
QCoro::Task<CustomProfileImporter::SourceTask>
CustomProfileImporter::addProxyProvider(models::NewSource source)
{
    models::Profile profile =
        models::Profile::create(common::snowflake().id(), source.label, source.url);
    profile.ageSecretKey = source.ageSecretKey;
    profile = m_ports.profiles.withUniqueLabel(profile);
    auto adding = m_ports.profiles.add(profile);
    co_await std::move(adding);
    if (!source.url.empty())
        co_return SourceTask{source.label,
                             [update = m_ports.updateProfile, profile] { return update(profile); }};
    co_return SourceTask{source.label,
                         [this, profile, content = QByteArray::fromStdString(source.content)] {
                             return saveInline(profile, content);
                         }};
}

QCoro::Task<CustomProfileImporter::SourceTask>
CustomProfileImporter::addRuleProvider(models::NewSource source)
{
    models::QueltProvider provider;
    provider.id = common::snowflake().id();
    provider.label = source.label;
    provider.url = source.url;
    provider.behavior = models::RuleProviderBehavior::Classical;
    provider.format = models::RuleProviderFormat::Yaml;
    auto adding = m_ports.import.ruleProviders.putAndWait(provider);
    co_await std::move(adding);
    if (!source.url.empty())
        co_return SourceTask{source.label, [update = m_ports.import.updateRuleProvider, provider] {
                                 return update(provider);
                             }};
    co_return SourceTask{source.label, [put = m_ports.import.putRuleProvider, provider,
                                        content = QByteArray::fromStdString(source.content)] {
                             return put(provider, content);
                         }};
}

QCoro::Task<void> CustomProfileImporter::saveInline(models::Profile profile, QByteArray content)
{
    const auto alive = m_lifetime.watch();
    profile_build::ProfileFileCheck check = [files = &m_ports.files](QString path,
                                                                     std::string key) {
        return files->resolveProfileFile(std::move(path), std::move(key));
    };
    const QString target = m_ports.paths.profilePath(profile.id);
    auto saving = profile_build::profile_files::saveFile(std::move(profile), std::move(content),
                                                         std::move(check), target);
    const models::Profile saved = co_await std::move(saving);
    if (alive.isAlive())
        m_ports.profiles.replace(saved);
}

QCoro::Task<void> CustomProfileImporter::show(std::int64_t profileId,
                                              database::StoredCustomImport stored)
{
    auto groups = m_container.read(proxyGroupsStoreProvider(profileId));
    auto rules = m_container.read(profileRulesStoreProvider(profileId));
    auto dialers = m_container.read(proxyDialersStoreProvider(profileId));
    co_await showStored(m_ports.import.customProxies.state(), std::move(stored.proxies));
    co_await showStored(groups->state(), std::move(stored.groups));
    co_await showStored(rules->state(), std::move(stored.rules));
    co_await showStored(dialers->state(), std::move(stored.dialers));
}

} // namespace providers
