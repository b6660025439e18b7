#include "app/database/stores/icon_sets_dao.h"

#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/stores/stored_columns.h"

namespace database {

models::IconSet iconSetFromRow(const IconSetRow& row)
{
    std::optional<models::DateTime> updated;
    if (row.lastUpdateTime)
        updated = dateTimeOfSeconds(*row.lastUpdateTime);
    return {row.id, row.name, row.url, row.icons, updated, row.order};
}

Companion iconSetCompanion(const models::IconSet& set, std::optional<std::int64_t> order)
{
    std::optional<std::int64_t> updated;
    if (set.lastUpdateTime)
        updated = secondsOf(*set.lastUpdateTime);
    return Companion::of(
        IconSetRow{set.id, set.name, set.url, set.icons, updated, order ? order : set.order});
}

Query<std::vector<models::IconSet>> IconSetsDao::all()
{
    return selectMapped<IconSetRow, models::IconSet>(iconSetFromRow, {}, kPositionOrder);
}

} // namespace database
