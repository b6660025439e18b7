#include "reactive/microtask_queue.h"

#include "reactive/microtask_batch.h"
#include "tests/reactive/captured_failures.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MicrotaskQueue, DrainsOncePerEventLoopTurnIncludingTasksPostedMeanwhile)
{
    CapturedFailures captured;
    reactive::MicrotaskQueue queue;
    std::vector<int> ran;
    queue.post([&] {
        ran.push_back(1);
        queue.post([&] { ran.push_back(3); });
        throw std::runtime_error("broken task");
    });
    queue.post([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(captured.failures.size(), 1u);
    EXPECT_EQ(captured.failures.front().label, "microtask");
}

TEST(MicrotaskBatch, DrainsTheMainQueueAsTheOutermostBatchEndsInPostingOrder)
{
    reactive::MicrotaskQueue& queue = reactive::MicrotaskQueue::main();
    std::vector<int> ran;
    {
        const reactive::MicrotaskBatch outer;
        queue.post([&] {
            ran.push_back(1);
            queue.post([&] { ran.push_back(3); });
        });
        {
            const reactive::MicrotaskBatch inner;
            queue.post([&] { ran.push_back(2); });
        }
        EXPECT_TRUE(ran.empty()) << "an inner batch drained the queue";
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.pendingCount(), 0u);

    // After the batch the queue waits for the event loop again.
    queue.post([&] { ran.push_back(4); });
    EXPECT_EQ(ran.size(), 3u);
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
}

} // namespace
