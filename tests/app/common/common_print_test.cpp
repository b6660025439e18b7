#include "app/common/common_print.h"

#include "app/models/record/damage_log.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using common::commonPrint;
using models::LogLevel;

struct Delivered {
    models::Log log;
    bool onMainThread;
};

class CommonPrintTest : public ::testing::Test {
protected:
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
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].log.payload, "[APP] late");
    EXPECT_EQ(delivered[0].log.logLevel, LogLevel::Error);
    EXPECT_EQ(delivered[0].log.dateTime.size(), 19u);
}

TEST_F(CommonPrintTest, LinesFromAWorkerArriveOnTheMainThread)
{
    installSink();
    std::thread worker([] { commonPrint().log("from worker", LogLevel::Warning); });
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

} // namespace
