#include "app/application/application.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/app_ui_localizations.h"
#include "app/l10n/locale.h"
#include "app/providers/settings_holders.h"
#include "app/providers/theme_state.h"
#include "app/providers/view_mode.h"
#include "app/ui/dialogs/qt_translations.h"
#include "app/ui/kit_ui_localizations.h"
#include "app/ui/localizations_scope.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/emoji_font.h"
#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/navigation/card_page_route.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/reactive.h"
#include "reactive/spawn.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stateless_component.h"

#include <QLocale>

namespace application {
namespace root_view {

constexpr double kMinTextScale = 0.8;
constexpr double kMaxTextScale = 1.4;

class EmptyHome final : public toolkit::StatelessComponent {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return toolkit::DecoratedBox::colored(toolkit::Color(lumiq::colorSchemeOf(context).surface),
                                              nullptr);
    }
};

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

lumiq::ThemeMode kitThemeMode(models::Brightness brightness)
{
    return brightness == models::Brightness::Dark ? lumiq::ThemeMode::Dark
                                                  : lumiq::ThemeMode::Light;
}

std::optional<lumiq::LiquidGlassQuality> glassQualityOf(models::LiquidGlassMode mode)
{
    switch (mode) {
    case models::LiquidGlassMode::None:
        return std::nullopt;
    case models::LiquidGlassMode::Standard:
        return lumiq::LiquidGlassQuality::Standard;
    case models::LiquidGlassMode::Ultra:
        break;
    }
    return lumiq::LiquidGlassQuality::Ultra;
}

class ApplicationState final : public ui::ScreenState<Application> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        reactive::Container& container = *setup().container;
        const models::ThemeProps settings = watch(providers::themeSettingProvider);
        // The themes below read the generated schemes: a new one rebuilds the application.
        for (const models::Brightness brightness :
             {models::Brightness::Light, models::Brightness::Dark})
            (void)watch(
                providers::genColorSchemeProvider({brightness, std::nullopt, std::nullopt}));
        lumiq::LumiqAppOptions app;
        app.navigatorKey = setup().rootKey;
        // Every route the navigator asks for is the home: the application has one root page.
        app.onGenerateRoute = [home = homePage()](const toolkit::RouteSettings& route) {
            return std::make_shared<lumiq::HomeRoute>(
                [home](toolkit::BuildContext&) { return home; }, route);
        };
        app.builder = [managers = setup().managers](toolkit::BuildContext&,
                                                    toolkit::ComponentPtr page) {
            for (auto manager = managers.rbegin(); manager != managers.rend(); ++manager)
                page = (*manager)(std::move(page));
            return page;
        };
        app.theme = m_themes.themeFor(
            appThemeInputs(container, lumiq::Brightness::Light, setup().systemLocales));
        app.darkTheme = m_themes.themeFor(
            appThemeInputs(container, lumiq::Brightness::Dark, setup().systemLocales));
        // The state's brightness, which already follows the system in the system mode, so that
        // the theme and the state never disagree.
        app.themeMode = kitThemeMode(watch(providers::currentBrightnessProvider));
        if (settings.textScale.enable)
            app.textScale = settings.textScale.scale;
        app.minTextScale = kMinTextScale;
        app.maxTextScale = kMaxTextScale;
        app.glassQuality = glassQualityOf(settings.liquidGlass);
        app.emojiFont =
            lumiq::EmojiFontChoice{lumiq::EmojiFont::kFamily, lumiq::EmojiFont::standardPattern()};
        app.bannersCentered = !watch(providers::isMobileViewProvider);
        app.bannerTopOffset = container.read(providers::overlayTopOffsetProvider);
        return std::make_shared<l10n::LocalizationsScope>(
            m_words.locale,
            l10n::LocalizationsScope::Resources().add(m_words.app).add(m_words.kitSource),
            std::make_shared<lumiq::UiLocalizationsScope>(
                m_words.kit, std::make_shared<lumiq::LumiqApp>(std::move(app))));
    }

protected:
    void initState() override
    {
        loadWords();
        listen(providers::appSettingProvider.select(
                   [](const models::AppSettingProps& settings) { return settings.locale; }),
               [this](const auto*, const auto&) {
                   loadWords();
                   setState();
               });
        scheduler().addPostFrameCallback([this, alive = this->alive()](auto&&...) {
            if (alive.isAlive())
                afterFirstFrame();
        });
    }

    void dispose() override
    {
        if (setup().onDisposed)
            setup().onDisposed();
    }

private:
    [[nodiscard]] const ApplicationSetup& setup() const { return component().setup(); }

    // The home page, or until there is one an empty page in the scheme's surface colour.
    [[nodiscard]] toolkit::ComponentPtr homePage() const
    {
        if (setup().home)
            return setup().home;
        return std::make_shared<EmptyHome>();
    }

    // Qt's own dialogs, the file dialogs among them, speak the program's language too.
    void loadWords()
    {
        m_words = Words::load(setup().messages, currentLocale());
        m_qtTranslations.use(m_words.locale);
    }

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
    ui::QtTranslations m_qtTranslations;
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
