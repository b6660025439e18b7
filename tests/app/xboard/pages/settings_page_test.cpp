/*
 * Shows the settings page in a headless view, over a real preferences file and crash reporting
 * that sends nothing, and checks the crash-report switch, the row sizes and the pages that the
 * rows open. A test calls start() and then show(), which needs the view, window size and container
 * that start() makes. The preferences and the reporting object belong to the fixture and not to
 * one start(), so what an earlier start left behind is still there for a later one. The checks
 * walk the mounted element tree, read the options of the components found there, and compare them
 * with what was stored.
 */
#include "app/xboard/pages/settings/xb_settings_page.h"

#include "app/common/installation.h"
#include "app/providers/http_overrides_provider.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preference_cache.h"
#include "app/ui/localizations_scope.h"
#include "app/views/backup_and_restore/backup_and_restore_view.h"
#include "app/views/connection/requests_view.h"
#include "app/views/navigation/empty_section.h"
#include "app/views/theme/theme_view.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/pages/settings/xb_crash_report_row.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/sentry_reporting_preference.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_list_row.h"
#include "app/xboard/widgets/xb_messenger.h"

#include "tests/support/app/shown_texts.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"
#include "tests/support/panel/silent_sentry_runtime.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/toggles/switch.h"
#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/text_components.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

constexpr char kCrashReportAddress[] = "https://k@reports.example/1";
constexpr double kRailWidth = 208;

// Whether the configuration given to start() carries a crash report address.
enum class Address { None, Given };

// The settings page over the run's real crash-report switch: the panel preferences in a file of
// a temporary folder, crash reporting installed over a client that sends nothing, the page in
// the brand theme under a messenger, on a navigator of its own.
class SettingsPageTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The page refers to the container, which as a later member is destroyed before the view.
        // Emptying the view first unmounts the page while both still exist. A test that never
        // called start() has no view, hence the check.
        if (m_view) {
            m_view->setContent(toolkit::ConstrainedBox::sized(0, 0));
            m_view->pump();
        }
    }

    // Starts crash reporting from a configuration with or without an address, with the stored
    // consent, and makes the container of a run of that build.
    void start(Address address, QSizeF window = {600, 900})
    {
        m_window = window;
        // The page tester holds on to the view, so it goes before the view is replaced.
        m_page.reset();
        m_view = std::make_unique<toolkit::HeadlessView>(window);
        m_page = std::make_unique<test_support::PageTester>(*m_view);
        XboardConfig config;
        if (address == Address::Given)
            config.crashReportDsn = kCrashReportAddress;
        // Reads the stored choice when reporting asks for it, not when the lambda is made, so it
        // sees whatever the test has stored by then.
        SentryBootstrap::ConsentReader read = [this]() -> QCoro::Task<std::optional<bool>> {
            co_return consent.readEnabled();
        };
        // The start is run to its end here, so the page built later meets a finished start and not
        // one under way.
        test_support::resultOf(reporting.startFromConfig(config, read, SharePreference::Yes));
        m_container = std::make_unique<reactive::Container>(
            std::vector<reactive::Override>{
                panelConfigProvider.overrideWithValue(config),
                providers::httpOverridesProvider.overrideWithValue(nullptr)},
            m_view->timers());
        // Gives the page the fixture's own cache. A test can then look in `preferences` for what
        // the page wrote.
        m_container->notifier(panelPreferencesProvider)->set(&preferences);
    }

    // Shows `page` as the first page of a navigator filling what `around` leaves it.
    void show(
        XbSettingsForm form,
        const std::function<toolkit::ComponentPtr(toolkit::ComponentPtr)>& around =
            [](toolkit::ComponentPtr navigator) { return navigator; })
    {
        toolkit::ComponentPtr home = std::make_shared<XbSettingsPage>(
            *m_container, form, std::make_shared<toolkit::Text>(QStringLiteral("设置")));
        toolkit::NavigatorOptions options;
        options.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([home](toolkit::BuildContext&) { return home; });
        // The core pages need the kit's application root, as in the program.
        toolkit::ComponentPtr page = std::make_shared<XbBrandTheme>(
            toolkit::Color(0xFF1E88E5),
            std::make_shared<toolkit::ConstrainedBox>(
                toolkit::BoxConstraints{},
                std::make_shared<XbMessenger>(
                    around(std::make_shared<toolkit::Navigator>(std::move(options)))),
                m_root.key()));
        m_view->setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::ViewScope>(
                m_window, m_window.width() <= 600, QSizeF(),
                std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                    .home = std::move(page), .theme = lumiq::testing::kitTheme()}))));
        m_page->pumpAndSettle();
    }

    // Each poll drains the microtasks, moves the view's clock 16 ms and pumps before it asks the
    // condition. Waiting therefore ages timers and messages too: 60 polls take the clock 960 ms
    // on.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition)
    {
        return test_support::waitUntil(
            [this, &condition] {
                reactive::MicrotaskQueue::main().drain();
                m_view->advance(std::chrono::milliseconds(16));
                m_view->pump();
                return condition();
            },
            std::chrono::seconds(10));
    }
    [[nodiscard]] std::optional<test_support::ShownText> text(const QString& wanted)
    {
        return test_support::findShownText(*m_view, wanted, QRectF(QPointF(), m_window));
    }
    [[nodiscard]] bool shows(const char* wanted)
    {
        return text(QString::fromUtf8(wanted)).has_value();
    }
    [[nodiscard]] bool waitForText(const char* wanted)
    {
        return waitFor([this, wanted] { return shows(wanted); });
    }
    // The assertion leaves only this helper. When the text is missing the test is marked as
    // failed, but the caller runs on to its next line.
    void tapText(const char* wanted)
    {
        const auto shown = text(QString::fromUtf8(wanted));
        ASSERT_TRUE(shown) << wanted;
        m_view->tap(shown->bounds.center());
        m_view->pump();
    }

    // Collects the mounted components of type T, or of a type derived from it, in tree order with
    // parents before children. The pointers belong to the tree and may not outlast a rebuild, so
    // ask again after a pump.
    template <typename T>
    [[nodiscard]] std::vector<std::pair<const T*, toolkit::Element*>> all()
    {
        std::vector<std::pair<const T*, toolkit::Element*>> found;
        // Before show() the key has no context, and the result is then empty.
        if (auto* root = dynamic_cast<toolkit::Element*>(m_root.currentContext()))
            visit(*root, [&found](toolkit::Element& element) {
                if (const auto* component = dynamic_cast<const T*>(&element.component()))
                    found.emplace_back(component, &element);
            });
        return found;
    }
    // Maps the element's box through all its ancestors, so the result can be compared with window
    // positions. An element without a box gives an empty rectangle.
    [[nodiscard]] static QRectF boxOf(toolkit::Element& element)
    {
        auto* box = dynamic_cast<toolkit::RenderBox*>(element.findRenderObject());
        return box ? box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size())) : QRectF();
    }
    // Finds the switch by its key, since other switches could be on the page; null when it is not
    // mounted. The tests call this anew for each check because a rebuild replaces the component.
    [[nodiscard]] const lumiq::Switch* crashSwitch()
    {
        for (const auto& [component, element] : all<lumiq::Switch>())
            if (component->key() == toolkit::Key::value(std::string(kSentryReportingSwitchKey)))
                return component;
        return nullptr;
    }
    // Counts the pages on the navigator visited last, so a nested one wins over the one around it.
    // The list alone gives 1, a page opened from it gives 2, and 0 means that no navigator was
    // found.
    [[nodiscard]] std::size_t routes()
    {
        auto found = all<toolkit::Navigator>();
        auto* state =
            found.empty()
                ? nullptr
                : dynamic_cast<toolkit::NavigatorState*>(
                      &dynamic_cast<toolkit::StatefulElement*>(found.back().second)->state());
        return state ? state->history().size() : 0;
    }

    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    // From here on the members build on one another: the store on a file in the folder, the cache
    // on the store, the consent on the cache. C++ constructs them in the order of declaration and
    // destroys them in reverse, so moving one up would hand it something that does not exist yet.
    QTemporaryDir folder;
    settings::AtomicFilePreferencesStore store{folder.filePath("preferences.json")};
    settings::PreferenceCache preferences{store, store.getAll().result()};
    SentryReportingPreferenceStore consent{preferences};
    SentryBootstrap reporting{std::make_unique<test::SilentSentryRuntime>()};
    // Has to follow `reporting`, which it is given, and so is destroyed before it.
    common::Installation<SentryBootstrap> installed{reporting};
    QSizeF m_window;
    std::unique_ptr<toolkit::HeadlessView> m_view;
    std::unique_ptr<test_support::PageTester> m_page;
    std::unique_ptr<reactive::Container> m_container;

private:
    // Depth first, with the element itself before its children. all() and routes() rely on this
    // order.
    static void visit(toolkit::Element& element,
                      const std::function<void(toolkit::Element&)>& onElement)
    {
        onElement(element);
        element.visitChildren([&onElement](toolkit::Element& child) { visit(child, onElement); });
    }

    // Sits on the box inside the brand theme, so all() searches the messenger and the page but not
    // the application root above them.
    toolkit::GlobalKey m_root;
};

TEST_F(SettingsPageTest, WithoutACrashReportAddressTheSwitchIsOffAndTakesNoChange)
{
    start(Address::None);
    show(XbSettingsForm::Pushed);
    ASSERT_TRUE(waitForText("当前版本未配置崩溃信息上报"));
    ASSERT_TRUE(crashSwitch());
    EXPECT_FALSE(crashSwitch()->options().value);
    // An empty handler is what locks the switch. The value alone would not show this, as a switch
    // that is off could still be turned on.
    EXPECT_FALSE(crashSwitch()->options().onChanged);

    // Taps the row's label, not the switch, to check that the row offers no other way to change
    // the value.
    tapText("崩溃信息上报");
    m_page->pumpAndSettle();
    EXPECT_TRUE(shows("当前版本未配置崩溃信息上报"));
    // The key must be absent altogether: a stored `false` would count as a choice that the user
    // never made.
    EXPECT_FALSE(preferences.containsKey(kSentryReportingKey));
    EXPECT_TRUE(m_view->isIdle());
}

TEST_F(SettingsPageTest, AChangeThatNeedsARestartIsStoredSaidAndLocksTheSwitch)
{
    start(Address::Given);
    show(XbSettingsForm::Pushed);
    ASSERT_TRUE(waitForText("发送原始错误与设备诊断信息，帮助排查故障；选择将在重启后保留"));
    ASSERT_TRUE(crashSwitch());
    // Nothing has been stored at this point, so the switch is on without a saved choice.
    EXPECT_TRUE(crashSwitch()->options().value);
    ASSERT_TRUE(crashSwitch()->options().onChanged);

    // Calls the handler directly, so this step does not depend on where the switch is drawn.
    crashSwitch()->options().onChanged(false);
    // The short text is the passing message, which is gone again at the end of this test.
    ASSERT_TRUE(waitForText("偏好已保存，重启应用后生效"));
    EXPECT_TRUE(shows("偏好已保存，重启应用后生效；请完全退出后重新打开应用"));
    EXPECT_EQ(preferences.getBool(kSentryReportingKey), false);
    EXPECT_FALSE(crashSwitch()->options().value);
    EXPECT_FALSE(crashSwitch()->options().onChanged) << "no change until the restart";
    // A read that is being repeated may still carry its old data, so the wait asks for data and
    // for the end of loading.
    ASSERT_TRUE(waitFor([this] {
        const auto read = m_container->read(sentryReportingPreferenceProvider);
        return read.data() && !read.isLoading();
    }));
    EXPECT_TRUE(m_container->read(sentryReportingPreferenceProvider).data()->restartRequired)
        << "the shared read was taken again after the change";

    // A tap on the locked row must not turn the choice back: the stored value stays false.
    tapText("崩溃信息上报");
    m_page->pumpAndSettle();
    EXPECT_EQ(preferences.getBool(kSentryReportingKey), false);
    EXPECT_FALSE(crashSwitch()->options().onChanged);

    // Runs the message through its full showing time and its exit, after which nothing should be
    // left moving.
    m_view->advance(XbMessenger::kDuration + XbMessenger::kExit);
    m_page->pumpAndSettle();
    EXPECT_FALSE(shows("偏好已保存，重启应用后生效"));
    EXPECT_TRUE(m_view->isIdle()) << "the page at rest runs no timer and asks for no frame";
}

TEST_F(SettingsPageTest, RowsAreLargeFromASixHundredWideWindowOn)
{
    struct Case {
        const char* name;
        double width;
        bool spacious;
    };
    // One width on each side of the threshold: 599 is still compact and 600 is already large.
    const Case cases[] = {{"narrow", 599, false}, {"wide", 600, true}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        start(Address::None, {row.width, 900});
        show(XbSettingsForm::Pushed);
        const auto rows = all<XbListRow>();
        // Guards the loop below, which would pass without checking anything if no rows were found.
        ASSERT_EQ(rows.size(), 8u);
        for (const auto& [component, element] : rows)
            EXPECT_EQ(component->options().spacious, row.spacious);
        // Called by hand because the next round's start() replaces the view and the container, and
        // the old page has to be unmounted before that.
        TearDown();
    }
}

TEST_F(SettingsPageTest, EachRowOpensItsCorePageOnTheNavigatorAndBackReturnsToTheList)
{
    start(Address::None);
    show(XbSettingsForm::Pushed);
    struct Case {
        const char* row;
        std::function<bool()> opened;
    };
    // Two rows open the same type of view, so finding the type is not enough; the feed tells
    // recent requests from live connections.
    const auto feedShown = [this](models::RequestFeed feed) {
        return [this, feed] {
            const auto pages = all<views::connection::RequestsView>();
            return pages.size() == 1 && pages.front().first->feed() == feed;
        };
    };
    // The page the core client's tools open, with a row of its own.
    const auto corePage = [this](const char* title, const char* row) {
        return [this, title, row] { return shows(title) && shows(row); };
    };
    const Case cases[] = {
        {"请求", feedShown(models::RequestFeed::Recent)},
        {"连接", feedShown(models::RequestFeed::Live)},
        {"资源", [this] { return all<views::navigation::EmptySection>().size() == 1; }},
        {"主题", [this] { return all<views::theme::ThemeView>().size() == 1; }},
        {"备份与恢复",
         [this] { return all<views::backup_and_restore::BackupAndRestoreView>().size() == 1; }},
        {"通用设置", corePage("General", "Startup and background")},
        {"进阶配置", corePage("Advanced configuration", "Added rules")},
    };
    // The rounds share one page, so each has to end back on the list for the next row to be there
    // to tap. That is why the last check in the loop ends the test when it fails.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.row);
        tapText(row.row);
        m_page->pumpAndSettle();
        EXPECT_EQ(routes(), 2u);
        EXPECT_TRUE(row.opened());
        m_view->pressKey(Qt::Key_Escape);
        m_page->pumpAndSettle();
        EXPECT_EQ(routes(), 1u);
        ASSERT_TRUE(shows("崩溃信息上报"));
    }
}

TEST_F(SettingsPageTest, EmbeddedACorePageOpensBesideTheRail)
{
    start(Address::None, {1280, 720});
    // Wraps the navigator in a row behind an empty box of fixed width that stands in for the rail.
    show(XbSettingsForm::Embedded, [](toolkit::ComponentPtr navigator) {
        return toolkit::Flex::row({toolkit::ConstrainedBox::sized(kRailWidth, std::nullopt),
                                   toolkit::Flexible::expanded(std::move(navigator))});
    });
    ASSERT_TRUE(shows("设置"));
    EXPECT_GE(text(QStringLiteral("设置"))->bounds.left(), kRailWidth);
    tapText("主题");
    m_page->pumpAndSettle();
    const auto themes = all<views::theme::ThemeView>();
    ASSERT_EQ(themes.size(), 1u);
    // The opened page fills the navigator and not the window: it starts at 208 and is 1280 - 208 =
    // 1072 wide, which leaves the rail uncovered.
    EXPECT_EQ(boxOf(*themes.front().second).left(), kRailWidth);
    EXPECT_EQ(boxOf(*themes.front().second).width(), 1280 - kRailWidth);
}

TEST_F(SettingsPageTest, AFailedReadAsksForATapThatReadsAgainAndReappliesTheChoice)
{
    XboardConfig config;
    config.crashReportDsn = kCrashReportAddress;
    SentryBootstrap::ConsentReader failing = []() -> QCoro::Task<std::optional<bool>> {
        throw std::runtime_error("store unreadable");
        // Never reached, but its co_return makes the lambda a coroutine. Without it the exception
        // would leave the call itself instead of being carried by the task.
        co_return true;
    };
    // Has to run before start(), which starts reporting again with a reader that works. The text
    // awaited below shows that the first, failed read is still the one the page reports.
    test_support::resultOf(reporting.startFromConfig(config, failing, SharePreference::Yes));
    start(Address::Given);
    show(XbSettingsForm::Pushed);
    ASSERT_TRUE(waitForText("读取设置失败，点击重试"));
    EXPECT_FALSE(crashSwitch()->options().onChanged);

    tapText("崩溃信息上报");
    ASSERT_TRUE(waitFor([this] { return !shows("读取设置失败，点击重试"); }));
    m_page->pumpAndSettle();
    // The test stored nothing itself, so a value under this key can only come from the tap.
    EXPECT_EQ(preferences.getBool(kSentryReportingKey), true) << "the stored choice applied again";
}

} // namespace
} // namespace xbpanel
