/*
 * Reads the Smart App Control state from the registry and maps it to an enum, with Unknown for a
 * missing key, an unreadable value or an unexpected number.
 */
#include "app/core/core_launch_policy.h"

#include <windows.h>

namespace core {

SmartAppControlState readSmartAppControlState()
{
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\CI\\Policy", 0,
                        KEY_READ, &key) != ERROR_SUCCESS)
        return SmartAppControlState::Unknown;
    // Zeroed and wide enough for a DWORD or a QWORD, so one query serves both types.
    ULONGLONG value = 0;
    DWORD type = 0;
    DWORD size = sizeof value;
    const LSTATUS status = ::RegQueryValueExW(key, L"VerifiedAndReputablePolicyState", nullptr,
                                              &type, reinterpret_cast<LPBYTE>(&value), &size);
    ::RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return SmartAppControlState::Unknown;
    // A DWORD fills only the low four bytes. Other types, and lengths that do not fit the type,
    // are not interpreted.
    if (type == REG_DWORD && size == sizeof(DWORD))
        value &= 0xFFFFFFFFull;
    else if (type != REG_QWORD || size != sizeof(ULONGLONG))
        return SmartAppControlState::Unknown;
    switch (value) {
    case 0:
        return SmartAppControlState::Off;
    case 1:
        return SmartAppControlState::On;
    case 2:
        return SmartAppControlState::Evaluation;
    default:
        return SmartAppControlState::Unknown;
    }
}

} // namespace core
