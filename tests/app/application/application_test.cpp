/*
 * Mounts the whole Application in a headless view and checks what it paints and what components
 * inside it can read. The fixture fills an ApplicationSetup whose managers and hooks only take
 * notes in the fixture's members. A test changes settings through the container's notifiers, lets
 * the view render or advance, and then compares the notes or a pixel with what the settings ask
 * for. Notes pile up across frames, so a test clears them before the change it wants to observe.
 */
#include "app/application/application.h"

#include "app/common/app_state.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/app_ui_localizations.h"
#include "app/models/settings/config.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/settings_holders.h"
#include "app/providers/theme_state.h"
#include "app/ui/localizations_scope.h"
#include "tests/support/build_probe.h"
#include "tests/support/loaded_messages.h"

#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/kit/emoji_font.h"
#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/reactive.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/stateless_component.h"

#include <QCoroTask>

#include <gtest/gtest.h>

namespace application {
namespace {

// A manager that only notes that it was built, and what its subtree can read.
class RecordingManager final : public toolkit::StatelessComponent {
public:
    // Keeps a reference to the log, which therefore has to outlive the component.
    RecordingManager(std::string name, std::vector<std::string>& log, toolkit::ComponentPtr child)
        : m_name(std::move(name)), m_log(log), m_child(std::move(child))
    {}

    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        std::string entry = m_name;
        // The mark needs both the app's words and the interface words in reach, so a manager
        // placed above either of them is noted without it.
        if (l10n::AppLocalizations::maybeOf(context) &&
            l10n::LocalizationsScope::resourceOf<l10n::AppUiLocalizations>(context))
            entry += " +words";
        entry += " kit:" + lumiq::UiLocalizations::of(context).cancel().toStdString();
        entry += lumiq::Theme::of(context).colorScheme().isDark() ? " dark" : " light";
        // One entry for each build, as in "LocaleManager +words kit:Cancel light", so the log
        // shows rebuilds as well as the order of building.
        m_log.push_back(entry);
        return m_child;
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
    toolkit::ComponentPtr m_child;
};

class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest()
    {
        setup->container = &container;
        setup->messages = test_support::messageRegistry();
        setup->systemLocales = {"en-US"};
        // Each factory wraps the child handed to it. The list runs from the outermost manager
        // inwards, which is the order the first test expects in the log.
        for (const char* name : {"AppEnvManager", "LocaleManager", "ThemeManager"})
            setup->managers.push_back([this, name](toolkit::ComponentPtr child) {
                // `name` points to a string literal, so the copied pointer stays valid after the
                // loop.
                return std::make_shared<RecordingManager>(name, built, std::move(child));
            });
        // A coroutine lambda reads its captures from the lambda object and not from its own frame,
        // so that object must outlive the run; here the setup keeps it, and the body has no await
        // to pause at.
        setup->afterFirstFrame = [this]() -> QCoro::Task<void> {
            ++firstFrames;
            co_return;
        };
        // Notes the code instead of ending the test process, so that a test can check that no exit
        // was asked for.
        setup->exitProcess = [this](int code) { exits.push_back(code); };
        // Comes last, so that the application's first build finds every hook above in place.
        view.setContent(std::make_shared<Application>(setup));
    }

    // The expected colour is read from the container's own scheme provider, so the tests contain
    // no colour values that would have to follow a change of palette.
    [[nodiscard]] lumiq::Argb surface(models::Brightness brightness)
    {
        return container.read(providers::genColorSchemeProvider({brightness, {}, {}})).surface;
    }
    // After the theme's cross-fade.
    [[nodiscard]] lumiq::Argb centrePixel()
    {
        view.advance(std::chrono::seconds(1));
        // The middle of the 400 by 300 view.
        return view.render().pixel(200, 150);
    }

    reactive::Container container{
        providers::buildStartupOverrides(common::AppState{}, models::Config{}, false)};
    std::shared_ptr<ApplicationSetup> setup = std::make_shared<ApplicationSetup>();
    std::vector<std::string> built;
    int firstFrames = 0;
    std::vector<int> exits;
    // Declared last and so destroyed first, while the container, the setup and the log that its
    // components refer to still exist.
    toolkit::HeadlessView view{{400, 300}};
};

TEST_F(ApplicationTest, WrapsAnEmptySurfaceFrameInTheManagersUnderTheWordsAndTheTheme)
{
    EXPECT_EQ(centrePixel(), surface(models::Brightness::Light));
    // The whole list is compared, so a manager built twice or out of turn fails as surely as one
    // that is missing.
    EXPECT_EQ(built, (std::vector<std::string>{"AppEnvManager +words kit:Cancel light",
                                               "LocaleManager +words kit:Cancel light",
                                               "ThemeManager +words kit:Cancel light"}));
    view.pump();
    EXPECT_EQ(firstFrames, 1);
    EXPECT_TRUE(exits.empty()) << "the root key has a context after the first frame";
}

TEST_F(ApplicationTest, FollowsTheThemeModeAndTheLanguageSetting)
{
    (void)view.render();
    // Drops the entries of the first render, so that front() below is one caused by the change.
    built.clear();
    container.notifier(providers::themeSettingProvider)->update([](models::ThemeProps theme) {
        theme.themeMode = models::ThemeMode::Dark;
        return theme;
    });
    EXPECT_EQ(centrePixel(), surface(models::Brightness::Dark));
    // Checked before front(), which is undefined on an empty vector.
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(built.front(), "AppEnvManager +words kit:Cancel dark");

    built.clear();
    container.notifier(providers::appSettingProvider)->update([](models::AppSettingProps props) {
        props.locale = "zh_CN";
        return props;
    });
    (void)view.render();
    ASSERT_FALSE(built.empty());
    // The expected word comes from the same registry the application uses. By itself that would
    // also match if the language had stayed English, hence the check that it is no longer
    // "Cancel".
    const l10n::AppLocalizations words(test_support::messageRegistry());
    EXPECT_EQ(built.front(), "AppEnvManager +words kit:" + words.cancel() + " dark");
    EXPECT_NE(words.cancel(), "Cancel");
    // The two changes rebuilt the tree, but the hook belongs to the first frame and must not run
    // again.
    EXPECT_EQ(firstFrames, 1);
}

TEST_F(ApplicationTest, TheHomeSitsOnTheRootNavigatorUnderTheSettingsTextScaleGlassAndEmoji)
{
    struct Seen {
        double textScale = 0;
        std::optional<lumiq::LiquidGlassQuality> glass;
        QString emojiFamily;
    } seen;
    setup->home = pelaxon::testing::probe([&seen](toolkit::BuildContext& context) {
        seen.textScale = toolkit::MediaScope::textScaleOf(context);
        const lumiq::LiquidGlassScope* glass = lumiq::LiquidGlassScope::maybeOf(context);
        // No scope and a scope that is switched off both become nullopt, as neither gives glass.
        seen.glass = glass && glass->enabled() ? std::optional(glass->quality()) : std::nullopt;
        const lumiq::EmojiFont* emoji = lumiq::EmojiFont::maybeOf(context);
        seen.emojiFamily = emoji ? emoji->family() : QString();
    });
    struct Case {
        const char* name;
        models::TextScale textScale;
        models::LiquidGlassMode glass;
        double expectedScale;
        std::optional<lumiq::LiquidGlassQuality> expectedGlass;
    };
    // A scale of 2.0 is cut to 1.4 and one of 0.5 raised to 0.8. With the switch off the same 2.0
    // is ignored and the view's own 1.0 remains.
    const Case cases[] = {
        {"large scale bounded",
         {true, 2.0},
         models::LiquidGlassMode::Ultra,
         1.4,
         lumiq::LiquidGlassQuality::Ultra},
        {"small scale bounded",
         {true, 0.5},
         models::LiquidGlassMode::Standard,
         0.8,
         lumiq::LiquidGlassQuality::Standard},
        {"scale off follows the system",
         {false, 2.0},
         models::LiquidGlassMode::None,
         1.0,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        container.notifier(providers::themeSettingProvider)->update([&c](models::ThemeProps theme) {
            theme.textScale = c.textScale;
            theme.liquidGlass = c.glass;
            return theme;
        });
        // A new root view, whose navigator starts on the home given now.
        view.setContent(toolkit::ConstrainedBox::sized(1, 1));
        // Gives the placeholder a frame of its own, so that the old tree is gone before the next
        // application is mounted.
        view.pump();
        view.setContent(std::make_shared<Application>(setup));
        view.advance(std::chrono::seconds(1));
        EXPECT_EQ(seen.textScale, c.expectedScale);
        EXPECT_EQ(seen.glass, c.expectedGlass);
        EXPECT_EQ(seen.emojiFamily, QStringLiteral("Twemoji"));
        // One setup, and with it one root key, serves all three rounds, so the key has to find the
        // navigator of the tree mounted last.
        EXPECT_NE(setup->rootKey.currentState<toolkit::NavigatorState>(), nullptr);
    }
}

} // namespace
} // namespace application
