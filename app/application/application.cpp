#include "app/application/application.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/app_ui_localizations.h"
#include "app/l10n/locale.h"
#include "app/providers/settings_holders.h"
#include "app/providers/theme_state.h"
#include "app/ui/kit_ui_localizations.h"
#include "app/ui/localizations_scope.h"

#include "lumiq_ui/l10n.h"
#include "lumiq_ui/measure.h"
#include "lumiq_ui/theme.h"
#include "reactive/reactive.h"
#include "reactive/spawn.h"
#include "toolkit/painting/shape_decoration.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/state.h"

#include <QLocale>

namespace application {
namespace root_view {

lumiq::Brightness kitBrightness(models::Brightness brightness)
{
    return brightness == models::Brightness::Dark ? lumiq::Brightness::Dark
                                                  : lumiq::Brightness::Light;
}

// The words of one locale, loaded together so that a new locale rebuilds every reader once.
struct Words {
    l10n::Locale locale;
    std::shared_ptr<const l10n::AppLocalizations> app;
    std::shared_ptr<const l10n::AppUiLocalizations> kitSource;
    std::shared_ptr<const lumiq::UiLocalizations> kit;

    static Words load(std::shared_ptr<l10n::MessageRegistry> registry, const l10n::Locale& locale)
    {
        Words words{locale, l10n::AppLocalizations::load(std::move(registry), locale), nullptr,
                    nullptr};
        words.kitSource = std::make_shared<const l10n::AppUiLocalizations>(words.app);
        words.kit = std::make_shared<const l10n::KitUiLocalizations>(words.kitSource);
        return words;
    }
};

class ApplicationState final : public toolkit::StateOf<Application> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        reactive::Container& container = *setup().container;
        const lumiq::Brightness brightness =
            kitBrightness(container.read(providers::currentBrightnessProvider));
        const auto theme =
            m_themes.themeFor(appThemeInputs(container, brightness, setup().systemLocales));
        toolkit::ShapeDecoration frame;
        frame.color = toolkit::Color(theme->colorScheme().surface);
        toolkit::ComponentPtr page = std::make_shared<toolkit::DecoratedBox>(
            frame, nullptr, toolkit::DecorationPosition::Background, setup().rootKey.key());
        for (auto manager = setup().managers.rbegin(); manager != setup().managers.rend();
             ++manager)
            page = (*manager)(std::move(page));
        return std::make_shared<l10n::LocalizationsScope>(
            m_words.locale,
            l10n::LocalizationsScope::Resources().add(m_words.app).add(m_words.kitSource),
            std::make_shared<lumiq::UiLocalizationsScope>(
                m_words.kit,
                std::make_shared<lumiq::Theme>(
                    theme, std::make_shared<lumiq::TextScaleMeasure>(std::move(page)))));
    }

protected:
    void initState() override
    {
        reactive::Container& container = *setup().container;
        m_words = Words::load(setup().messages, currentLocale());
        const auto rebuild = [this](const auto*, const auto&) { setState(); };
        m_subscriptions.push_back(container.listen(
            providers::appSettingProvider.select(
                [](const models::AppSettingProps& settings) { return settings.locale; }),
            [this](const auto*, const auto&) {
                m_words = Words::load(setup().messages, currentLocale());
                setState();
            }));
        m_subscriptions.push_back(container.listen(providers::themeSettingProvider, rebuild));
        m_subscriptions.push_back(container.listen(providers::currentBrightnessProvider, rebuild));
        for (const models::Brightness brightness :
             {models::Brightness::Light, models::Brightness::Dark})
            m_subscriptions.push_back(container.listen(
                providers::genColorSchemeProvider({brightness, std::nullopt, std::nullopt}),
                rebuild));
        scheduler().addPostFrameCallback([this, alive = m_lifetime.watch()](auto&&...) {
            if (alive.isAlive())
                afterFirstFrame();
        });
    }

    void dispose() override
    {
        m_subscriptions.clear();
        if (setup().onDisposed)
            setup().onDisposed();
    }

private:
    [[nodiscard]] const ApplicationSetup& setup() const { return component().setup(); }

    [[nodiscard]] l10n::Locale currentLocale() const
    {
        const auto chosen =
            l10n::localeFromSetting(setup().container->read(providers::appSettingProvider).locale);
        return chosen ? *chosen : platformLocale();
    }

    void afterFirstFrame()
    {
        if (!setup().rootKey.currentContext()) {
            setup().exitProcess(0);
            return;
        }
        if (setup().afterFirstFrame)
            reactive::spawn(setup().afterFirstFrame(), "afterFirstFrame");
    }

    AppThemes m_themes;
    Words m_words;
    std::vector<reactive::Subscription> m_subscriptions;
    reactive::LifetimeToken m_lifetime;
};

} // namespace root_view

l10n::Locale platformLocale()
{
    const QLocale system = QLocale::system();
    l10n::Locale locale{QLocale::languageToCode(system.language()).toStdString(), std::nullopt,
                        std::nullopt};
    if (system.territory() != QLocale::AnyTerritory)
        locale.countryCode = QLocale::territoryToCode(system.territory()).toStdString();
    return locale;
}

std::unique_ptr<toolkit::State> Application::createState() const
{
    return std::make_unique<root_view::ApplicationState>();
}

} // namespace application
