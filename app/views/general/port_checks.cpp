/*
 * Judges the port form's typed texts without touching any state. portIssues puts each entry
 * through issueOf, which stops at the first failing rule, so an entry has at most one message. An
 * entry without an issue has a value from portNumber, and the form's saving step relies on that.
 */
#include "app/views/general/port_checks.h"

#include "app/l10n/app_localizations.h"

#include <algorithm>

namespace views::general {
namespace {

constexpr std::int64_t kLowestPort = 1024;
constexpr std::int64_t kHighestPort = 49151;
// More digits than any port has: the form takes five, and this keeps the parse in range.
constexpr std::size_t kMostDigits = 18;

std::optional<std::string> issueOf(const std::vector<PortEntry>& entries, std::size_t at,
                                   const l10n::AppLocalizations& messages)
{
    const PortEntry& entry = entries[at];
    if (entry.text.empty())
        return messages.emptyTip(entry.label);
    const std::optional<std::int64_t> number = portNumber(entry.text);
    if (!number)
        return messages.numberTip(entry.label);
    if (*number == 0 && entry.allowsZero)
        return std::nullopt;
    if (*number < kLowestPort || *number > kHighestPort)
        return messages.portTip(entry.label);
    // Compares numbers, not texts, so "7890" and "07890" conflict, and both entries get the
    // message. An allowed 0 has already returned above, so several entries may hold 0 together.
    for (std::size_t other = 0; other < entries.size(); ++other) {
        if (other != at && portNumber(entries[other].text) == number)
            return messages.portConflictTip();
    }
    return std::nullopt;
}

} // namespace

std::optional<std::int64_t> portNumber(const std::string& text)
{
    // The digit test also refuses signs and leading spaces, which stoll would accept.
    if (text.empty() || text.size() > kMostDigits ||
        !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(text);
}

std::map<std::size_t, std::string> portIssues(const std::vector<PortEntry>& entries,
                                              const l10n::AppLocalizations& messages)
{
    std::map<std::size_t, std::string> issues;
    for (std::size_t at = 0; at < entries.size(); ++at) {
        if (std::optional<std::string> issue = issueOf(entries, at, messages))
            issues.emplace(at, std::move(*issue));
    }
    return issues;
}

} // namespace views::general
