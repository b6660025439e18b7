#include "app/providers/actions/resources_action.h"

#include "app/common/common_print.h"
#include "app/common/stored_item_files.h"
#include "app/database/stores/icon_sets.h"
#include "app/database/stores/quelt_providers.h"
#include "app/database/stores/scripts.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/updating_failure.h"
#include "app/providers/actions/geo_resource_action.h"
#include "app/providers/actions/icon_sets_action.h"
#include "app/providers/actions/scripts_action.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/updating_keys.h"

#include "reactive/container.h"

#include <QDir>

#include <array>
#include <optional>
#include <utility>

namespace providers {
namespace {

using models::GeoResource;

constexpr std::array kGeoOrder = {GeoResource::Mmdb, GeoResource::Asn, GeoResource::Geoip,
                                  GeoResource::Geosite};

} // namespace

std::string ResourcesAction::iconSetKey(std::int64_t id)
{
    return "icon_set_" + std::to_string(id);
}

std::string ResourcesAction::ruleProviderKey(std::int64_t id)
{
    return "rule_provider_" + std::to_string(id);
}

ResourcesAction::ResourcesAction(reactive::Container& container, ResourcesActionPorts ports)
    : m_container(container), m_ports(std::move(ports))
{}

QCoro::Task<void> ResourcesAction::updateIconSet(models::IconSet iconSet)
{
    const std::string key = iconSetKey(iconSet.id);
    auto updating = m_ports.iconSets.updateIconSet(std::move(iconSet));
    co_await withUpdatingKey(m_container, key, std::move(updating));
}

QCoro::Task<void> ResourcesAction::updateRuleProvider(models::QueltProvider provider)
{
    const std::string key = ruleProviderKey(provider.id);
    return withUpdatingKey(m_container, key, m_ports.refreshRuleProvider(std::move(provider)));
}

QCoro::Task<void> ResourcesAction::updateScript(models::Script script)
{
    return m_ports.scripts.updateScript(std::move(script));
}

std::vector<ResourcesAction::Item> ResourcesAction::updatableItems()
{
    std::vector<Item> items;
    for (const GeoResource resource : kGeoOrder)
        items.push_back({GeoResourceAction::updatingKey(resource),
                         GeoResourceAction::displayName(resource), [this, resource] {
                             return m_ports.geo.updateGeoData(resource, AnnounceSuccess::No);
                         }});
    for (const models::IconSet& set : m_ports.iconSetStore.currentOrEmpty()) {
        if (!set.url.empty())
            items.push_back(
                {iconSetKey(set.id), set.name, [this, set] { return updateIconSet(set); }});
    }
    for (const models::QueltProvider& provider : m_ports.ruleProviderStore.currentOrEmpty()) {
        if (provider.isRemote())
            items.push_back({ruleProviderKey(provider.id), provider.label,
                             [this, provider] { return updateRuleProvider(provider); }});
    }
    for (const models::Script& script : m_ports.scriptStore.currentOrEmpty()) {
        if (script.url)
            items.push_back({ScriptsAction::updatingKey(script.id), script.label,
                             [this, script] { return updateScript(script); }});
    }
    return items;
}

// Interception modules are left out: the feature is not built in.
QCoro::Task<std::vector<models::UpdatingMessage>> ResourcesAction::updateAll()
{
    const std::set<std::string> held = m_container.read(updatingKeysProvider);
    std::vector<QCoro::Task<std::optional<models::UpdatingMessage>>> running;
    for (Item& item : updatableItems()) {
        if (!held.contains(item.key))
            running.push_back(presentation::updatingFailureOf(std::move(item.label), item.run(),
                                                              dialogsOf(m_container)));
    }
    std::vector<models::UpdatingMessage> failures;
    for (auto& task : running) {
        if (auto failure = co_await std::move(task))
            failures.push_back(std::move(*failure));
    }
    co_return failures;
}

QCoro::Task<void> ResourcesAction::updateDueResources()
{
    if (!m_container.read(patchQueltConfigProvider).geoAutoUpdate || m_isUpdatingDue)
        co_return;
    m_isUpdatingDue = true;
    try {
        auto running = runDue();
        co_await std::move(running);
    } catch (...) {
        m_isUpdatingDue = false;
        throw;
    }
    m_isUpdatingDue = false;
}

QCoro::Task<void> ResourcesAction::runDue()
{
    const std::int64_t intervalMs =
        m_container.read(patchQueltConfigProvider).geoUpdateInterval * 3'600'000;
    const std::int64_t now = m_ports.now().millisecondsSinceEpoch();
    const auto isDue = [&](const std::optional<models::DateTime>& lastUpdate) {
        return !lastUpdate || lastUpdate->millisecondsSinceEpoch() + intervalMs < now;
    };
    for (const models::IconSet& set : m_ports.iconSetStore.currentOrEmpty()) {
        if (!set.url.empty() && isDue(set.lastUpdateTime))
            co_await runDueItem(set.name, updateIconSet(set));
    }
    for (const models::Script& script : m_ports.scriptStore.currentOrEmpty()) {
        if (script.url && isDue(script.lastUpdateTime))
            co_await runDueItem(script.label, updateScript(script));
    }
    for (const models::QueltProvider& provider : m_ports.ruleProviderStore.currentOrEmpty()) {
        if (m_container.read(coreStatusProvider) != models::CoreStatus::Connected)
            break;
        if (!provider.isRemote())
            continue;
        const auto file = common::readFileInfo(
            QDir(m_ports.ruleProvidersDir).filePath(QString::fromStdString(provider.fileName())));
        if (isDue(file ? file->lastModified : std::nullopt))
            co_await runDueItem(provider.label, updateRuleProvider(provider));
    }
}

QCoro::Task<void> ResourcesAction::runDueItem(std::string label, QCoro::Task<void> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        common::commonPrint().log("auto update " + label + ": " +
                                      presentation::describeError(std::current_exception()),
                                  models::LogLevel::Warning);
    }
}

} // namespace providers
