#include "helper/src/platform/os_error.h"

#include <cerrno>
#include <cstring>

namespace helper {

OsError::OsError(int code)
    : std::runtime_error(systemMessage(code) + " (os error " + std::to_string(code) + ")"),
      m_code(code)
{}

OsError lastOsError()
{
    return OsError(errno);
}

std::string systemMessage(int code)
{
    char buffer[256] = {};
    // The GNU form may return a static string instead of filling the buffer.
    return ::strerror_r(code, buffer, sizeof buffer);
}

} // namespace helper
