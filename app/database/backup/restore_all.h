#pragma once

#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/models/common/migration_data.h"

#include <optional>
#include <string>

namespace database {

enum class RestoreMode {
    // Records are written over the rows with the same key; every other row stays.
    Merge,
    // The tables end up holding the given records (profiles, scripts and modules by id; rules,
    // groups, proxies, providers and dialers emptied first).
    Override,
};

// The one bulk write of the application database: every list of data (the settings document
// is not the database's) in one transaction, foreign-key checks deferred to the commit, then
// rows left pointing at a missing profile, rule or custom proxy are removed. All or nothing:
// any failure, a foreign-key violation at the commit included, stores none of it. A restore
// mark, when given, commits with the rows (restore_marks.h). With every list empty and no mark
// nothing is written and no transaction is opened.
void restoreAll(Connection& connection, const models::MigrationData& data, RestoreMode mode,
                const std::optional<std::string>& mark = std::nullopt);
[[nodiscard]] QCoro::Task<void> restoreAll(Executor& executor, models::MigrationData data,
                                           RestoreMode mode,
                                           std::optional<std::string> mark = std::nullopt);

// The settings migration's import: the profiles, scripts, rules, disabled rules, groups and
// providers it carried over, merged. Its custom proxies, dialers and modules are not taken.
[[nodiscard]] QCoro::Task<void> importMigrationData(Executor& executor, models::MigrationData data);

} // namespace database
