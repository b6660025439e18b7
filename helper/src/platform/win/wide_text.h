#pragma once

#ifdef _WIN32

#include <string>
#include <string_view>

namespace helper {

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
[[nodiscard]] std::string toUtf8(std::wstring_view text);
// UTF-8 to UTF-16 for the system's wide-character calls.
[[nodiscard]] std::wstring toWide(std::string_view text);

} // namespace helper

#endif
