#pragma once

#include <string>

namespace xbpanel {

// Trimmed, without trailing "/" characters, but never shorter than "scheme://" (a text
// without "://" keeps at least its first character).
[[nodiscard]] std::string trimBaseUrl(const std::string& text);

} // namespace xbpanel
