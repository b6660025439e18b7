#include "app/providers/actions/process_exit_port.h"

#include <cstdio>
#include <cstdlib>

namespace providers {

void TerminatingProcessExit::exit(int code)
{
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace providers
