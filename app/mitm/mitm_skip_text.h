#pragma once

#include "app/models/mitm/mitm_module_content.h"

#include <string>

namespace l10n {
class AppLocalizations;
}

namespace mitm {

// The localized sentence that says why a line of a module was not used.
[[nodiscard]] std::string mitmSkipText(const l10n::AppLocalizations& messages,
                                       const models::MitmModuleSkip& skip);

} // namespace mitm
