#pragma once

#include "app/database/rows/companion.h"
#include "app/database/rows/filter.h"
#include "app/database/rows/row_records.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/query.h"
#include "app/models/common/stored_item.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace database {

// An unset behavior reads as classical and an unset format as yaml; an unknown name throws.
[[nodiscard]] models::QueltProvider queltProviderFromRow(const QueltProviderRow& row);
// Every column, always of kind "rule"; order, when given, replaces the provider's own.
[[nodiscard]] Companion queltProviderCompanion(const models::QueltProvider& provider,
                                               std::optional<std::int64_t> order = std::nullopt);

// The quelt_providers table. Only rule providers are read and written here; rows of another
// kind are invisible to every query.
class QueltProvidersDao final {
public:
    [[nodiscard]] static Filter isRuleProvider();
    // By position, unpositioned providers last by id; unreadable rows left out with a warning.
    [[nodiscard]] static Query<std::vector<models::QueltProvider>> ruleProviders();
    // The data file names of the stored rule providers; reads only id and url.
    [[nodiscard]] static Query<std::set<std::string>> ruleProviderFileNames();

    // Restore steps, run inside the restore's transaction. The replace form first empties the
    // table, rows of every kind included.
    static void insertAllRows(Connection& connection,
                              const std::vector<models::QueltProvider>& providers);
    static void replaceAllRows(Connection& connection,
                               const std::vector<models::QueltProvider>& providers);
};

} // namespace database
