#pragma once

#include "app/models/record/coded_exception.h"

#include <string>

namespace xbpanel {

// A change of crash reporting that takes effect only after the application restarts.
class SentryRestartRequiredException final : public records::CodedException {
public:
    SentryRestartRequiredException()
        : CodedException(kText, "sentry_restart_required", kText, std::nullopt)
    {}

private:
    static constexpr const char* kText = "Crash reporting changes after a restart";
};

// The crash-report client is in a state that a start or stop cannot leave.
class SentryStateError final : public records::CodedException {
public:
    explicit SentryStateError(const std::string& message)
        : CodedException(message, "sentry_state", message, std::nullopt)
    {}
};

} // namespace xbpanel
