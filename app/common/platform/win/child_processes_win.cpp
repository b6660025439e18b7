#include "app/common/child_processes.h"

namespace common {

// An ended process leaves nothing behind for its parent to collect.
void endChildProcesses(std::chrono::milliseconds) {}

} // namespace common
