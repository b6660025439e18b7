#pragma once

#include "app/models/record/coded_exception.h"

#include <string>

namespace core {

// The application refused or failed to start the core itself: "manifestMissing",
// "coreUnreadable", "coreDigestMismatch" or "processLaunchFailed".
class CoreLaunchException final : public records::CodedException {
public:
    CoreLaunchException(std::string code, const std::string& message)
        : CodedException(message, std::move(code), message, std::nullopt)
    {}
};

} // namespace core
