#include "app/xboard/services/recovery/profile_file_error.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <cerrno>

namespace xbpanel {

namespace {

std::string fullText(const std::string& message, const QString& path, std::error_code systemError)
{
    return message + ": " + path.toStdString() +
           (systemError ? " (" + systemError.message() + ")" : std::string());
}

} // namespace

ProfileFileError::ProfileFileError(const records::CodeEntry& code, const std::string& message,
                                   QString path, std::error_code systemError)
    : CodedException(fullText(message, path, systemError), code,
                     fullText(message, path, systemError), std::nullopt),
      m_path(std::move(path)), m_systemError(systemError)
{}

ProfileReadOnlyError::ProfileReadOnlyError(const QString& path)
    : ProfileFileError(codes::kProfileReadOnly, "Profile destination is read-only", path,
                       std::make_error_code(std::errc::permission_denied))
{}

bool isTransientFileError(std::error_code code)
{
    return code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
           code == std::errc::device_or_resource_busy ||
           code == std::errc::resource_unavailable_try_again;
}

bool isMissingEntryError(std::error_code code)
{
    return code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory;
}

std::error_code lastSystemError()
{
#ifdef _WIN32
    const std::error_code error(static_cast<int>(GetLastError()), std::system_category());
#else
    const std::error_code error(errno, std::generic_category());
#endif
    return error ? error : std::make_error_code(std::errc::io_error);
}

} // namespace xbpanel
