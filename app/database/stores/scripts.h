#pragma once

#include "app/database/schema/app_schema.h"
#include "app/database/stores/positioned_list_holder.h"
#include "app/database/stores/scripts_dao.h"

namespace database {

// The user's scripts in list order, edited optimistically: put, remove and order show the new
// list at once and write in the background. Removing a script leaves the profiles that name it
// and its file alone.
class Scripts final : public PositionedListHolder<models::Script> {
public:
    explicit Scripts(Executor& executor, WriteFailureReporter onWriteFailure = logOptimisticFailure)
        : PositionedListHolder(executor, ScriptsDao::all(), scriptCompanion, scriptsTable(),
                               std::move(onWriteFailure))
    {}
};

} // namespace database
