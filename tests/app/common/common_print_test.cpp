/*
 * Drives the shared logger through its two outlets, a sink that receives models::Log records and a
 * rotating file, and then the rotating file by itself. The fixture's sink appends to delivered: a
 * line logged on the main thread arrives within the call, one from another thread only when events
 * are processed. commonPrint() hands the same logger to each test, so whatever a test installs has
 * to be taken out again before the objects it uses die.
 */
#include "app/common/common_print.h"

#include "app/common/rotating_log_file.h"
#include "app/models/record/damage_log.h"
#include "tests/support/installed_logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using common::commonPrint;
using models::LogLevel;

struct Delivered {
    models::Log log;
    // Noted inside the sink, since nothing can tell afterwards which thread it ran on.
    bool onMainThread;
};

class CommonPrintTest : public ::testing::Test {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    // The sink captures this, so it must be gone before the fixture is destroyed.
    void TearDown() override { commonPrint().setSink({}); }
    void installSink()
    {
        commonPrint().setSink([this](const models::Log& log) {
            delivered.push_back({log, QThread::currentThread() == qApp->thread()});
        });
    }
    std::vector<Delivered> delivered;
};

TEST_F(CommonPrintTest, ReachesOnlyTheConsoleBeforeASinkIsInstalled)
{
    commonPrint().log("early");
    installSink();
    commonPrint().log("late", LogLevel::Error);
    // One record, not two: a line logged while no sink is installed is not kept for a later one.
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].log.payload, "[APP] late");
    EXPECT_EQ(delivered[0].log.logLevel, LogLevel::Error);
    EXPECT_EQ(delivered[0].log.dateTime.size(), 19u);
}

TEST_F(CommonPrintTest, LinesFromAWorkerArriveOnTheMainThread)
{
    installSink();
    std::thread worker([] { commonPrint().log("from worker", LogLevel::Warning); });
    // Once the worker has joined, its log call is over, so an empty list below means that the
    // delivery is queued, not that the worker is still on its way.
    worker.join();
    EXPECT_TRUE(delivered.empty()) << "delivery must wait for the main thread's event loop";
    QCoreApplication::processEvents();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].log.payload, "[APP] from worker");
    EXPECT_EQ(delivered[0].log.logLevel, LogLevel::Warning);
    EXPECT_TRUE(delivered[0].onMainThread);
}

TEST_F(CommonPrintTest, CarriesTheDamageReportsOfTheRecordLayer)
{
    installSink();
    records::warnDamaged("Dropped a damaged item at rules[3]");
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].log.payload, "[APP] Dropped a damaged item at rules[3]");
    EXPECT_EQ(delivered[0].log.logLevel, LogLevel::Warning);
}

// A file that cannot be opened reads as empty, so a check that some text is absent says something
// only next to one that other text is present.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(CommonPrintTest, TheLogFileGetsEveryLineRedactedAndTheDetailOnlyThere)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Pelaxon.log");
    commonPrint().setFile(
        std::make_shared<common::RotatingLogFile>(path, [](const std::string& line) {
            return QString::fromStdString(line).replace("hunter2", "***").toStdString();
        }));
    installSink();
    commonPrint().log("signed in with hunter2", LogLevel::Warning);
    commonPrint().logDetail("#0 frame of the trace");
    EXPECT_EQ(commonPrint().filePath(), path);
    // Taken out before the temporary folder goes, as the logger outlives this test; filePath() is
    // empty from here on.
    commonPrint().setFile({});

    const QByteArray written = contentOf(path);
    EXPECT_TRUE(written.contains("warning [APP] signed in with ***\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("#0 frame of the trace"));
    EXPECT_FALSE(written.contains("hunter2"));
    ASSERT_EQ(delivered.size(), 1u) << "the detail is not a line of the in-app log";
    EXPECT_FALSE(commonPrint().filePath());
}

TEST(RotatingLogFile, StaysWithinItsBoundKeepingTheNewestLines)
{
    QTemporaryDir folder;
    constexpr std::int64_t kBound = 1000;
    common::RotatingLogFile log(folder.filePath("Pelaxon.log"), {}, kBound);
    // The text and line ends alone come to 1,690 bytes, over the bound of 1,000, so at least one
    // rotation has to happen on the way.
    for (int i = 0; i < 200; ++i)
        log.append("line " + std::to_string(i));
    const QByteArray current = contentOf(log.path());
    EXPECT_LE(current.size(), kBound);
    EXPECT_TRUE(current.endsWith(" line 199\n"));
    EXPECT_TRUE(contentOf(log.rotatedPath()).contains(" line "));
    EXPECT_FALSE(contentOf(log.rotatedPath()).contains(" line 0\n")) << "one older part only";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);

    log.append(std::string(common::RotatingLogFile::kMaxLineBytes * 2, 'x'));
    log.append("last");
    EXPECT_TRUE(contentOf(log.path()).endsWith(" last\n"));
    EXPECT_LE(contentOf(log.rotatedPath()).size(),
              qsizetype(common::RotatingLogFile::kMaxLineBytes + 64))
        << "an overlong line is cut";
}

} // namespace
