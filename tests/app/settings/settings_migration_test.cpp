/*
 * Runs the settings migration on hand-written preference files and checks both the returned
 * settings and what the file holds afterwards. Most tests write a file, call migrate() and
 * compare; several call it twice to show that a finished migration leaves the file alone. Two
 * markers steer the work: the data version, which is 1 when current, and the upgrade step, which
 * is 4 when current. Settings are stored as JSON text inside the outer JSON, so checks on them
 * parse twice.
 */
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preferences.h"
#include "app/settings/settings_migration.h"
#include "app/settings/settings_upgrades.h"
#include "app/settings/stored_password.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/await_task.h"

#include <gtest/gtest.h>

#include <exception>
#include <optional>

namespace {

using models::Config;
using settings::Preferences;
using settings::SettingsMigration;
using Json = nlohmann::ordered_json;

using test_support::resultOf;

class SettingsMigrationTest : public ::testing::Test {
protected:
    QString path() const { return dir.path() + "/preferences.json"; }

    void writePreferences(const Json& values)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(values.dump()));
    }

    // Returns the raw bytes, so tests can detect even a rewrite that leaves the meaning unchanged.
    // A file that cannot be opened gives an empty array.
    QByteArray preferencesFile() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    Json stored() const { return Json::parse(preferencesFile().toStdString()); }

    // Builds a new store and new preferences on each call, so a second call behaves like the next
    // start and knows only what the file says. The empty last argument means that no conversion of
    // old records is supplied.
    Config migrate()
    {
        settings::AtomicFilePreferencesStore store(path());
        Preferences preferences(store);
        SettingsMigration migration(preferences, settings::storedPasswordForm(), {});
        return resultOf(migration.run());
    }

    // The text a migrated document should have in the file, with passwords in their stored form.
    static std::string documentText(const Config& config)
    {
        return config.toJson(settings::storedPasswordForm()).dump();
    }

    QTemporaryDir dir;
};

TEST_F(SettingsMigrationTest, AnEmptyStoreEndsWithTheDefaultDocumentRecorded)
{
    EXPECT_EQ(migrate(), Config{});
    const Json values = stored();
    EXPECT_EQ(values["pelaxon.version"], 1);
    EXPECT_EQ(values["pelaxon.upgradeVersion"], 4);
    EXPECT_EQ(Config::fromJson(Json::parse(values["pelaxon.config"].get<std::string>()),
                               settings::storedPasswordForm()),
              Config{});
}

TEST_F(SettingsMigrationTest, ADamagedDocumentGoesAsideUnchangedBeforeTheDefaultsReplaceIt)
{
    struct Case {
        const char* name;
        std::string document;
    };
    // The outer file is valid in both cases and only the inner settings text is bad: the first
    // ends before its closing braces, the second is sound JSON but an array.
    const Case cases[] = {
        {"cut short", R"({"currentProfileId":7,"davProps":{"password":"hunter2")"},
        {"not an object", R"([7,"hunter2"])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writePreferences({{"pelaxon.version", 1},
                          {"pelaxon.upgradeVersion", 4},
                          {"pelaxon.config", c.document}});
        const QByteArray before = preferencesFile();
        std::optional<QString> copy;
        {
            // Spelled out instead of calling migrate(), because the path of the copy has to be
            // asked from the same Preferences object that ran the migration.
            settings::AtomicFilePreferencesStore store(path());
            Preferences preferences(store);
            SettingsMigration migration(preferences, settings::storedPasswordForm(), {});
            EXPECT_EQ(resultOf(migration.run()), Config{});
            copy = preferences.damagedCopy();
        }
        ASSERT_TRUE(copy);
        QFile kept(*copy);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The copy equals the whole file from before the run, not just the bad settings text.
        EXPECT_EQ(kept.readAll(), before);
        const Json values = stored();
        EXPECT_EQ(values["pelaxon.version"], 1);
        EXPECT_EQ(Json::parse(values["pelaxon.config"].get<std::string>()),
                  Config{}.toJson(settings::storedPasswordForm()));

        // The defaults written by the first run are a sound document, so the second run makes no
        // further copy and the count stays at one.
        EXPECT_EQ(migrate(), Config{});
        EXPECT_EQ(QDir(dir.path()).entryList({"*.damaged-*"}, QDir::Files).size(), 1)
            << "a repaired file is not set aside again";
        QFile::remove(*copy);
    }
}

TEST_F(SettingsMigrationTest, ANewerDataVersionFailsAndChangesNothing)
{
    writePreferences({{"pelaxon.version", 2}});
    const QByteArray before = preferencesFile();
    try {
        (void)migrate();
        // FAIL records the failure and returns from the test, so a migration that wrongly succeeds
        // cannot slip past the catch.
        FAIL() << "expected a failure";
    } catch (const settings::SettingsMigrationException& error) {
        EXPECT_STREQ(error.what(), "Local data version 2 is newer than 1.");
    }
    EXPECT_EQ(preferencesFile(), before);
}

TEST_F(SettingsMigrationTest, ACurrentStoreStaysByteIdentical)
{
    // documentText() already writes the password in its stored form and both markers are current,
    // so no step has a reason to write.
    Config config;
    config.davProps = models::DAVProps{"https://dav.test", "me", "pw", "backup.zip"};
    writePreferences({{"pelaxon.version", 1},
                      {"pelaxon.upgradeVersion", 4},
                      {"pelaxon.config", documentText(config)}});
    const QByteArray before = preferencesFile();
    EXPECT_EQ(migrate(), config);
    EXPECT_EQ(preferencesFile(), before);
}

TEST_F(SettingsMigrationTest, APlainWebDavPasswordIsStoredProtected)
{
    writePreferences(
        {{"pelaxon.version", 1},
         {"pelaxon.upgradeVersion", 4},
         {"pelaxon.config", R"({"davProps":{"uri":"u","user":"me","password":"pw"}})"}});
    // Callers get the plain password back while the file holds the protected form, marked by its
    // v1. prefix. The document is rewritten here although both markers are already current.
    EXPECT_EQ(migrate().davProps->password, "pw");
    const Json document = Json::parse(stored()["pelaxon.config"].get<std::string>());
    EXPECT_TRUE(document["davProps"]["password"].get<std::string>().starts_with("v1."));
}

TEST_F(SettingsMigrationTest, UpgradesRunOnceFromTheRecordedStep)
{
    writePreferences({{"pelaxon.version", 1},
                      {"pelaxon.upgradeVersion", 2},
                      {"pelaxon.config",
                       R"({"themeProps":{"liquidGlass":"standard","sidebarBlur":true,
                           "primaryColor":4294916912,"primaryColors":[4294916912,4294916156]}})"}});
    // Starting from step 2, only the later steps run: liquidGlass stays standard, though a run
    // from 0 turns it into Ultra, while sidebarBlur is switched off.
    const Config config = migrate();
    EXPECT_EQ(config.themeProps.liquidGlass, models::LiquidGlassMode::Standard);
    EXPECT_FALSE(config.themeProps.sidebarBlur);
    // The old colour 4294916912 is 0xFFFF3B30 and is replaced by 0xFFFF383C. The list already held
    // that value as 4294916156, so after the replacement both entries are equal and only one
    // remains.
    EXPECT_EQ(config.themeProps.primaryColor, 0xFFFF383C);
    EXPECT_EQ(config.themeProps.primaryColors, std::vector<models::ArgbColor>{0xFFFF383C});
    EXPECT_EQ(stored()["pelaxon.upgradeVersion"], 4);
    EXPECT_EQ(stored()["pelaxon.config"], documentText(config));
    const QByteArray after = preferencesFile();
    // The recorded step is now 4, so a second run finds nothing to do and the bytes stay the same.
    EXPECT_EQ(migrate(), config);
    EXPECT_EQ(preferencesFile(), after);
}

TEST_F(SettingsMigrationTest, AllStepsRunWithoutAMarker)
{
    Config config;
    config.themeProps.liquidGlass = models::LiquidGlassMode::Standard;
    config.themeProps.sidebarBlur = true;
    config.themeProps.colorStyle = models::ColorStyle::Soft;
    config.themeProps.primaryColors = {1, 2};
    // Step 0 stands for a store without a marker, so nothing is skipped. With 4, as checked at the
    // end, the same input comes back unchanged.
    const Config upgraded = settings::applySettingsUpgrades(config, 0);
    EXPECT_EQ(upgraded.themeProps.liquidGlass, models::LiquidGlassMode::Ultra);
    EXPECT_FALSE(upgraded.themeProps.sidebarBlur);
    EXPECT_EQ(upgraded.themeProps.colorStyle, models::ColorStyle::Vivid);
    EXPECT_EQ(upgraded.themeProps.primaryColors, models::defaultPrimaryColors());
    EXPECT_EQ(settings::applySettingsUpgrades(config, 4), config);
}

TEST_F(SettingsMigrationTest, ALegacyOverlayMovesIntoTheDocument)
{
    // Neither marker is present, so the file counts as the oldest layout, where the overlay sits
    // under its own key. Its mixed-port of 1234 ends up in patchQueltConfig, the separate key is
    // removed, and version 1 is recorded.
    writePreferences({{"pelaxon.config", R"({"excludeSSIDs":["home"]})"},
                      {"pelaxon.quelt_config", R"({"mixed-port":1234})"}});
    const Config config = migrate();
    EXPECT_EQ(config.patchQueltConfig.mixedPort, 1234);
    EXPECT_EQ(config.excludeSSIDs, std::vector<std::string>{"home"});
    EXPECT_FALSE(stored().contains("pelaxon.quelt_config"));
    EXPECT_EQ(stored()["pelaxon.version"], 1);
}

} // namespace
