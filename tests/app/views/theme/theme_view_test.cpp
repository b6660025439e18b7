#include "app/views/theme/theme_view.h"

#include "app/common/debouncer.h"
#include "app/common/fonts/system_font_families.h"
#include "app/providers/config_provider.h"
#include "app/providers/config_seeding.h"
#include "app/providers/settings_autosave.h"
#include "app/providers/settings_holders.h"
#include "app/providers/store_action.h"
#include "app/settings/preferences.h"
#include "app/settings/stored_password.h"
#include "app/views/theme/preview/mini_screen.h"
#include "tests/support/app/in_english.h"
#include "tests/support/app/preferences_file.h"
#include "tests/support/await_task.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "lumiq_ui/container/open_container_route.h"
#include "lumiq_ui/sheet/side_sheet.h"
#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_custom_paint.h"
#include "toolkit/widgets/navigator.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace views::theme {
namespace {

using namespace std::chrono_literals;
using theme::MiniScreenLook;
using theme::MiniScreenPainter;

// The theme page in English over holders seeded from a preferences file and saving back to it.
class ThemeViewTest : public ::testing::Test {
protected:
    void SetUp() override { show(); }

    void show() { page.mount(std::make_shared<ThemeView>(container)); }
    // The settings as a restarted program reads them from the file.
    models::Config saved()
    {
        view.advance(5s);
        reactive::MicrotaskQueue::main().drain();
        return file.load();
    }
    void tapText(const QString& text) { page.tapText(text); }
    // Clear of the page's bar above and of its bottom edge.
    void scrollTo(const QString& text) { page.scrollTo(text, QMarginsF(0, 100, 0, 120)); }
    // The look of every miniature on screen, top to bottom.
    std::vector<MiniScreenLook> miniatures()
    {
        view.pump();
        std::vector<std::pair<double, MiniScreenLook>> found;
        collect(view.root().renderView(), found);
        std::ranges::stable_sort(found, {}, [](const auto& entry) { return entry.first; });
        std::vector<MiniScreenLook> looks;
        for (auto& [top, look] : found)
            looks.push_back(std::move(look));
        return looks;
    }

    QSizeF size{600, 4000};
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view{size};
    QTemporaryDir folder;
    test_support::PreferencesFile file{folder.filePath("preferences.json")};
    reactive::Container container{providers::buildConfigOverrides(file.load(), true),
                                  view.timers()};
    common::Debouncer debouncer{view.timers()};
    providers::StoreAction store{container, debouncer, file.preferences(),
                                 settings::storedPasswordForm()};
    providers::SettingsAutosave autosave{container, store};
    test_support::PageTester page{view, {.around = test_support::inEnglish(words)}};

private:
    static void collect(toolkit::RenderObject& at,
                        std::vector<std::pair<double, MiniScreenLook>>& found)
    {
        if (auto* paint = dynamic_cast<toolkit::RenderCustomPaint*>(&at))
            if (const auto* mini = dynamic_cast<const MiniScreenPainter*>(paint->painter()))
                found.emplace_back(paint->transformTo(nullptr).map(QPointF()).y(), mini->look());
        at.visitChildren([&found](toolkit::RenderObject& child) { collect(child, found); });
    }
};

TEST_F(ThemeViewTest, EachChoiceStoresOnlyItsFieldAndTheChosenOneStoresNothing)
{
    const models::Config before = saved();
    struct Case {
        QString label;
        std::function<void(models::Config&)> expect;
    };
    const std::vector<Case> cases{
        {"Dark", [](models::Config& c) { c.themeProps.themeMode = models::ThemeMode::Dark; }},
        {"Pure black", [](models::Config& c) { c.themeProps.pureBlack = true; }},
        {"Docked", [](models::Config& c) { c.appSettingProps.floatingNavigationBar = false; }},
        {"Slide",
         [](models::Config& c) { c.appSettingProps.tabAnimation = models::TabAnimation::Slide; }},
        {"Ultra",
         [](models::Config& c) { c.themeProps.liquidGlass = models::LiquidGlassMode::Ultra; }},
        {"Background blur", [](models::Config& c) { c.themeProps.sidebarBlur = true; }}};
    models::Config expected = before;
    for (const Case& c : cases) {
        tapText(c.label);
        c.expect(expected);
        const models::Config now = saved();
        EXPECT_EQ(now.themeProps, expected.themeProps) << c.label.toStdString();
        EXPECT_EQ(now.appSettingProps, expected.appSettingProps) << c.label.toStdString();
    }

    // Choosing what is chosen already notifies no one.
    int notified = 0;
    const auto watchTheme = container.listen(providers::themeSettingProvider,
                                             [&notified](const auto*, const auto&) { ++notified; });
    const auto watchApp = container.listen(providers::appSettingProvider,
                                           [&notified](const auto*, const auto&) { ++notified; });
    for (const char* label : {"Dark", "Pure black", "Docked", "Slide", "Ultra"})
        tapText(label);
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(saved().themeProps, expected.themeProps);
}

TEST_F(ThemeViewTest, MiniaturesShowGlassAndTheBarAsTheSettingsAndTheirChoicesSay)
{
    // Top to bottom: the live preview, theme mode (the split's two screens, light, dark), pure
    // black (2), bottom bar (2), tab animation (2), liquid glass (3).
    const auto check = [this](bool floating, models::LiquidGlassMode glass) {
        container.notifier(providers::appSettingProvider)->update([floating](auto props) {
            props.floatingNavigationBar = floating;
            return props;
        });
        container.notifier(providers::themeSettingProvider)->update([glass](auto props) {
            props.liquidGlass = glass;
            return props;
        });
        page.pumpAndSettle();
        const std::vector<MiniScreenLook> looks = miniatures();
        ASSERT_EQ(looks.size(), 14u);
        const bool glassOn = glass != models::LiquidGlassMode::None;
        for (std::size_t i = 0; i < 11; ++i) {
            const bool isFloating = i == 7;
            const bool isDocked = i == 8;
            EXPECT_EQ(looks[i].floatingBar, isFloating || (!isDocked && floating)) << i;
            EXPECT_EQ(looks[i].glass, !isDocked && glassOn) << i;
        }
        // The glass choices always float; only "None" goes without glass.
        for (std::size_t i = 11; i < 14; ++i) {
            EXPECT_TRUE(looks[i].floatingBar) << i;
            EXPECT_EQ(looks[i].glass, i != 11) << i;
            EXPECT_EQ(looks[i].page, 1) << i;
        }
        // The tab animations are frozen part-way.
        for (const std::size_t i : {9u, 10u}) {
            EXPECT_EQ(looks[i].previousPage, std::optional<int>(0)) << i;
            EXPECT_EQ(looks[i].progress, 0.55) << i;
        }
    };
    check(true, models::LiquidGlassMode::None);
    check(false, models::LiquidGlassMode::Standard);
    check(true, models::LiquidGlassMode::Ultra);
}

TEST_F(ThemeViewTest, ANewThemeColourRecoloursTheModeAndBlackMiniaturesAndANewModeDoesNot)
{
    const std::vector<MiniScreenLook> before = miniatures();
    // The split's two screens, light, dark, and the two pure black choices.
    ASSERT_GE(before.size(), 7u);
    container.notifier(providers::themeSettingProvider)->update([](auto props) {
        props.themeMode = models::ThemeMode::Dark;
        return props;
    });
    page.pumpAndSettle();
    const std::vector<MiniScreenLook> afterMode = miniatures();
    for (std::size_t i = 1; i <= 6; ++i)
        EXPECT_EQ(afterMode[i].scheme, before[i].scheme) << i;
    EXPECT_FALSE(afterMode[3].scheme.isDark());
    EXPECT_TRUE(afterMode[4].scheme.isDark());

    container.notifier(providers::themeSettingProvider)->update([](auto props) {
        props.primaryColor = 0xFFFF2D55;
        return props;
    });
    page.pumpAndSettle();
    const std::vector<MiniScreenLook> afterColour = miniatures();
    for (std::size_t i = 1; i <= 6; ++i)
        EXPECT_NE(afterColour[i].scheme.primary, before[i].scheme.primary) << i;
}

TEST(ThemePageFontCard, OpensTheFontPageOutOfItselfWhenNarrowAndInASideSheetWhenWide)
{
    const fonts::SystemFontFamiliesReader previous = fonts::setSystemFontFamiliesReader(
        []() -> QCoro::Task<fonts::FontFamilies> { co_return fonts::FontFamilies{"Alpha Sans"}; });
    const auto words = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    const struct {
        const char* name;
        QSizeF size;
        bool transform;
    } cases[] = {{"narrow", {600, 3000}, true}, {"wide", {1280, 3000}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        toolkit::HeadlessView view{c.size};
        reactive::Container container{{}, view.timers()};
        toolkit::GlobalKey navigatorKey;
        test_support::PageTester page{view, {.around = test_support::inEnglish(words)}};
        page.mount(std::make_shared<ThemeView>(container), {.navigatorKey = navigatorKey});

        page.tapText("Default");
        auto* navigator = navigatorKey.currentState<toolkit::NavigatorState>();
        ASSERT_EQ(navigator->history().size(), 2u);
        const toolkit::Route* opened = navigator->history().back().get();
        EXPECT_EQ(dynamic_cast<const lumiq::OpenContainerRoute*>(opened) != nullptr, c.transform);
        EXPECT_EQ(dynamic_cast<const lumiq::ModalSideSheetRoute*>(opened) != nullptr, !c.transform);
        EXPECT_TRUE(page.shows("Installed fonts"));

        page.tapText("Alpha Sans");
        EXPECT_EQ(container.read(providers::themeSettingProvider).fontFamily,
                  std::optional<std::string>("Alpha Sans"));
        navigator->pop();
        page.pumpAndSettle();
        EXPECT_TRUE(page.shows("Alpha Sans")) << "the card names the chosen family";
    }
    fonts::setSystemFontFamiliesReader(previous);
}

} // namespace
} // namespace views::theme
