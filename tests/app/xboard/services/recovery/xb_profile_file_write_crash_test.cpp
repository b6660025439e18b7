#include "app/xboard/services/recovery/profile_recovery_sweep.h"
#include "app/xboard/services/recovery/xb_profile_file_write.h"
#include "tests/support/await_task.h"
#include "tests/support/crash_rounds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace xbpanel;
using test_support::AfterKill;

constexpr int kDocumentSize = 4 << 10;
const ProfileRecoveryOwner kCrashOwner{"f", "u"};

QString profileIn(const QString& folder)
{
    return folder + "/profiles/7.yaml";
}

// Run as a child by the test below: rewrites the profile until it is killed.
TEST(XbProfileFileWriteCrashChild, WritesUntilKilled)
{
    test_support::saveUntilKilled([](const QString& folder, int n) {
        XbProfileFileWrite write = XbProfileFileWrite::prepare(
            test_support::numberedDocument(n, kDocumentSize), [] {}, kCrashOwner,
            profileIn(folder));
        test_support::resultOf(write.commit());
        write.markCommitted();
        ASSERT_FALSE(write.cleanUp());
    });
}

// Ten file steps make one write, and each round stops the writer at the next one: the marker's
// write, flush, rename and folder flush, the candidate's write and flush, the backup's write and
// flush, the swap and its folder flush.
TEST(XbProfileFileWriteCrash, AKilledWriteLeavesTheOldOrTheNewProfileAndTheSweepClearsUp)
{
    QTemporaryDir dir(test_support::crashFolderTemplate());
    test_support::runCrashRounds({
        .childTest = "XbProfileFileWriteCrashChild.WritesUntilKilled",
        .folder = dir.path(),
        .randomRounds = 0,
        .stepsPerSave = 10,
        .check =
            [&](const AfterKill& kill) {
                const QString target = profileIn(dir.path());
                sweepProfileRecovery(kCrashOwner, target);
                QFile file(target);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                const auto n = test_support::wholeDocumentNumber(file.readAll(), kDocumentSize);
                ASSERT_TRUE(n);
                EXPECT_GE(*n, kill.lastDone.value_or(0));
                // A kill before the marker was whole leaves a directory that names no owner for
                // sure; the sweep must not guess whose it is.
                const QDir profiles(dir.path() + "/profiles");
                for (const QString& left : profiles.entryList(
                         {QString(kRecoveryDirectoryPrefix) + "*"}, QDir::Dirs | QDir::Hidden)) {
                    EXPECT_FALSE(QFile::exists(profiles.filePath(left + "/" + kRecoveryMarkerName)))
                        << left.toStdString();
                    QDir(profiles.filePath(left)).removeRecursively();
                }
            },
    });
}

} // namespace
