#pragma once

#include "app/database/rows/row_records.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/query.h"
#include "app/models/quelt_config/custom_proxy.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace database {

// The row of a proxy; order, when given, wins over the proxy's own key.
[[nodiscard]] CustomProxyRow customProxyRow(const models::CustomProxy& proxy,
                                            std::optional<std::string> order = std::nullopt);
// Empty-option names that match no field are dropped.
[[nodiscard]] models::CustomProxy customProxyFromRow(CustomProxyRow row);

// The custom_proxies table: every proxy in key order, keyless proxies last; a row that cannot
// be read is left out with a warning.
class CustomProxiesDao final {
public:
    [[nodiscard]] static Query<std::vector<models::CustomProxy>> all();

    static std::int64_t addProxy(Connection& connection, const models::CustomProxy& proxy,
                                 std::optional<std::string> order);
    // Their dialer links in every profile go with them.
    static void deleteProxies(Connection& connection, const std::set<std::int64_t>& ids);
    // The proxies after the stored ones, keyed after the largest stored key.
    static void appendRows(Connection& connection, const std::vector<models::CustomProxy>& proxies);
    // Restore steps: each proxy with its own key; the replace form deletes every proxy first
    // and keys the list afresh.
    static void insertAllRows(Connection& connection,
                              const std::vector<models::CustomProxy>& proxies);
    static void replaceAllRows(Connection& connection,
                               const std::vector<models::CustomProxy>& proxies);
};

} // namespace database
