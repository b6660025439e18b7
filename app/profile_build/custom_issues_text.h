#pragma once

#include "app/models/quelt_config/custom_issue.h"

#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace profile_build {

// The localized sentence of one issue of a custom profile.
[[nodiscard]] std::string customIssueText(const l10n::AppLocalizations& messages,
                                          const models::CustomIssue& issue);
// One issue's sentence alone; several as lines each starting with "• "; "" for none.
[[nodiscard]] std::string customIssuesText(const l10n::AppLocalizations& messages,
                                           const std::vector<models::CustomIssue>& issues);

} // namespace profile_build
