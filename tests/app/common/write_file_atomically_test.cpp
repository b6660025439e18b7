/*
 * Runs writeFileAtomically against a config.yaml in a fresh temporary folder and checks the steps
 * it reports, the text left in the target and the names left beside it. A ScopedFileStepHook hears
 * of the steps with their paths: an empty error code lets a step go on, a real one plays a refusal
 * by the file system. Each hook ends with its scope or its loop pass, so one case does not disturb
 * the next.
 */
#include "app/common/write_file_atomically.h"

#include "app/common/file_step_hook.h"
#include "tests/support/test_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using common::FileStep;
using test_support::readFile;
using test_support::writeFile;

class WriteFileAtomically : public testing::Test {
protected:
    [[nodiscard]] QString target() const { return m_dir.filePath("data/config.yaml"); }
    [[nodiscard]] QStringList entries() const
    {
        // Hidden files are listed too, so a temporary file left behind would show even under a dot
        // name.
        return QDir(m_dir.filePath("data")).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir m_dir;
};

TEST_F(WriteFileAtomically, RenamesThePidNamedTemporaryFileOverTheTarget)
{
    writeFile(target(), "old");
    QStringList renamedFrom;
    {
        // The temporary file is gone by the end, so its name is caught on the way, from the path
        // reported with SyncFile.
        const common::ScopedFileStepHook record([&](FileStep step, const QString& path) {
            if (step == FileStep::SyncFile)
                renamedFrom.append(path);
            return std::error_code();
        });
        common::writeFileAtomically(target(), "mode: rule\n");
    }
    EXPECT_EQ(
        renamedFrom,
        QStringList{target() + "." + QString::number(QCoreApplication::applicationPid()) + ".tmp"});
    EXPECT_EQ(readFile(target()), "mode: rule\n");
    EXPECT_EQ(entries(), QStringList{"config.yaml"});
}

TEST_F(WriteFileAtomically, WaitsForTheDiskUnlessTheFileIsRebuiltBeforeUse)
{
    using common::FileDurability;
    struct Case {
        const char* name;
        FileDurability durability;
        std::vector<FileStep> steps;
    };
    // A file that is rebuilt before use skips both syncs but still goes through the rename, so a
    // reader never meets half a file.
    const Case cases[] = {
        {"on disk",
         FileDurability::OnDisk,
         {FileStep::SyncFile, FileStep::Rename, FileStep::SyncFolder}},
        {"rebuilt before use", FileDurability::RebuiltBeforeUse, {FileStep::Rename}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        writeFile(target(), "old");
        std::vector<FileStep> steps;
        {
            const common::ScopedFileStepHook record([&](FileStep step, const QString&) {
                steps.push_back(step);
                return std::error_code();
            });
            common::writeFileAtomically(target(), "new", row.durability);
        }
        EXPECT_EQ(steps, row.steps);
        EXPECT_EQ(readFile(target()), "new");
        EXPECT_EQ(entries(), QStringList{"config.yaml"});
    }
}

TEST_F(WriteFileAtomically, RetriesARefusedRenameUpToTenAttemptsInAll)
{
    struct Case {
        const char* name;
        int refusals;
        bool written;
    };
    // The limit is tested from both sides: after nine refusals the tenth attempt succeeds, while
    // ten refusals use up the attempts and the old text must survive.
    const Case cases[] = {{"nine refusals", 9, true}, {"ten refusals", 10, false}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        writeFile(target(), "old");
        int attempts = 0;
        const common::ScopedFileStepHook refuse([&](FileStep step, const QString&) {
            if (step != FileStep::Rename)
                return std::error_code();
            ++attempts;
            return attempts <= row.refusals ? std::make_error_code(std::errc::permission_denied)
                                            : std::error_code();
        });
        if (row.written) {
            common::writeFileAtomically(target(), "new");
        } else {
            EXPECT_THROW(common::writeFileAtomically(target(), "new"), std::runtime_error);
        }
        // Nine refusals give 9 + 1 = 10 attempts; ten refusals must stop at 10 too, so an eleventh
        // try would fail here.
        EXPECT_EQ(attempts, row.written ? row.refusals + 1 : 10);
        EXPECT_EQ(readFile(target()), row.written ? "new" : "old");
        EXPECT_EQ(entries(), QStringList{"config.yaml"}) << "the temporary file is gone";
    }
}

} // namespace
