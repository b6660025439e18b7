#include "app/l10n/locale_display_name.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"

namespace l10n {

std::string localeDisplayName(const Locale& locale, const AppLocalizations& words)
{
    const std::string name = locale.toString();
    if (name == "en")
        return words.en();
    if (name == "es")
        return words.es();
    if (name == "fr")
        return words.fr();
    if (name == "ja")
        return words.ja();
    if (name == "ko")
        return words.ko();
    if (name == "ru")
        return words.ru();
    if (name == "zh_CN")
        return words.zhCN();
    return name;
}

} // namespace l10n
