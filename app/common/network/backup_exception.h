/*
 * Carries the reason a backup was refused, both as an enum to branch on and as the code entry that
 * the base class and the text are built from.
 */
#pragma once

#include "app/common/network/network_codes.h"
#include "app/models/record/coded_exception.h"

#include <string>

namespace network {

enum class BackupFailure { Invalid, NewerVersion };

// Coded with the failure's name, "invalid" or "newerVersion" of network::codes.
class BackupException final : public records::CodedException {
public:
    BackupException(BackupFailure failure, const std::string& detail)
        : CodedException("BackupException(" + std::string(codeOf(failure).code) + "): " + detail,
                         codeOf(failure), detail, std::nullopt),
          m_failure(failure)
    {}

    [[nodiscard]] BackupFailure failure() const { return m_failure; }

private:
    // Static because the constructor calls it while the base class is still being built. Any value
    // but Invalid yields the newer-version code, so a third failure needs its own branch here.
    static const records::CodeEntry& codeOf(BackupFailure failure)
    {
        return failure == BackupFailure::Invalid ? codes::kBackupInvalid
                                                 : codes::kBackupNewerVersion;
    }

    BackupFailure m_failure;
};

} // namespace network
