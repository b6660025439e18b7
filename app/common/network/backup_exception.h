#pragma once

#include <stdexcept>
#include <string>

namespace network {

enum class BackupFailure { Invalid, NewerVersion };

class BackupException final : public std::runtime_error {
public:
    BackupException(BackupFailure failure, const std::string& detail)
        : std::runtime_error(std::string("BackupException(") +
                             (failure == BackupFailure::Invalid ? "invalid" : "newerVersion") +
                             "): " + detail),
          m_failure(failure)
    {}

    [[nodiscard]] BackupFailure failure() const { return m_failure; }

private:
    BackupFailure m_failure;
};

} // namespace network
