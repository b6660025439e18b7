#pragma once

#include "app/core/core_codes.h"
#include "app/models/record/coded_exception.h"

#include <string>

namespace core {

// The application refused or failed to start the core itself: "manifestMissing",
// "coreUnreadable", "coreDigestMismatch" or "processLaunchFailed" of core::codes.
class CoreLaunchException final : public records::CodedException {
public:
    CoreLaunchException(const records::CodeEntry& code, const std::string& message)
        : CodedException(message, code, message, std::nullopt)
    {}
};

} // namespace core
