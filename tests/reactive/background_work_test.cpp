/*
 * Tests running work off the caller's thread, limiting how much runs at once and bounding how long
 * a caller waits. The background tests use real worker threads, so they fix the order of events
 * with gates and wait for conditions with processUntil. The pool and timeout tests run coroutines
 * on a virtual clock instead, where each step is an exact advance. A task's error comes back to
 * whoever takes its result, while LatestCompute reports its errors to the failure sink.
 */
#include "reactive/latest_compute.h"
#include "reactive/run_in_background.h"
#include "reactive/task_pool.h"
#include "reactive/timer_service.h"
#include "reactive/with_timeout.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QThread>

#include "tests/reactive/captured_failures.h"
#include "tests/support/await_task.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

namespace reactive {
namespace {

using namespace std::chrono_literals;

using test_support::processUntil;
using test_support::resultOf;

// Lets the test hold a background worker inside its function until released.
class Gate {
public:
    // A gate stays open for good, so a test may open it before the worker arrives and the later
    // wait() returns at once.
    void open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    void wait()
    {
        std::unique_lock lock(m_mutex);
        // The condition is checked under the lock before sleeping and after each wake-up, which
        // covers both a gate opened early and a spurious wake-up.
        m_changed.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

TEST(BackgroundTask, ReturnsTheResultOnTheCallersThread)
{
    QThread* workerThread = nullptr;
    const int result = resultOf(runInBackground(
        [&workerThread](int input) {
            // Written on the worker and read by the test only after resultOf has returned, when
            // the function has finished.
            workerThread = QThread::currentThread();
            return input * 2;
        },
        21));
    EXPECT_EQ(result, 42);
    EXPECT_NE(workerThread, QThread::currentThread());
}

TEST(BackgroundTask, PassesTheTasksOwnErrorOn)
{
    // The exception is thrown on the worker and must arrive with its own type, not as a general
    // failure.
    const auto failing = [](std::string input) -> int { throw std::out_of_range(input); };
    EXPECT_THROW(resultOf(runInBackground(failing, std::string("bad"))), std::out_of_range);
}

class LatestComputeTest : public ::testing::Test {
protected:
    // Each input's run waits at its gate; the test records which inputs were computed.
    LatestCompute<std::string, std::string> m_compute{
        [this](std::string input) {
            {
                // Released before the wait below. Held across it, the lock would block computed()
                // in the test, which polls that before opening the gate, and neither side could go
                // on.
                std::lock_guard lock(m_mutex);
                m_computed.push_back(input);
            }
            m_gates[input].wait();
            if (input == "fail")
                throw std::runtime_error("boom");
            return input + "!";
        },
        [this](std::string result) { m_delivered.push_back(result); }};

    // Copies under the lock, because workers append to the list while the test polls it.
    std::vector<std::string> computed()
    {
        std::lock_guard lock(m_mutex);
        return m_computed;
    }

    LatestComputeTest()
    {
        // Created up front: the workers only look gates up.
        for (const char* name : {"A", "B", "C", "fail"})
            m_gates[name];
    }

    std::map<std::string, Gate> m_gates;
    std::mutex m_mutex;
    std::vector<std::string> m_computed;
    std::vector<std::string> m_delivered;
};

TEST_F(LatestComputeTest, RunsOnlyTheNewestRequestAndDeliversOnlyItsResult)
{
    m_compute.submit("A");
    // Waits until A is really inside its function; only then do B and C arrive during a run.
    processUntil([&] { return computed().size() == 1; });
    m_compute.submit("B");
    // Replaces B, which was still waiting, so B is never computed. Its gate is never opened
    // either: a run of B would not end. A does finish, but its result is out of date and is not
    // delivered.
    m_compute.submit("C");
    m_gates["A"].open();
    m_gates["C"].open();
    processUntil([&] { return !m_compute.isRunning(); });
    EXPECT_EQ(computed(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(m_delivered, (std::vector<std::string>{"C!"}));
}

TEST_F(LatestComputeTest, CancellingDropsTheRunInFlight)
{
    m_compute.submit("A");
    processUntil([&] { return computed().size() == 1; });
    m_compute.cancel();
    // Cancelling does not interrupt the function: A still waits at its gate and has to be let
    // through before the run can end.
    m_gates["A"].open();
    processUntil([&] { return !m_compute.isRunning(); });
    EXPECT_TRUE(m_delivered.empty());
}

TEST_F(LatestComputeTest, LogsAFailureAndGoesOnWithTheNewestInput)
{
    // Installed before the first submit, so the failure reaches this collector.
    CapturedFailures failures;
    m_compute.submit("fail");
    processUntil([&] { return computed().size() == 1; });
    // Queued behind the failing run, to show that the error does not stop the input waiting after
    // it.
    m_compute.submit("A");
    m_gates["fail"].open();
    m_gates["A"].open();
    processUntil([&] { return !m_compute.isRunning(); });
    EXPECT_EQ(m_delivered, (std::vector<std::string>{"A!"}));
    ASSERT_EQ(failures.failures.size(), 1u);
    EXPECT_EQ(failures.failures[0].label, "Background compute failed");
    EXPECT_EQ(failures.failures[0].error, "boom");
}

TEST(TaskPool, HandsFreedSlotsToWaitingJobsInArrivalOrder)
{
    VirtualTimerService timers;
    TaskPool pool(4);
    std::vector<int> started;
    std::vector<QCoro::Task<int>> jobs;
    for (int i = 0; i < 6; ++i) {
        // `i` is captured by value because jobs 4 and 5 start after the loop is over. Job i sleeps
        // 10 * (i + 1) ms, so the first four end at 10, 20, 30 and 40 ms, one slot at a time.
        jobs.push_back(pool.run([&, i]() -> QCoro::Task<int> {
            started.push_back(i);
            co_await timers.sleep(std::chrono::milliseconds(10 * (i + 1)));
            if (i == 0)
                throw std::runtime_error("first failed");
            co_return i;
        }));
    }
    EXPECT_EQ(started, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(pool.runningCount(), 4);
    EXPECT_EQ(pool.waitingCount(), 2u);

    timers.advance(10ms); // the first job fails and hands its slot on
    // Waits for the hand-over instead of expecting it at once. The running count is still 4
    // afterwards, as job 4 takes the slot that job 0 gave up.
    processUntil([&] { return started.size() == 5; });
    EXPECT_EQ(started.back(), 4);
    EXPECT_EQ(pool.runningCount(), 4);
    EXPECT_THROW(resultOf(std::move(jobs[0])), std::runtime_error);

    timers.advance(10ms);
    processUntil([&] { return started.size() == 6; });
    EXPECT_EQ(started.back(), 5);
    timers.runUntilIdle();
    // Starts at 1 because the result of job 0 was moved out above.
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(resultOf(std::move(jobs[static_cast<std::size_t>(i)])), i);
    EXPECT_EQ(pool.runningCount(), 0);
}

QCoro::Task<int> answerAfter(TimerService& timers, std::chrono::milliseconds delay, int value)
{
    co_await timers.sleep(delay);
    co_return value;
}

// Needs no co_return: the co_await makes this a coroutine, and after the sleep it leaves by the
// throw.
QCoro::Task<int> failAfter(TimerService& timers, std::chrono::milliseconds delay)
{
    co_await timers.sleep(delay);
    throw std::runtime_error("failed");
}

TEST(WithTimeout, GivesTheResultTheErrorOrTheFallback)
{
    VirtualTimerService timers;
    const std::function<int()> fallback = [] { return -1; };

    auto inTime = withTimeout(answerAfter(timers, 5s, 7), timers, 10s, fallback);
    timers.advance(5s);
    EXPECT_EQ(resultOf(std::move(inTime)), 7);

    auto late = withTimeout(answerAfter(timers, 20s, 7), timers, 10s, fallback);
    // The limit of 10 s passes first, so the fallback's -1 is the result, although the answer is
    // still on its way.
    timers.advance(10s);
    EXPECT_EQ(resultOf(std::move(late)), -1);
    timers.runUntilIdle(); // the late answer is dropped

    // An error within the limit is passed on and not replaced by the fallback.
    auto failing = withTimeout(failAfter(timers, 1s), timers, 10s, fallback);
    timers.advance(1s);
    EXPECT_THROW(resultOf(std::move(failing)), std::runtime_error);

    // With no limit given a default applies. Nothing is ready at 179 s and the fallback comes at
    // 180 s, before the answer due at 200 s.
    auto byDefault = withTimeout(answerAfter(timers, 200s, 7), timers, std::nullopt, fallback);
    timers.advance(179s);
    EXPECT_FALSE(byDefault.isReady());
    timers.advance(1s);
    EXPECT_EQ(resultOf(std::move(byDefault)), -1);
    timers.runUntilIdle();
}

} // namespace
} // namespace reactive
