#include "app/database/stores/mitm_modules.h"

namespace database {

void MitmModules::put(const models::MitmModule& module, Placement placement)
{
    List next = currentOrEmpty();
    if (findById(next, module.id) != next.end()) {
        replaceOrAppend(next, module);
        write(std::move(next), upsertOf(module));
        return;
    }
    if (placement == Placement::First) {
        next.insert(next.begin(), module);
        renumber(std::move(next));
        return;
    }
    models::MitmModule last = module;
    last.order = static_cast<std::int64_t>(next.size());
    next.push_back(last);
    write(std::move(next), upsertOf(last));
}

} // namespace database
