#include "app/startup/lock_file.h"

#include <system_error>

#include <windows.h>

namespace startup {
namespace {

std::wstring wideFromUtf8(const std::string& text)
{
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                           int(text.size()), nullptr, 0);
    if (length <= 0)
        throw std::system_error(int(GetLastError()), std::system_category(), "path " + text);
    std::wstring wide(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), int(text.size()), wide.data(),
                        length);
    return wide;
}

} // namespace

std::optional<HeldLockFile> lockFileExclusively(const std::string& utf8Path)
{
    // Without security attributes the handle is not inherited by child processes.
    HANDLE file = CreateFileW(wideFromUtf8(utf8Path).c_str(), FILE_APPEND_DATA,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::system_error(int(GetLastError()), std::system_category(), "open " + utf8Path);
    OVERLAPPED whole{};
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                   &whole))
        return HeldLockFile{reinterpret_cast<std::intptr_t>(file)};
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (error == ERROR_LOCK_VIOLATION)
        return std::nullopt;
    throw std::system_error(int(error), std::system_category(), "lock " + utf8Path);
}

} // namespace startup
