#pragma once

#include "app/database/rows/companion.h"
#include "app/database/rows/row_records.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/query.h"
#include "app/models/common/stored_item.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace database {

[[nodiscard]] models::MitmModule mitmModuleFromRow(const MitmModuleRow& row);
// Every column; order, when given, replaces the module's own.
[[nodiscard]] Companion mitmModuleCompanion(const models::MitmModule& module,
                                            std::optional<std::int64_t> order = std::nullopt);

// The mitm_modules table. The module texts and resources are files the module actions keep.
class MitmModulesDao final {
public:
    // By position, unpositioned modules last by id; unreadable rows left out with a warning.
    [[nodiscard]] static Query<std::vector<models::MitmModule>> all();

    // Restore steps, run inside the restore's transaction. Both write every module with its own
    // order; the replace form then deletes every other row.
    static void insertAllRows(Connection& connection,
                              const std::vector<models::MitmModule>& modules);
    static void replaceAllRows(Connection& connection,
                               const std::vector<models::MitmModule>& modules);
};

} // namespace database
