/*
 * Tells whether a process runs by opening it and reading its exit code, and answers alive when the
 * system gives no clear sign.
 */
#include "app/core/process_probe.h"

#include <windows.h>

namespace core {

bool isProcessAlive(std::int64_t pid)
{
    if (pid <= 0 || pid > 0xFFFFFFFFll)
        return false;
    HANDLE process =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    // OpenProcess reports ERROR_INVALID_PARAMETER for an id without a process; other errors, such
    // as denied access, count as alive.
    if (process == nullptr)
        return ::GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool read = ::GetExitCodeProcess(process, &code) != 0;
    ::CloseHandle(process);
    // An exit code that cannot be read counts as alive too.
    return !read || code == STILL_ACTIVE;
}

} // namespace core
