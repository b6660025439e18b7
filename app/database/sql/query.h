#pragma once

#include "app/database/sql/connection.h"
#include "app/database/sql/database_codes.h"
#include "app/database/sql/database_exception.h"
#include "app/database/sql/executor.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace database {

// A read: one statement, its parameters and how its rows become the value the caller wants.
// The mapping runs on the worker, so it must only use its argument. Reads of long lists fold
// the rows instead, as the statement steps them: a whole result held as values first costs
// more than the reading itself.
template <typename T>
struct Query {
    std::string sql;
    SqlParams params;
    std::function<T(const SqlRows&)> map;
    // When set, read() folds the rows with it and map is not used.
    std::function<T(const RowStream&)> fold = {};
    // For a fold: a statement answering how many rows sql yields, taking the same parameters.
    std::string countSql = {};

    [[nodiscard]] T read(Connection& connection) const
    {
        if (fold)
            return fold(RowStream{
                [&](const RowVisitor& visit) { connection.forEachRow(sql, params, visit); },
                countSql.empty() ? 0 : connection.count(countSql, params)});
        return map(connection.query(sql, params));
    }

    // The same read with its value passed through next.
    template <typename Next>
    [[nodiscard]] Query<std::invoke_result_t<Next, T>> then(Next next) &&
    {
        using U = std::invoke_result_t<Next, T>;
        Query<U> result{std::move(sql), std::move(params), {}, {}, std::move(countSql)};
        if (fold)
            result.fold = [inner = std::move(fold), next](const RowStream& rows) {
                return next(inner(rows));
            };
        else
            result.map = [inner = std::move(map), next](const SqlRows& rows) {
                return next(inner(rows));
            };
        return result;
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
        throw DatabaseException(database::codes::kTooManyRows,
                                "Expected at most one row but got " + std::to_string(rows.size()));
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

} // namespace database
