#pragma once

#include "app/l10n/locale.h"
#include "app/pages/init_error/init_error_screen.h"

#include "toolkit/widgets/stateless_component.h"

#include <memory>

namespace l10n {
class AppLocalizations;
}

namespace init_error {

// The application root of a failed start: the error screen in the failure themes, light or
// dark as the system is, worded in the locale the start got as far as loading.
class InitErrorApp final : public toolkit::StatelessComponent {
public:
    InitErrorApp(l10n::Locale locale, std::shared_ptr<const l10n::AppLocalizations> words,
                 InitErrorScreenOptions screen)
        : m_locale(std::move(locale)), m_words(std::move(words)), m_screen(std::move(screen))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    l10n::Locale m_locale;
    std::shared_ptr<const l10n::AppLocalizations> m_words;
    InitErrorScreenOptions m_screen;
};

} // namespace init_error
