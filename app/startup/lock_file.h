#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Qt-free, so that each system's form compiles on its own.
namespace startup {

// An open file that this process holds an exclusive lock on. The descriptor is never handed to
// child processes, so a core the application starts cannot keep the lock after it ends.
struct HeldLockFile {
    std::intptr_t handle = -1;
};

// Opens the file for appending (creating it, never changing its content) and locks it whole,
// without waiting. None when another process holds the lock; throws std::system_error on any
// other failure.
[[nodiscard]] std::optional<HeldLockFile> lockFileExclusively(const std::string& utf8Path);

} // namespace startup
