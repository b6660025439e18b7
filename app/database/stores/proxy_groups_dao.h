#pragma once

#include "app/database/rows/companion.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/query.h"
#include "app/models/quelt_config/proxy_group.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace database {

// Every column of the group's row. profileId is used only when the group has none; a group
// left without one throws DatabaseException("invalid_data") before anything is written.
[[nodiscard]] Companion proxyGroupCompanion(const models::ProxyGroup& group,
                                            std::optional<std::int64_t> profileId = std::nullopt,
                                            std::optional<std::string> order = std::nullopt);

// The proxy_groups table. A profile's groups sort by order key, keyless groups last; a row
// that cannot be read is left out with a warning.
class ProxyGroupsDao final {
public:
    [[nodiscard]] static Query<std::vector<models::ProxyGroup>> byProfileId(std::int64_t profileId);
    // The distinct group names of every profile but except.
    [[nodiscard]] static Query<std::vector<std::string>>
    groupNames(std::optional<std::int64_t> except = std::nullopt);
    [[nodiscard]] static Query<std::int64_t> countByProfileId(std::int64_t profileId);
    // The profiles with a group that draws proxies from the provider.
    [[nodiscard]] static Query<std::set<std::int64_t>>
    profilesUsingProvider(const std::string& name);

    static std::int64_t addGroup(Connection& connection, std::int64_t profileId,
                                 std::optional<std::string> order, const models::ProxyGroup& group);
    // Rewrites each group that transform changes.
    static void
    updateAll(Connection& connection, const std::vector<models::ProxyGroup>& groups,
              const std::function<models::ProxyGroup(const models::ProxyGroup&)>& transform);
    // The provider's new name in the "use" lists and "use-position" keys of the profiles'
    // groups.
    static void renameProvider(Connection& connection, const std::set<std::int64_t>& profileIds,
                               const std::string& newName, const std::string& oldName);
    // The profile's groups become exactly groups, with the keys they carry.
    static void replaceProfileGroups(Connection& connection, std::int64_t profileId,
                                     const std::vector<models::ProxyGroup>& groups);
    static void deleteGroups(Connection& connection, const std::set<std::int64_t>& ids);

    // Restore steps: each group, which carries its own profile id, keyed after the last key of
    // its profile in list order. The replace form first deletes every group.
    static void insertAllRows(Connection& connection,
                              const std::vector<models::ProxyGroup>& groups);
    static void replaceAllRows(Connection& connection,
                               const std::vector<models::ProxyGroup>& groups);
};

} // namespace database
