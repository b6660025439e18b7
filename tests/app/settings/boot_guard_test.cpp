/*
 * Checks that a boot guard which reports itself disabled gives the default decision, and that
 * start-up returns that decision together with the migrated settings. The plain test asks the
 * guard directly. The fixture puts a preferences file into a temporary folder, and boot() reads it
 * through store, preferences and migration, so writePreferences() has to run first.
 */
#include "app/common/installation.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/boot_guard.h"
#include "app/settings/preferences.h"
#include "app/settings/stored_password.h"
#include "tests/support/await_task.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using settings::BootDecision;
using Json = nlohmann::ordered_json;
using test_support::errorOf;
using test_support::resultOf;

TEST(BootGuard, AlwaysLetsTheStartGoOn)
{
    settings::BootGuard guard;
    EXPECT_FALSE(guard.isEnabled());
    // The 42 leaves no trace in the result: the decision equals a default one, with zero failures
    // and a null profile.
    const BootDecision decision = resultOf(guard.decide(42));
    EXPECT_EQ(decision, BootDecision{});
    EXPECT_EQ(decision.toString(),
              "BootDecision(none, failures: 0, profile: null, confirmed: false, exit: -)");
    resultOf(guard.markHealthy());
    EXPECT_EQ(BootDecision({settings::BootRecovery::None, 2, 7, true, 3}).toString(),
              "BootDecision(none, failures: 2, profile: 7, confirmed: true, exit: -)");
}

class BootSettingsTest : public testing::Test {
protected:
    QString path() const { return m_dir.path() + "/preferences.json"; }

    void writePreferences(const Json& values)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(values.dump()));
    }

    // This is a coroutine, so store, preferences, migration and guard live in its frame until the
    // awaited call ends. Returning the inner task without co_await would destroy them before that
    // task is done with them.
    QCoro::Task<settings::BootSettings> boot()
    {
        settings::AtomicFilePreferencesStore store(path());
        settings::Preferences preferences(store);
        settings::SettingsMigration migration(preferences, settings::storedPasswordForm(), {});
        settings::BootGuard guard;
        co_return co_await settings::migrateSettingsAndDecide(migration, guard);
    }

    QTemporaryDir m_dir;
};

TEST_F(BootSettingsTest, DecidesOnTheMigratedSettings)
{
    writePreferences({{"pelaxon.version", 1},
                      {"pelaxon.upgradeVersion", 4},
                      {"pelaxon.config", R"({"currentProfileId": 5})"}});
    const settings::BootSettings settings = resultOf(boot());
    EXPECT_EQ(settings.config.currentProfileId, 5);
    EXPECT_EQ(settings.decision, BootDecision{});
}

TEST_F(BootSettingsTest, MigrationFailuresPassThrough)
{
    writePreferences({{"pelaxon.version", 2}});
    const auto error = errorOf(boot());
    try {
        // Only SettingsMigrationException is caught; an error of another type leaves the test body
        // and gtest reports a failure.
        std::rethrow_exception(error);
    } catch (const settings::SettingsMigrationException& failure) {
        EXPECT_STREQ(failure.what(), "Local data version 2 is newer than 1.");
    }
}

} // namespace
