#include "app/providers/store_action.h"

#include "app/common/debouncer.h"
#include "app/common/file_step_hook.h"
#include "app/providers/actions/exit_port.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/settings/app_path.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preferences.h"
#include "app/settings/stored_password.h"
#include "tests/support/app/installation_folders.h"
#include "tests/support/await_task.h"
#include "tests/support/core/fake_core_handler.h"
#include "tests/support/drain_idle.h"
#include "tests/support/test_files.h"

#include "reactive/reactive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace providers {
namespace {

using test_support::errorOf;
using test_support::resultOf;

class RecordingExit final : public ExitPort {
public:
    QCoro::Task<void> requestExit(SaveSettings save) override
    {
        requests.push_back(save);
        co_return;
    }
    std::vector<SaveSettings> requests;
};

// Thrown by the database port to stand for a failure clearAppData does not absorb.
struct DatabaseGone {};

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

class StoreActionTest : public ::testing::Test {
protected:
    StoreActionTest()
    {
        touch(paths.databasePath());
        touch(paths.profilePath(1));
    }

    StoreAction makeAction(std::function<void()> closeDatabase = [] {})
    {
        return StoreAction(
            container, debouncer, preferences, settings::storedPasswordForm(),
            {.paths = &paths, .closeDatabase = std::move(closeDatabase), .exit = &exit});
    }
    std::set<std::int64_t> clearedIds() const
    {
        std::set<std::int64_t> ids;
        for (const records::Json& arguments :
             core.argumentsOf(core::CoreMethod::ProfileClearEffect))
            ids.insert(arguments.at("profile-id").get<std::int64_t>());
        return ids;
    }

    QTemporaryDir dir;
    settings::AppPath paths{test_support::foldersInside(dir)};
    settings::AtomicFilePreferencesStore store{dir.path() + "/data/preferences.json"};
    settings::Preferences preferences{store};
    reactive::VirtualTimerService timers;
    common::Debouncer debouncer{timers};
    providers_test::FakeCoreHandler core;
    RecordingExit exit;
    reactive::Container container{{coreHandlerProvider.overrideWithValue(&core),
                                   profilesProvider.overrideWithValue(
                                       {models::Profile::create(1), models::Profile::create(2)})}};
};

TEST_F(StoreActionTest, ClearDataReachesProfilesKnownOnlyByTheirFolderAndExitsWithoutSaving)
{
    QDir().mkpath(paths.providersPath() + "/7/proxies");
    QDir().mkpath(paths.providersPath() + "/0");
    touch(paths.providersPath() + "/8");
    core.failures[core::CoreMethod::ProfileClearEffect] =
        std::make_exception_ptr(std::runtime_error("core gone"));
    StoreAction action = makeAction();

    resultOf(action.clearData());

    EXPECT_EQ(clearedIds(), (std::set<std::int64_t>{1, 2, 7})) << "folders only, ids from 1";
    EXPECT_FALSE(QFileInfo::exists(paths.databasePath()));
    EXPECT_FALSE(QFileInfo::exists(paths.profilesPath()));
    EXPECT_EQ(exit.requests, std::vector<SaveSettings>{SaveSettings::No});
}

TEST_F(StoreActionTest, AnUnlistableProvidersFolderEndsClearDataBeforeAnyClear)
{
    QDir().mkpath(paths.profilesPath());
    touch(paths.providersPath());
    StoreAction action = makeAction();

    EXPECT_NE(errorOf(action.clearData()), nullptr);

    EXPECT_TRUE(core.calls.empty());
    EXPECT_TRUE(QFileInfo::exists(paths.databasePath()));
    EXPECT_TRUE(exit.requests.empty());
}

TEST_F(StoreActionTest, AFailedWipeIsPassedOnWithoutExit)
{
    StoreAction action = makeAction([] { throw DatabaseGone(); });

    const std::exception_ptr error = errorOf(action.clearData());

    ASSERT_NE(error, nullptr);
    EXPECT_THROW(std::rethrow_exception(error), DatabaseGone);
    EXPECT_EQ(clearedIds(), (std::set<std::int64_t>{1, 2}));
    EXPECT_TRUE(exit.requests.empty());
}

TEST_F(StoreActionTest, ShakeFilesRemovesWhatNothingOwns)
{
    touch(paths.profilePath(5));
    touch(paths.scriptsDir() + "/3.js");
    touch(paths.scriptsDir() + "/4.js");
    StoreAction action = StoreAction(
        container, debouncer, preferences, settings::storedPasswordForm(),
        {.paths = &paths, .storedFiles = []() -> QCoro::Task<profile_build::ProfileFilesInUse> {
             profile_build::ProfileFilesInUse stored;
             stored.profileIds = {5};
             stored.scriptIds = {3};
             stored.startedAt = QDateTime::currentDateTimeUtc().addSecs(60);
             co_return stored;
         }});

    resultOf(action.shakeFiles());

    EXPECT_TRUE(QFileInfo::exists(paths.profilePath(1))) << "listed profile";
    EXPECT_TRUE(QFileInfo::exists(paths.profilePath(5))) << "stored profile";
    EXPECT_TRUE(QFileInfo::exists(paths.scriptsDir() + "/3.js"));
    EXPECT_FALSE(QFileInfo::exists(paths.scriptsDir() + "/4.js"));
}

// The user hears of a full disk once, not at every change that cannot be saved, and hears again
// after a save went through; the file keeps what it held.
TEST_F(StoreActionTest, ASaveRefusedForAFullDiskIsReportedOncePerRunOfRefusals)
{
    int reports = 0;
    StoreAction action(container, debouncer, preferences, settings::storedPasswordForm(),
                       {.paths = &paths, .reportDiskFull = [&] { ++reports; }});
    bool diskFull = false;
    const common::ScopedFileStepHook disk([&](common::FileStep step, const QString&) {
        return diskFull && step == common::FileStep::Write
                   ? std::make_error_code(std::errc::no_space_on_device)
                   : std::error_code();
    });
    // Each save runs to its end: its write, then the question why it failed.
    const auto save = [&] {
        action.savePreferences();
        timers.advance(std::chrono::milliseconds(600));
        for (int settle = 0; settle < 2; ++settle) {
            (void)resultOf(preferences.lastSaveFoundDiskFull());
            test_support::drainIdle({&timers});
        }
    };
    save();
    const QByteArray saved = test_support::readFile(store.path());
    ASSERT_FALSE(saved.isEmpty());

    diskFull = true;
    for (int round = 0; round < 3; ++round)
        save();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(test_support::readFile(store.path()), saved);

    diskFull = false;
    save();
    diskFull = true;
    save();
    EXPECT_EQ(reports, 2);
}

} // namespace
} // namespace providers
