#include "app/core/logged_core_call.h"

#include "app/core/core_codes.h"
#include "app/core/core_method_exception.h"
#include "tests/support/await_task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace core {
namespace {

struct LoggedLine {
    models::LogLevel level;
    std::string payload;

    friend bool operator==(const LoggedLine&, const LoggedLine&) = default;
};

QCoro::Task<int> pollAnswering(std::function<int()> answer)
{
    co_return answer();
}

TEST(LoggedCoreCall, GivesTheValueOrNoneAndLogsTheFailureAtItsLevelWhileWanted)
{
    struct Case {
        const char* name;
        std::function<int()> call;
        bool wanted;
        std::optional<int> expected;
        std::vector<LoggedLine> logged;
    };
    const CoreMethodException gone(codes::kTransportDisconnected, "pipe closed");
    const Case cases[] = {
        {"a value", [] { return 7; }, true, 7, {}},
        {"a failure of the core's",
         []() -> int { throw std::runtime_error("bad reply"); },
         true,
         std::nullopt,
         {{models::LogLevel::Warning, "[APP] poll: bad reply"}}},
        {"a core that is not there",
         [&gone]() -> int { throw gone; },
         true,
         std::nullopt,
         {{models::LogLevel::Debug, std::string("[APP] poll: ") + gone.what()}}},
        {"a failure nobody wants any more",
         []() -> int { throw std::runtime_error("bad reply"); },
         false,
         std::nullopt,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::CommonPrint logger;
        std::vector<LoggedLine> logged;
        logger.setSink([&logged](const models::Log& log) {
            logged.push_back({log.logLevel, log.payload});
        });
        const bool wanted = c.wanted;
        EXPECT_EQ(test_support::resultOf(loggedCoreCall(pollAnswering(c.call), &logger, "poll",
                                                        [wanted] { return wanted; })),
                  c.expected);
        EXPECT_EQ(logged, c.logged);
    }
}

TEST(LoggedCoreCall, ACallWithoutAValueSaysWhetherItWentThrough)
{
    common::CommonPrint logger;
    std::vector<std::string> logged;
    logger.setSink([&logged](const models::Log& log) { logged.push_back(log.payload); });
    const auto silent = []() -> QCoro::Task<void> { co_return; };
    const auto refused = []() -> QCoro::Task<void> {
        throw std::runtime_error("no cache");
        co_return;
    };

    EXPECT_TRUE(test_support::resultOf(loggedCoreCall(silent(), &logger, "clear")));
    EXPECT_TRUE(logged.empty());
    EXPECT_FALSE(test_support::resultOf(loggedCoreCall(refused(), &logger, "clear")));
    EXPECT_EQ(logged, std::vector<std::string>{"[APP] clear: no cache"});
}

} // namespace
} // namespace core
