#pragma once

#include "app/models/record/coded_exception.h"
#include "app/xboard/models/xboard_codes.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace xbpanel {

// The session that started a profile change is over: the step stops and undoes its work.
class ProfileSyncCancelled final : public records::CodedException {
public:
    ProfileSyncCancelled()
        : CodedException(kText, codes::kProfileSyncCancelled, kText, std::nullopt)
    {}

private:
    static constexpr const char* kText = "Profile sync cancelled";
};

// The core could not judge the downloaded profile just now; a later sync may succeed.
class ProfileValidationUnavailable final : public records::CodedException {
public:
    explicit ProfileValidationUnavailable(const std::string& coreError)
        : CodedException("Profile validation unavailable: " + coreError,
                         codes::kProfileValidationUnavailable,
                         "Profile validation unavailable: " + coreError, std::nullopt)
    {}
};

// Throws ProfileSyncCancelled once the caller's session is no longer current.
using EnsureCurrent = std::function<void()>;

} // namespace xbpanel
