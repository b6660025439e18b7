/*
 * Backs up one simulated device and restores the archive on another, then looks at the rows, data
 * files and settings on the receiving side. Items without a URL travel with their files, while
 * those with one travel as rows. Further tests build archives by hand to check that unreadable
 * ones are refused before anything changes, that a failed row write undoes the copied files, and
 * that the restore strategy and option decide what the device keeps. The last test covers how
 * results are shown to the user.
 */
#include "app/providers/actions/backup_action.h"

#include "app/common/message_exception.h"
#include "app/common/network/request.h"
#include "app/providers/actions/backup_destinations.h"
#include "app/providers/actions/backup_restore_task.h"
#include "app/providers/actions/mitm_modules_action.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/settings_holders.h"
#include "tests/app/providers/backup_device.h"
#include "tests/support/providers/action_test_services.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

namespace providers {
namespace {

using providers_test::BackupDevice;
using test_support::errorOf;
using test_support::resultOf;

// The empty URL makes this rule set local: its content cannot be fetched again, so a backup has to
// carry the file. The remote one next to it is the counterpart.
const models::QueltProvider kLocalProvider{6, "local", "", std::nullopt, std::nullopt, 0};
const models::QueltProvider kRemoteProvider{
    7, "remote", "https://rules.test/set", std::nullopt, std::nullopt, 1};

// Modules with no URL are local, like the rule sets. Each gets the same resource file, so one
// stored picture serves several modules.
models::MitmModule mitmModule(std::int64_t id, std::optional<std::string> url)
{
    models::MitmModule module;
    module.id = id;
    module.name = "module " + std::to_string(id);
    module.url = std::move(url);
    module.order = id;
    module.resources.set("logo.png", "a1b2.png");
    return module;
}

models::Script script(std::int64_t id)
{
    models::Script made;
    made.id = id;
    made.label = "script " + std::to_string(id);
    return made;
}

// A zip written entry by entry, so that tests can build archives no backup would hold.
void writeZip(const QString& path, const std::vector<std::pair<std::string, QByteArray>>& entries)
{
    int error = 0;
    // Truncating matters because the same path is written again for each case; entries of the
    // previous archive would otherwise stay in it.
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : entries) {
        // The final 0 leaves the buffer with the caller. libzip reads it no earlier than
        // zip_close, so the entries have to live until then, which the reference parameter
        // ensures.
        zip_source_t* source = zip_source_buffer(archive, content.constData(), content.size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    // This is where the archive gets written to disk, so a failure to write shows here and not at
    // the adds.
    ASSERT_EQ(zip_close(archive), 0);
}

// What the restoring device holds of its own: profile 3 and the given rule sets.
models::MigrationData deviceRows(std::vector<models::QueltProvider> providers)
{
    models::MigrationData rows;
    rows.profiles = {models::Profile::create(3, "local only")};
    rows.queltProviders = std::move(providers);
    return rows;
}

// Makes the beginning of a database file and no tables: the SQLite signature and the user version
// are enough for a check that reads the header.
QByteArray databaseWithUserVersion(std::uint32_t version)
{
    QByteArray header(100, '\0');
    header.replace(0, 16, "SQLite format 3");
    // SQLite keeps the user version big-endian at byte 60. For 24 the shifts 24, 16, 8 and 0 give
    // the bytes 0, 0, 0, 24.
    for (int i = 0; i < 4; ++i)
        header[60 + i] = static_cast<char>(version >> (24 - 8 * i));
    return header;
}

// The version is JSON, not a number, so it can be set freely; it replaces any version the settings
// wrote themselves.
QByteArray settingsText(const models::Config& config, records::Json version)
{
    records::Json json = config.toJson(settings::storedPasswordForm());
    json["version"] = std::move(version);
    return QByteArray::fromStdString(json.dump());
}

// Two devices share one temporary folder. The source is filled with a bit of everything a backup
// can hold, the target with a profile 3 and a network name of its own, so that a test can tell
// what came from where.
class BackupActionTest : public providers_test::ActionTestServices, public ::testing::Test {
protected:
    BackupActionTest()
    {
        source.writeData("profiles/1.yaml", "mixed-port: 7890\n");
        source.writeData("scripts/5.js", "function main(c) { return c; }");
        source.writeData(models::providerDataPath(kLocalProvider), "DOMAIN,a.test\n");
        source.writeData(models::providerDataPath(kRemoteProvider), "DOMAIN,b.test\n");
        source.writeData("mitm/modules/8.txt", "[Rule]\n");
        source.writeData("mitm/modules/9.txt", "[Rule]\n");
        source.writeData("mitm/resources/a1b2.png", "png");
        models::MigrationData rows;
        // Profile 2 deliberately has a row but no file, which a backup must cope with.
        rows.profiles = {models::Profile::create(1, "with file"),
                         models::Profile::create(2, "without file")};
        rows.scripts = {script(5)};
        rows.queltProviders = {kLocalProvider, kRemoteProvider};
        rows.mitmModules = {mitmModule(8, std::nullopt), mitmModule(9, "https://modules.test/9")};
        source.seed(rows);
        // The name differs from the target's "device", so this one setting shows whose settings
        // are in force.
        source.container.notifier(excludeSSIDsProvider)->setState({"home"});

        target.seed(deviceRows({}));
        target.writeData("profiles/3.yaml", "mode: rule\n");
        target.container.notifier(excludeSSIDsProvider)->setState({"device"});
    }

    // The source's archive, saved where the test says.
    QString backUpSource()
    {
        const QString saved = dir.filePath("saved.zip");
        // Plays the save dialog: it ignores the suggested name and answers with a fixed path.
        auto choose = [saved](std::string) -> QCoro::Task<std::optional<std::string>> {
            co_return saved.toStdString();
        };
        EXPECT_TRUE(resultOf(source.action().backup(saveLocally(choose))));
        return saved;
    }

    // Hands back the task unawaited, so that a test can take its result or its error.
    QCoro::Task<bool> restoreTarget(const QString& archive,
                                    RestoreOption option = RestoreOption::All)
    {
        return target.action().restore(option, openLocally(archive.toStdString()));
    }

    // Comes first, because both devices are built inside it and it must be removed after them.
    QTemporaryDir dir;
    BackupDevice source{dir.filePath("source")};
    BackupDevice target{dir.filePath("target")};
};

TEST_F(BackupActionTest, ARestoredBackupBringsBackTheRowsTheirLocalFilesAndTheSettings)
{
    // Plants leftovers at two paths in the data folder; the restore is expected to clear both
    // away.
    target.writeData("backup.zip", "left by an older version");
    target.writeData("restore/config.json", "{}");
    const QString archive = backUpSource();

    EXPECT_TRUE(resultOf(restoreTarget(archive)));

    // No strategy is set here, and the device's own profile 3 stays beside the restored two.
    EXPECT_EQ(target.profileIds(), (std::set<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(target.readData("profiles/1.yaml"), "mixed-port: 7890\n");
    EXPECT_EQ(target.readData("scripts/5.js"), "function main(c) { return c; }");
    EXPECT_EQ(target.readData(models::providerDataPath(kLocalProvider)), "DOMAIN,a.test\n");
    EXPECT_EQ(target.readData("mitm/modules/8.txt"), "[Rule]\n");
    EXPECT_EQ(target.readData("mitm/resources/a1b2.png"), "png");
    // The rule set and module 9 have files on the source but also a URL, so they arrive without
    // content. Profile 2 had no file to begin with.
    for (const std::string& carriedAsRowOnly :
         {std::string("profiles/2.yaml"), models::providerDataPath(kRemoteProvider),
          std::string("mitm/modules/9.txt")})
        EXPECT_FALSE(target.hasData(carriedAsRowOnly)) << carriedAsRowOnly;
    EXPECT_EQ(target.settings().excludeSSIDs, std::vector<std::string>{"home"});
    // One sweep and one refresh for the whole restore, not one per kind of item.
    EXPECT_EQ(target.sweeps, 1);
    EXPECT_EQ(target.refreshes, 1);
    EXPECT_FALSE(target.hasData("backup.zip"));
    EXPECT_FALSE(target.hasData("restore"));
    // Neither side may leave its working copy of the archive behind.
    EXPECT_TRUE(source.tempDirIsEmpty());
    EXPECT_TRUE(target.tempDirIsEmpty());
}

TEST_F(BackupActionTest, TheModuleSweepAfterARestoreSeesTheRestoredModules)
{
    const QString archive = backUpSource();
    // Module 20 exists on the device alone. With the override strategy its row goes, and the sweep
    // should then remove its file.
    models::MigrationData deviceModules = deviceRows({});
    deviceModules.mitmModules = {mitmModule(20, std::nullopt)};
    target.seed(deviceModules);
    target.writeData("mitm/modules/20.txt", "[Rule]\n");
    target.setStrategy(models::RestoreStrategy::Override);
    DatabaseStoreFeeds feeds{*target.database, database::logOptimisticFailure};
    // Waits until the feed holds the rows from before the restore. A sweep working from that old
    // list would keep module 20 and delete module 8's new file, which is the mistake this test
    // would catch.
    test_support::processUntil([&] { return feeds.mitmModules().state().current().has_value(); });
    network::Request request{{.proxyState = {}, .userAgent = [] { return std::string("t"); }}};
    GlobalState global{dialogs};
    MitmModulesAction modules{{feeds.mitmModules(), request, mitm::summarizeMitmModule,
                               target.data("mitm/modules"), target.data("mitm/resources"),
                               models::DateTime::now, global}};
    // Puts the real sweep in place of the device's counter. It refers to a local of this test, so
    // the restore has to finish within it.
    target.sweep = [&modules] { modules.sweep(); };

    EXPECT_TRUE(resultOf(restoreTarget(archive)));

    EXPECT_TRUE(target.hasData("mitm/modules/8.txt"));
    EXPECT_TRUE(target.hasData("mitm/resources/a1b2.png"));
    EXPECT_FALSE(target.hasData("mitm/modules/20.txt")) << "its row was overridden";
}

TEST_F(BackupActionTest, TheStrategyDecidesWhetherRowsAndRuleSetsOnlyTheDeviceHadSurvive)
{
    const models::QueltProvider deviceProvider{10, "device", "", std::nullopt, std::nullopt, 0};
    const struct Case {
        const char* name;
        models::RestoreStrategy strategy;
        std::set<std::int64_t> profiles;
        bool deviceRuleSetKept;
    } cases[] = {
        {"override", models::RestoreStrategy::Override, {1, 2}, false},
        {"compatible", models::RestoreStrategy::Compatible, {1, 2, 3}, true},
    };
    const QString archive = backUpSource();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the device's own rows and files back for each pass, since the override pass removes
        // them.
        target.seed(deviceRows({deviceProvider}));
        target.writeData(models::providerDataPath(deviceProvider), "DOMAIN,c.test\n");
        target.writeData(models::compiledProviderPath(deviceProvider), "compiled");
        // A compiled form left from earlier content of rule set 6. The restore replaces the
        // content, so keeping this file would leave old rules in effect.
        target.writeData(models::compiledProviderPath(kLocalProvider), "stale");
        target.setStrategy(c.strategy);

        EXPECT_TRUE(resultOf(restoreTarget(archive)));

        EXPECT_EQ(target.profileIds(), c.profiles);
        EXPECT_EQ(target.hasData(models::providerDataPath(deviceProvider)), c.deviceRuleSetKept);
        EXPECT_EQ(target.hasData(models::compiledProviderPath(deviceProvider)),
                  c.deviceRuleSetKept);
        EXPECT_FALSE(target.hasData(models::compiledProviderPath(kLocalProvider)))
            << "restored rule sets are compiled again";
    }
}

TEST_F(BackupActionTest, AnArchiveThisProgramCannotReadChangesNothing)
{
    // Settings that would be accepted, so in the database cases it is the database that gets the
    // archive refused.
    const QByteArray current = settingsText({}, 1);
    // The versions sit at the edge: settings 1 and database 23 belong to this program, 2 and 24
    // are one step too new. The short database copy has the right signature but ends before the
    // version field at byte 60.
    const struct Case {
        const char* name;
        std::vector<std::pair<std::string, QByteArray>> entries;
        std::string message;
    } cases[] = {
        {"no settings", {{"database.sqlite", databaseWithUserVersion(23)}}, "Invalid backup file"},
        {"settings not JSON", {{"config.json", "{\"version\":"}}, "Invalid backup file"},
        {"settings not an object", {{"config.json", "[1]"}}, "Invalid backup file"},
        {"version as text", {{"config.json", "{\"version\":\"1\"}"}}, "Invalid backup file"},
        {"newer settings",
         {{"config.json", "{\"version\":2}"}},
         "This backup comes from a newer version of the app. Update the app before restoring it"},
        {"short database copy",
         {{"config.json", current}, {"database.sqlite", "SQLite format 3"}},
         "Invalid backup file"},
        {"newer database",
         {{"config.json", current}, {"database.sqlite", databaseWithUserVersion(24)}},
         "This backup comes from a newer version of the app. Update the app before restoring it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString archive = dir.filePath("bad.zip");
        writeZip(archive, c.entries);

        const std::exception_ptr error = errorOf(restoreTarget(archive));

        try {
            std::rethrow_exception(error);
        } catch (const common::MessageException& refused) {
            EXPECT_EQ(refused.message(), c.message);
        } catch (...) {
            // Another type of exception fails the case too, as it would have no text meant for the
            // user.
            ADD_FAILURE() << "not refused with a message";
        }
        // Rows, files and settings are each looked at, because a check that comes too late could
        // have changed one of them already.
        EXPECT_EQ(target.profileIds(), std::set<std::int64_t>{3});
        EXPECT_EQ(target.readData("profiles/3.yaml"), "mode: rule\n");
        EXPECT_EQ(target.settings().excludeSSIDs, std::vector<std::string>{"device"});
        EXPECT_TRUE(target.tempDirIsEmpty());
    }
    test_support::writeFile(dir.filePath("plain.zip"), "not a zip");
    // For a file that is no zip at all, an error of whatever type is enough.
    EXPECT_NE(errorOf(restoreTarget(dir.filePath("plain.zip"))), nullptr);
}

TEST_F(BackupActionTest,
       SettingsWithoutADatabaseKeepTheDevicesAccessListsAndWebDavUnlessTheyHaveTheirOwn)
{
    const models::DAVProps deviceDav{"https://dav.device.test", "me", "secret", "backup.zip"};
    const models::DAVProps archiveDav{"https://dav.archive.test", "you", "other", "b.zip"};
    models::VpnProps deviceVpn;
    // The device has an accept list and the archive a reject list, so the comparison shows which
    // side's lists won, and also whether the two were mixed.
    deviceVpn.accessControlProps.acceptList = {"device.app"};
    models::VpnProps archiveVpn;
    archiveVpn.accessControlProps.rejectList = {"archive.app"};
    // Empty lists and absent WebDAV settings in the archive count as nothing to restore, not as an
    // order to clear the device's. Under the profiles-only option the archive's settings are
    // ignored even when filled in.
    const struct Case {
        const char* name;
        RestoreOption option;
        models::VpnProps archiveVpn;
        std::optional<models::DAVProps> archiveDav;
        std::vector<std::string> ssids;
        models::VpnProps vpn;
        models::DAVProps dav;
    } cases[] = {
        {"empty lists, no WebDAV",
         RestoreOption::All,
         {},
         std::nullopt,
         {"archive"},
         deviceVpn,
         deviceDav},
        {"own lists and WebDAV",
         RestoreOption::All,
         archiveVpn,
         archiveDav,
         {"archive"},
         archiveVpn,
         archiveDav},
        {"profiles only",
         RestoreOption::OnlyProfiles,
         archiveVpn,
         archiveDav,
         {"device"},
         deviceVpn,
         deviceDav},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left the archive's settings on the device, so all three are set
        // again.
        target.container.notifier(excludeSSIDsProvider)->setState({"device"});
        target.container.notifier(vpnSettingProvider)->setState(deviceVpn);
        target.container.notifier(davSettingProvider)->setState(deviceDav);
        models::Config archived;
        archived.excludeSSIDs = {"archive"};
        archived.vpnProps = c.archiveVpn;
        archived.davProps = c.archiveDav;
        // Override is the harsher strategy, yet profile 3 survives below: an archive with no
        // database has no rows to replace the device's with.
        archived.appSettingProps.restoreStrategy = models::RestoreStrategy::Override;
        const QString archive = dir.filePath("settings.zip");
        writeZip(archive, {{"config.json", settingsText(archived, 1)}});

        EXPECT_TRUE(resultOf(restoreTarget(archive, c.option)));

        const models::Config settings = target.settings();
        EXPECT_EQ(settings.excludeSSIDs, c.ssids);
        EXPECT_EQ(settings.vpnProps.accessControlProps, c.vpn.accessControlProps);
        EXPECT_EQ(settings.davProps, c.dav);
        EXPECT_EQ(target.profileIds(), std::set<std::int64_t>{3});
    }
}

TEST_F(BackupActionTest, AFailedRowWritePutsTheDataFilesBack)
{
    const QString archive = backUpSource();
    // The archive holds this path too, with other content, so the copy step overwrites the file
    // and the undo has to bring this text back.
    target.writeData("profiles/1.yaml", "mode: direct\n");
    resultOf(target.database->run([](database::Connection& c) {
        // The trigger makes the insert of a profile row fail inside the database, while the
        // archive itself is in perfect order.
        c.execute("CREATE TRIGGER refuse BEFORE INSERT ON profiles "
                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }));

    EXPECT_NE(errorOf(restoreTarget(archive)), nullptr);

    EXPECT_EQ(target.readData("profiles/1.yaml"), "mode: direct\n");
    // Files the device did not have before must disappear again; putting back the overwritten ones
    // is not enough.
    EXPECT_FALSE(target.hasData("scripts/5.js"));
    EXPECT_FALSE(target.hasData(models::providerDataPath(kLocalProvider)));
    EXPECT_EQ(target.profileIds(), std::set<std::int64_t>{3});
    EXPECT_EQ(target.settings().excludeSSIDs, std::vector<std::string>{"device"});
    EXPECT_TRUE(target.tempDirIsEmpty());
}

TEST_F(BackupActionTest, ALegacyBackupGetsNewIdsAndKeepsItsProfileFiles)
{
    const QString archive = dir.filePath("legacy.zip");
    // The settings carry the profiles themselves, with text ids and no version, and there is no
    // database. The profile's file is named after the old id.
    writeZip(archive, {{"config.json", R"({"profiles": [{"id": "p1", "label": "Old", "url": "",
                                          "autoUpdateDuration": 86400000000}],
                                          "currentProfileId": "p1"})"},
                       {"profiles/p1.yaml", "mode: global\n"}});

    EXPECT_TRUE(resultOf(restoreTarget(archive)));

    // The new id is made during the restore, so it is learned from the current profile, which must
    // have been translated from p1 as well.
    const std::optional<std::int64_t> current = target.settings().currentProfileId;
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(target.profileIds(), (std::set<std::int64_t>{3, *current}));
    // The file has moved to the new id's name; under the old one the profile would not find it.
    EXPECT_EQ(target.readData("profiles/" + std::to_string(*current) + ".yaml"), "mode: global\n");
}

TEST_F(BackupActionTest, NoArchiveFromTheFetchIsNoRestore)
{
    auto none = [](std::string) -> QCoro::Task<std::optional<std::string>> {
        co_return std::nullopt;
    };
    // Cancelling the choice of a file is an ordinary false, not an error, and no sweep follows it.
    EXPECT_FALSE(resultOf(target.action().restore(RestoreOption::All, none)));
    EXPECT_EQ(target.sweeps, 0);
    EXPECT_TRUE(target.tempDirIsEmpty());
}

TEST_F(BackupActionTest, TheRunShowsFailuresAndSuccessUnderTheOperationsTitle)
{
    GlobalState global{dialogs};
    global.setContainer(target.container);
    const struct Case {
        const char* name;
        BackupRestoreKind kind;
        // A function, not a task, so that each case's coroutine starts when its turn comes and not
        // while the table is being built.
        std::function<QCoro::Task<bool>()> task;
        bool answer;
        // No value means the user sees no dialog, as after a cancelled choice.
        std::optional<std::pair<std::string, std::string>> dialog;
    } cases[] = {
        {"backup delivered", BackupRestoreKind::Backup,
         []() -> QCoro::Task<bool> { co_return true; }, true,
         std::pair<std::string, std::string>{"Backup", "Backup successful"}},
        {"restore refused", BackupRestoreKind::Restore,
         []() -> QCoro::Task<bool> {
             // The co_return after it is unreachable but makes the lambda a coroutine. Without it
             // the exception would leave c.task() directly, and the runner would have no failed
             // task to report.
             throw common::MessageException("Invalid backup file");
             co_return true;
         },
         false, std::pair<std::string, std::string>{"Restore", "Invalid backup file"}},
        {"nothing picked", BackupRestoreKind::Restore,
         []() -> QCoro::Task<bool> { co_return false; }, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The presenter is shared by the cases, so an earlier dialog would spoil the count.
        presenter->alerts.clear();

        EXPECT_EQ(resultOf(runBackupRestoreTask(c.kind, c.task(), global)), c.answer);

        // Stops on a wrong count, because the checks below index the first alert.
        ASSERT_EQ(presenter->alerts.size(), c.dialog ? 1u : 0u);
        if (c.dialog) {
            EXPECT_EQ(presenter->alerts[0].title, c.dialog->first);
            EXPECT_EQ(presenter->alerts[0].message, c.dialog->second);
        }
    }
}

} // namespace
} // namespace providers
