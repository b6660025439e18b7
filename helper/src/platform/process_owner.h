#pragma once

#include <cstdint>
#include <string>

namespace helper {

// The SID text of the account that runs process `pid` (on Linux "S-1-22-1-" and the uid).
// Throws OsError.
[[nodiscard]] std::string processOwnerSid(std::uint32_t pid);

} // namespace helper
