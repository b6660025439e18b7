#pragma once

#include "app/common/network/script_update.h"
#include "app/models/common/stored_item.h"

#include <QString>

#include <QCoroTask>

#include <functional>
#include <string>
#include <vector>

namespace reactive {
class Container;
}

namespace database {
class IconSets;
class QueltProviders;
class Scripts;
} // namespace database

namespace providers {

class GeoResourceAction;
class IconSetsAction;
class ScriptsAction;

struct ResourcesActionPorts {
    GeoResourceAction& geo;
    IconSetsAction& iconSets;
    ScriptsAction& scripts;
    // Downloads a stored rule provider again and stores it.
    std::function<QCoro::Task<void>(models::QueltProvider)> refreshRuleProvider;
    database::IconSets& iconSetStore;
    database::Scripts& scriptStore;
    database::QueltProviders& ruleProviderStore;
    // Where the rule providers' data files live.
    QString ruleProvidersDir;
    network::Clock now = models::DateTime::now;
};

// Keeps the downloadable resources fresh: everything at once for the resources page, and the
// program's own resources whose update interval has passed at start-up and periodically.
// Lives as long as the program.
class ResourcesAction final {
public:
    ResourcesAction(reactive::Container& container, ResourcesActionPorts ports);
    ResourcesAction(const ResourcesAction&) = delete;
    ResourcesAction& operator=(const ResourcesAction&) = delete;

    // Runs every item at once, skipping those already being updated; answers the failures,
    // each under its item's label, instead of failing.
    QCoro::Task<std::vector<models::UpdatingMessage>> updateAll();
    // One item after another, each failure logged; does nothing while the overlay's automatic
    // geo update is off, and a call while one runs is dropped.
    QCoro::Task<void> updateDueResources();

    QCoro::Task<void> updateIconSet(models::IconSet iconSet);
    QCoro::Task<void> updateRuleProvider(models::QueltProvider provider);
    QCoro::Task<void> updateScript(models::Script script);

    // "icon_set_42" and "rule_provider_42": what marks a set's or provider's running download.
    [[nodiscard]] static std::string iconSetKey(std::int64_t id);
    [[nodiscard]] static std::string ruleProviderKey(std::int64_t id);

private:
    struct Item {
        std::string key;
        std::string label;
        std::function<QCoro::Task<void>()> run;
    };

    [[nodiscard]] std::vector<Item> updatableItems();
    QCoro::Task<void> runDue();
    QCoro::Task<void> runDueItem(std::string label, QCoro::Task<void> task);

    reactive::Container& m_container;
    ResourcesActionPorts m_ports;
    bool m_isUpdatingDue = false;
};

} // namespace providers
