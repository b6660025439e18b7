#pragma once

#include <chrono>

namespace common {

// Ends the child processes this process still has and reaps every one, waiting at most `limit`
// for each to go once ended: for a process that is about to end without unwinding, whose
// QProcess members would otherwise have done the same. A child its parent never reaped stays
// a zombie under whoever adopts it, and in a container that may be a first process that never
// reaps. Windows keeps nothing of an ended process for its parent; the form there does nothing.
void endChildProcesses(std::chrono::milliseconds limit);

} // namespace common
