#include "helper/src/platform/linux/service_status_file.h"

#include "helper/src/platform/linux/service_root.h"

#include <fstream>

namespace helper {

std::filesystem::path serviceStatusPath()
{
    return serviceRoot() / "status";
}

void writeServiceStatus(const RecordedServiceStatus& status)
{
    writeFileAtomically(serviceStatusPath(),
                        std::to_string(static_cast<std::uint32_t>(status.state)) + " " +
                            std::to_string(status.exitCode) + " " + std::to_string(status.pid) +
                            "\n");
}

std::optional<RecordedServiceStatus> readServiceStatus()
{
    std::ifstream file(serviceStatusPath());
    std::uint32_t state = 0;
    RecordedServiceStatus status;
    if (!(file >> state >> status.exitCode >> status.pid) || state < 1 || state > 7)
        return std::nullopt;
    status.state = static_cast<ServiceState>(state);
    return status;
}

} // namespace helper
