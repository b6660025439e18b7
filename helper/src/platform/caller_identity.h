#pragma once

#include "helper/src/platform/native_handle.h"

#include <optional>
#include <string>

namespace helper {

// The account (as SID text) of the process that owns the client end of an accepted loopback
// IPv4 connection, found through the system's TCP table; nothing when it cannot be told.
[[nodiscard]] std::optional<std::string> connectionClientSid(NativeSocket socket);

} // namespace helper
