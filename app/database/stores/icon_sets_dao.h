#pragma once

#include "app/database/rows/companion.h"
#include "app/database/rows/row_records.h"
#include "app/database/sql/query.h"
#include "app/models/common/stored_item.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace database {

[[nodiscard]] models::IconSet iconSetFromRow(const IconSetRow& row);
// Every column; order, when given, replaces the set's own.
[[nodiscard]] Companion iconSetCompanion(const models::IconSet& set,
                                         std::optional<std::int64_t> order = std::nullopt);

// The icon_sets table. Icon sets take no part in backups.
class IconSetsDao final {
public:
    // By position, unpositioned sets last by id; unreadable rows left out with a warning.
    [[nodiscard]] static Query<std::vector<models::IconSet>> all();
};

} // namespace database
