#pragma once

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace common {

// Whether the system refused a write for want of room: the disk is full, or the user's quota on
// it is spent.
[[nodiscard]] bool isDiskFull(const std::error_code& error);

// Whether the folder's disk has less room left than bytes; false when the system will not say.
// For writers whose library reports a failed write without the system's reason.
[[nodiscard]] bool hasNoRoomFor(const std::filesystem::path& folder, std::uintmax_t bytes);

} // namespace common
