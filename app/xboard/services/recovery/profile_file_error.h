#pragma once

#include <QString>

#include <stdexcept>
#include <string>
#include <system_error>

namespace xbpanel {

// A failed file step of a profile write or of its recovery: what failed, the path it concerns,
// and the system's error when there was one.
class ProfileFileError : public std::runtime_error {
public:
    ProfileFileError(const std::string& message, QString path, std::error_code code = {});

    [[nodiscard]] const QString& path() const { return m_path; }
    [[nodiscard]] std::error_code code() const { return m_code; }

private:
    QString m_path;
    std::error_code m_code;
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
