#pragma once

#include <optional>
#include <string>

namespace xbpanel {

// The Chinese name of a two-letter country code, case-insensitive; an unknown code shows as
// itself in upper case, an empty one as nothing.
[[nodiscard]] std::optional<std::string> countryNameOf(const std::string& countryCode);

// The flag of a two-letter code as two regional-indicator symbols; none for any other length.
[[nodiscard]] std::optional<std::string> flagEmojiOf(const std::string& countryCode);

// A node title with a leading flag split off: `flag` empty without one, and `name` the whole
// title when nothing but the flag is left.
struct XbFlaggedTitle {
    std::string flag;
    std::string name;

    bool operator==(const XbFlaggedTitle&) const = default;
};
[[nodiscard]] XbFlaggedTitle splitFlag(const std::string& title);

} // namespace xbpanel
