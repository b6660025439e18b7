#include "app/providers/core_handler_provider.h"

#include "app/core/core_service.h"

#include "reactive/container.h"

namespace providers {

const reactive::Provider<core::CoreHandlerInterface*> coreHandlerProvider{
    [](reactive::Ref&) -> core::CoreHandlerInterface* { return &core::coreService(); },
    reactive::Lifetime::Kept};

core::CoreHandlerInterface& coreHandlerOf(reactive::Container& container)
{
    return *container.read(coreHandlerProvider);
}

} // namespace providers
