#include "helper/src/platform/runtime_port.h"

#include "helper/include/helper_wire.h"
#include "helper/src/platform/linux/service_root.h"
#include "helper/src/platform/os_error.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace helper {

namespace {

std::filesystem::path runtimeDirectory()
{
    return serviceRoot() / std::string(helper_wire::kRuntimeDirectory);
}

void makeDirectory(const std::filesystem::path& path)
{
    if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
        throw lastOsError();
}

} // namespace

void publishRuntimePort(std::uint16_t port)
{
    makeDirectory(serviceRoot());
    makeDirectory(runtimeDirectory());
    writeFileAtomically(runtimeDirectory() / std::string(helper_wire::kRuntimePortFile),
                        std::to_string(port));
}

void deleteRuntimePort() noexcept
{
    const auto directory = runtimeDirectory();
    ::unlink((directory / std::string(helper_wire::kRuntimePortFile)).c_str());
    ::rmdir(directory.c_str());
}

} // namespace helper
