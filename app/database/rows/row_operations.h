#pragma once

#include "app/database/rows/companion.h"
#include "app/database/rows/filter.h"
#include "app/database/rows/row_codec.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/query.h"

#include <functional>
#include <string>
#include <vector>

namespace database {

// The generic row operations every store uses. The writing ones run inside Executor::run on
// the worker's connection; several writes that belong together go into one
// Connection::transaction.

// Inserts the companion, or updates the present columns of the row with the same key: an
// upsert that never deletes the old row (so no cascade removes its children). Answers the
// row id.
std::int64_t upsertRow(Connection& connection, const Companion& companion);
// upsertRow for each companion, in order, in one transaction.
void upsertRows(Connection& connection, const std::vector<Companion>& companions);
// Sets the present columns of the rows filter matches; answers their number.
int updateWhere(Connection& connection, const Companion& companion, const Filter& filter);

enum class PreDelete { No, Yes };
// Writes the companions and deletes the rows filter matches, in one transaction: deletes first
// with PreDelete::Yes, else after the upserts (pass columnNotIn(key, ids) to keep exactly the
// given rows).
void replaceRows(Connection& connection, const TableDefinition& table,
                 const std::vector<Companion>& companions, const Filter& filter,
                 PreDelete preDelete = PreDelete::No);
int deleteWhere(Connection& connection, const TableDefinition& table, const Filter& filter);

// At most this many keys in one DELETE, below SQLite's usual limit of 999 bound values.
constexpr std::size_t kDeleteChunk = 900;
// Deletes the rows whose keyColumn is among keys, kDeleteChunk keys a statement; answers the
// number of statements run.
int deleteInChunks(Connection& connection, const TableDefinition& table,
                   const std::vector<SqlValue>& keys, const std::string& keyColumn);

[[nodiscard]] Query<std::int64_t> countRows(const TableDefinition& table, Filter filter = {});

namespace detail {
// Logs "Skipped unreadable <table> row: <error>" at warning level.
void reportUnreadableRow(const std::string& table, const std::exception& error);
} // namespace detail

// A read of every column of R's table, filtered and ordered ("\"order\" ASC"), each row read
// as R and passed through map. A row that cannot be read or mapped is left out with a
// warning, so one damaged row never hides the others.
template <typename R, typename T>
[[nodiscard]] Query<std::vector<T>> selectMapped(std::function<T(R)> map, Filter filter = {},
                                                 std::string orderBy = {})
{
    const TableDefinition& table = RowCodec<R>::table();
    const std::string from = " FROM " + quoteIdentifier(table.name) + filter.whereClause();
    std::string sql = "SELECT *" + from;
    if (!orderBy.empty())
        sql += " ORDER BY " + orderBy;
    return {std::move(sql),
            std::move(filter.params),
            {},
            [map = std::move(map), name = table.name](const RowStream& rows) {
                std::vector<T> result;
                result.reserve(rows.expectedRows);
                RowReader<R> read;
                rows([&](const SteppedRow& row) {
                    try {
                        result.push_back(map(read(row)));
                    } catch (const std::exception& error) {
                        detail::reportUnreadableRow(name, error);
                    }
                });
                return result;
            },
            "SELECT count(*)" + from};
}

// The rows of R's table as row records.
template <typename R>
[[nodiscard]] Query<std::vector<R>> selectRows(Filter filter = {}, std::string orderBy = {})
{
    return selectMapped<R, R>([](R row) { return row; }, std::move(filter), std::move(orderBy));
}

} // namespace database
