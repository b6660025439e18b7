#pragma once

#include "app/common/network/http_overrides.h"

namespace reactive {
class Container;
}

namespace application {

// What the application's own connections read of the running core: its listeners, its mixed
// port and the credentials it asks of clients, read afresh on every connection.
[[nodiscard]] network::CoreProxyFactory::Reader
coreProxyStateReader(reactive::Container& container);

// The process-wide connection rules over the state: the core's proxy and the certificate check.
[[nodiscard]] network::ConnectionRules coreConnectionRules(reactive::Container& container);

} // namespace application
