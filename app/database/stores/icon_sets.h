#pragma once

#include "app/database/schema/app_schema.h"
#include "app/database/stores/icon_sets_dao.h"
#include "app/database/stores/positioned_list_holder.h"

namespace database {

// The icon sets in list order, edited optimistically; kept for the whole run.
class IconSets final : public PositionedListHolder<models::IconSet> {
public:
    explicit IconSets(Executor& executor,
                      WriteFailureReporter onWriteFailure = logOptimisticFailure)
        : PositionedListHolder(executor, IconSetsDao::all(), iconSetCompanion, iconSetsTable(),
                               std::move(onWriteFailure))
    {}
};

} // namespace database
