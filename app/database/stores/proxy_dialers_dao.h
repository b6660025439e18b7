#pragma once

#include "app/database/sql/connection.h"
#include "app/database/sql/query.h"
#include "app/database/stores/rules_dao.h"
#include "app/models/quelt_config/custom_proxy.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace database {

// A profile's dialer links: custom proxy id to the proxy or group it dials through.
using DialerTargets = std::map<std::int64_t, std::string>;

[[nodiscard]] DialerTargets targets(const std::vector<models::ProxyDialer>& dialers);

// The proxy_dialers table; a profile's links come in no fixed order.
class ProxyDialersDao final {
public:
    [[nodiscard]] static Query<std::vector<models::ProxyDialer>>
    byProfileId(std::int64_t profileId);
    // Profile id to the given targets its links use.
    [[nodiscard]] static Query<ProfileNames>
    profilesByTargets(const std::set<std::string>& targets);

    static int renameTarget(Connection& connection, std::int64_t profileId,
                            const std::string& newTarget, const std::string& oldTarget);
    // Writes the link, or removes it when there is no target.
    static void setDialer(Connection& connection, std::int64_t profileId, std::int64_t proxyId,
                          const std::optional<std::string>& target);
    // The profile's links become exactly links.
    static void replaceProfileDialers(Connection& connection, std::int64_t profileId,
                                      const DialerTargets& links);
    // Restore steps; the replace form deletes every link first.
    static void insertAllRows(Connection& connection,
                              const std::vector<models::ProxyDialer>& dialers);
    static void replaceAllRows(Connection& connection,
                               const std::vector<models::ProxyDialer>& dialers);
};

} // namespace database
