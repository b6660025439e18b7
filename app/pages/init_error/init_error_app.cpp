/*
 * Assembles the widget tree for a failed start, with the localization scopes outside and the app
 * with its error screen inside, so that both can look their words up.
 */
#include "app/pages/init_error/init_error_app.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/app_ui_localizations.h"
#include "app/ui/kit_ui_localizations.h"
#include "app/ui/localizations_scope.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/app/init_error_theme.h"
#include "lumiq_ui/kit/l10n.h"

namespace init_error {

toolkit::ComponentPtr InitErrorApp::build(toolkit::BuildContext&) const
{
    // One source serves twice: as a resource of the outer scope and, wrapped in the kit's adapter,
    // as the kit's own wording.
    auto kitSource = std::make_shared<const l10n::AppUiLocalizations>(m_words);
    auto kit = std::make_shared<const l10n::KitUiLocalizations>(kitSource);
    // The members are passed on without being moved from, so a repeated build finds them intact.
    return std::make_shared<l10n::LocalizationsScope>(
        m_locale, l10n::LocalizationsScope::Resources().add(m_words).add(kitSource),
        std::make_shared<lumiq::UiLocalizationsScope>(
            std::move(kit), std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                                .home = std::make_shared<InitErrorScreen>(m_screen),
                                .theme = lumiq::initErrorThemeFor(lumiq::Brightness::Light),
                                .darkTheme = lumiq::initErrorThemeFor(lumiq::Brightness::Dark),
                                .themeMode = lumiq::ThemeMode::System})));
}

} // namespace init_error
