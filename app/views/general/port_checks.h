#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace views::general {

// One entry of the port form as typed.
struct PortEntry {
    std::string label;
    std::string text;
    // 0 is taken and means the core does not listen there.
    bool allowsZero = false;
};

// The number the text stands for, leading zeros allowed; none when it is not a decimal number.
[[nodiscard]] std::optional<std::int64_t> portNumber(const std::string& text);

// The message of every invalid entry, by its index: empty, not a number, outside 1024 to 49151
// (0 aside where allowed), or a number another entry holds too.
[[nodiscard]] std::map<std::size_t, std::string> portIssues(const std::vector<PortEntry>& entries,
                                                            const l10n::AppLocalizations& messages);

} // namespace views::general
