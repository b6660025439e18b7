#include "app/ui/language_option_label.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale_display_name.h"

namespace l10n {

std::string languageOptionLabel(toolkit::BuildContext& context, const std::optional<Locale>& locale)
{
    if (locale)
        return localeDisplayName(*locale);
    return AppLocalizations::of(context).defaultText();
}

} // namespace l10n
