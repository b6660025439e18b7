#pragma once

#include <optional>
#include <string>
#include <vector>

namespace xbpanel {

// The panel's allowed registration domains, cleaned: trimmed, one leading "@" off, lower case;
// empty entries and entries with white space, control characters or "@" dropped; repeats
// dropped, first occurrence kept.
[[nodiscard]] std::vector<std::string>
normalizeEmailSuffixes(const std::vector<std::string>& suffixes);

// The chosen suffix when it is allowed, else the first allowed one, or none for an empty list.
[[nodiscard]] std::optional<std::string> pickEmailSuffix(const std::vector<std::string>& suffixes,
                                                         const std::optional<std::string>& chosen);

// The complete address for what the user typed: a bare local part gets the picked suffix. None
// unless the result has exactly one "@", no white space or control characters, and (with a
// non-empty list) an allowed domain. The local part keeps its letter case.
[[nodiscard]] std::optional<std::string>
composeEmailAddress(const std::string& input, const std::vector<std::string>& suffixes,
                    const std::optional<std::string>& chosen);

// The hint under the e-mail field.
[[nodiscard]] std::string emailSuffixHint(const std::vector<std::string>& suffixes);

} // namespace xbpanel
