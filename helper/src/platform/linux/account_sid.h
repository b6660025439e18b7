#pragma once

#include <cstdint>
#include <string>

namespace helper {

// A Unix account as SID text: "S-1-22-1-" and the uid, so owners compare the same way as on
// Windows.
[[nodiscard]] inline std::string accountSid(std::uint32_t uid)
{
    return "S-1-22-1-" + std::to_string(uid);
}

} // namespace helper
