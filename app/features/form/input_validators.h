#pragma once

#include <optional>
#include <string>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

// Checks of the text rows of the settings pages. Each answers the localized error text, or
// none for a valid text; a missing text counts as the empty one.

// A port or a range of ports ("443", "8000-9000"); 0 and a descending range pass, since the
// core reads them.
[[nodiscard]] std::optional<std::string> validatePortRange(const std::optional<std::string>& text,
                                                           const l10n::AppLocalizations& messages);
// An IP range in CIDR form.
[[nodiscard]] std::optional<std::string> validateCidr(const std::optional<std::string>& text,
                                                      const l10n::AppLocalizations& messages);
// Host and port: an empty host, a bracketed IPv6 address or a host name; ports 1 to 65535.
[[nodiscard]] std::optional<std::string>
validateListenAddress(const std::optional<std::string>& text,
                      const l10n::AppLocalizations& messages);
[[nodiscard]] std::optional<std::string> validateHost(const std::optional<std::string>& text,
                                                      const l10n::AppLocalizations& messages);
// A CIDR range, or a "geoip:" or "rule-set:" matcher in any letter case.
[[nodiscard]] std::optional<std::string> validateIpMatcher(const std::optional<std::string>& text,
                                                           const l10n::AppLocalizations& messages);

// An IPv6 address when the text holds ":", else a domain name of at most 253 characters
// whose labels are 1 to 63 letters, digits, "_" or "-" (no "-" at either end). IPv4
// addresses pass as four numeric labels.
[[nodiscard]] bool isHostOrIp(const std::string& text);

} // namespace features::form
