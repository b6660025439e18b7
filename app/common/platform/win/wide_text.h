#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

namespace common {

// UTF-8 text as the UTF-16 that the wide Win32 calls take.
[[nodiscard]] inline std::wstring wideText(const std::string& text)
{
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                          size);
    return result;
}

} // namespace common
