#include "helper/src/service/windows/service_main.h"

#include "helper/src/service/windows/stop_signal.h"

#include <memory>
#include <mutex>

namespace helper {

namespace {

constexpr std::uint32_t kPendingWaitHintMs = 10'000;

ServiceStatus stoppedStatus(std::uint32_t exitCode)
{
    return {ServiceState::Stopped, 0, exitCode, 0, 0};
}

// The handler's context: its side of the stop signal, given up after the first stop.
class ControlContext final {
public:
    explicit ControlContext(std::shared_ptr<StopSignal> stop) : m_stop(std::move(stop)) {}

    std::uint32_t handle(std::uint32_t control)
    {
        if (control == kControlInterrogate)
            return kNoError;
        if (control != kControlStop)
            return kErrorCallNotImplemented;
        const std::lock_guard lock(m_mutex);
        if (m_stop) {
            m_stop->raise();
            m_stop->close();
            m_stop.reset();
        }
        return kNoError;
    }

private:
    std::mutex m_mutex;
    std::shared_ptr<StopSignal> m_stop;
};

} // namespace

std::optional<std::string> serviceMain(const std::optional<std::string>& ownerSid,
                                       ServiceControlPort& control, const ServeHelperApi& serve)
{
    if (!ownerSid)
        return "the helper service has no owner";
    const std::string owner = *ownerSid;

    auto stop = std::make_shared<StopSignal>();
    auto context = std::make_shared<ControlContext>(stop);
    if (!control.registerHandler([context](std::uint32_t code) { return context->handle(code); }))
        return "register helper service control handler";
    if (!control.reportStatus({ServiceState::StartPending, 0, 0, 1, kPendingWaitHintMs}))
        return "report helper service startup";

    std::optional<std::string> failure;
    try {
        serve(owner, *stop, control);
    } catch (const std::exception& error) {
        failure = std::string("run helper service: ") + error.what();
    }
    if (failure) {
        [[maybe_unused]] const bool reported = control.reportStatus(stoppedStatus(1));
        return failure;
    }
    if (!control.reportStatus(stoppedStatus(0)))
        return "report helper service stopped";
    return std::nullopt;
}

} // namespace helper
