/*
 * Drives the developer page end to end: a test taps rows by their English text, then checks the
 * container, the recorded dialogs, the counters or the fake core. The page gets its actions
 * through developerPageServicesProvider, which the fixture points at its own ports. Clearing data
 * runs the StoreAction over a temporary folder, while crash, download test and pruning merely
 * count. The environment and the developer mode setting are put in place before the page is
 * mounted, and a test that changes what rows are available mounts it again.
 */
#include "app/views/developer/developer_view.h"

#include "app/common/app_state.h"
#include "app/common/debouncer.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/providers/actions/exit_port.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/loading.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/store_action.h"
#include "app/settings/app_path.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preferences.h"
#include "app/settings/stored_password.h"
#include "app/views/developer/developer_page_services.h"
#include "tests/support/app/in_english.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/await_task.h"
#include "tests/support/core/fake_core_handler.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/providers/recording_presenter.h"

#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace views::developer {
namespace {

using namespace std::chrono_literals;

// Records the requested save setting and completes at once, so the test process keeps running and
// a test can see that the clearing got as far as asking for the exit.
class DeveloperPageExit final : public providers::ExitPort {
public:
    QCoro::Task<void> requestExit(providers::SaveSettings save) override
    {
        requests.push_back(save);
        co_return;
    }
    std::vector<providers::SaveSettings> requests;
};

// The developer page of an English run with the run's settings, log list, loading flags and
// store action over a data folder of its own with a fake core; dialogs and the other actions
// are recorded.
class DeveloperViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        global.setAppEnv("stable");
        global.setContainer(container);
        dialogs.setPresenter(presenter);
        // Developer mode is on before the page is mounted, so tapping the switch later turns it
        // off.
        container.notifier(providers::appSettingProvider)
            ->update([](models::AppSettingProps props) {
                props.developerMode = true;
                return props;
            });
        show();
    }
    void show() { page.mount(std::make_shared<DeveloperView>(container)); }
    // The switch row: the page's title reads the same and lies above it.
    void tapTheSwitch()
    {
        // Gathers the texts on screen, keeps those reading exactly "Developer mode" and sorts them
        // by their top edge. With the title above the switch row, the last of the two is the row.
        std::vector<test_support::ShownText> found = test_support::shownTexts(view);
        std::erase_if(found, [](const auto& shown) { return shown.text != "Developer mode"; });
        std::ranges::stable_sort(found, {}, [](const auto& shown) { return shown.bounds.top(); });
        // Guards the tap: with one match, back() would be the title, and with none it would be
        // undefined. A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_EQ(found.size(), 2u);
        view.tap(found.back().bounds.center());
        page.pumpAndSettle();
    }
    // Creates missing parent folders first, because opening a file for writing does not create
    // them. It returns void because ASSERT_TRUE needs that.
    static void touch(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // Reads the ids out of the recorded calls. A set drops order and repeats, so a test can
    // compare which profiles were cleared but not how often.
    [[nodiscard]] std::set<std::int64_t> clearedIds() const
    {
        std::set<std::int64_t> ids;
        for (const records::Json& arguments :
             core.argumentsOf(core::CoreMethod::ProfileClearEffect))
            ids.insert(arguments.at("profile-id").get<std::int64_t>());
        return ids;
    }

    QSizeF size{1280, 720};
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    // Members are built in the order they are declared: the view has to precede the container and
    // the debouncer, which take its timers, just as the messages have to precede the dialogs.
    toolkit::HeadlessView view{size};
    QTemporaryDir dir;
    // Data and cache folders both lie inside the temporary directory, so clearing deletes nothing
    // outside it and each test starts without leftovers.
    settings::AppPath paths{[this] {
        settings::PlatformFolders folders;
        folders.applicationSupport = [path = dir.path()] { return std::optional(path + "/data"); };
        folders.applicationCache = [path = dir.path()] { return std::optional(path + "/cache"); };
        return folders;
    }()};
    settings::AtomicFilePreferencesStore store{dir.path() + "/data/preferences.json"};
    settings::Preferences preferences{store};
    providers_test::FakeCoreHandler core;
    DeveloperPageExit exit;
    presentation::Dialogs dialogs{*words};
    providers::GlobalState global{dialogs};
    std::shared_ptr<providers_test::RecordingPresenter> presenter =
        std::make_shared<providers_test::RecordingPresenter>();
    bool updatesItself = false;
    // These counters and the flag above are captured through this by the ports below, so a change
    // made in a test body is seen at the next call.
    int crashes = 0;
    int downloadTests = 0;
    int prunes = 0;
    reactive::Container container{
        [this] {
            auto overrides =
                providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
            overrides.push_back(providers::coreHandlerProvider.overrideWithValue(&core));
            overrides.push_back(providers::profilesProvider.overrideWithValue(
                {models::Profile::create(1), models::Profile::create(2)}));
            // Only the address is taken here, since services is built further down. Nothing may
            // read through this provider until the fixture is fully constructed.
            overrides.push_back(developerPageServicesProvider.overrideWithValue(&services));
            return overrides;
        }(),
        view.timers()};
    common::Debouncer debouncer{view.timers()};
    // The database closing is an empty function and the exit is the recorder, while the paths and
    // preferences are the ones in the temporary folder.
    providers::StoreAction storeAction{container,
                                       debouncer,
                                       preferences,
                                       settings::storedPasswordForm(),
                                       {.paths = &paths, .closeDatabase = [] {}, .exit = &exit}};
    DeveloperPagePorts services{.global = global,
                                .updatesItself = [this] { return updatesItself; },
                                .crashCore = [this] { ++crashes; },
                                .updateDownloadTest = [this]() -> QCoro::Task<void> {
                                    ++downloadTests;
                                    co_return;
                                },
                                .clearData = [this] { return storeAction.clearData(); },
                                .pruneCache = [this]() -> QCoro::Task<void> {
                                    ++prunes;
                                    co_return;
                                }};
    // Declared last and therefore destroyed first, while the container and the services that the
    // mounted page uses still exist.
    test_support::PageTester page{view, {.around = test_support::inEnglish(words)}};
};

TEST_F(DeveloperViewTest, TheLogsTestAddsAThousandNumberedLines)
{
    page.tapText("Logs test");
    const common::FixedList<models::LogPtr>& logs = container.read(providers::logsProvider);
    ASSERT_EQ(logs.size(), 1000u);
    std::size_t index = 0;
    for (const models::LogPtr& line : logs) {
        const models::Log& log = *line;
        // The numbering has to start at zero and follow the list order: the first line begins with
        // "[0]" and the last with "[999]".
        const std::string number = "[" + std::to_string(index++) + "]";
        ASSERT_TRUE(log.payload.starts_with(number)) << log.payload;
        // The filler is converted to QString before it is measured, so the limits of 20 and 200
        // count UTF-16 units. Its UTF-8 bytes could be more, as any character outside ASCII takes
        // at least two.
        const std::size_t filler = QString::fromStdString(log.payload.substr(number.size())).size();
        EXPECT_GE(filler, 20u);
        EXPECT_LE(filler, 200u);
        EXPECT_EQ(log.logLevel, models::LogLevel::Info);
    }
}

TEST_F(DeveloperViewTest, TheMessageTestShowsOneBannerPerLevel)
{
    page.tapText("Message test");
    EXPECT_EQ(
        presenter->bannerTexts(),
        (std::vector<std::string>{"info: This is a message.", "success: This is a message.",
                                  "warning: This is a message.", "error: This is a message."}));
}

TEST_F(DeveloperViewTest, RowsThatNeedAPreReleaseOrASelfUpdatingInstallationShowOnlyThen)
{
    EXPECT_FALSE(page.shows("Crash test")) << "stable";
    EXPECT_FALSE(page.shows("Update download test"));
    global.setAppEnv("beta");
    updatesItself = true;
    // A new application: its navigator keeps the first page it was given.
    show();
    ASSERT_TRUE(page.shows("Crash test"));
    ASSERT_TRUE(page.shows("Update download test"));

    // The crash happens only on an explicit yes: false leaves the counter at 0, and true raises it
    // to 1.
    presenter->alertAnswer = false;
    page.tapText("Crash test");
    EXPECT_EQ(crashes, 0) << "cancelled";
    presenter->alertAnswer = true;
    page.tapText("Crash test");
    EXPECT_EQ(crashes, 1);
    EXPECT_EQ(presenter->alerts.back().message, "Are you sure you want to force crash the core?");
    EXPECT_TRUE(presenter->alerts.back().destructive);

    // Sets the loading flag of an update check without running one, which is enough for the page
    // to ignore the tap.
    container.notifier(providers::loadingProvider(models::LoadingTag::CheckUpdate))->start();
    page.tapText("Update download test");
    EXPECT_EQ(downloadTests, 0) << "ignored while a check runs";
    container.notifier(providers::loadingProvider(models::LoadingTag::CheckUpdate))->stop();
    // A check stays shown as running for its minimum time.
    view.advance(providers::Loading::kMinimumBusy);
    page.pumpAndSettle();
    page.tapText("Update download test");
    EXPECT_EQ(downloadTests, 1);
    page.tapText("Prune cache");
    EXPECT_EQ(prunes, 1);
}

// Profile ids come from two places: 1 and 2 from the overridden profile list, 7 from a folder name
// on disk. The folders "0" and "abc" must not lead to a call, as one is below the lowest id and
// the other is no number.
TEST_F(DeveloperViewTest, ClearingDataAsksFirstAndClearsOnlyProfilesWithIdsFromOne)
{
    QDir().mkpath(paths.providersPath() + "/0");
    QDir().mkpath(paths.providersPath() + "/abc");
    QDir().mkpath(paths.providersPath() + "/7");
    touch(paths.profilePath(1));

    // An empty answer means the dialog was dismissed without a choice. It has to count as a
    // refusal, so the core must not have received a single call.
    presenter->alertAnswer = std::nullopt;
    page.tapText("Clear data");
    EXPECT_TRUE(core.calls.empty()) << "dismissed";
    presenter->alertAnswer = true;
    page.tapText("Clear data");
    // Clearing goes on after the tap returns, so the events are processed until the exit is
    // requested. The checks below rely on the work that comes before that request.
    test_support::processUntil([this] {
        page.pumpAndSettle();
        return !exit.requests.empty();
    });
    const presentation::AlertDialog& question = presenter->alerts.back();
    EXPECT_EQ(question.message, "Are you sure you want to clear all data?");
    EXPECT_EQ(question.buttons.back().text, "Clear data");
    EXPECT_TRUE(question.destructive);
    EXPECT_EQ(clearedIds(), (std::set<std::int64_t>{1, 2, 7}));
    EXPECT_FALSE(QFileInfo::exists(paths.profilesPath()));
}

TEST_F(DeveloperViewTest, SwitchingDeveloperModeOffKeepsThePageOpen)
{
    tapTheSwitch();
    EXPECT_FALSE(container.read(providers::appSettingProvider).developerMode);
    // The setting is already off at this point, yet the rows have to remain: the open page does
    // not close itself when the mode changes.
    EXPECT_TRUE(page.shows("Message test"));
}

} // namespace
} // namespace views::developer
