#pragma once

#include <cstdint>

namespace core {

// Whether the process still runs. It errs on the side of alive: only a process that surely
// does not exist (or has exited and waits to be reaped) counts as dead.
[[nodiscard]] bool isProcessAlive(std::int64_t pid);

} // namespace core
