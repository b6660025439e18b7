#pragma once

#include "app/database/sql/connection.h"
#include "app/database/sql/database_exception.h"
#include "app/database/sql/executor.h"

#include <functional>
#include <optional>
#include <string>

namespace database {

// A read: one statement, its parameters and how its rows become the value the caller wants.
// The mapping runs on the worker, so it must only use its argument.
template <typename T>
struct Query {
    std::string sql;
    SqlParams params;
    std::function<T(const SqlRows&)> map;

    [[nodiscard]] T read(Connection& connection) const
    {
        return map(connection.query(sql, params));
    }
};

// One-shot read.
template <typename T>
QCoro::Task<T> get(Executor& executor, Query<T> query)
{
    auto task = executor.run(
        [query = std::move(query)](Connection& connection) { return query.read(connection); });
    co_return co_await std::move(task);
}

// None for no row, the row for one, "too_many_rows" for more.
[[nodiscard]] inline std::optional<SqlRow> singleRow(const SqlRows& rows)
{
    if (rows.size() > 1)
        throw DatabaseException("too_many_rows",
                                "Expected at most one row but got " + std::to_string(rows.size()));
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

} // namespace database
