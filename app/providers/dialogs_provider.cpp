#include "app/providers/dialogs_provider.h"

namespace providers {

const reactive::Provider<presentation::Dialogs*> dialogsProvider =
    reactive::slot<presentation::Dialogs*>("dialogsProvider");

} // namespace providers
