#pragma once

#include <string_view>

namespace helper {

// The pipe prefix followed by exactly 32 lowercase hex digits.
[[nodiscard]] bool isValidCoreAddress(std::string_view address);
// Exactly 32 lowercase hex digits.
[[nodiscard]] bool isValidSessionId(std::string_view sessionId);

} // namespace helper
