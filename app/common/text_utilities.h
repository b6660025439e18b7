#pragma once

#include <string>
#include <vector>

namespace common {

// The preferred text trimmed when it is not blank, else the first fallback that is not
// blank, trimmed, else "".
[[nodiscard]] std::string firstNonBlank(const std::string& preferred,
                                        const std::vector<std::string>& fallbacks);

// The pieces between runs of commas, semicolons and blanks when there are at least two;
// otherwise the text unchanged as the only item.
[[nodiscard]] std::vector<std::string> splitEntries(const std::string& text);

// An http, https or ftp address with a host.
[[nodiscard]] bool isParsableUri(const std::string& text);

// The text before its first "." unless the text starts with the dot.
[[nodiscard]] std::string stripAfterFirstDot(const std::string& text);

// The last non-empty path segment of a URL, or "" (also for a text that is no URL).
[[nodiscard]] std::string lastPathSegment(const std::string& url);

// The first length code points of the text, never cutting one in half.
[[nodiscard]] std::string takeCodePoints(const std::string& text, std::size_t length);

} // namespace common
