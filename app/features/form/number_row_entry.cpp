#include "app/features/form/number_row_entry.h"

#include "app/l10n/app_localizations.h"

#include <limits>

namespace features::form {

std::optional<std::int64_t> parseRowInteger(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    constexpr std::uint64_t kLimit = std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1;
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude > kLimit / std::uint64_t(base)
                        ? kLimit
                        : std::min(kLimit, magnitude * std::uint64_t(base) + std::uint64_t(digit));
    }
    if (negative)
        return magnitude == kLimit ? std::numeric_limits<std::int64_t>::min()
                                   : -std::int64_t(magnitude);
    return magnitude == kLimit ? std::numeric_limits<std::int64_t>::max() : std::int64_t(magnitude);
}

std::optional<std::string> NumberRowEntry::issue(std::string_view entry,
                                                 const l10n::AppLocalizations& messages) const
{
    if (entry.empty()) {
        if (clearable == Clearable::Yes)
            return std::nullopt;
        return messages.emptyTip(label);
    }
    const std::optional<std::int64_t> value = parseRowInteger(entry);
    if (!value)
        return messages.numberTip(label);
    if (*value < min || *value > max)
        return messages.numberRangeTip(label, std::to_string(min), std::to_string(max));
    return std::nullopt;
}

} // namespace features::form
