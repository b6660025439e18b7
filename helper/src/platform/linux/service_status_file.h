#pragma once

#include "helper/src/service/windows/service_status.h"

#include <filesystem>
#include <optional>
#include <sys/types.h>

namespace helper {

// The daemon's status reports, kept in "<service root>/status" where the installer reads them:
// one line with the state's number, the exit code and the daemon's pid.
struct RecordedServiceStatus {
    ServiceState state = ServiceState::Stopped;
    std::uint32_t exitCode = 0;
    pid_t pid = 0;
};

[[nodiscard]] std::filesystem::path serviceStatusPath();
// Throws OsError.
void writeServiceStatus(const RecordedServiceStatus& status);
[[nodiscard]] std::optional<RecordedServiceStatus> readServiceStatus();

} // namespace helper
