/*
 * Looks up the messages in the LocalizationsScope around a context. maybeOf may give null; of
 * builds on it and throws std::logic_error instead, so its callers get a reference they need not
 * check.
 */
#include "app/l10n/app_localizations.h"

#include "app/ui/localizations_scope.h"

#include <stdexcept>

namespace l10n {

const AppLocalizations* AppLocalizations::maybeOf(toolkit::BuildContext& context)
{
    return LocalizationsScope::resourceOf<AppLocalizations>(context);
}

const AppLocalizations& AppLocalizations::of(toolkit::BuildContext& context)
{
    const AppLocalizations* messages = maybeOf(context);
    if (!messages)
        throw std::logic_error("AppLocalizations::of found no localizations scope holding "
                               "AppLocalizations above this place");
    return *messages;
}

} // namespace l10n
