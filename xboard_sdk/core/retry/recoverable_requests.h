#pragma once

#include <string>

namespace xboard {

// "GET /api/v1/user/info": the upper-case method, a blank and the path without its query.
[[nodiscard]] std::string routeKeyOf(const std::string& method, const std::string& path);
// The reads (plus the login and the coupon check) that may be repeated safely.
[[nodiscard]] bool isRecoverableRequest(const std::string& method, const std::string& path);

} // namespace xboard
