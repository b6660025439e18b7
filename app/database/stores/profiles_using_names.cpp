#include "app/database/stores/profiles_using_names.h"

#include "app/database/stores/proxy_dialers_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"

#include <algorithm>

namespace database {

namespace {

std::vector<std::string> usedBy(const ProfileNames& uses, std::int64_t profileId)
{
    const auto found = uses.find(profileId);
    if (found == uses.end())
        return {};
    return {found->second.begin(), found->second.end()};
}

void addMembers(models::ProfileNameUses& uses, const models::ProxyGroup& group)
{
    if (group.proxies)
        uses.groupMembers.insert(uses.groupMembers.end(), group.proxies->begin(),
                                 group.proxies->end());
    if (group.defaultSelected)
        uses.groupMembers.push_back(*group.defaultSelected);
}

bool refersToAny(Connection& connection, const std::set<std::string>& names,
                 const models::Profile& profile, const ProfileNames& ruleUses,
                 const ProfileNames& dialerUses)
{
    const auto groups = ProxyGroupsDao::byProfileId(profile.id).read(connection);
    std::vector<std::string> candidates;
    for (const std::string& name : names)
        if (std::none_of(groups.begin(), groups.end(),
                         [&](const models::ProxyGroup& group) { return group.name == name; }))
            candidates.push_back(name);
    if (candidates.empty())
        return false;
    models::ProfileNameUses uses;
    for (const models::ProxyGroup& group : groups)
        addMembers(uses, group);
    uses.ruleTargets = usedBy(ruleUses, profile.id);
    uses.dialerTargets = usedBy(dialerUses, profile.id);
    return !models::namesInUse(candidates, uses, profile.overrides).empty();
}

} // namespace

std::set<std::string> groupNamesInUse(Connection& connection, std::int64_t profileId,
                                      const std::set<std::int64_t>& ids,
                                      const models::ProfileOverrides& overrides)
{
    const auto groups = ProxyGroupsDao::byProfileId(profileId).read(connection);
    std::set<std::string> names;
    models::ProfileNameUses uses;
    for (const models::ProxyGroup& group : groups) {
        if (ids.contains(group.id))
            names.insert(group.name);
        else
            addMembers(uses, group);
    }
    if (names.empty())
        return {};
    uses.ruleTargets = usedBy(RulesDao::profilesByTargets(names).read(connection), profileId);
    uses.dialerTargets =
        usedBy(ProxyDialersDao::profilesByTargets(names).read(connection), profileId);
    const std::vector<std::string> inUse =
        models::namesInUse({names.begin(), names.end()}, uses, overrides);
    return {inUse.begin(), inUse.end()};
}

QCoro::Task<std::set<std::string>> groupNamesInUse(Executor& executor, std::int64_t profileId,
                                                   std::set<std::int64_t> ids,
                                                   models::ProfileOverrides overrides)
{
    auto task = executor.run([profileId, ids = std::move(ids),
                              overrides = std::move(overrides)](Connection& connection) {
        return groupNamesInUse(connection, profileId, ids, overrides);
    });
    co_return co_await std::move(task);
}

std::vector<models::Profile> customProfilesUsingNames(Connection& connection,
                                                      const std::set<std::string>& names,
                                                      const std::vector<models::Profile>& profiles)
{
    if (names.empty())
        return {};
    const ProfileNames ruleUses = RulesDao::profilesByTargets(names).read(connection);
    const ProfileNames dialerUses = ProxyDialersDao::profilesByTargets(names).read(connection);
    std::vector<models::Profile> result;
    for (const models::Profile& profile : profiles) {
        if (profile.type == models::ProfileType::Custom &&
            refersToAny(connection, names, profile, ruleUses, dialerUses))
            result.push_back(profile);
    }
    return result;
}

QCoro::Task<std::vector<models::Profile>>
customProfilesUsingNames(Executor& executor, std::set<std::string> names,
                         std::vector<models::Profile> profiles)
{
    auto task = executor.run(
        [names = std::move(names), profiles = std::move(profiles)](Connection& connection) {
            return customProfilesUsingNames(connection, names, profiles);
        });
    co_return co_await std::move(task);
}

} // namespace database
