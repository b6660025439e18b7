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

[[nodiscard]] models::Script scriptFromRow(const ScriptRow& row);
// Every column; order, when given, replaces the script's own.
[[nodiscard]] Companion scriptCompanion(const models::Script& script,
                                        std::optional<std::int64_t> order = std::nullopt);

// The scripts table. The text of each script is a file the script actions keep; the rows hold
// the metadata only.
class ScriptsDao final {
public:
    // By position, unpositioned scripts last by id; unreadable rows left out with a warning.
    [[nodiscard]] static Query<std::vector<models::Script>> all();
    // The script with that id, or none.
    [[nodiscard]] static Query<std::optional<models::Script>> byId(std::int64_t id);
    [[nodiscard]] static Query<std::vector<std::int64_t>> ids();

    // Restore steps, run inside the restore's transaction. Both write every script with its own
    // order; the replace form then deletes every other row.
    static void insertAllRows(Connection& connection, const std::vector<models::Script>& scripts);
    static void replaceAllRows(Connection& connection, const std::vector<models::Script>& scripts);
};

} // namespace database
