#pragma once

#include "app/models/quelt_config/custom_issue.h"
#include "app/models/quelt_config/custom_proxy.h"

#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace views::profiles {

// The fields of the edited proxy the editor refuses before the core sees the definition, in
// the form's words: each key its type requires that is missing or blank, and a port that is no
// whole number from 1 to 65535.
[[nodiscard]] std::vector<models::CustomIssue>
proxyFieldIssues(const models::CustomProxy& proxy, const l10n::AppLocalizations& messages);

} // namespace views::profiles
