#include "app/l10n/app_localizations.h"

#include "app/l10n/intl/locale_matching.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/intl/messages_all.h"
#include "app/l10n/locale.h"

namespace l10n {

namespace {

// A locale whose country is known to be empty is named by its language alone; every other
// locale, one without any country included, by its full text form.
std::string localeName(const Locale& locale)
{
    if (locale.countryCode && locale.countryCode->empty())
        return locale.languageCode;
    return locale.toString();
}

} // namespace

std::shared_ptr<const AppLocalizations>
AppLocalizations::load(std::shared_ptr<MessageRegistry> registry, const Locale& locale)
{
    const std::string canonical = canonicalizedLocale(localeName(locale));
    initializeMessages(*registry, canonical);
    registry->setCurrentLocale(canonical);
    return std::make_shared<const AppLocalizations>(std::move(registry));
}

} // namespace l10n
