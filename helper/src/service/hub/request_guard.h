#pragma once

#include "helper/src/service/hub/request_rejection.h"

#include <optional>
#include <string_view>

namespace helper {

struct RequestHead;

// Turns away requests that a browser page made (any Origin) or that name a host other than the
// loopback ones, before any route sees them. Nothing means the request may be routed.
[[nodiscard]] std::optional<RequestRejection> guardRequest(const RequestHead& head);

// A Host value that is one URI authority whose host part is an accepted local name.
[[nodiscard]] bool isLocalHostValue(std::string_view value);

} // namespace helper
