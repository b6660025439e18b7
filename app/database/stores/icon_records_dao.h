#pragma once

#include "app/database/rows/row_records.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace database {

// Recently used icon addresses, for the icon picker; the table never holds more than this.
inline constexpr std::int64_t kIconRecordLimit = 1000;

// Milliseconds since the epoch; tests inject their own.
using MillisecondClock = std::function<std::int64_t()>;
[[nodiscard]] std::int64_t systemMilliseconds();

// The icon_records table.
class IconRecordsDao final {
public:
    // Stamps url as used at now and drops the least recently used beyond the limit, in one
    // transaction (a savepoint inside the caller's transaction, such as a group write).
    static void recordAccess(Connection& connection, const std::string& url, std::int64_t now);
    [[nodiscard]] static QCoro::Task<void>
    recordAccess(Executor& executor, std::string url, MillisecondClock clock = systemMilliseconds);
    // Every record, the most recently used first.
    [[nodiscard]] static QCoro::Task<std::vector<IconRecord>> recent(Executor& executor);
    // Answers the number of records deleted (0 or 1).
    [[nodiscard]] static QCoro::Task<int> deleteByUrl(Executor& executor, std::string url);
};

} // namespace database
