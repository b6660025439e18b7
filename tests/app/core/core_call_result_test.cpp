/*
 * Checks how callResult turns the outcome of an awaited call into a records::Result: a value is
 * kept, a CoreMethodException passes on its code and text, another exception gets kInvalidResponse
 * with its own text, and a void call that simply ends is a success.
 */
#include "app/core/core_call_result.h"

#include "app/core/core_method_exception.h"
#include "tests/support/await_task.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace core {
namespace {

// The answer runs inside the coroutine, so what it throws reaches the awaiting side instead of
// escaping where the task is made.
QCoro::Task<int> callAnswering(std::function<int()> answer)
{
    co_return answer();
}

TEST(CoreCallResult, KeepsTheValueOrTheFailuresCodeAndText)
{
    struct Case {
        const char* name;
        std::function<int()> call;
        records::Result<int> expected;
    };
    const CoreMethodException refused(records::RelayedCode{"config_rejected", "core"}, "bad port");
    const Case cases[] = {
        {"a value", [] { return 7; }, 7},
        {"a coded failure", [&refused]() -> int { throw refused; },
         records::Result<int>::failure("config_rejected", refused.what())},
        {"a failure without a code",
         []() -> int { throw std::runtime_error("type must be number"); },
         records::Result<int>::failure(codes::kInvalidResponse, "type must be number")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(test_support::resultOf(callResult(callAnswering(c.call))), c.expected);
    }
}

TEST(CoreCallResult, ASilentCallIsASuccess)
{
    const auto silent = []() -> QCoro::Task<void> { co_return; };
    EXPECT_TRUE(test_support::resultOf(callResult(silent())).hasValue());
}

} // namespace
} // namespace core
