#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace xbpanel {

// The session that started a profile change is over: the step stops and undoes its work.
class ProfileSyncCancelled final : public std::runtime_error {
public:
    ProfileSyncCancelled() : std::runtime_error("Profile sync cancelled") {}
};

// The core could not judge the downloaded profile just now; a later sync may succeed.
class ProfileValidationUnavailable final : public std::runtime_error {
public:
    explicit ProfileValidationUnavailable(const std::string& coreError)
        : std::runtime_error("Profile validation unavailable: " + coreError)
    {}
};

// Throws ProfileSyncCancelled once the caller's session is no longer current.
using EnsureCurrent = std::function<void()>;

} // namespace xbpanel
