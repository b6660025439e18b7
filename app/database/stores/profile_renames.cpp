#include "app/database/stores/profile_renames.h"

#include "app/common/common_print.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_dialers_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"

#include <algorithm>

namespace database {

namespace {

const std::string& renamedIf(bool rename, const models::RenameMap& renames, const std::string& name)
{
    return rename ? models::renamed(renames, name) : name;
}

} // namespace

std::optional<ProfileUpdater> renameProfileReferences(Connection& connection,
                                                      std::int64_t profileId,
                                                      const std::string& newName,
                                                      const std::string& oldName, RenamedKind kind)
{
    const auto groups = ProxyGroupsDao::byProfileId(profileId).read(connection);
    if (kind == RenamedKind::Proxy &&
        std::any_of(groups.begin(), groups.end(), [&](const models::ProxyGroup& group) {
            return group.name == oldName || group.name == newName;
        }))
        return std::nullopt;
    const models::RenameMap renames{{oldName, newName}};
    ProxyGroupsDao::updateAll(connection, groups, [&](const models::ProxyGroup& group) {
        return group.renameProxies(renames);
    });
    RulesDao::renameTarget(connection, profileId, newName, oldName);
    ProxyDialersDao::renameTarget(connection, profileId, newName, oldName);
    GroupMembership membership;
    for (const models::ProxyGroup& group : groups)
        membership[group.name] = group.proxies.value_or(std::vector<std::string>{});
    return [renames, kind, membership](const models::Profile& profile) {
        models::Profile renamed = profile;
        std::vector<std::string> warnings;
        renamed.overrides = profile.overrides.renameProxies(renames, warnings);
        for (const std::string& warning : warnings)
            common::commonPrint().log(warning, models::LogLevel::Warning);
        return renameProfileSelections(renamed, renames, kind, membership);
    };
}

models::Profile renameProfileSelections(const models::Profile& profile,
                                        const models::RenameMap& renames, RenamedKind kind,
                                        const GroupMembership& membership)
{
    const bool group = kind == RenamedKind::Group;
    models::Profile renamed = profile;
    renamed.selectedMap = {};
    for (const auto& [groupName, chosen] : profile.selectedMap) {
        std::string value = chosen;
        if (const auto members = membership.find(groupName);
            members != membership.end() && std::find(members->second.begin(), members->second.end(),
                                                     chosen) != members->second.end())
            value = models::renamed(renames, chosen);
        renamed.selectedMap.set(renamedIf(group, renames, groupName), value);
    }
    if (profile.currentGroupName && group)
        renamed.currentGroupName = models::renamed(renames, *profile.currentGroupName);
    renamed.unfoldSet = {};
    for (const std::string& name : profile.unfoldSet)
        renamed.unfoldSet.insert(renamedIf(group, renames, name));
    return renamed;
}

ProfileUpdaters renameProxyEverywhere(Connection& connection, const models::CustomProxy& proxy,
                                      const std::string& oldName)
{
    ProfileUpdaters updaters;
    const std::string newName = proxy.name();
    for (const std::int64_t profileId : ProfilesDao::customProfileIds().read(connection)) {
        if (auto updater = renameProfileReferences(connection, profileId, newName, oldName,
                                                   RenamedKind::Proxy))
            updaters.emplace(profileId, std::move(*updater));
    }
    CustomProxiesDao::addProxy(connection, proxy, std::nullopt);
    return updaters;
}

ProfileUpdaters renameGroupInProfile(Connection& connection, std::int64_t profileId,
                                     const std::string& newName, const std::string& oldName,
                                     const std::function<void(Connection&)>& write)
{
    ProfileUpdaters updaters;
    if (auto updater =
            renameProfileReferences(connection, profileId, newName, oldName, RenamedKind::Group))
        updaters.emplace(profileId, std::move(*updater));
    write(connection);
    return updaters;
}

} // namespace database
