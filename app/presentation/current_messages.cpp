/*
 * Shares ownership of the loaded catalogs with the caller, and throws instead of returning null.
 */
#include "app/presentation/current_messages.h"

#include <stdexcept>

namespace presentation {

std::shared_ptr<const l10n::AppLocalizations> currentMessages()
{
    auto current = l10n::AppLocalizations::current();
    if (!current)
        throw std::logic_error("No locale has been loaded yet");
    return current;
}

} // namespace presentation
