#include "app/database/backup/backup_snapshot_reader.h"

#include "app/common/network/backup_archive.h"
#include "app/common/network/backup_exception.h"
#include "app/database/app_database.h"
#include "app/database/backup/restore_all.h"
#include "app/database/schema/app_schema.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace database {
namespace {

using network::BackupException;
using network::BackupFailure;

// The test stages the unpacked archive in "archive"; extraction copies it into "staging".
class BackupSnapshotReaderTest : public ::testing::Test {
protected:
    BackupSnapshotReaderTest()
    {
        std::filesystem::create_directories(archive());
        std::filesystem::create_directories(staging());
    }

    std::filesystem::path archive() const { return root() / "archive"; }
    std::filesystem::path staging() const { return root() / "staging"; }
    std::filesystem::path root() const { return temporary.path().toStdString(); }

    void writeArchiveFile(const std::string& name, const std::string& content)
    {
        std::ofstream(archive() / name, std::ios::binary) << content;
    }
    std::unique_ptr<Connection> archiveDatabase()
    {
        return Connection::open((archive() / "database.sqlite").string());
    }

    models::MigrationData read()
    {
        BackupSnapshotSteps steps{
            [](const std::string& from, const std::string& to) {
                std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
            },
            [this](const records::Json& config, const std::string& folder) {
                legacyFolder = folder;
                models::MigrationData converted;
                converted.configMap = config;
                converted.scripts = {{7, "legacy", {}, std::nullopt, std::nullopt}};
                return converted;
            }};
        return readBackupSnapshot({archive().string(), staging().string()}, steps);
    }
    std::optional<BackupFailure> failureOfRead()
    {
        try {
            (void)read();
        } catch (const BackupException& error) {
            return error.failure();
        }
        return std::nullopt;
    }

    QTemporaryDir temporary;
    std::string legacyFolder;
};

TEST_F(BackupSnapshotReaderTest, RefusesSettingsItCannotRead)
{
    struct Case {
        std::optional<std::string> config;
        BackupFailure failure;
    };
    const std::vector<Case> cases{
        {std::nullopt, BackupFailure::Invalid},
        {"{\"version\": ", BackupFailure::Invalid},
        {"[1, 2]", BackupFailure::Invalid},
        {R"({"version": "1"})", BackupFailure::Invalid},
        {R"({"version": 1.5})", BackupFailure::Invalid},
        {R"({"version": 2})", BackupFailure::NewerVersion},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(staging());
        std::filesystem::remove(archive() / "config.json");
        if (c.config)
            writeArchiveFile("config.json", *c.config);
        EXPECT_EQ(failureOfRead(), c.failure) << c.config.value_or("(none)");
    }
}

TEST_F(BackupSnapshotReaderTest, HandsASettingsFileWithoutVersionToTheLegacyConversion)
{
    writeArchiveFile("config.json", R"({"profiles": []})");
    const auto data = read();
    EXPECT_EQ(legacyFolder, staging().string());
    ASSERT_EQ(data.scripts.size(), 1U);
    EXPECT_EQ(data.scripts[0].label, "legacy");
}

TEST_F(BackupSnapshotReaderTest, ConvertsAFirstLayoutBackupInTheStagingFolder)
{
    writeArchiveFile("config.json", R"({"profiles": [{"id": "p1", "label": "Sub", "url": "",
        "autoUpdateDuration": 86400000000}], "rules": [{"id": "r1", "value": "MATCH,DIRECT"}]})");
    std::filesystem::create_directories(archive() / "profiles");
    writeArchiveFile("profiles/p1.yaml", "mode: rule\n");
    const auto data = readBackupSnapshot(
        {archive().string(), staging().string()},
        {[](const std::string& from, const std::string& to) {
             std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
         },
         convertLegacyBackup});
    ASSERT_EQ(data.profiles.size(), 1U);
    ASSERT_EQ(data.rules.size(), 1U);
    EXPECT_TRUE(std::filesystem::exists(staging() / "profiles" /
                                        (std::to_string(data.profiles[0].id) + ".yaml")));
    EXPECT_FALSE(std::filesystem::exists(archive() / "profiles" /
                                         (std::to_string(data.profiles[0].id) + ".yaml")));
}

TEST_F(BackupSnapshotReaderTest, ABackupWithoutDatabaseHoldsTheSettingsAndEmptyLists)
{
    writeArchiveFile("config.json", R"({"version": 1, "appSetting": {"locale": "en"}})");
    models::MigrationData expected;
    expected.configMap = records::Json::parse(R"({"version": 1, "appSetting": {"locale": "en"}})");
    EXPECT_EQ(read(), expected);
}

TEST_F(BackupSnapshotReaderTest, RefusesAShortOrNewerDatabaseWithoutTouchingIt)
{
    writeArchiveFile("config.json", R"({"version": 1})");
    writeArchiveFile("database.sqlite", std::string(40, 'x'));
    EXPECT_EQ(failureOfRead(), BackupFailure::Invalid);

    std::filesystem::remove_all(staging());
    std::filesystem::remove(archive() / "database.sqlite");
    archiveDatabase()->setUserVersion(24);
    const auto before = std::filesystem::file_size(archive() / "database.sqlite");
    EXPECT_EQ(failureOfRead(), BackupFailure::NewerVersion);
    EXPECT_EQ(network::readDatabaseUserVersion((staging() / "database.sqlite").string()), 24);
    EXPECT_EQ(std::filesystem::file_size(staging() / "database.sqlite"), before);
}

TEST_F(BackupSnapshotReaderTest, ReadsEveryListOfTheCopyAndLeavesTheArchiveAlone)
{
    writeArchiveFile("config.json", R"({"version": 1})");
    models::MigrationData stored;
    stored.profiles = {models::Profile::create(1, std::string("p"), std::nullopt)};
    stored.scripts = {{2, "s", models::DateTime::fromMillisecondsSinceEpoch(1'700'000'000'000),
                       std::nullopt, std::nullopt}};
    models::Rule rule;
    rule.id = 3;
    rule.ruleAction = models::RuleAction::Match;
    rule.ruleTarget = "DIRECT";
    stored.rules = {rule};
    {
        auto connection = openAppDatabase((archive() / "database.sqlite").string());
        restoreAll(*connection, stored, RestoreMode::Merge);
        // Unreadable rows are left out, not a failure of the whole read.
        connection->execute("INSERT INTO rules (id, rule_action) VALUES (4, 'NO_SUCH_ACTION')");
        connection->execute("CREATE TRIGGER wipe AFTER UPDATE ON mitm_modules BEGIN DELETE FROM "
                            "scripts; END");
    }
    const auto archived = std::filesystem::last_write_time(archive() / "database.sqlite");

    const auto data = read();
    ASSERT_EQ(data.profiles.size(), 1U);
    EXPECT_EQ(data.profiles[0].id, 1);
    EXPECT_EQ(data.scripts, stored.scripts);
    ASSERT_EQ(data.rules.size(), 1U);
    EXPECT_EQ(data.rules[0].id, 3);
    EXPECT_TRUE(data.proxyGroups.empty() && data.customProxies.empty() && data.mitmModules.empty());
    EXPECT_EQ(std::filesystem::last_write_time(archive() / "database.sqlite"), archived);
    auto copy = Connection::open((staging() / "database.sqlite").string());
    EXPECT_TRUE(copy->query("SELECT name FROM sqlite_master WHERE type = 'trigger'").empty());
}

TEST_F(BackupSnapshotReaderTest, UpgradesAnOlderCopyBeforeReadingIt)
{
    writeArchiveFile("config.json", R"({"version": 1})");
    {
        auto connection = archiveDatabase();
        createSchema(*connection);
        connection->execute("INSERT INTO mitm_modules VALUES (1, 'm', 'd', NULL, 1, 0, "
                            "'{\"a\":\"b\"}', '{}', NULL, 2, 1700000000)");
        connection->execute("CREATE TRIGGER wipe AFTER UPDATE ON mitm_modules BEGIN DELETE FROM "
                            "mitm_modules; END");
        connection->setUserVersion(22);
    }
    const auto data = read();
    ASSERT_EQ(data.mitmModules.size(), 1U);
    EXPECT_EQ(data.mitmModules[0].name, "m");
    EXPECT_EQ(network::readDatabaseUserVersion((staging() / "database.sqlite").string()),
              kSchemaVersion);
}

} // namespace
} // namespace database
