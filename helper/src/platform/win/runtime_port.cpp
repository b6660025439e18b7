#ifdef _WIN32

#include "helper/src/platform/runtime_port.h"

#include "helper/include/helper_wire.h"
#include "helper/src/platform/os_error.h"

#include <windows.h>

#include <string>

namespace helper {

void publishRuntimePort(std::uint16_t port)
{
    const std::wstring path(helper_wire::kRuntimeKeyPath);
    HKEY key = nullptr;
    LSTATUS status = ::RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr,
                                       REG_OPTION_VOLATILE, KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS)
        throw OsError(static_cast<int>(status));
    const DWORD value = port;
    const std::wstring name(helper_wire::kRuntimePortValue);
    status = ::RegSetValueExW(key, name.c_str(), 0, REG_DWORD,
                              reinterpret_cast<const BYTE*>(&value), sizeof value);
    ::RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        throw OsError(static_cast<int>(status));
}

void deleteRuntimePort() noexcept
{
    const std::wstring path(helper_wire::kRuntimeKeyPath);
    ::RegDeleteKeyW(HKEY_LOCAL_MACHINE, path.c_str());
}

} // namespace helper

#endif
