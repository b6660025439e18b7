/*
 * Defines the slot for the core handler and a checked way to read it as a reference.
 */
#include "app/providers/core_handler_provider.h"

#include "reactive/container.h"

#include <stdexcept>

namespace providers {

const reactive::Provider<core::CoreHandlerInterface*> coreHandlerProvider =
    reactive::slot<core::CoreHandlerInterface*>("coreHandlerProvider");

core::CoreHandlerInterface& coreHandlerOf(reactive::Container& container)
{
    // A missing override already throws in this read; the test below catches an override that
    // holds null.
    core::CoreHandlerInterface* handler = container.read(coreHandlerProvider);
    if (handler == nullptr)
        throw std::logic_error("the state container provides no core handler");
    return *handler;
}

} // namespace providers
