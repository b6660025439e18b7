#include "reactive/shared_completer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SharedCompleter, EveryWaiterBeforeAndAfterGetsTheSameResult)
{
    reactive::SharedCompleter<std::string> completer;
    std::vector<std::string> results;
    auto wait = [&]() -> QCoro::Task<void> { results.push_back(co_await completer.future()); };
    auto early1 = wait();
    auto early2 = wait();
    completer.complete("first");
    completer.complete("second");
    auto late = wait();
    EXPECT_EQ(results, (std::vector<std::string>{"first", "first", "first"}));
}

TEST(SharedCompleter, FailureReachesEveryWaiter)
{
    reactive::SharedCompleter<int> completer;
    int failures = 0;
    auto wait = [&]() -> QCoro::Task<void> {
        try {
            co_await completer.future();
        } catch (const std::runtime_error&) {
            ++failures;
        }
    };
    auto early = wait();
    completer.fail(std::make_exception_ptr(std::runtime_error("no")));
    auto late = wait();
    EXPECT_EQ(failures, 2);
}

} // namespace
