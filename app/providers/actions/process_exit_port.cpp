#include "app/providers/actions/process_exit_port.h"

#include "app/common/child_processes.h"

#include <cstdio>
#include <cstdlib>

namespace providers {

void TerminatingProcessExit::exit(int code)
{
    std::fflush(nullptr);
    // Nothing unwinds from here, so no QProcess ends and reaps its child: a core that stopped
    // a moment ago, and one still running, would be left to whoever adopts them.
    common::endChildProcesses(std::chrono::milliseconds(1000));
    std::quick_exit(code);
}

} // namespace providers
