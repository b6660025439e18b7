#pragma once

#include "app/database/schema/app_schema.h"
#include "app/database/stores/mitm_modules_dao.h"
#include "app/database/stores/positioned_list_holder.h"

namespace database {

// The MITM modules in list order, edited optimistically. Modules are only added and changed
// here; a row leaves the table only through a replacing restore.
class MitmModules final : private PositionedListHolder<models::MitmModule> {
public:
    enum class Placement { Last, First };

    explicit MitmModules(Executor& executor,
                         WriteFailureReporter onWriteFailure = logOptimisticFailure)
        : PositionedListHolder(executor, MitmModulesDao::all(), mitmModuleCompanion,
                               mitmModulesTable(), std::move(onWriteFailure))
    {}

    using PositionedListHolder::currentOrEmpty;
    // For a stored module: replaced in place, finishing once its row is written.
    using PositionedListHolder::putAndWait;
    using PositionedListHolder::renumber;
    using PositionedListHolder::state;

    // An existing module is replaced in place with the order it carries. A new one goes first
    // (and the others move down) or last (its order is the number of modules before it).
    void put(const models::MitmModule& module, Placement placement = Placement::Last);
};

} // namespace database
