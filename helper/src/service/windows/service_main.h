#pragma once

#include "helper/src/service/windows/service_status.h"

#include <functional>
#include <optional>
#include <string>

namespace helper {

class StopSignal;

// The listener's task: serves until the stop signal is raised and the shutdown is complete.
// Throws when the service cannot serve.
using ServeHelperApi =
    std::function<void(const std::string& ownerSid, StopSignal& stop, ServiceControlPort& control)>;

// The service's life: registers the control handler, reports START_PENDING, serves, reports
// STOPPED with exit code 0 or 1. Failures show only through the reported status; the returned
// text says what failed and stays inside the process.
[[nodiscard]] std::optional<std::string> serviceMain(const std::optional<std::string>& ownerSid,
                                                     ServiceControlPort& control,
                                                     const ServeHelperApi& serve);

} // namespace helper
