#pragma once

#include "app/database/app_database.h"
#include "app/database/holders/optimistic_state.h"
#include "app/database/stores/rule_keyword_column.h"

#include "app/common/common_print.h"
#include "tests/support/await_task.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace database {

// Holders over a real database file on the worker; write failures are counted, not shown.
class HolderTest : public ::testing::Test {
protected:
    HolderTest()
        : executor([path = folder.filePath("database.sqlite").toStdString()] {
              auto connection = openAppDatabase(path);
              addRuleKeywordColumn(*connection);
              return connection;
          })
    {
        common::commonPrint().setSink([this](const models::Log& log) {
            if (log.logLevel == models::LogLevel::Warning)
                warnings.push_back(log.payload);
        });
    }
    ~HolderTest() override { common::commonPrint().setSink({}); }

    WriteFailureReporter countFailures()
    {
        return [this](std::exception_ptr, const reactive::StackTrace&) { ++failures; };
    }

    template <typename T>
    T stored(const Query<T>& query)
    {
        return test_support::resultOf(get(executor, query));
    }

    void write(std::function<void(Connection&)> work)
    {
        test_support::resultOf(executor.run(std::move(work)));
    }

    // Waits for the holder's first value, or for its writes and the read-back after them.
    template <typename T>
    void settle(OptimisticState<T>& state)
    {
        test_support::processUntil([&] { return state.value() && state.writesInFlight() == 0; });
        test_support::settle(std::chrono::milliseconds(50));
    }

    QTemporaryDir folder;
    Executor executor;
    std::vector<std::string> warnings;
    int failures = 0;
};

} // namespace database
