#pragma once

#include "xboard_sdk/core/json.h"

#include <string>

namespace xboard {

// Longest body text that goes into a log line.
inline constexpr std::size_t kMaxLoggedBodyLength = 2048;

// Replaces with "***" the credentials of Bearer and Basic schemes and the values of secret keys
// (every key ending in token, password or secret, "auth_data", "subscribe_url", "uuid", ...)
// inside free text: JSON members, query strings, form bodies and "key: value" lines.
[[nodiscard]] std::string redactSecrets(const std::string& text);
// A response body as it may be logged: secrets replaced, cut to kMaxLoggedBodyLength.
[[nodiscard]] std::string bodyForLog(const Json& body);

} // namespace xboard
