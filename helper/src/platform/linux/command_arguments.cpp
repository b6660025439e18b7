#include "helper/src/platform/command_arguments.h"

namespace helper {

std::vector<std::string> commandArguments(int argc, char** argv)
{
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

} // namespace helper
