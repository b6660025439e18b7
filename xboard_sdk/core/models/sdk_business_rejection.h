#pragma once

#include "xboard_sdk/core/json.h"

#include <string>

namespace xboard {

// One expected refusal of the panel (wrong password, expired coupon, ...), reported apart from
// errors. `response` is the body exactly as received, never redacted.
struct SdkBusinessRejection {
    std::string reason;
    std::string method;
    std::string path;
    int statusCode = 0;
    std::string message;
    Json response;
};

} // namespace xboard
