#include "app/startup/earlier_runs_sweep.h"

#include "app/common/restore_journal.h"
#include "app/common/safe_file_write.h"
#include "app/settings/app_path.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A restore killed after it placed the archive's profile over the device's, and a scratch file
// of the same run.
class EarlierRunsSweepTest : public ::testing::Test {
protected:
    EarlierRunsSweepTest()
    {
        common::writeFileSafely(paths.dataDirPath() + "/profiles/1.yaml", "device");
        common::writeFileSafely(places.stagingDir + "/profiles/1.yaml", "backup");
        common::RestoreJournal::open(places, {"profiles/1.yaml"}).place(places.stagingDir);
        common::writeFileSafely(paths.tempDirPath() + "/temp1798744470101462abcdefgh", "scratch");
    }

    [[nodiscard]] QStringList tempEntries()
    {
        return QDir(paths.tempDirPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    settings::AppPath paths{settings::PlatformFolders{
        .applicationSupport = [this] { return std::optional(dir.filePath("data")); },
        .applicationCache = [this] { return std::optional(dir.filePath("cache")); },
        .downloads = {},
    }};
    common::RestorePlaces places{paths.tempDirPath() + "/backup1798744470101463abcdefgh",
                                 paths.tempDirPath() + "/backup1798744470101463abcdefgh/staging",
                                 paths.dataDirPath()};
};

TEST_F(EarlierRunsSweepTest, AnInterruptedRestoreIsUndoneBeforeItsWorkFolderIsSwept)
{
    const startup::EarlierRunsSwept swept =
        startup::sweepEarlierRunsLeftovers(paths, QDateTime::currentDateTime().addSecs(1));

    EXPECT_EQ(swept.restores, 1);
    EXPECT_EQ(test_support::readFile(paths.dataDirPath() + "/profiles/1.yaml"), "device");
    EXPECT_EQ(tempEntries(), QStringList());
}

TEST_F(EarlierRunsSweepTest, ARestoreThatCannotBeResolvedStaysAndTheRestIsSwept)
{
    common::writeFileSafely(places.workDir + "/" + common::kRestoreJournalName, "{");

    EXPECT_THROW(startup::sweepEarlierRunsLeftovers(paths, QDateTime::currentDateTime().addSecs(1)),
                 std::runtime_error);

    EXPECT_EQ(tempEntries(), QStringList{"backup1798744470101463abcdefgh"});
    EXPECT_EQ(test_support::readFile(places.workDir + "/replaced/profiles/1.yaml"), "device");
}

} // namespace
