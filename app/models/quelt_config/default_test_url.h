#pragma once

#include <string_view>

namespace models {

// Where latency tests and provider health checks go when the user names no URL: a public
// endpoint that answers HTTP 204 with no body.
inline constexpr std::string_view kDefaultTestUrl = "https://www.gstatic.com/generate_204";

} // namespace models
