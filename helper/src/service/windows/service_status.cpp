#include "helper/src/service/windows/service_status.h"

namespace helper {

std::string_view serviceStateName(ServiceState state)
{
    switch (state) {
    case ServiceState::Stopped:
        return "Stopped";
    case ServiceState::StartPending:
        return "StartPending";
    case ServiceState::StopPending:
        return "StopPending";
    case ServiceState::Running:
        return "Running";
    case ServiceState::ContinuePending:
        return "ContinuePending";
    case ServiceState::PausePending:
        return "PausePending";
    case ServiceState::Paused:
        return "Paused";
    }
    return "Unknown";
}

} // namespace helper
