/*
 * Checks that saved files survive a killed process, with one test binary playing both parent and
 * child. The parent passes folder, kill step and first save number in environment variables; the
 * child answers with "done" lines on its standard output. Each round kills the child, sweeps the
 * folder and hands the last reported number to the test's check.
 */
#include "tests/support/crash_rounds.h"

#include "app/common/file_step_hook.h"
#include "app/common/temporary_file_name.h"
#include "app/settings/app_path.h"
#include "app/settings/temporary_file_sweep.h"
#include "tests/support/test_files.h"

#include <QDateTime>
#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <random>

namespace test_support {
namespace {

constexpr const char* kFolderVariable = "PELAXON_CRASH_FOLDER";
constexpr const char* kStepVariable = "PELAXON_CRASH_STEP";
constexpr const char* kFirstSaveVariable = "PELAXON_CRASH_FIRST_SAVE";
// Keeps the rounds' numbers apart: round 2 starts at 2000001. An int holds the start of rounds up
// to 2147.
constexpr int kSavesPerRound = 1000000;
constexpr int kChildTimeoutMs = 30000;

// The highest "done <n>" line in the child's output.
std::optional<int> lastDoneIn(const QByteArray& output)
{
    // Save numbers only rise, so the last match is the highest; other output, such as gtest's own,
    // is ignored.
    std::optional<int> last;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("done "))
            last = line.mid(5).toInt();
    }
    return last;
}

// Starts the child, kills it as the round asks, and answers everything it printed.
QByteArray runChild(const CrashRounds& rounds, int round, int killAtStep, int delayMs)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kFolderVariable, rounds.folder);
    environment.insert(kStepVariable, QString::number(killAtStep));
    environment.insert(kFirstSaveVariable, QString::number(round * kSavesPerRound + 1));
    child.setProcessEnvironment(environment);
    child.start(qEnvironmentVariable("PELAXON_TEST_BINARY"),
                {"--gtest_filter=" + rounds.childTest});
    EXPECT_TRUE(child.waitForStarted());
    QByteArray output;
    // Here the child kills itself, so the parent only waits.
    if (killAtStep > 0) {
        EXPECT_TRUE(child.waitForFinished(kChildTimeoutMs)) << "the child never reached its step";
    } else {
        // Waits for a first save, so that the random delay is not spent on the child's start-up.
        while (!output.contains("done ")) {
            if (!child.waitForReadyRead(kChildTimeoutMs)) {
                ADD_FAILURE() << "the child never saved";
                break;
            }
            output += child.readAllStandardOutput();
        }
        QThread::msleep(static_cast<unsigned long>(delayMs));
    }
    child.kill();
    child.waitForFinished();
    // Collects what was printed after the last read, or the whole output in a step round.
    output += child.readAllStandardOutput();
    // Death by signal counts as a crash exit. A child that ended by itself, say because its test
    // failed or was skipped, is caught here.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << output.toStdString();
    return output;
}

} // namespace

void runCrashRounds(const CrashRounds& rounds)
{
    if (qEnvironmentVariableIsEmpty("PELAXON_TEST_BINARY"))
        GTEST_SKIP() << "PELAXON_TEST_BINARY is not set";
    // The fixed seed gives the same series of delays on each run.
    std::mt19937 random(20240501);
    std::uniform_int_distribution<int> delayMs(0, 20);
    // With the default 4 steps, rounds 0 to 4 kill at steps 1 to 5 and later rounds get 0, which
    // means a random delay.
    const int stepRounds = rounds.stepsPerSave + 1;
    // The rounds' folder is the data folder of the program the sweep starts.
    settings::AppPath paths(settings::PlatformFolders{
        .applicationSupport = [&] { return std::optional(rounds.folder); },
        .applicationCache = [&] { return std::optional(rounds.folder + "/cache"); },
        .downloads = {},
    });
    for (int round = 0; round < stepRounds + rounds.randomRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Steps 1..stepsPerSave + 1: before each step, and after the last one.
        const int killAtStep = round < stepRounds ? round + 1 : 0;
        SCOPED_TRACE("kill at step " + std::to_string(killAtStep));
        const QByteArray output = runChild(rounds, round, killAtStep, delayMs(random));
        if (::testing::Test::HasFatalFailure())
            return;
        // The next start: its sweep runs before anything reads the files. The start comes a
        // second after the kill, so that what the child wrote in its last millisecond is older.
        if (rounds.atStart)
            rounds.atStart();
        settings::sweepEarlierRuns(paths, QDateTime::currentDateTime().addSecs(1));
        EXPECT_EQ(temporaryFilesUnder(rounds.folder), QStringList());
        rounds.check(AfterKill{lastDoneIn(output)});
        // Also stops on non-fatal failures, so that no later round changes the files of the one
        // that failed.
        if (::testing::Test::HasFailure())
            return;
    }
}

void saveUntilKilled(const std::function<void(const QString& folder, int n)>& save)
{
    const QString folder = qEnvironmentVariable(kFolderVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as the child of a crash test";
    const int killAtStep = qEnvironmentVariableIntValue(kStepVariable);
    // The steps may run on a worker thread.
    std::atomic<int> steps = 0;
    std::atomic<bool> armed = false;
    std::optional<common::ScopedFileStepHook> killer;
    if (killAtStep > 0)
        killer.emplace([&](common::FileStep, const QString&) {
            // Unarmed steps are not counted. With 4 steps per save, a kill at step 3 falls in the
            // second save, and one at step 5 comes before the third save's first step, when the
            // second is complete.
            if (armed && ++steps == killAtStep)
                std::raise(SIGKILL);
            return std::error_code();
        });
    for (int n = qEnvironmentVariableIntValue(kFirstSaveVariable);; ++n) {
        save(folder, n);
        if (::testing::Test::HasFatalFailure())
            return;
        std::printf("done %d\n", n);
        // Output to a pipe is buffered and SIGKILL would discard it. A kill between the save and
        // this line leaves save n on disk with n - 1 reported, so a check has to accept the save
        // after lastDone as well.
        std::fflush(stdout);
        // Counting starts once a first save stands, so that there is an old file to keep.
        armed = true;
    }
}

int randomCrashRounds(int usual)
{
    bool given = false;
    const int asked = qEnvironmentVariableIntValue("PELAXON_CRASH_ROUNDS", &given);
    // Zero is accepted and means no random rounds; a negative or unreadable value gives usual.
    return given && asked >= 0 ? asked : usual;
}

QString crashFolderTemplate()
{
    return memoryBackedFolderTemplate();
}

QByteArray numberedDocument(int n, int size)
{
    const QByteArray mark = QByteArray::number(n);
    // size counts the body alone: n = 27 and size = 3 give "27:bbb:27", as 27 % 26 is 1.
    return mark + ':' + QByteArray(size, static_cast<char>('a' + n % 26)) + ':' + mark;
}

std::optional<int> wholeDocumentNumber(const QByteArray& bytes, int size)
{
    bool ok = false;
    const int n = bytes.left(bytes.indexOf(':')).toInt(&ok);
    // Rebuilds the document from its leading number and compares every byte, so "27:bbb:28", a
    // cut-off body or another size gives none.
    if (!ok || bytes != numberedDocument(n, size))
        return std::nullopt;
    return n;
}

QStringList temporaryFilesUnder(const QString& folder)
{
    // Without the Hidden flag, names that start with a dot would be missed.
    QStringList found;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (common::isTemporaryFileName(entries.fileInfo().fileName()))
            found << path;
    }
    return found;
}

} // namespace test_support
