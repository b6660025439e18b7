#include "app/common/network/backup_archive.h"
#include "tests/support/crash_rounds.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using test_support::AfterKill;

constexpr int kSnapshotSize = 256 << 10;
constexpr int kHeaderSize = 100;

// A database snapshot as far as a restore looks: SQLite's header with a schema it accepts,
// then save number n.
QByteArray snapshotOf(int n)
{
    QByteArray header(kHeaderSize, '\0');
    header.replace(0, 16, "SQLite format 3");
    header[63] = 1;
    return header + test_support::numberedDocument(n, kSnapshotSize);
}

// The archive's folder is the one the rounds sweep and look into; the database snapshot and
// the unpacked restores live beside it.
QString archiveIn(const QString& folder)
{
    return folder + "/backups/backup.zip";
}

// Run as a child by the test below: writes backup after backup until it is killed.
TEST(BackupArchiveCrashChild, BacksUpUntilKilled)
{
    test_support::saveUntilKilled([](const QString& folder, int n) {
        const QString snapshot = folder + "/../snapshot.sqlite";
        test_support::writeFile(snapshot, snapshotOf(n));
        network::writeBackupArchive({archiveIn(folder).toStdString(),
                                     records::Json{{"save", n}},
                                     1,
                                     snapshot.toStdString(),
                                     {},
                                     folder.toStdString()});
    });
}

TEST(BackupArchiveCrash, KillDuringBackupLeavesTheLastCompleteArchive)
{
    QTemporaryDir dir(test_support::crashFolderTemplate());
    const QString folder = dir.filePath("data");
    ASSERT_TRUE(QDir().mkpath(folder));
    test_support::runCrashRounds({
        .childTest = "BackupArchiveCrashChild.BacksUpUntilKilled",
        .folder = folder,
        .check =
            [&](const AfterKill& kill) {
                const QString staging = dir.filePath("staging");
                QDir(staging).removeRecursively();
                const auto restored = network::restoreBackupArchive(archiveIn(folder).toStdString(),
                                                                    staging.toStdString());
                const int n = restored.config["save"].get<int>();
                EXPECT_GE(n, kill.lastDone.value_or(0));
                ASSERT_TRUE(restored.databasePath);
                const QByteArray database =
                    test_support::readFile(QString::fromStdString(*restored.databasePath));
                EXPECT_EQ(database, snapshotOf(n));
            },
    });
}

} // namespace
