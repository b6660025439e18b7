#pragma once

#include <cstdint>

namespace common {

// Whether a listener could take the TCP port on this machine now: neither the loopback
// address nor every address of the machine is held by another program. Port 0 is never
// free. The answer is for this moment only; it spares the core a port that is already taken.
[[nodiscard]] bool isLocalPortFree(std::int64_t port);

} // namespace common
