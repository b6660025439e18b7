/*
 * Fetches the localizations before looking at the option, since both the display name and the
 * default text are drawn from them.
 */
#include "app/ui/language_option_label.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale_display_name.h"

namespace l10n {

std::string languageOptionLabel(toolkit::BuildContext& context, const std::optional<Locale>& locale)
{
    const AppLocalizations& words = AppLocalizations::of(context);
    if (locale)
        return localeDisplayName(*locale, words);
    return words.defaultText();
}

} // namespace l10n
