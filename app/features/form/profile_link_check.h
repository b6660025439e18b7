#pragma once

#include <optional>
#include <string>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

// The check of a link the user adds a profile from: a subscription to fetch (an http, https or
// ftp link with a host) or a single proxy share link. Answers the localized error text, or none
// for a valid link; a missing text counts as the empty one, and the blanks around a link do not
// count, as the form hands the link back trimmed.
[[nodiscard]] std::optional<std::string>
validateProfileLink(const std::optional<std::string>& text, const l10n::AppLocalizations& messages);

} // namespace features::form
