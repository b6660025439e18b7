/*
 * Checks the replacement of a file by way of a temporary one, mostly through a hook that is called
 * before a step with the step and its path. An empty error code from the hook lets the step go on
 * and any other makes it fail, so the tests can record the order of steps, break a chosen one or
 * slip a second writer in between. Afterwards the target must hold one whole content, with no
 * temporary file beside it. The last part runs a test binary under strace and looks for the same
 * order in the real system calls.
 */
#include "app/common/safe_file_write.h"

#include "app/common/file_step_hook.h"
#include "app/common/temporary_file_name.h"
#include "app/models/record/coded_exception.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using common::FileStep;
using test_support::readFile;
using test_support::writeFile;

class SafeFileWrite : public testing::Test {
protected:
    [[nodiscard]] QString target() const { return m_dir.filePath("profiles/42.yaml"); }
    [[nodiscard]] QStringList entries() const
    {
        return QDir(m_dir.filePath("profiles")).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir m_dir;
};

TEST_F(SafeFileWrite, WritesFlushesRenamesOverAndFlushesTheFolderInThatOrder)
{
    writeFile(target(), "old");
    std::vector<std::pair<FileStep, QString>> steps;
    {
        const common::ScopedFileStepHook record([&](FileStep step, const QString& path) {
            steps.emplace_back(step, path);
            return std::error_code();
        });
        common::writeFileSafely(target(), "new");
    }
    ASSERT_EQ(steps.size(), 4u);
    const QString temporary = steps[0].second;
    // A rename replaces the target in one move only within a file system, so the temporary file
    // has to be in the same folder.
    EXPECT_EQ(QFileInfo(temporary).absolutePath(), QFileInfo(target()).absolutePath());
    EXPECT_TRUE(common::isTemporaryFileName(QFileInfo(temporary).fileName()));
    // The file is flushed before the rename, so that after a power cut the target's name does not
    // lead to content that never reached the disk; the folder's flush then makes the new name
    // itself last.
    const std::vector<std::pair<FileStep, QString>> expected{
        {FileStep::Write, temporary},
        {FileStep::SyncFile, temporary},
        {FileStep::Rename, target()},
        {FileStep::SyncFolder, QFileInfo(target()).absolutePath()},
    };
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(readFile(target()), "new");
    EXPECT_EQ(entries(), QStringList{"42.yaml"});
}

TEST_F(SafeFileWrite, AFailedStepKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    struct Case {
        const char* name;
        FileStep failing;
        QByteArray left;
    };
    // Only the folder's flush comes after the new file took the target's name.
    const Case cases[] = {
        {"write", FileStep::Write, "old"},
        {"flush of the file", FileStep::SyncFile, "old"},
        {"every rename", FileStep::Rename, "old"},
        {"flush of the folder", FileStep::SyncFolder, "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(target(), "old");
        // The chosen step fails at every call, so a retried rename never gets through and the
        // retries run out.
        const common::ScopedFileStepHook fail([&](FileStep step, const QString&) {
            return step == c.failing ? std::make_error_code(std::errc::io_error)
                                     : std::error_code();
        });
        EXPECT_THROW(common::writeFileSafely(target(), "new"), std::runtime_error);
        EXPECT_EQ(readFile(target()), c.left);
        EXPECT_EQ(entries(), QStringList{"42.yaml"});
    }
}

TEST_F(SafeFileWrite, AStepRefusedForWantOfRoomIsCodedDiskFullAndKeepsTheOldFile)
{
    struct Case {
        const char* name;
        FileStep failing;
        std::error_code error;
        std::string code;
    };
    // EDQUOT has no std::errc name, so that row builds its code from the errno value. Lack of room
    // is coded disk_full at the write, the flush and the rename alike, while an I/O error gives
    // file_unwritable.
    const Case cases[] = {
        {"full disk at the write", FileStep::Write,
         std::make_error_code(std::errc::no_space_on_device), "disk_full"},
        {"full disk at the flush", FileStep::SyncFile,
         std::make_error_code(std::errc::no_space_on_device), "disk_full"},
        {"spent quota at the rename", FileStep::Rename,
         std::error_code(EDQUOT, std::generic_category()), "disk_full"},
        {"other failure", FileStep::Write, std::make_error_code(std::errc::io_error),
         "file_unwritable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(target(), "old");
        const common::ScopedFileStepHook fail([&](FileStep step, const QString&) {
            return step == c.failing ? c.error : std::error_code();
        });
        try {
            common::writeFileSafely(target(), "new");
            ADD_FAILURE() << "the write went through";
        } catch (const records::CodedException& error) {
            EXPECT_EQ(error.code(), c.code);
        }
        EXPECT_EQ(readFile(target()), "old");
        EXPECT_EQ(entries(), QStringList{"42.yaml"});
    }
}

TEST_F(SafeFileWrite, ARebuiltFileTakesItsPlaceWithoutWaitingForTheDisk)
{
    writeFile(target(), "old");
    std::vector<std::pair<FileStep, QString>> steps;
    {
        const common::ScopedFileStepHook record([&](FileStep step, const QString& path) {
            steps.emplace_back(step, path);
            return std::error_code();
        });
        common::writeRebuiltFile(target(), "new");
    }
    // Neither flush takes place, so after a power cut the content may be lost; this writer suits
    // files that can be made again.
    ASSERT_EQ(steps.size(), 2u);
    // The start-up sweep finds what a kill leaves of it by this mark.
    EXPECT_TRUE(common::isTemporaryFileName(QFileInfo(steps[0].second).fileName()));
    const std::vector<std::pair<FileStep, QString>> expected{
        {FileStep::Write, steps[0].second},
        {FileStep::Rename, target()},
    };
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(readFile(target()), "new");
    EXPECT_EQ(entries(), QStringList{"42.yaml"});
}

using Writer = void (*)(const QString&, const QByteArray&);

struct NamedWriter {
    const char* name;
    Writer write;
};

// Both ways of writing must retry a rename and keep a temporary file of their own, so the next two
// tests run once for each. The captureless lambda converts to the plain function pointer that
// Writer is.
const NamedWriter kWriters[] = {
    {"on disk", [](const QString& path,
                   const QByteArray& content) { common::writeFileSafely(path, content); }},
    {"rebuilt before use", &common::writeRebuiltFile},
};

TEST_F(SafeFileWrite, RetriesARefusedRenameUpToTenAttemptsInAll)
{
    struct Case {
        const char* name;
        int refusals;
        bool written;
    };
    const Case cases[] = {{"nine refusals", 9, true}, {"ten refusals", 10, false}};
    for (const NamedWriter& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        for (const Case& row : cases) {
            SCOPED_TRACE(row.name);
            writeFile(target(), "old");
            int attempts = 0;
            // Only renames are counted and refused. With nine refusals attempts 1 to 9 fail and
            // the tenth succeeds; with ten the tenth fails too and the writer throws, so the count
            // is 10 in both rows.
            const common::ScopedFileStepHook refuse([&](FileStep step, const QString&) {
                if (step != FileStep::Rename)
                    return std::error_code();
                ++attempts;
                return attempts <= row.refusals ? std::make_error_code(std::errc::permission_denied)
                                                : std::error_code();
            });
            if (row.written) {
                writer.write(target(), "new");
            } else {
                EXPECT_THROW(writer.write(target(), "new"), std::runtime_error);
            }
            EXPECT_EQ(attempts, row.written ? row.refusals + 1 : 10);
            EXPECT_EQ(readFile(target()), row.written ? "new" : "old");
            EXPECT_EQ(entries(), QStringList{"42.yaml"}) << "the temporary file is gone";
        }
    }
}

// Two threads may replace one file at once (a configuration rebuilt while the last one is
// still being written): each must commit its own whole file, never the other's half.
TEST_F(SafeFileWrite, TwoWritersOfOneFileEachCommitTheirOwnFile)
{
    for (const NamedWriter& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        writeFile(target(), "old");
        bool interleaved = false;
        {
            // The second writer runs whole while the first stands just before its rename.
            const common::ScopedFileStepHook interleave([&](FileStep step, const QString&) {
                // exchange sets the flag before the second writer starts. That writer reaches this
                // same hook at its own rename, finds the flag set and passes, so the nesting stops
                // at one level.
                if (step == FileStep::Rename && !std::exchange(interleaved, true))
                    writer.write(target(), "second");
                return std::error_code();
            });
            writer.write(target(), "first");
        }
        EXPECT_TRUE(interleaved);
        // The first writer renames last, so its content stays. With a shared temporary name the
        // second writer would have renamed that file away, and the first would have had nothing of
        // its own to commit.
        EXPECT_EQ(readFile(target()), "first");
        EXPECT_EQ(entries(), QStringList{"42.yaml"});
    }
}

TEST_F(SafeFileWrite, AFileWrittenInPiecesReplacesTheTargetOnlyWhenComplete)
{
    writeFile(target(), "old");
    // The callback fills the temporary file itself; its exception must reach the caller with that
    // file removed and the target untouched.
    EXPECT_THROW(common::replaceFileSafely(target(),
                                           [](const QString& temporary) {
                                               writeFile(temporary, "half");
                                               throw std::runtime_error("the writer gave up");
                                           }),
                 std::runtime_error);
    EXPECT_EQ(readFile(target()), "old");
    EXPECT_EQ(entries(), QStringList{"42.yaml"});

    common::replaceFileSafely(target(), [](const QString& temporary) {
        writeFile(temporary, "first ");
        QFile more(temporary);
        ASSERT_TRUE(more.open(QIODevice::Append));
        more.write("second");
    });
    EXPECT_EQ(readFile(target()), "first second");
    EXPECT_EQ(entries(), QStringList{"42.yaml"});
}

// Carries the target's path from the trace test to its child; where it is unset or empty, the
// child test skips itself.
constexpr const char* kTraceTargetVariable = "PELAXON_TRACE_TARGET";

// Run under strace by the test below: one replace.
TEST(SafeFileWriteTraceChild, ReplacesOnce)
{
    const QString target = qEnvironmentVariable(kTraceTargetVariable);
    if (target.isEmpty())
        GTEST_SKIP() << "runs only as the child of the trace test";
    common::writeFileSafely(target, "traced content");
}

// The index of the first line at or after from that holds every one of parts.
qsizetype findLine(const QStringList& lines, qsizetype from, const QStringList& parts)
{
    for (qsizetype i = from; i < lines.size(); ++i) {
        if (std::all_of(parts.begin(), parts.end(),
                        [&](const QString& part) { return lines[i].contains(part); }))
            return i;
    }
    return -1;
}

TEST(SafeFileWriteTrace, TheSystemCallsOfOneReplaceAreWriteFsyncRenameFsyncOfTheFolder)
{
    const QString binary = qEnvironmentVariable("PELAXON_TEST_BINARY");
    const QString strace = QStandardPaths::findExecutable("strace");
    if (binary.isEmpty() || strace.isEmpty())
        GTEST_SKIP() << "needs strace and PELAXON_TEST_BINARY";
    QTemporaryDir dir;
    // strace -y prints resolved paths, so a temporary folder reached through a link would not
    // match without this.
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    const QString target = folder + "/42.yaml";
    const QString trace = folder + "/trace.txt";
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kTraceTargetVariable, target);
    child.setProcessEnvironment(environment);
    // -f follows the child's threads and processes, and -y prints the path behind each descriptor,
    // without which write and fsync could not be tied to a file. The trace goes to its own file,
    // apart from the child's output.
    child.start(strace, {"-f", "-y", "-qq", "-o", trace, "-e",
                         "trace=write,fsync,fdatasync,rename,renameat,renameat2", binary,
                         "--gtest_filter=SafeFileWriteTraceChild.ReplacesOnce"});
    ASSERT_TRUE(child.waitForFinished(60000));
    if (child.exitCode() != 0)
        GTEST_SKIP() << "strace cannot trace here: " << child.readAllStandardError().toStdString();
    // A skipped test also exits with 0, so the content proves that the child did the replacement.
    ASSERT_EQ(readFile(target), "traced content");

    const QStringList lines = QString::fromUtf8(readFile(trace)).split('\n');
    const QString temporary = "42.yaml" + QString(common::kTemporaryFileMark);
    const qsizetype write = findLine(lines, 0, {"write(", temporary, "traced content"});
    ASSERT_GE(write, 0) << readFile(trace).toStdString();
    // Matches fsync( as well as fdatasync(; either is enough for the file's content.
    const qsizetype syncFile = findLine(lines, write + 1, {"sync(", temporary});
    ASSERT_GT(syncFile, write) << readFile(trace).toStdString();
    // The closing quote ends the path, so it matches the target itself and not the temporary file,
    // whose name starts with the target's.
    const qsizetype rename = findLine(lines, syncFile + 1, {"rename", temporary, target + "\""});
    ASSERT_GT(rename, syncFile) << readFile(trace).toStdString();
    // The closing > right after the folder's path keeps a flush of a file inside it from matching.
    const qsizetype syncFolder = findLine(lines, rename + 1, {"fsync(", "<" + folder + ">)"});
    EXPECT_GT(syncFolder, rename) << readFile(trace).toStdString();
}

} // namespace
