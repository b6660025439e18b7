#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

enum class Clearable { No, Yes };

// How a settings number row checks and reads what the user typed: decimal or 0x hexadecimal
// digits after an optional sign, within min to max inclusive. An empty entry is a value only
// when the row may be cleared.
struct NumberRowEntry {
    std::string label;
    std::int64_t min = 0;
    std::int64_t max = 0;
    Clearable clearable = Clearable::No;

    // The input dialog's message for the trimmed entry, or none when it may be stored.
    [[nodiscard]] std::optional<std::string> issue(std::string_view entry,
                                                   const l10n::AppLocalizations& messages) const;
};

// The integer the text spells, none for anything else. Digits beyond the 64-bit range
// saturate, so that they fail the range check rather than the number check.
[[nodiscard]] std::optional<std::int64_t> parseRowInteger(std::string_view text);

} // namespace features::form
