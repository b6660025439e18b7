#ifdef _WIN32

#include "helper/src/platform/os_error.h"

#include "helper/src/platform/win/wide_text.h"

#include <windows.h>

namespace helper {

OsError::OsError(int code)
    : std::runtime_error(systemMessage(code) + " (os error " + std::to_string(code) + ")"),
      m_code(code)
{}

OsError lastOsError()
{
    return OsError(static_cast<int>(::GetLastError()));
}

std::string systemMessage(int code)
{
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0 || buffer == nullptr)
        return "Unknown error";
    std::wstring text(buffer, length);
    ::LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
        text.pop_back();
    return toUtf8(text);
}

} // namespace helper

#endif
