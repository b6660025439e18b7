#pragma once

#include <cstdint>

namespace helper {

// Publishes the listening port where the application's helper client finds it: the volatile
// registry value on Windows, "<service root>/Runtime/Port" (written atomically) on Linux.
// Throws OsError.
void publishRuntimePort(std::uint16_t port);
// Removes what publishRuntimePort wrote; a missing entry is no error.
void deleteRuntimePort() noexcept;

} // namespace helper
