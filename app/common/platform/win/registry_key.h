#pragma once

#include "app/common/common_codes.h"
#include "app/common/platform/win/wide_text.h"
#include "app/models/record/coded_failure.h"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace common {

// A registry key of the current user, closed on every path.
class RegistryKey final {
public:
    RegistryKey(const std::wstring& path, REGSAM access, bool create)
    {
        const LSTATUS status =
            create ? ::RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, access,
                                       nullptr, &m_key, nullptr)
                   : ::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, access, &m_key);
        if (status != ERROR_SUCCESS)
            m_key = nullptr;
        m_status = status;
    }
    ~RegistryKey()
    {
        if (m_key != nullptr)
            ::RegCloseKey(m_key);
    }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    [[nodiscard]] bool isOpen() const { return m_key != nullptr; }
    [[nodiscard]] HKEY handle() const { return m_key; }
    [[nodiscard]] LSTATUS status() const { return m_status; }

private:
    HKEY m_key = nullptr;
    LSTATUS m_status = ERROR_SUCCESS;
};

[[noreturn]] inline void throwRegistryError(const std::string& what, LSTATUS status)
{
    throw records::CodedFailure(common::codes::kRegistryFailed,
                                what + " (os error " + std::to_string(status) + ")");
}

inline void setText(HKEY key, const wchar_t* name, const std::wstring& value)
{
    const LSTATUS status =
        ::RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                         static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    if (status != ERROR_SUCCESS)
        throwRegistryError("Cannot write a registry value", status);
}

} // namespace common
