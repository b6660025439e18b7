/*
 * Answers which locales the interface offers, matching by language code alone, and forwards
 * loading to AppLocalizations without checking support first.
 */
#include "app/l10n/app_localization_delegate.h"

#include "app/l10n/app_localizations.h"

#include <algorithm>
#include <array>

namespace l10n {

std::span<const Locale> AppLocalizationDelegate::supportedLocales()
{
    // Static storage keeps the returned span valid after the call. The size is written out, so a
    // new locale needs the 7 raised too, or the initialiser will not compile.
    static const std::array<Locale, 7> kLocales{
        Locale{"en", std::nullopt, std::nullopt}, Locale{"es", std::nullopt, std::nullopt},
        Locale{"fr", std::nullopt, std::nullopt}, Locale{"ja", std::nullopt, std::nullopt},
        Locale{"ko", std::nullopt, std::nullopt}, Locale{"ru", std::nullopt, std::nullopt},
        Locale{"zh", std::nullopt, "CN"},
    };
    return kLocales;
}

bool AppLocalizationDelegate::isSupported(const Locale& locale)
{
    return std::ranges::any_of(supportedLocales(), [&](const Locale& supported) {
        return supported.languageCode == locale.languageCode;
    });
}

std::shared_ptr<const AppLocalizations>
AppLocalizationDelegate::load(std::shared_ptr<MessageRegistry> registry, const Locale& locale)
{
    return AppLocalizations::load(std::move(registry), locale);
}

} // namespace l10n
