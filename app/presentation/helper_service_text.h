#pragma once

#include "app/core/helper_service_state.h"

#include <string>

namespace l10n {
class AppLocalizations;
}

namespace presentation {

// The helper service's state in the user's words.
[[nodiscard]] std::string helperServiceText(core::HelperServiceState state,
                                            const l10n::AppLocalizations& words);

} // namespace presentation
