/*
 * Checks that changes for one user run one after another while those of another user go ahead
 * beside them. Each operation logs its start and then stays open until the test completes its
 * release, so the shared log shows which ones were let in and in what order.
 */
#include "app/xboard/storage/profile_mutation_queue.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace xbpanel;
using test_support::start;

// An operation that records its start and end and finishes when the test says so.
struct Step {
    std::string name;
    std::vector<std::string>* log;
    bool fails = false;
    reactive::SharedCompleter<void> release = reactive::SharedCompleter<void>();

    std::function<QCoro::Task<int>()> operation()
    {
        // The task works on this Step through its pointer, so the Step must stay in place until
        // the task has finished.
        return [this]() -> QCoro::Task<int> {
            log->push_back(name + " start");
            co_await release;
            // Logged before the throw, so a failing step shows its end as well.
            log->push_back(name + " end");
            if (fails)
                throw std::runtime_error(name);
            co_return 1;
        };
    }
};

TEST(ProfileMutationQueueTest, OneUsersChangesRunInTurnAndAFailureDoesNotStopTheNext)
{
    ProfileMutationQueue queue;
    std::vector<std::string> log;
    Step first{"first", &log, true};
    Step second{"second", &log};
    Step other{"other", &log};
    auto a = start(queue.run<int>({"f", "u"}, first.operation()));
    auto b = start(queue.run<int>({"f", "u"}, second.operation()));
    auto c = start(queue.run<int>({"f", "v"}, other.operation()));
    test_support::drainIdle();
    // The second step waits because it shares ("f", "u") with the first; the other step has user
    // "v" and starts at once.
    EXPECT_EQ(log, (std::vector<std::string>{"first start", "other start"}));
    EXPECT_TRUE(queue.isQueued("f", "u"));

    first.release.complete();
    test_support::processUntil([&] { return a->done; });
    EXPECT_THROW(a->get(), std::runtime_error);
    // The four entries are two starts, the end of the first step and then the start of the second,
    // which the failure did not hold back.
    test_support::processUntil([&] { return log.size() == 4; });
    EXPECT_EQ(log.back(), "second start");
    EXPECT_TRUE(queue.isQueued("f", "u"));

    second.release.complete();
    other.release.complete();
    test_support::processUntil([&] { return b->done && c->done; });
    EXPECT_EQ(b->get(), 1);
    EXPECT_FALSE(queue.isQueued("f", "u"));
    EXPECT_FALSE(queue.isQueued("f", "v"));
}

} // namespace
