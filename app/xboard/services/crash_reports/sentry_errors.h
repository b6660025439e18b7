#pragma once

#include "app/models/record/coded_exception.h"
#include "app/xboard/models/xboard_codes.h"

#include <string>

namespace xbpanel {

// A change of crash reporting that takes effect only after the application restarts.
class SentryRestartRequiredException final : public records::CodedException {
public:
    SentryRestartRequiredException()
        : CodedException(kText, codes::kSentryRestartRequired, kText, std::nullopt)
    {}

private:
    static constexpr const char* kText = "Crash reporting changes after a restart";
};

// The crash-report client is in a state that a start or stop cannot leave.
class SentryStateError final : public records::CodedException {
public:
    explicit SentryStateError(const std::string& message)
        : CodedException(message, codes::kSentryState, message, std::nullopt)
    {}
};

} // namespace xbpanel
