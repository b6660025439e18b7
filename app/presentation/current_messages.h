#pragma once

#include "app/l10n/app_localizations.h"

#include <memory>

namespace presentation {

// The catalogs of the latest locale load; throws std::logic_error before the first one.
[[nodiscard]] std::shared_ptr<const l10n::AppLocalizations> currentMessages();

} // namespace presentation
