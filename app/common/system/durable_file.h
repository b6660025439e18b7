#pragma once

#include <filesystem>
#include <system_error>

namespace common {

// The three steps that make a replaced file survive a power cut, in the platform's own terms.
// Plain C++ with no Qt, so that the Win32 form compiles on its own. Each returns the system's
// error, empty on success.

// Flushes the file's data and size to the disk.
[[nodiscard]] std::error_code syncFile(const std::filesystem::path& file);

// Renames from onto to in one step, replacing to when it exists; to is never deleted first,
// so a crash leaves one of the two complete files under its name. On Windows the move is
// written through, which also makes the new name durable.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& from,
                                          const std::filesystem::path& to);

// Makes the names in a folder durable: after a rename, the folder's entry for the new name.
[[nodiscard]] std::error_code syncFolder(const std::filesystem::path& folder);

} // namespace common
