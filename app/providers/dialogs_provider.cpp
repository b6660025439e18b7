/*
 * Defines the container slot for the run's dialogs and a reader that turns a null pointer into an
 * exception, so that callers receive a plain reference.
 */
#include "app/providers/dialogs_provider.h"

#include "reactive/container.h"

#include <stdexcept>

namespace providers {

const reactive::Provider<presentation::Dialogs*> dialogsProvider =
    reactive::slot<presentation::Dialogs*>("dialogsProvider");

presentation::Dialogs& dialogsOf(reactive::Container& container)
{
    presentation::Dialogs* dialogs = container.read(dialogsProvider);
    if (dialogs == nullptr)
        throw std::logic_error("the state container provides no dialogs");
    return *dialogs;
}

} // namespace providers
