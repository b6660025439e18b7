#pragma once

#include "app/models/record/coded_exception.h"
#include "app/xboard/models/xboard_codes.h"

#include <QString>

#include <string>
#include <system_error>

namespace xbpanel {

// A failed file step of a profile write or of its recovery: what failed, the path it concerns,
// and the system's error when there was one. The code tells the kinds apart.
class ProfileFileError : public records::CodedException {
public:
    ProfileFileError(const std::string& message, QString path, std::error_code systemError = {})
        : ProfileFileError(codes::kProfileFileFailed, message, std::move(path), systemError)
    {}

    [[nodiscard]] const QString& path() const { return m_path; }
    [[nodiscard]] std::error_code systemError() const { return m_systemError; }

protected:
    ProfileFileError(const records::CodeEntry& code, const std::string& message, QString path,
                     std::error_code systemError);

private:
    QString m_path;
    std::error_code m_systemError;
};

// The target cannot be written by anyone: waiting would not help, so it is never retried.
class ProfileReadOnlyError final : public ProfileFileError {
public:
    explicit ProfileReadOnlyError(const QString& path);
};

// A refusal that another program holding the file may lift soon: access denied, busy, or
// would block (the system's own codes, never raw numbers).
[[nodiscard]] bool isTransientFileError(std::error_code code);

// The entry or one of its folders does not exist.
[[nodiscard]] bool isMissingEntryError(std::error_code code);

// The system's error of the call that just failed (an I/O error when it kept none).
[[nodiscard]] std::error_code lastSystemError();

} // namespace xbpanel
