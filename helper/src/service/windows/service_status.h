#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace helper {

// The service states of the service control manager, with its numbers.
enum class ServiceState : std::uint32_t {
    Stopped = 1,
    StartPending = 2,
    StopPending = 3,
    Running = 4,
    ContinuePending = 5,
    PausePending = 6,
    Paused = 7,
};

[[nodiscard]] std::string_view serviceStateName(ServiceState state);

inline constexpr std::uint32_t kAcceptStop = 0x1;
inline constexpr std::uint32_t kControlStop = 0x1;
inline constexpr std::uint32_t kControlInterrogate = 0x4;
inline constexpr std::uint32_t kNoError = 0;
inline constexpr std::uint32_t kErrorCallNotImplemented = 120;

// One status report; the service type is always "own process" and the service-specific exit
// code always 0, so neither is carried.
struct ServiceStatus {
    ServiceState state = ServiceState::Stopped;
    std::uint32_t controlsAccepted = 0;
    std::uint32_t win32ExitCode = 0;
    std::uint32_t checkpoint = 0;
    std::uint32_t waitHintMs = 0;

    bool operator==(const ServiceStatus&) const = default;
};

// The service's side of the service manager: status reports out, controls in.
class ServiceControlPort {
public:
    using ControlHandler = std::function<std::uint32_t(std::uint32_t control)>;

    virtual ~ServiceControlPort() = default;
    [[nodiscard]] virtual bool registerHandler(ControlHandler handler) = 0;
    [[nodiscard]] virtual bool reportStatus(const ServiceStatus& status) = 0;
};

} // namespace helper
