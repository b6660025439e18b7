#include "reactive/timer_service.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <QCoroTask>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using reactive::VirtualTimerService;

TEST(VirtualTimerService, FiresInDueOrderAndSeesItsDueTime)
{
    VirtualTimerService timers;
    std::vector<std::pair<int, long>> fired;
    reactive::TimerHandle nested;
    auto late = timers.schedule(30ms, [&] { fired.emplace_back(3, timers.now().count()); });
    auto early = timers.schedule(10ms, [&] {
        fired.emplace_back(1, timers.now().count());
        nested = timers.schedule(5ms, [&] { fired.emplace_back(2, timers.now().count()); });
    });
    timers.advance(25ms);
    EXPECT_EQ(fired, (std::vector<std::pair<int, long>>{{1, 10}, {2, 15}}));
    EXPECT_EQ(timers.now(), 25ms);
    timers.advance(5ms);
    EXPECT_EQ(fired, (std::vector<std::pair<int, long>>{{1, 10}, {2, 15}, {3, 30}}));
}

TEST(VirtualTimerService, CancelledOrDroppedHandlesNeverFire)
{
    VirtualTimerService timers;
    int runs = 0;
    auto cancelled = timers.schedule(1ms, [&] { ++runs; });
    cancelled.cancel();
    {
        auto dropped = timers.schedule(1ms, [&] { ++runs; });
    }
    timers.advance(10ms);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST(VirtualTimerService, SleepResumesWhenTheClockReachesIt)
{
    VirtualTimerService timers;
    bool woke = false;
    // The closure must outlive the coroutine, which reaches its captures through it.
    auto sleeper = [&]() -> QCoro::Task<void> {
        co_await timers.sleep(100ms);
        woke = true;
    };
    auto task = sleeper();
    timers.advance(99ms);
    EXPECT_FALSE(woke);
    timers.advance(1ms);
    EXPECT_TRUE(woke);
}

namespace {

// Timers running in the event dispatcher for the application and everything it owns.
qsizetype liveTimers()
{
    QAbstractEventDispatcher* const dispatcher = QAbstractEventDispatcher::instance();
    QCoreApplication* const application = QCoreApplication::instance();
    qsizetype count = dispatcher->registeredTimers(application).size();
    for (QObject* child : application->findChildren<QObject*>())
        count += dispatcher->registeredTimers(child).size();
    return count;
}

} // namespace

// A time-out that is cancelled long before it is due (as almost every call's is) must not stay
// behind as a running timer until then.
TEST(SystemTimerService, FiresOnceAndFreesATimerWhenFiredOrCancelled)
{
    reactive::TimerService& timers = reactive::TimerService::system();
    const qsizetype before = liveTimers();
    int runs = 0;
    {
        auto dropped = timers.schedule(180s, [&] { ++runs; });
        auto cancelled = timers.schedule(180s, [&] { ++runs; });
        EXPECT_EQ(liveTimers(), before + 2);
        cancelled.cancel();
        EXPECT_EQ(liveTimers(), before + 1);
    }
    EXPECT_EQ(liveTimers(), before);

    auto soon = timers.schedule(5ms, [&] { ++runs; });
    QElapsedTimer waited;
    waited.start();
    while ((runs == 0 || liveTimers() != before) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(soon.isPending());
    EXPECT_EQ(liveTimers(), before);
}
