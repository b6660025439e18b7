#include "runner/worker_pool.h"

#include <QThreadPool>

#include <gtest/gtest.h>

namespace runner {
namespace {

TEST(WorkerPool, KeepsItsThreadsOnceStarted)
{
    QThreadPool pool;
    keepWorkerThreads(pool);
    EXPECT_EQ(pool.expiryTimeout(), -1);
}

} // namespace
} // namespace runner
