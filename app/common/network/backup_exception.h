#pragma once

#include "app/models/record/coded_exception.h"

#include <string>

namespace network {

enum class BackupFailure { Invalid, NewerVersion };

// Coded with the failure's name, "invalid" or "newerVersion".
class BackupException final : public records::CodedException {
public:
    BackupException(BackupFailure failure, const std::string& detail)
        : CodedException("BackupException(" + nameOf(failure) + "): " + detail, nameOf(failure),
                         detail, std::nullopt),
          m_failure(failure)
    {}

    [[nodiscard]] BackupFailure failure() const { return m_failure; }

private:
    static std::string nameOf(BackupFailure failure)
    {
        return failure == BackupFailure::Invalid ? "invalid" : "newerVersion";
    }

    BackupFailure m_failure;
};

} // namespace network
