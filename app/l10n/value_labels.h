#pragma once

#include <string>
#include <string_view>

// Texts that views choose by a plain value rather than an enumeration, in the current locale
// of `messages`.
namespace l10n {

class AppLocalizations;

// The status cell of an intercepted exchange: the status code once one is known, else "in
// progress" while the exchange runs and nothing after it ended without one.
[[nodiscard]] std::string exchangeStatusText(const AppLocalizations& messages, int status,
                                             bool pending);
// The label of a delay that is not a measurement (0 or less): -1 is the time-out marker,
// anything else a failure. Positive delays are shown as numbers by the caller.
[[nodiscard]] std::string delayLabel(const AppLocalizations& messages, int delay);
// What the rule form shows for a rule target: the catch-all target "MATCH" (exactly so) by
// its message, every other target as written.
[[nodiscard]] std::string ruleTargetLabel(const AppLocalizations& messages,
                                          std::string_view target);

// The texts a DNS query's tags are worded with, by message key ("app", "rule", "direct",
// "proxies", "other", "cache"); any other key reads as itself.
[[nodiscard]] std::string dnsTagText(const AppLocalizations& messages, std::string_view key);

} // namespace l10n
