#include "app/database/stores/mitm_modules.h"

namespace database {

void MitmModules::put(const models::MitmModule& module, Placement placement)
{
    afterLoad([this, module, placement] {
        List next = currentOrEmpty();
        if (findById(next, module.id) != next.end()) {
            replaceOrAppend(next, module);
            write(std::move(next), upsertOf(module));
            return;
        }
        if (placement == Placement::First) {
            // Renumbering writes only rows whose order changes; a new row must be written whatever
            // order it came with.
            models::MitmModule first = module;
            first.order.reset();
            next.insert(next.begin(), std::move(first));
            renumber(std::move(next));
            return;
        }
        models::MitmModule last = module;
        last.order = static_cast<std::int64_t>(next.size());
        next.push_back(last);
        write(std::move(next), upsertOf(last));
    });
}

} // namespace database
