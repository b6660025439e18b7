/*
 * Runs PeriodicRefresh on a virtual clock and checks when its steps run, in what order, and what a
 * failure, a stop or a destruction does to them. Each fake step notes its label in ran when it
 * starts, then sleeps; errors that reach the reactive failure sink are gathered in failures.
 */
#include "app/application/periodic_refresh.h"

#include "reactive/failure_report.h"
#include "reactive/timer_service.h"

#include "tests/support/await_task.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace application {
namespace {

using namespace std::chrono_literals;

class PeriodicRefreshTest : public ::testing::Test {
protected:
    PeriodicRefreshTest()
    {
        reactive::setFailureSink([this](const reactive::Failure& failure) {
            failures.push_back(failure.label + " ===> " + failure.error);
        });
    }
    // The sink holds a pointer to this fixture, so it must be replaced before the fixture goes.
    ~PeriodicRefreshTest() override { reactive::setFailureSink({}); }

    PeriodicRefresh::Step step(std::string label, bool fails = false)
    {
        return {label, [this, label, fails]() -> QCoro::Task<void> {
                    ran.push_back(label);
                    // Ten virtual seconds a step make a three-step run last 30 s, and a failing
                    // step throws at the end of its sleep, not at its start.
                    co_await timers.sleep(10s);
                    if (fails)
                        throw std::runtime_error(label + " broke");
                }};
    }
    void advance(std::chrono::milliseconds by)
    {
        timers.advance(by);
        QCoreApplication::processEvents();
    }

    reactive::VirtualTimerService timers;
    std::vector<std::string> ran;
    std::vector<std::string> failures;
};

TEST_F(PeriodicRefreshTest, AFailingStepNeitherStopsTheLaterOnesNorTheNextRun)
{
    PeriodicRefresh refresh(timers, {step("profiles"), step("resources", true), step("modules")});
    refresh.schedule();
    // Scheduling twice must still leave one timer, or the run would start twice.
    refresh.schedule();
    advance(PeriodicRefresh::kInterval - 1ms);
    EXPECT_TRUE(ran.empty());
    advance(1ms);
    EXPECT_EQ(ran, std::vector<std::string>{"profiles"});
    EXPECT_FALSE(refresh.isPending()) << "no timer while a run is under way";
    advance(30s);
    EXPECT_EQ(ran, (std::vector<std::string>{"profiles", "resources", "modules"}));
    EXPECT_EQ(failures, std::vector<std::string>{"resources ===> resources broke"});

    // The interval runs from the end of the run, with one timer at a time.
    ASSERT_TRUE(refresh.isPending());
    advance(PeriodicRefresh::kInterval - 1ms);
    EXPECT_EQ(ran.size(), 3u);
    advance(1ms);
    // Three steps from the first run plus the first step of the second.
    EXPECT_EQ(ran.size(), 4u);
    // The second run ends too, rather than sleeping on the clock past the test.
    advance(30s);
    EXPECT_EQ(ran.size(), 6u);
}

TEST_F(PeriodicRefreshTest, NothingRunsAfterStopOrDestruction)
{
    {
        PeriodicRefresh refresh(timers, {step("profiles")});
        refresh.schedule();
        refresh.stop();
        // Scheduling after a stop has no effect.
        refresh.schedule();
        EXPECT_FALSE(refresh.isPending());
        advance(PeriodicRefresh::kInterval);
        EXPECT_TRUE(ran.empty());

        // This one is never stopped: it leaves the block with its timer pending, so its destructor
        // has to cancel the run.
        PeriodicRefresh destroyed(timers, {step("resources")});
        destroyed.schedule();
    }
    advance(PeriodicRefresh::kInterval * 2);
    EXPECT_TRUE(ran.empty());
}

} // namespace
} // namespace application
