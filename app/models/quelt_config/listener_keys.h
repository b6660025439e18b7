#pragma once

#include "app/models/record/json_codec.h"

#include <optional>
#include <string>

namespace models {

// Removes the keys through which a configuration from elsewhere would open ports or change the
// system (listeners, tunnels, iptables, dns.listen, ntp.write-to-system, ...) and returns the
// one warning that names what was left out, or nullopt when nothing was.
[[nodiscard]] std::optional<std::string> stripListenerKeys(records::Json& config);

} // namespace models
