#pragma once

#include <stdexcept>
#include <string>

namespace core {

// The application refused or failed to start the core itself: "manifestMissing",
// "coreUnreadable", "coreDigestMismatch" or "processLaunchFailed".
class CoreLaunchException final : public std::runtime_error {
public:
    CoreLaunchException(std::string code, const std::string& message)
        : std::runtime_error(message), m_code(std::move(code))
    {}

    [[nodiscard]] const std::string& code() const { return m_code; }

private:
    std::string m_code;
};

} // namespace core
