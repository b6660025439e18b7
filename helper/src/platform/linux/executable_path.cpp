#include "helper/src/platform/executable_path.h"

#include "helper/src/platform/os_error.h"

#include <system_error>

namespace helper {

std::filesystem::path ownExecutablePath()
{
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw OsError(error.value());
    return path;
}

} // namespace helper
