#ifdef _WIN32

#include "helper/src/platform/executable_path.h"

#include "helper/src/platform/os_error.h"

#include <windows.h>

#include <string>

namespace helper {

std::filesystem::path ownExecutablePath()
{
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            throw lastOsError();
        if (length < buffer.size()) {
            buffer.resize(length);
            return std::filesystem::path(buffer);
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace helper

#endif
