#include "app/common/system/auto_launch.h"

#include "app/common/platform/win/registry_key.h"

#include <vector>

namespace common {

namespace {

constexpr const wchar_t* kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const wchar_t* kApprovedKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";

// The start-up approval marks an entry off with an odd first byte; no entry means on.
bool approved(const std::wstring& name)
{
    RegistryKey key(kApprovedKey, KEY_READ, false);
    if (!key.isOpen())
        return true;
    std::vector<BYTE> data(16);
    DWORD size = static_cast<DWORD>(data.size());
    DWORD type = 0;
    if (::RegQueryValueExW(key.handle(), name.c_str(), nullptr, &type, data.data(), &size) !=
            ERROR_SUCCESS ||
        size == 0)
        return true;
    return (data[0] & 1) == 0;
}

} // namespace

bool AutoLaunch::isEnabled() const
{
    const std::wstring name = wideText(m_appName);
    RegistryKey key(kRunKey, KEY_READ, false);
    if (!key.isOpen())
        return false;
    std::vector<wchar_t> data(32768);
    DWORD size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    DWORD type = 0;
    if (::RegQueryValueExW(key.handle(), name.c_str(), nullptr, &type,
                           reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return false;
    const std::wstring value(data.data(), wcsnlen(data.data(), size / sizeof(wchar_t)));
    return value == wideText(m_executable) && approved(name);
}

bool AutoLaunch::enable()
{
    RegistryKey key(kRunKey, KEY_READ | KEY_WRITE, true);
    if (!key.isOpen())
        return false;
    try {
        setText(key.handle(), wideText(m_appName).c_str(), wideText(m_executable));
    } catch (const std::runtime_error&) {
        return false;
    }
    RegistryKey approval(kApprovedKey, KEY_READ | KEY_WRITE, false);
    if (approval.isOpen())
        ::RegDeleteValueW(approval.handle(), wideText(m_appName).c_str());
    return true;
}

bool AutoLaunch::disable()
{
    RegistryKey key(kRunKey, KEY_READ | KEY_WRITE, false);
    if (!key.isOpen())
        return true;
    const LSTATUS status = ::RegDeleteValueW(key.handle(), wideText(m_appName).c_str());
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

} // namespace common
