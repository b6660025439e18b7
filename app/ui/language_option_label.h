#pragma once

#include "app/l10n/locale.h"

#include <optional>
#include <string>

namespace toolkit {
class BuildContext;
}

namespace l10n {

// The label of an option of the language setting: the locale's display name, or, for the
// option that follows the system (no locale), the "default" message of the nearest
// localizations scope, which the context must have.
[[nodiscard]] std::string languageOptionLabel(toolkit::BuildContext& context,
                                              const std::optional<Locale>& locale);

} // namespace l10n
