#pragma once

#include "app/models/common/log.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace models {

// Who talked to whom in a routing or dial-error line of the core.
struct LogRoute {
    // Host and port ("[::1]:5000" for IPv6), or "mihomo" for the core's own connections.
    std::string source;
    // The process name in parentheses after the source (without the core's ", uid=N"), or
    // empty.
    std::string process;
    std::string destination;
    // The matched rule, "doesn't match any rule", or empty.
    std::string rule;
    // The proxy or chain used, or the proxy that failed to dial.
    std::string proxy;
    // The dial error; empty for routing lines.
    std::string error;

    bool operator==(const LogRoute&) const = default;
};

// A log line split into its bracketed tag, the rest, and the route read from the rest.
struct LogPayload {
    std::string tag;
    std::string message;
    std::optional<LogRoute> route;

    bool operator==(const LogPayload&) const = default;
};

// Splits a log line's text. Lines without a leading "[tag] " have no tag and no route.
[[nodiscard]] LogPayload parseLogPayload(std::string_view payload);

// The payload of a log line, parsed once per line object and cached for as long as the line
// lives. Safe from any thread.
[[nodiscard]] std::shared_ptr<const LogPayload> payloadOf(const std::shared_ptr<const Log>& log);

} // namespace models
