#include "app/database/stores/custom_profile_import_write.h"

#include "app/common/indexing.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/profiles.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"

#include <memory>
#include <unordered_map>

namespace database {
namespace {

GroupList keyedAfresh(GroupList groups, std::int64_t profileId)
{
    const auto keys = common::indexing.generateNKeys(static_cast<int>(groups.size()));
    for (std::size_t i = 0; i < groups.size(); ++i) {
        groups[i].profileId = profileId;
        groups[i].order = keys[i];
    }
    return groups;
}

DialerTargets linksByProxyId(const ProxyList& proxies,
                             const records::OrderedMap<std::string, std::string>& dialers)
{
    std::unordered_map<std::string, std::int64_t> idByName;
    for (const models::CustomProxy& proxy : proxies)
        idByName.insert_or_assign(proxy.name(), proxy.id);
    DialerTargets links;
    for (const auto& [name, target] : dialers) {
        if (const auto id = idByName.find(name); id != idByName.end())
            links[id->second] = target;
    }
    return links;
}

} // namespace

StoredCustomImport writeCustomProfileImport(Connection& connection, std::int64_t profileId,
                                            const CustomProfileImportRows& rows)
{
    if (!rows.proxies.empty())
        CustomProxiesDao::appendRows(connection, rows.proxies);
    ProxyGroupsDao::replaceProfileGroups(connection, profileId,
                                         keyedAfresh(rows.groups, profileId));
    RulesDao::replaceProfileRules(connection, profileId, rows.rules);
    StoredCustomImport back;
    back.proxies = CustomProxiesDao::all().read(connection);
    ProxyDialersDao::replaceProfileDialers(connection, profileId,
                                           linksByProxyId(back.proxies, rows.dialers));
    back.groups = ProxyGroupsDao::byProfileId(profileId).read(connection);
    back.rules = RulesDao::rulesOfProfile(profileId).read(connection);
    back.dialers = targets(ProxyDialersDao::byProfileId(profileId).read(connection));
    return back;
}

QCoro::Task<StoredCustomImport> importIntoCustomProfile(Profiles& profiles, std::int64_t profileId,
                                                        CustomProfileImportRows rows)
{
    // Shared, not copied: the work passes through several function wrappers on its way to the
    // worker, and a copy of tens of thousands of rows each time would cost more than the writes.
    auto shared = std::make_shared<const CustomProfileImportRows>(std::move(rows));
    // Filled on the worker inside the transaction, read here only after it has committed.
    auto back = std::make_shared<StoredCustomImport>();
    auto importing = profiles.applyUpdaters(
        [profileId, shared, back](Connection& connection) -> ProfileUpdaters {
            *back = writeCustomProfileImport(connection, profileId, *shared);
            return {{profileId, [overrides = shared->overrides](const models::Profile& profile) {
                         models::Profile changed = profile;
                         changed.overrides = overrides;
                         return changed;
                     }}};
        });
    co_await std::move(importing);
    co_return std::move(*back);
}

} // namespace database
