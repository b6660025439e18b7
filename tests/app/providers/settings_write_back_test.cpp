/*
 * Checks that settings changed in a running program reach the preferences file and are read back
 * at the next start. A ProgramRun seeds its holders from a PreferencesFile; each change to a
 * holder restarts a 600 ms quiet period, after which the whole configuration is saved once. Timers
 * are virtual and moved by hand, but the write itself ends in the event loop, so a test advances
 * the clock first and then waits for the count of finished writes.
 */
#include "app/providers/config_provider.h"
#include "app/providers/config_seeding.h"
#include "app/providers/settings_autosave.h"
#include "app/providers/settings_holders.h"
#include "app/providers/store_action.h"

#include "app/common/debouncer.h"
#include "app/common/file_step_hook.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preferences.h"
#include "app/settings/stored_password.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"

#include "reactive/reactive.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>

namespace providers {
namespace {

using namespace std::chrono_literals;
using models::Config;
using test_support::processUntil;
using test_support::resultOf;

// The preferences file of one installation, opened afresh as a restarted program would.
class PreferencesFile {
public:
    explicit PreferencesFile(QString path) : m_store(std::move(path)), m_preferences(m_store) {}

    [[nodiscard]] settings::Preferences& preferences() { return m_preferences; }

    // What start-up reads: the stored document through the settings model's tolerant reader.
    Config load()
    {
        return Config::fromJsonOrDefault(resultOf(m_preferences.getConfigMap()),
                                         settings::storedPasswordForm());
    }

private:
    // The preferences are built on the store, so the store must be declared first.
    settings::AtomicFilePreferencesStore m_store;
    settings::Preferences m_preferences;
};

// One run of the program: holders seeded from the file, saving back to it on the virtual clock.
class ProgramRun {
public:
    // The file is read while the container is built, so the holders start from what it holds at
    // that moment. The store is given the file's preferences object; tests therefore declare the
    // PreferencesFile first, so that it outlives the run.
    ProgramRun(PreferencesFile& file, reactive::VirtualTimerService& timers)
        : m_container(buildConfigOverrides(file.load(), true), timers), m_debouncer(timers),
          m_store(m_container, m_debouncer, file.preferences(), settings::storedPasswordForm()),
          m_autosave(m_container, m_store)
    {}

    [[nodiscard]] reactive::Container& container() { return m_container; }
    [[nodiscard]] bool savePending() const
    {
        // Asks the debouncer and not the file, so a test can tell that no save was even scheduled.
        return m_debouncer.isPending(common::FunctionTag::SavePreferences);
    }

private:
    // Later members are constructed from earlier ones. Destruction runs backwards, so the autosave
    // and the store end before the debouncer and container they work with.
    reactive::Container m_container;
    common::Debouncer m_debouncer;
    StoreAction m_store;
    SettingsAutosave m_autosave;
};

class SettingsWriteBack : public ::testing::Test {
protected:
    QString path() const { return m_folder.filePath("preferences.json"); }
    // Replaces of the preferences file that have finished, whichever store made them.
    int writes() const { return m_writes; }

    QTemporaryDir m_folder;
    reactive::VirtualTimerService m_timers;
    // Atomic, so the hook may run on another thread than the reader. Declared before the hook,
    // which increments it, so the count outlives it.
    std::atomic<int> m_writes = 0;

private:
    // The folder is flushed after the rename, so by then the new file is in place.
    common::ScopedFileStepHook m_countWrites{[this](common::FileStep step, const QString&) {
        if (step == common::FileStep::SyncFolder)
            ++m_writes;
        return std::error_code();
    }};
};

// Ten changes, each to a different section.
void changeSection(reactive::Container& c, int step)
{
    using Change = void (*)(reactive::Container&);
    // Tests pick entries by number, so the order matters: 0 is the profile id, 1 the application
    // settings, 5 the theme, 6 the DAV account, 9 the excluded SSIDs. step must lie in 0 to 9.
    // Each value has to differ from the default, because an equal document schedules no save.
    static const Change changes[] = {
        [](reactive::Container& c) {
            // 2^53 + 1, the first whole number a double cannot hold: passed through one, the id
            // would come back as 9007199254740992.
            c.notifier(currentProfileIdProvider)->setState(9007199254740993);
        },
        [](reactive::Container& c) {
            c.notifier(appSettingProvider)->update([](auto p) {
                p.hideIp = true;
                return p;
            });
        },
        [](reactive::Container& c) {
            c.notifier(windowSettingProvider)->update([](auto p) {
                p.width = 1024;
                return p;
            });
        },
        [](reactive::Container& c) {
            c.notifier(vpnSettingProvider)->update([](auto p) {
                p.dnsHijacking = true;
                return p;
            });
        },
        [](reactive::Container& c) {
            c.notifier(networkSettingProvider)->update([](auto p) {
                p.appendSystemDns = true;
                return p;
            });
        },
        [](reactive::Container& c) {
            c.notifier(themeSettingProvider)->update([](auto p) {
                p.sidebarBlur = true;
                return p;
            });
        },
        [](reactive::Container& c) {
            c.notifier(davSettingProvider)
                ->setState(models::DAVProps{
                    .uri = "https://dav.example", .user = "u", .password = "secret"});
        },
        [](reactive::Container& c) {
            c.notifier(proxiesStyleSettingProvider)->update([](auto p) {
                p.hideTimeoutProxies = true;
                return p;
            });
        },
        [](reactive::Container& c) {
            c.notifier(patchQueltConfigProvider)->updatePatchQueltConfig([](const auto& p) {
                auto next = p;
                next.ipv6 = true;
                return next;
            });
        },
        [](reactive::Container& c) { c.notifier(excludeSSIDsProvider)->setState({"café"}); },
    };
    changes[step](c);
}

TEST_F(SettingsWriteBack, TenChangesInABurstAreSavedOnce600MsAfterTheLast)
{
    PreferencesFile file(path());
    ProgramRun run(file, m_timers);
    for (int step = 0; step < 10; ++step) {
        changeSection(run.container(), step);
        // Stops 1 ms short of the quiet period, which the next change starts again, so 10 x 599 =
        // 5990 ms pass without a save.
        m_timers.advance(599ms);
    }
    EXPECT_EQ(writes(), 0);
    m_timers.advance(1ms);
    processUntil([&] { return writes() == 1; });

    const Config saved = run.container().read(configProvider);
    EXPECT_EQ(saved.davProps->password, "secret");
    EXPECT_TRUE(saved.patchQueltConfig.ipv6);
    // A second object reads the file afresh; equality with the holders covers all ten sections,
    // the password in its stored form included.
    PreferencesFile reopened(path());
    EXPECT_EQ(reopened.load(), saved);

    // Much longer than another quiet period, so a save that scheduled itself again would show as a
    // second write.
    m_timers.advance(10s);
    test_support::drainIdle();
    EXPECT_EQ(writes(), 1);
}

TEST_F(SettingsWriteBack, AnUnchangedDocumentIsNeverSaved)
{
    PreferencesFile file(path());
    ProgramRun run(file, m_timers);
    // Both calls set what is already there: this one returns its argument, and with no file the
    // window settings still have their defaults.
    run.container().notifier(appSettingProvider)->update([](models::AppSettingProps props) {
        return props;
    });
    run.container().notifier(windowSettingProvider)->setState({});
    EXPECT_FALSE(run.savePending());
    m_timers.advance(1s);
    test_support::drainIdle();
    EXPECT_EQ(writes(), 0);
}

TEST_F(SettingsWriteBack, TheNextRunStartsFromWhatWasSavedAndLosesNothingToACrash)
{
    Config saved;
    {
        PreferencesFile file(path());
        ProgramRun run(file, m_timers);
        changeSection(run.container(), 0);
        changeSection(run.container(), 6);
        m_timers.advance(600ms);
        processUntil([&] { return writes() == 1; });
        // Taken before the last change, so it holds what the file holds and not the SSIDs set
        // next.
        saved = run.container().read(configProvider);

        // Ends before the quiet period does, as a crash would.
        changeSection(run.container(), 9);
        EXPECT_TRUE(run.savePending());
    }
    // The first run is gone; a timer it left behind would fire here and could still write the
    // SSIDs.
    m_timers.runUntilIdle();

    PreferencesFile file(path());
    ProgramRun next(file, m_timers);
    EXPECT_EQ(next.container().read(configProvider), saved);
    EXPECT_EQ(next.container().read(currentProfileIdProvider), 9007199254740993);
    EXPECT_EQ(next.container().read(davSettingProvider)->password, "secret");
}

TEST_F(SettingsWriteBack, OverlayAdjustedForThePanelReachesTheFileWithTheNextSave)
{
    {
        PreferencesFile file(path());
        Config stored;
        stored.patchQueltConfig.mode = models::Mode::Direct;
        ASSERT_TRUE(
            resultOf(file.preferences().saveConfig(stored.toJson(settings::storedPasswordForm()))));
    }
    PreferencesFile file(path());
    ProgramRun run(file, m_timers);
    // Seeding turns Direct into Rule in memory only. The file keeps Direct because no holder has
    // changed since the start.
    EXPECT_EQ(run.container().read(patchQueltConfigProvider).mode, models::Mode::Rule);
    EXPECT_EQ(PreferencesFile(path()).load().patchQueltConfig.mode, models::Mode::Direct);

    // The direct save above may have been counted already, so the wait is relative. Changing the
    // theme saves the whole document, and the adjusted mode goes with it.
    const int seeded = writes();
    changeSection(run.container(), 5);
    m_timers.advance(600ms);
    processUntil([&] { return writes() == seeded + 1; });
    EXPECT_EQ(PreferencesFile(path()).load().patchQueltConfig.mode, models::Mode::Rule);
}

TEST_F(SettingsWriteBack, DamagedStoredValuesFallBackAsTheSettingsModelReadsThem)
{
    // Valid JSON with values of the wrong type: a text for hideIp, a number among the accepted
    // names, a text for the SSID list. The good values beside them must survive.
    const nlohmann::ordered_json stored = {
        {"currentProfileId", 7},
        {"appSettingProps", {{"locale", "es"}, {"hideIp", "yes"}}},
        {"vpnProps", {{"enable", false}, {"accessControlProps", {{"acceptList", {"a", 5}}}}}},
        {"excludeSSIDs", "not a list"},
    };
    {
        PreferencesFile file(path());
        ASSERT_TRUE(resultOf(file.preferences().saveConfig(stored)));
    }
    PreferencesFile file(path());
    ProgramRun run(file, m_timers);
    const Config seeded = run.container().read(configProvider);

    EXPECT_EQ(seeded, Config::fromJsonOrDefault(stored, settings::storedPasswordForm()));
    EXPECT_EQ(seeded.currentProfileId, 7);
    EXPECT_EQ(seeded.appSettingProps.locale, "es");
    EXPECT_FALSE(seeded.appSettingProps.hideIp);
    EXPECT_FALSE(seeded.vpnProps.enable);
    EXPECT_TRUE(seeded.excludeSSIDs.empty());
}

TEST_F(SettingsWriteBack, AnUnreadableFileStartsFromTheDefaultsAndIsLeftAsItWas)
{
    const QByteArray damaged = "{\"pelaxon.config\": ";
    {
        QFile out(path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(damaged);
    }
    PreferencesFile file(path());
    ProgramRun run(file, m_timers);
    EXPECT_EQ(run.container().read(configProvider), Config{});

    // A change is normally saved after 600 ms. Over an unreadable file it must not be, or the
    // defaults plus this one change would replace what the user had.
    changeSection(run.container(), 1);
    m_timers.advance(600ms);
    test_support::drainIdle();
    EXPECT_EQ(writes(), 0);
    QFile in(path());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), damaged);
}

} // namespace
} // namespace providers
