#pragma once

#include "app/core/helper_endpoint.h"

#include <QCoroTask>

namespace core {

class HelperClient;

// What the user is told about the helper service: it answers as the one this program ships;
// it was installed for this account but does not answer so; it was never installed (or was
// removed); or this program's own core manifest is damaged, so no helper can be used.
enum class HelperServiceState { Running, NotReady, NotInstalled, Unusable };

// Asks the helper once, without logging, for at most two seconds. The owner's key that an
// installation leaves for this account, and a removal takes away, tells a service that does not
// answer from one that is not there.
QCoro::Task<HelperServiceState> helperServiceState(HelperClient& client, HelperLocation location);

} // namespace core
