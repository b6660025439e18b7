#include "app/database/backup/interrupted_restores.h"
#include "app/providers/actions/backup_destinations.h"
#include "tests/app/providers/backup_device.h"
#include "tests/support/crash_rounds.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace providers {
namespace {

// Two backups of the same device that a restore can tell apart in every row and file: each
// profile's label names its backup, and its file holds that name with the profile's id.
const std::map<std::string, std::set<std::int64_t>> kBackupProfiles{
    {"x", {1, 2}},
    {"y", {1, 3}},
};

QByteArray profileText(const std::string& backup, std::int64_t id)
{
    return QByteArray::fromStdString("# backup " + backup + ", profile " + std::to_string(id) +
                                     "\n");
}

QString archiveBeside(const QString& folder, const std::string& backup)
{
    return folder + "/../" + QString::fromStdString(backup) + ".zip";
}

// The device's folders as the program has them, so that the rounds' sweep sees its work
// folders.
std::unique_ptr<providers_test::BackupDevice> restoringDevice(const QString& folder)
{
    return std::make_unique<providers_test::BackupDevice>(folder, folder + "/cache/temporary");
}

void writeBackup(const QString& root, const std::string& backup)
{
    providers_test::BackupDevice source(root + "/" + QString::fromStdString(backup));
    models::MigrationData rows;
    for (const std::int64_t id : kBackupProfiles.at(backup)) {
        rows.profiles.push_back(models::Profile::create(id, backup));
        source.writeData("profiles/" + std::to_string(id) + ".yaml", profileText(backup, id));
    }
    source.seed(rows);
    const QString archive = archiveBeside(root + "/device", backup);
    auto choose = [archive](std::string) -> QCoro::Task<std::optional<std::string>> {
        co_return archive.toStdString();
    };
    ASSERT_TRUE(test_support::resultOf(source.action().backup(saveLocally(choose))));
}

// Run as a child by the test below: restores one backup, then the other, until it is killed.
// The settings stay the device's, so that every restore replaces all rows.
TEST(BackupRestoreCrashChild, RestoresUntilKilled)
{
    std::unique_ptr<providers_test::BackupDevice> device;
    test_support::saveUntilKilled([&](const QString& folder, int n) {
        if (!device) {
            device = restoringDevice(folder);
            device->setStrategy(models::RestoreStrategy::Override);
        }
        const QString archive = archiveBeside(folder, n % 2 == 0 ? "x" : "y");
        ASSERT_TRUE(test_support::resultOf(device->action().restore(
            RestoreOption::OnlyProfiles, openLocally(archive.toStdString()))));
    });
}

TEST(BackupRestoreCrash, AKillLeavesTheRowsAndFilesOfOneBackupWhole)
{
    QTemporaryDir dir(test_support::crashFolderTemplate());
    const QString folder = dir.filePath("device");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& [backup, ids] : kBackupProfiles)
        writeBackup(dir.path(), backup);
    test_support::runCrashRounds({
        .childTest = "BackupRestoreCrashChild.RestoresUntilKilled",
        .folder = folder,
        .randomRounds = test_support::randomCrashRounds(60),
        // Two profiles: each saved, then the journal, then each placed; four steps a file.
        .stepsPerSave = 20,
        .check =
            [&](const test_support::AfterKill&) {
                const auto device = restoringDevice(folder);
                const std::vector<models::Profile> profiles = device->profiles();
                ASSERT_FALSE(profiles.empty());
                const std::string backup = profiles.front().label;
                ASSERT_TRUE(kBackupProfiles.contains(backup)) << backup;
                std::set<std::int64_t> ids;
                for (const models::Profile& profile : profiles) {
                    EXPECT_EQ(profile.label, backup) << "rows of both backups";
                    EXPECT_EQ(device->readData("profiles/" + std::to_string(profile.id) + ".yaml"),
                              profileText(backup, profile.id))
                        << "the file of profile " << profile.id;
                    ids.insert(profile.id);
                }
                EXPECT_EQ(ids, kBackupProfiles.at(backup));
                EXPECT_TRUE(device->tempDirIsEmpty()) << "work folders outlived the start";
            },
        .atStart =
            [&] {
                database::resolveInterruptedRestores(folder + "/cache/temporary", folder,
                                                     folder + "/database.sqlite");
            },
    });
}

} // namespace
} // namespace providers
