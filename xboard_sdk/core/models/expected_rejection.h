#pragma once

#include "xboard_sdk/core/json.h"

#include <optional>
#include <string>
#include <vector>

namespace xboard {

// Decides whether a failed answer is one of the panel's ordinary refusals and of which class:
// "authentication", "rate_limit", "validation" or "business_rule". Changes no result.
[[nodiscard]] std::optional<std::string> classifyExpectedRejection(const Json& body,
                                                                   const std::string& method,
                                                                   const std::string& path,
                                                                   int status);

// Whether message equals one of texts in any of the panel's languages, placeholders
// (":minute", ":limit_use_with_user") standing for 1 to 6 digits.
[[nodiscard]] bool matchesRejectionMessage(const std::string& message,
                                           const std::vector<std::string>& texts);

} // namespace xboard
