#pragma once

#include "xboard_sdk/core/json.h"

#include <string>

namespace xboard {

// Longest body text that goes into a log line.
inline constexpr std::size_t kMaxLoggedBodyLength = 2048;

// Replaces bearer values and the values of secret keys ("token", "auth_data",
// "subscribe_url", "password", ...) inside free text with "***".
[[nodiscard]] std::string redactSecrets(const std::string& text);
// A response body as it may be logged: secrets replaced, cut to kMaxLoggedBodyLength.
[[nodiscard]] std::string bodyForLog(const Json& body);

} // namespace xboard
