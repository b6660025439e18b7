#include "app/l10n/locale_display_name.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"

#include <cassert>

namespace l10n {

std::string localeDisplayName(const Locale& locale)
{
    const auto localizations = AppLocalizations::current();
    assert(localizations && "a locale is loaded before names are shown");
    const std::string name = locale.toString();
    if (name == "en")
        return localizations->en();
    if (name == "es")
        return localizations->es();
    if (name == "fr")
        return localizations->fr();
    if (name == "ja")
        return localizations->ja();
    if (name == "ko")
        return localizations->ko();
    if (name == "ru")
        return localizations->ru();
    if (name == "zh_CN")
        return localizations->zhCN();
    return name;
}

} // namespace l10n
