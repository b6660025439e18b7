#include "app/providers/core_handler_provider.h"

#include "app/core/core_service.h"

namespace providers {

const reactive::Provider<core::CoreHandlerInterface*> coreHandlerProvider{
    [](reactive::Ref&) -> core::CoreHandlerInterface* { return &core::coreService(); },
    reactive::Lifetime::Kept};

} // namespace providers
